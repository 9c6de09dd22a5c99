#pragma once

#include "engine/script/ScriptAction.h"
#include "engine/tween/Tween.h"

namespace engine {

// The script action that tweens an object's local position and finishes on arrival. A subclass may choose the object
// and the destination itself. Leaving the state stops the move.
//
//     {"type": "MoveTo", "object": "$Car", "to": [300, 0], "seconds": 1, "delay": 0, "ease": "InOutSine"}
class MoveTo : public ScriptAction {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override { m_tween.Kill(); }

    virtual NodeHandle Mover() { return ObjectOrOwner(m_object); }
    // As authored, at the depth that the object has.
    virtual Vec3 Destination(const Node& mover);

private:
    Var<NodeHandle> m_object;
    Var<Vec2> m_to;
    Var<float> m_seconds = 1.0f;
    // Units a second; when set, it decides the time.
    Var<float> m_speed;
    Var<float> m_delay;
    Curve m_ease = Ease::InOutSine;

    Tween m_tween;
};

} // namespace engine
