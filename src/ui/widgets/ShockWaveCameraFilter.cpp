#include "ui/widgets/ShockWaveCameraFilter.h"

#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Fields.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(ShockWaveCameraFilter);

void ShockWaveCameraFilter::Apply(FilterChain& chain) {
    if (!m_material)
        m_material = Material::Create(Shaders::ShockWave);
    m_material->SetFloat("_TimeX", TimeX);
    m_material->SetFloat("PosX", PosX);
    m_material->SetFloat("PosY", PosY);
    m_material->SetFloat("Speed", Speed);
    m_material->SetFloat("Size", Size);
    m_material->SetFloat("_Param1", param1);
    m_material->SetFloat("_Param2", param2);
    m_material->SetVector("_ScreenResolution", Vec4(chain.Size(), 0, 0));
    chain.Draw(*m_material);
}

void ShockWaveCameraFilter::Describe(Fields& fields) {
    fields("TimeX", TimeX);
    fields("PosX", PosX);
    fields("PosY", PosY);
    fields("Speed", Speed);
    fields("Size", Size);
    fields("param1", param1);
    fields("param2", param2);
}

void ShockWaveCameraFilter::Update() {
    // Beyond this a float no longer tells one frame from the next.
    constexpr float LongestTime = 10000;
    TimeX += Time::Delta();
    if (TimeX > LongestTime)
        TimeX = 0;
}

} // namespace ui
