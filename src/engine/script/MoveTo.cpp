/*
 * Starts a tween on entry and polls it in each update, so the action finishes once the tween is no
 * longer active, however it ended.
 */
#include "engine/script/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

REGISTER_SCRIPT_ACTION(MoveTo);

void MoveTo::Describe(Fields& fields) {
    fields("object", m_object);
    fields("to", m_to);
    fields("seconds", m_seconds);
    fields("speed", m_speed);
    fields("delay", m_delay);
    fields("ease", m_ease);
}

void MoveTo::OnEnter() {
    const NodeHandle mover = Mover();
    const Vec3 destination = Destination(*mover);
    const float speed = Get(m_speed);
    // At a speed of 200, a distance of 300 takes 1.5 seconds. A speed of zero or less leaves the
    // time to m_seconds.
    const float seconds = speed > 0 ? glm::distance(mover->LocalPosition(), destination) / speed : Get(m_seconds);
    m_tween = Tweens::Move(mover, destination, seconds).SetDelay(Get(m_delay)).SetEase(m_ease);
}

void MoveTo::OnUpdate() {
    if (!m_tween.IsActive())
        Finish();
}

Vec3 MoveTo::Destination(const Node& mover) {
    return {Get(m_to), mover.LocalPosition().z};
}

} // namespace engine
