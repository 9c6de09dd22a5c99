/*
 * Draws the shock wave by feeding the filter's fields to a shader material whenever Apply is
 * called with a filter chain. Start finds the shader, Update advances TimeX, and the material is
 * made at the first Apply that needs it.
 */
#include "ui/widgets/ShockWaveCameraFilter.h"

#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Fields.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(ShockWaveCameraFilter);

void ShockWaveCameraFilter::Start() {
    SCShader = Shaders::Find(Shaders::ShockWave);
}

Material& ShockWaveCameraFilter::material() {
    // Disabling drops the material, so this also rebuilds it afterwards. SCShader must be set,
    // which Apply checks first.
    if (!SCMaterial)
        SCMaterial = Material::Create(SCShader->name);
    return *SCMaterial;
}

// Without its shader the picture is left as it is.
void ShockWaveCameraFilter::Apply(FilterChain& chain) {
    if (!SCShader)
        return;
    Material& wave = material();
    // All values are sent on each draw, so a rebuilt material needs no other setup and changed
    // fields show at the next draw.
    wave.SetFloat("_TimeX", TimeX);
    wave.SetFloat("PosX", PosX);
    wave.SetFloat("PosY", PosY);
    wave.SetFloat("Speed", Speed);
    wave.SetFloat("Size", Size);
    wave.SetFloat("_Param1", param1);
    wave.SetFloat("_Param2", param2);
    wave.SetVector("_ScreenResolution", Vec4(chain.Size(), 0, 0));
    chain.Draw(wave);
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
