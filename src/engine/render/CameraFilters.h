#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <span>

namespace engine {

class Material;

// A camera's picture on its way through the filters.
class FilterChain {
public:
    virtual ~FilterChain() = default;

    // In pixels.
    virtual Vec2Int Size() const = 0;
    // Redraws the picture through a material that has a filter shader.
    virtual void Draw(const Material& material) = 0;
    // The same, for a shader that leaves the picture as it is outside these boxes, and reads it only within them. Boxes
    // are fractions of the picture from its bottom left; none leaves it all as it is.
    virtual void DrawWithin(const Material& material, std::span<const Rect> within) = 0;
    // The radius is a fraction of the picture's height.
    virtual void Blur(float radius) = 0;
};

// Works on the picture of the camera on the same object while it is enabled, in the order of the components. Centres
// are fractions of the picture from its bottom left. Each filter's public members are also its fields.
class CameraFilter : public Component {
public:
    // Only called when there is something to draw on. Leaving the chain alone leaves the picture as it is.
    virtual void Apply(FilterChain& chain) = 0;
    // Whatever Apply draws, it draws first on a smaller picture: the picture that it starts from is read whole before
    // anything is drawn on it, so it may be the one that the chain ends on.
    virtual bool ShrinksFirst() const { return false; }
    // Apply draws only through DrawWithin: the filter may run on what its camera drew on, in place.
    virtual bool RunsInPlace() const { return false; }
};

class BlurFilter : public CameraFilter {
public:
    void Apply(FilterChain& chain) override;
    bool ShrinksFirst() const override { return true; }
    void Describe(Fields& fields) override;

    int iterations = 3;
    // How much farther each iteration reaches than the one before.
    float spread = 0.6f;
};

class TwirlFilter : public CameraFilter {
public:
    void Apply(FilterChain& chain) override;
    void Describe(Fields& fields) override;

    Vec2 center{0.5f};
    // As fractions of the picture's height.
    Vec2 radius{0.3f};
    // In degrees, at the centre.
    float angle = 50;
};

class RadialBlurFilter : public CameraFilter {
public:
    void Apply(FilterChain& chain) override;
    void Describe(Fields& fields) override;

    Vec2 center{0.5f};
    float intensity = 0.125f;
};

class ShakeFilter : public CameraFilter {
public:
    void Apply(FilterChain& chain) override;
    void Describe(Fields& fields) override;

    float speed = 15;
    // Around 0.05 is a hard jolt.
    Vec2 amplitude{0.008f};

private:
    float m_phase = 0;
};

// A ring that runs outwards and bends the picture under it.
class RippleFilter : public CameraFilter {
public:
    // What the ring reaches of a picture of so many pixels, centred there, at a reach in picture widths: the boxes
    // that a filter of the ring changes and reads.
    static std::vector<Rect> Reached(Vec2 center, float reach, Vec2Int pixels);

    void Apply(FilterChain& chain) override;
    bool RunsInPlace() const override { return true; }
    void Describe(Fields& fields) override;

    Vec2 center{0.5f};
    // In picture widths a second.
    float speed = 1;
    // Since the ring left the centre; it runs on while the filter is enabled.
    float time = 0;

private:
    void Update() override;
};

class SaturationFilter : public CameraFilter {
public:
    // Draws the chain's picture at that saturation; at 1 it is left as it is.
    static void Draw(FilterChain& chain, float saturation);

    void Apply(FilterChain& chain) override;
    void Describe(Fields& fields) override;

    // Zero is grey.
    float saturation = 1;
};

} // namespace engine
