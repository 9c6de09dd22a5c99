#include "core/scene/PostEffectSaturation.h"

#include "engine/scene/Fields.h"

namespace core {

using namespace engine;

REGISTER_COMPONENT(PostEffectSaturation);

void PostEffectSaturation::Refresh() {
    m_shown = saturation;
}

void PostEffectSaturation::Apply(FilterChain& chain) {
    SaturationFilter::Draw(chain, m_shown);
}

void PostEffectSaturation::Describe(Fields& fields) {
    fields("saturation", saturation);
}

} // namespace core
