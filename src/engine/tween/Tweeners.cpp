/*
 * Registers the tweeners as components and gives the alpha and colour ones access to their owner.
 * Both read and write through a Property that is looked up on first use and kept for as long as it
 * is alive.
 */
#include "engine/tween/Tweeners.h"

namespace engine {

REGISTER_COMPONENT(PositionTweener);
REGISTER_COMPONENT(RotationTweener);
REGISTER_COMPONENT(ScaleTweener);
REGISTER_COMPONENT(AlphaTweener);
REGISTER_COMPONENT(ColorTweener);

float AlphaTweener::Value() const {
    return Alpha() ? m_alpha->GetNumber() : 1;
}

void AlphaTweener::SetValue(float value) {
    if (Alpha())
        m_alpha->SetNumber(Clamp01(value));
}

const std::optional<Property>& AlphaTweener::Alpha() const {
    // While nothing is found, each call looks again, so a later one can still succeed.
    if (!m_alpha || !m_alpha->IsAlive())
        m_alpha = Property::AlphaOf(Owner());
    return m_alpha;
}

Color ColorTweener::Value() const {
    const Vec4 value = Tint() ? m_color->Get() : Vec4(1);
    return {value.x, value.y, value.z, value.w};
}

void ColorTweener::SetValue(Color value) {
    if (Tint())
        m_color->Set(glm::clamp(Vec4(value.r, value.g, value.b, value.a), 0.0f, 1.0f));
}

const std::optional<Property>& ColorTweener::Tint() const {
    if (!m_color || !m_color->IsAlive())
        m_color = Property::ColorOf(Owner());
    return m_color;
}

} // namespace engine
