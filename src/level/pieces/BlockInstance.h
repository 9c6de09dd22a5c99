#pragma once

#include "board/model/BlockInstanceType.h"
#include "board/model/TBlockColor.h"
#include "engine/scene/Component.h"
#include "engine/util/Math.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace board {
struct BaseExtBlock;
class LogicBlock;
} // namespace board

namespace core {
class NumberDrawerSR;
}

namespace engine {
class Animator;
class ClipPlayer;
class ParticleSystem;
class SpriteRenderer;
} // namespace engine

namespace level {

class BlockInstanceCageMove;
class GameBlock;

// The view of one piece. Views are pooled, so each operation leaves the view fit for the next piece of its type.
// The parts are wired in the piece's template; subclasses draw what their kind needs.
class BlockInstance : public engine::Component {
public:
    using Sprite = engine::Handle<engine::SpriteRenderer>;

    // 0 plays no piece trigger, 1 only "Eat", 2 every trigger and the click scale.
    virtual int GetClickAbleType() const { return 0; }
    // Once, when the pool makes the view.
    virtual void Init() {}
    virtual void SetSpriteSize(int width, int height);
    virtual void Reset();
    virtual void SetDepth(int depth);
    virtual void ChangeColor(board::TBlockColor /*color*/) {}
    virtual void RefreshHp(GameBlock& /*block*/) {}
    virtual void RefreshBlock(GameBlock& block);
    virtual void ShowRandomColorState(GameBlock& /*block*/, bool /*show*/) {}
    virtual void PlayAnim(std::string_view trigger);
    virtual void SetHighLight() {}
    virtual void HideHighLight() {}
    virtual void BlockEvent(std::string_view /*name*/) {}
    virtual void BlockEvent(int /*value*/) {}
    virtual void BlockEvent(std::string_view /*name*/, bool /*flag*/) {}
    virtual void BlockEvent(std::string_view /*name*/, int /*value*/) {}
    virtual void BlockEvent(board::BaseExtBlock& /*record*/) {}
    virtual void SetClickScaleAnim(bool pressed);
    virtual void SetBlockMaskMode(bool masked);
    // The pool hands the view to another piece: what the last piece left in it goes. Reset alone does not do this,
    // as pieces reset their views while they live.
    virtual void OnTaken() {}

    void InitParticleScale();
    // While a level is being edited, a piece that a reshuffle leaves in place carries a mark.
    void RefreshUnresortMark();
    int Depth() const { return _depth; }
    // The piece that shows itself through this view, or null while the view is parked. The piece sets it.
    GameBlock* Holder() const { return m_holder; }
    void SetHolder(GameBlock* block) { m_holder = block; }
    // Masked, it shows only outside sprite masks.
    static void SetSpriteMaskMode(const Sprite& sprite, bool masked);
    static void SetSprite(const Sprite& sprite, const std::string& name);
    static void SetVisible(const Sprite& sprite, bool visible);

    void Describe(engine::Fields& fields) override;

    board::BlockInstanceType type = board::BlockInstanceType::Normal;
    bool resortLock = false;
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Animator> blockAnim;
    Sprite body;
    Sprite shadow;
    Sprite cage;

protected:
    // The sprites under `root`, children before their parent.
    static std::vector<Sprite> SpritesBelow(const engine::Node& root);
    static int OrderOf(const Sprite& sprite);
    static void SetOrder(const Sprite& sprite, int order);

    float m_scale = 1;
    GameBlock* m_holder = nullptr;
    engine::Handle<BlockInstanceCageMove> cageMove;
    engine::NodeHandle m_unresortMark;
    int _depth = 0;
    std::vector<engine::Handle<engine::ParticleSystem>> _particles;
};

// The cage that moves with a piece, with its hit points.
class BlockInstanceCageMove : public engine::Component {
public:
    void Init(engine::Vec3 scale);
    void SetDepth(int depth);
    void SetHP(int hp);

    void Describe(engine::Fields& fields) override;

    BlockInstance::Sprite spriteBase;
    BlockInstance::Sprite shadow;
    BlockInstance::Sprite hp1;
    BlockInstance::Sprite hp2;
    engine::Handle<engine::Animator> animator;

private:
    void OnEnable() override;

    int _spriteBaseDepth = 0;
    int _hp1Depth = 0;
    int _hp2Depth = 0;
    int _currentHp = 0;
};

// The plain colours, and every other kind that one sprite draws.
class BlockInstanceNormal : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void ShowRandomColorState(GameBlock& block, bool show) override;
};

// The animated specials: bombs and the colour bomb.
class BlockInstanceStaticEffects : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void SetBlockMaskMode(bool masked) override;
    void Describe(engine::Fields& fields) override;

    Sprite light;
    engine::NodeHandle particle;
};

} // namespace level
