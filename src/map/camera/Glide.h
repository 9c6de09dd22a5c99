#pragma once

#include "engine/util/Math.h"

namespace map {

// The map's motion after a fling: its speed falls along k / (x + n) - m from that of the release to rest. It is summed
// in steps of a millisecond, so its path does not depend on the frame rate.
class Glide {
public:
    Glide(engine::Vec2 direction, float speed, float dragRate);

    // How far it went in that time.
    engine::Vec2 Advance(float seconds);
    bool IsOver() const;
    float Duration() const { return m_t; }

private:
    engine::Vec2 m_direction;
    float m_speed;
    float m_t;
    float m_k;
    float m_n;
    float m_m;
    float m_x = 0;
};

} // namespace map
