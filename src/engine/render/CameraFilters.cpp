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
// As the ripple shader has them, in picture widths: half the ring's width, and how fast it fades as it reaches out.
constexpr float RippleHalfWidth = 0.06f;
constexpr float RippleFading = 1.6f;
// In pixels, beyond the ring: the shader reads each point between it and the ring's middle, so the ring holds all that
// it reads but the pixels beside a point that a sample there blends, and a pixel is left for rounding.
constexpr float RippleSpare = 2;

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

// Bands across the ring, each as tall as the ring is wide, and within each the box or two that the ring crosses.
// Worked out in picture widths both ways, where the ring is round.
std::vector<Rect> RippleFilter::Reached(Vec2 center, float reach, Vec2Int pixels) {
    std::vector<Rect> boxes;
    const float strength = 1 - reach * RippleFading;
    // Faded out, or all but: the shader leaves every pixel as it is.
    if (strength < -1e-4f || pixels.x <= 0 || pixels.y <= 0)
        return boxes;
    const float aspect = static_cast<float>(pixels.x) / static_cast<float>(pixels.y);
    const float spare = RippleSpare / static_cast<float>(pixels.x);
    const float outer = std::max(reach, 0.0f) + RippleHalfWidth + spare;
    const float inner = reach - RippleHalfWidth - spare;
    const Vec2 middle(center.x, center.y / aspect);
    const float bottom = std::max(middle.y - outer, 0.0f);
    const float top = std::min(middle.y + outer, 1 / aspect);
    if (bottom >= top || middle.x - outer >= 1 || middle.x + outer <= 0)
        return boxes;
    const float width = outer - std::max(inner, 0.0f);
    const int bands = std::max(1, static_cast<int>(std::ceil((top - bottom) / width)));
    const auto add = [&](float left, float right, float low, float high) {
        left = std::max(left, 0.0f);
        right = std::min(right, 1.0f);
        if (right > left)
            boxes.push_back(Rect::FromCorners({left, low * aspect}, {right, high * aspect}));
    };
    const auto edge = [&](int band) {
        return band == bands ? top : bottom + (top - bottom) * static_cast<float>(band) / static_cast<float>(bands);
    };
    for (int band = 0; band < bands; ++band) {
        const float low = edge(band);
        const float high = edge(band + 1);
        const float nearest = std::abs(std::clamp(middle.y, low, high) - middle.y);
        const float farthest = std::max(std::abs(low - middle.y), std::abs(high - middle.y));
        if (nearest >= outer)
            continue;
        const float across = std::sqrt(outer * outer - nearest * nearest);
        if (inner <= farthest) {
            add(middle.x - across, middle.x + across, low, high);
            continue;
        }
        const float hole = std::sqrt(inner * inner - farthest * farthest);
        add(middle.x - across, middle.x - hole, low, high);
        add(middle.x + hole, middle.x + across, low, high);
    }
    return boxes;
}

void RippleFilter::Apply(FilterChain& chain) {
    const float reach = time * speed;
    Material material(Shaders::Ripple);
    material.SetVector("center", Padded(center));
    material.SetFloat("reach", reach);
    chain.DrawWithin(material, Reached(center, reach, chain.Size()));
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
