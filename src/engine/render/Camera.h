#pragma once

#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/util/Enum.h"
#include "engine/util/Json.h"

namespace engine {

class FieldReader;
struct GlMultisample;

// Depth and Nothing both draw over what earlier cameras left.
NAMED_ENUM(ClearMode, SolidColor, Depth, Nothing);

struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
};

// An upright orthographic view along +z, centred on its object, that sees every z. Cameras with a target texture draw
// first and then those of the screen, each in rising depth. The filters on its object work on its picture.
// Fields: size, depth, layers (a list of layer numbers; all when left out), clear, background.
class Camera : public Component {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFF;

    // Half the height of the view, in world units.
    float OrthographicSize() const { return m_size; }
    void SetOrthographicSize(float size) { m_size = size; }
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }

    // A bit for each layer that it draws.
    uint32_t LayerMask() const { return m_layers.bits; }
    void SetLayerMask(uint32_t mask) { m_layers.bits = mask; }
    bool SeesLayer(int layer) const { return (m_layers.bits >> layer & 1) != 0; }

    ClearMode GetClearMode() const { return m_clearMode; }
    void SetClearMode(ClearMode mode) { m_clearMode = mode; }
    Color Background() const { return m_background; }
    void SetBackground(Color color) { m_background = color; }

    // Null for the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return m_target; }
    void SetTarget(std::shared_ptr<RenderTexture> target);

    // How many samples a pixel of its target texture takes, for smooth edges; 1 or less takes one, as does a camera of
    // the screen. A context that allows fewer takes as many as it can, or none.
    int Samples() const { return m_samples; }
    void SetSamples(int samples);

    // The screen in its units, or the target in pixels.
    Vec2 ScreenSize() const;
    // The part of the world that it shows.
    Rect View() const;

    // Screen points count from the bottom left; their z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Vec3 ScreenToWorld(Vec2 screen) const { return ScreenToWorld(Vec3(screen, 0)); }
    Ray ScreenPointToRay(Vec2 screen) const { return {ScreenToWorld(screen)}; }

    // The live ones, in the order in which they draw.
    static std::vector<Handle<Camera>> All();
    // The first live camera of the screen that draws the layer, or null.
    static Handle<Camera> ForLayer(int layer);

    void Describe(Fields& fields) override;

    // After each frame in which it was live, with or without a screen.
    Event<> Rendered;

private:
    friend class Graphics;

    struct Layers {
        uint32_t bits = AllLayers;

        void Read(const Json& json, FieldReader& reader);
    };

    void OnEnable() override;
    void OnDisable() override;

    std::shared_ptr<RenderTexture> m_target;
    // Drawn in and resolved into the target each time; freed with the camera, or when it no longer multisamples.
    std::shared_ptr<GlMultisample> m_multisampled;
    int m_samples = 1;
    float m_size = 540;
    float m_depth = 0;
    Layers m_layers;
    ClearMode m_clearMode = ClearMode::SolidColor;
    Color m_background = Color::Black();
};

} // namespace engine
