#pragma once

#include "engine/render/CameraFilters.h"

#include <vector>

namespace level {

class Match3Root;

// Short distortions of the board's picture. Positions are in screen units from the left and, unless said otherwise,
// from the top.
class Match3CameraEffect {
public:
    static constexpr float ShockWaveTime = 0.7f;
    static constexpr float ShpereTime = 0.45f;
    static constexpr float ShpereSize = 0.1f;

    explicit Match3CameraEffect(const Match3Root& root);

    // A twirl. Here y is negative downward.
    void AddShpereEffect(engine::Vec3 pos) { AddShpereEffect(pos.x, pos.y); }
    void AddShpereEffect(float xPos, float yPos);
    void AddShockWavesEffect(int xPos, int yPos, float speed);
    // A radial blur that swells and fades.
    void AddFocusEffect(int xPos, int yPos, float startDuration, float endDuration, float intensity, float delay);
    void AddShakeCameraEffect(float xShake, float yShake, float shakeSpeed, float shakeTime);

    void Update();
    // Switches every filter off.
    void Clear();

private:
    // It runs while its filter is enabled.
    template <class Filter>
    struct CustomCameraEffect {
        bool IsRunning() const { return effect && effect->IsEnabled(); }

        engine::Handle<Filter> effect;
        float startTime = 0;
    };

    // Takes an idle entry, or makes one, and runs it.
    template <class Filter>
    Filter& Start(std::vector<CustomCameraEffect<Filter>>& idle, std::vector<CustomCameraEffect<Filter>>& running);
    template <class Filter>
    Filter& Start(CustomCameraEffect<Filter>& entry);
    void UpdateFocus(float t);
    void UpdateShake(float t);

    engine::NodeHandle m_camera;
    std::vector<CustomCameraEffect<engine::TwirlFilter>> m_sphereComponents;
    std::vector<CustomCameraEffect<engine::TwirlFilter>> m_freeSphereComponents;
    std::vector<CustomCameraEffect<engine::RippleFilter>> m_shockWavesComponents;
    std::vector<CustomCameraEffect<engine::RippleFilter>> m_freeShockWavesComponents;

    CustomCameraEffect<engine::RadialBlurFilter> m_focusEffect;
    float m_focusStartDuration = 0;
    float m_focusEndDuration = 0;
    float m_focusIntensity = 0;
    float m_focusDelay = 0;

    CustomCameraEffect<engine::ShakeFilter> m_shakeCameraEffect;
    float m_xShake = 0;
    float m_yShake = 0;
    float m_shakeSpeed = 0;
    float m_shakeTime = 0;
};

} // namespace level
