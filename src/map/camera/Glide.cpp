#include "map/camera/Glide.h"

#include <cmath>

namespace map {

using namespace engine;

Glide::Glide(Vec2 direction, float speed, float dragRate) : m_direction(direction), m_speed(speed) {
    const float v = speed;
    m_t = 0.13f * std::pow(v, 0.25f);
    m_k = std::pow(v, 0.1f) * dragRate;
    const float vt = v * m_t;
    m_n = (std::sqrt(vt * vt + 4 * m_k * vt) - vt) / (2 * v);
    m_m = m_k / (m_t + m_n);
}

Vec2 Glide::Advance(float seconds) {
    // A step a millisecond, so that the path is the same at any frame rate.
    const int steps = static_cast<int>(seconds * 1000);
    Vec2 moved(0);
    for (int i = 0; i < steps; ++i) {
        m_x += 0.001f;
        const float l = m_k / (m_x + m_n) - m_m;
        if (l > 0)
            moved += m_direction * l * 0.001f;
        m_speed = l;
    }
    return moved;
}

bool Glide::IsOver() const {
    return m_x > m_t || m_speed < 0 || std::isnan(m_n);
}

} // namespace map
