#include "engine/render/CameraFilters.h"

#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(BlurFilter);
REGISTER_COMPONENT(TwirlFilter);
REGISTER_COMPONENT(RadialBlurFilter);
REGISTER_COMPONENT(ShakeFilter);
REGISTER_COMPONENT(RippleFilter);
REGISTER_COMPONENT(SaturationFilter);

namespace {

// How far the first iteration of a blur reaches, in screen units.
constexpr float BlurReach = 3;
constexpr float ShakeRadiansPerSpeed = 14;
// The picture moves by this share of a shake's amplitude.
constexpr float ShakeTravel = 0.2f;

Vec4 Padded(Vec2 value) {
    return {value, 0, 0};
}

} // namespace

void BlurFilter::Apply(FilterChain& chain) {
    if (iterations <= 0)
        return;
    const auto count = static_cast<float>(iterations);
    chain.Blur(BlurReach * count * (1 + std::max(spread, 0.0f) * (count - 1)) / Screen::DesignHeight);
}

void BlurFilter::Describe(Fields& fields) {
    fields("iterations", iterations);
    fields("spread", spread);
}

void TwirlFilter::Apply(FilterChain& chain) {
    if (radius.x <= 0 || radius.y <= 0 || angle == 0)
        return;
    Material material(Shaders::Twirl);
    material.SetVector("center", Padded(center));
    material.SetVector("radius", Padded(radius));
    material.SetFloat("angle", angle * DegreesToRadians);
    chain.Draw(material);
}

void TwirlFilter::Describe(Fields& fields) {
    fields("center", center);
    fields("radius", radius);
    fields("angle", angle);
}

void RadialBlurFilter::Apply(FilterChain& chain) {
    if (intensity == 0)
        return;
    Material material(Shaders::RadialBlur);
    material.SetVector("center", Padded(center));
    material.SetFloat("intensity", intensity);
    chain.Draw(material);
}

void RadialBlurFilter::Describe(Fields& fields) {
    fields("center", center);
    fields("intensity", intensity);
}

void ShakeFilter::Apply(FilterChain& chain) {
    m_phase = Repeat(m_phase + Time::Delta() * speed * ShakeRadiansPerSpeed, 20 * Pi);
    const Vec2 swing(std::sin(m_phase), std::cos(1.3f * m_phase));
    Material material(Shaders::Shake);
    material.SetVector("offset", Padded(swing * amplitude * ShakeTravel));
    chain.Draw(material);
}

void ShakeFilter::Describe(Fields& fields) {
    fields("speed", speed);
    fields("amplitude", amplitude);
}

void RippleFilter::Apply(FilterChain& chain) {
    Material material(Shaders::Ripple);
    material.SetVector("center", Padded(center));
    material.SetFloat("reach", time * speed);
    chain.Draw(material);
}

void RippleFilter::Describe(Fields& fields) {
    fields("center", center);
    fields("speed", speed);
    fields("time", time);
}

void RippleFilter::Update() {
    time += Time::Delta();
}

void SaturationFilter::Draw(FilterChain& chain, float saturation) {
    if (saturation == 1)
        return;
    Material material(Shaders::Saturation);
    material.SetFloat("saturation", saturation);
    chain.Draw(material);
}

void SaturationFilter::Apply(FilterChain& chain) {
    Draw(chain, saturation);
}

void SaturationFilter::Describe(Fields& fields) {
    fields("saturation", saturation);
}

} // namespace engine
