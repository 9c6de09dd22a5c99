#pragma once

#include "engine/scene/Component.h"

namespace devtools {

// Counts the frames of the last half second of real time; the map HUD shows the rate while the meter exists.
class FPS : public engine::Component {
public:
    // Null unless one is attached and awake.
    static FPS* Instance();

    // Frames per second over the last complete sample.
    float Rate() const { return m_rate; }

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static constexpr float SampleSeconds = 0.5f;

    float m_rate = 0;
    float m_elapsed = 0;
    int m_frames = 0;
};

} // namespace devtools
