#pragma once

#include "core/base/PrivateTimer.h"
#include "engine/scene/Node.h"

namespace engine {
class Animator;
class PositionTweener;
class RawImage;
} // namespace engine

namespace level {

// The flight of something large, a bread or a statue: it turns upright and grows, and only then sets off.
class FishEffect : public engine::Component {
public:
    // True while one is on its way.
    static bool FlyEffectWait();
    static void SetFlyEffectWait(bool wait);

    void SetScreenPosition(engine::Vec3 start);
    // Starts as the sprite lies on the board.
    void SetSprite(engine::Vec2 size, const engine::Node& sprite, float cellWidth);
    void SetSpriteStaue(float cellScale);
    void SetDest(const engine::Node& dest) { destPos = dest.Position(); }

    void Describe(engine::Fields& fields) override;

    engine::Action OnFlyEnd;
    float scaleTo = 1;

private:
    void Start() override;
    void Update() override { _timer.Update(); }
    void RotateAndScale();
    void StartMove();
    void FlyEnd();

    engine::Handle<engine::RawImage> m_flyImg;
    engine::Handle<engine::RawImage> m_shadowImg;
    engine::NodeHandle m_moveParticle;
    engine::Handle<engine::Animator> m_anim;
    engine::Handle<engine::PositionTweener> m_tp;
    float m_flyTime = 0;
    core::PrivateTimer _timer;
    engine::Vec3 destPos{0};
};

} // namespace level
