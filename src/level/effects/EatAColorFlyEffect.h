#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <vector>

namespace engine {
class LineRenderer;
}

namespace level {

// The ray from a colour bomb to one of its targets. It destroys itself.
class EatAColorFlyEffect : public engine::Component {
public:
    // Points of the world.
    void SetInfo(engine::Vec3 start, engine::Vec3 end);
    void SetStart(engine::Vec3 position);
    void SetEnd(engine::Vec3 position);

    void Describe(engine::Fields& fields) override;

private:
    void Update() override;

    std::vector<engine::Handle<engine::LineRenderer>> m_lineRenderers;
    float m_destroyTime = 0.8f;
    float m_flyTime = 0.15f;
    engine::Vec3 _posStart{0};
    engine::Vec3 _posEnd{0};
    float m_time = 0;
};

} // namespace level
