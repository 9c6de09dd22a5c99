#pragma once

#include "map/scene/MapRenderUnit.h"

namespace buildings {
class BuildingPartAnimRef;
}
namespace engine {
class Animator;
class BoxCollider;
class BoxCollider2D;
struct Gesture;
} // namespace engine

namespace map {

// The base of every map object that reacts to taps and long taps. It is found through a collider on its own object.
class PressableObject : public MapRenderUnitTransformRecover {
public:
    // Runs on waking, once the colliders and the animator are known.
    virtual void Init() {}
    virtual void PlayPressAnim();
    virtual void OnLongTap() {}
    virtual void OnLongTapStart(engine::Vec2 /*screenPos*/) {}
    void OnColliderTouchUp(const engine::Gesture&) { PlayPressAnim(); }

protected:
    void Awake() override;

    std::vector<engine::Handle<engine::BoxCollider>> m_collider;
    std::vector<engine::Handle<engine::BoxCollider2D>> m_collider2d;
    engine::Handle<engine::Animator> m_animator;
    engine::Handle<buildings::BuildingPartAnimRef> animRef;
};

} // namespace map
