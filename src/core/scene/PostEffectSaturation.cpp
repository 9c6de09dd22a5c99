#include "core/scene/PostEffectSaturation.h"

#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Fields.h"

namespace core {

using namespace engine;

REGISTER_COMPONENT(PostEffectSaturation);

void PostEffectSaturation::Refresh() {
    m_shown = saturation;
}

void PostEffectSaturation::Apply(FilterChain& chain) {
    if (m_shown == 1)
        return;
    Material material(Shaders::Saturation);
    material.SetFloat("saturation", m_shown);
    chain.Draw(material);
}

void PostEffectSaturation::Describe(Fields& fields) {
    fields("saturation", saturation);
}

} // namespace core
