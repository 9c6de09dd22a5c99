#pragma once

#include "core/base/PrivateTimer.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <functional>
#include <string>

namespace engine {
class Animator;
class ClipPlayer;
class PositionTweener;
class RawImage;
class Tweener;
} // namespace engine

namespace level {

class BlockAreaGame;

// A picture that tweens to where it goes and then reports which target it counts for. It disappears two seconds after.
class BlockFlyEffect : public engine::Component {
public:
    using Landed = std::function<void(int)>;

    // Start and end points are those of the screen; the parts are of the world.
    void ToUI(const BlockAreaGame& geometry, engine::Vec3 start, const engine::Node& dest, int collectIndex);
    void ToGameArea(const BlockAreaGame& geometry, engine::Vec3 start, engine::Vec3 end);
    void UIToGameArea(const BlockAreaGame& geometry, const engine::Node& from, engine::Vec3 end);
    void SetTexture(const std::string& picture, const std::string& shadowPicture);

    void Describe(engine::Fields& fields) override;

    Landed OnFlyEnd;
    float flyTime = 0.6f;

private:
    void Init(const BlockAreaGame& geometry, int collectIndex);
    void SetSpriteSize(float width);
    void Start() override;
    void Update() override { m_timer.Update(); }
    void OnDestroy() override { m_timer.NotifyDestroy(); }
    void StartMove();
    void FlyEnd();

    engine::NodeHandle m_moveParticle;
    engine::NodeHandle m_ani;
    engine::Handle<engine::PositionTweener> m_tp;
    engine::Handle<engine::RawImage> m_texture;
    engine::Handle<engine::RawImage> m_shadow;
    core::PrivateTimer m_timer;
    int m_collectIndex = 0;
};

// The generic flight: a picture on the template's own timed motion, which lasts as long as its clip.
class CollectFly : public engine::Component {
public:
    using Landed = std::function<void(int)>;

    void SetSprite(const std::string& name);
    void SetSpriteAndShadow(const std::string& name, const std::string& shadowName, const std::string& sufix = {});
    void SetSpriteSize(engine::Vec2 size);
    void SetTpScreenPosToUI(engine::Vec3 start, const engine::Node& dest);
    void SetTpScreenPosToScreenPos(engine::Vec3 start, engine::Vec3 end);
    // The object ends with its clip.
    void DestroyTimer();
    void SetCB(Landed landed);
    // The template's second tweener calls this as it ends.
    void TimeTpFinish();

    void Describe(engine::Fields& fields) override;

    int collectIndex = 0;

private:
    void Awake() override;
    void Update() override { m_timer.Update(); }
    void OnDestroy() override { m_timer.NotifyDestroy(); }
    void OnMessage(const engine::Message& message) override;

    engine::Handle<engine::PositionTweener> m_tp;
    engine::Handle<engine::Tweener> m_timeTp;
    engine::Handle<engine::ClipPlayer> m_anim;
    engine::Handle<engine::RawImage> m_sprite;
    engine::Handle<engine::RawImage> m_shadow;
    Landed _cb;
    bool m_landed = false;
    core::PrivateTimer m_timer;
};

} // namespace level
