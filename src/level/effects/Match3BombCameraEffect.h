#pragma once

#include "engine/util/Handle.h"
#include "engine/util/Math.h"

namespace ui {
class ShockWaveCameraFilter;
}

namespace level {

class Match3CameraEffect;
class Match3Root;

// What a blast does to the board's picture: a shock wave and, for the largest, a blur and a shake.
class Match3BombCameraEffect {
public:
    static constexpr float ShockWaveTime = 4;

    Match3BombCameraEffect(const Match3Root& root, Match3CameraEffect& cameraEffect);
    ~Match3BombCameraEffect();
    Match3BombCameraEffect(const Match3BombCameraEffect&) = delete;
    Match3BombCameraEffect& operator=(const Match3BombCameraEffect&) = delete;

    // `range` counts the bombs from 0; `pos` is a point of the board's layers.
    void BombEffect(int range, engine::Vec3 pos, bool isShowTime);
    // Takes the place of a wave that is still running.
    void AddShockWavesEffect(engine::Vec3 pos, int stage);
    void Update();
    // Switches the wave off.
    void Clear();

private:
    engine::NodeHandle m_camera;
    Match3CameraEffect& m_cameraEffect;
    struct EffectData {
        engine::Handle<ui::ShockWaveCameraFilter> effect;
        float startTime = 0;
    };

    EffectData m_shockWavesComponent;
};

} // namespace level
