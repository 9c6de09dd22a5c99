#pragma once

#include "core/base/PrivateTimer.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <vector>

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace level {

// A wooden box over a cell. Its animator shows the damage by the state named after the box's hit points.
class BlockInstanceBox : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(int hp, bool isCollect);
    void Refresh(int hp);
    void InitEditor(int hp);
    void SetSpriteSize(float width, float height);
    // Boxes of lower rows draw below those of higher rows.
    void ResetDepth(int x, int y);
    void ResetDepth(int depth);
    void SetHighLight();
    void HideHighLight();
    void SetAlphaEditor(float alpha);
    void SetPositionTransporter(engine::Vec3 position);
    void SetScaleTransporter(engine::Vec3 scale);

    std::vector<engine::Handle<engine::SpriteRenderer>> collect;
    engine::Handle<engine::Animator> animator;
    int hp = 0;
    float m_scale = 1;

private:
    void Awake() override;

    std::vector<engine::Handle<engine::ParticleSystem>> _particles;
    std::vector<int> _spriteDepth;
    std::vector<engine::Handle<engine::SpriteRenderer>> _sprites;
    int _depth = 0;
};

// The thing hidden under a bubble cover.
class BlockBubbleCollect : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetDepth(int depth);
    void SetScale(float scaleX, float scaleY);
    void SetStateIdle();
    // Sinks away, and is gone two seconds later.
    void PlayAnimDown();
    void PlayAnimLocalDownUp();

    engine::Handle<engine::SpriteRenderer> sprite;
    int spriteDepth = 0;
    engine::Handle<engine::Animator> animator;

private:
    void Awake() override;
    void Update() override;

    core::PrivateTimer timer;
};

// A bubble over a cell, of one or two layers.
class BlockBubbleCover : public engine::Component {
public:
    static constexpr float ActiveSeconds = 2;

    void Describe(engine::Fields& fields) override;

    void SetDepth(int depth);
    void SetScale(float scaleX, float scaleY);
    void SetTransparentEditor(bool transparent);
    // A piece passes through: the bubble wobbles until two seconds after the last one.
    void SetActive();
    // Bursts, and is gone two seconds later.
    void PlayDisapearAnim();

    int hp = 1;
    std::vector<engine::Handle<engine::SpriteRenderer>> sprites;
    bool IsActive() const { return _active; }

private:
    void Awake() override;
    void Update() override;

    std::vector<int> spritesDepth;
    bool _active = false;
    float activeTime = 0;
    engine::Handle<engine::Animator> animator;
};

} // namespace level
