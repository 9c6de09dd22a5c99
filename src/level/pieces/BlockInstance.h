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

class BlockInstancePlane : public BlockInstanceNormal {
public:
    void Reset() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetBlockMaskMode(bool masked) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp;
    Sprite light;
};

class BlockInstancePlaneBless : public BlockInstanceNormal {
public:
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void SetBlockMaskMode(bool masked) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp2;
    Sprite hp3;
};

// A piece that gives moves back, with their count in one or two digits.
class BlockInstanceStep : public BlockInstanceNormal {
public:
    void RefreshBlock(GameBlock& block) override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void SetBlockMaskMode(bool masked) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp_1;
    Sprite hp_10;
    Sprite hp_01;

private:
    int hp_view = -100;
    int depth = 0;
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

class BlockInstanceHard : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void ShowRandomColorState(GameBlock& block, bool show) override;
};

class BlockInstanceNut : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void SetBlockMaskMode(bool masked) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp;
};

class BlockInstanceLink : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void RefreshBlock(GameBlock& block) override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(int value) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> links;
    std::vector<Sprite> bodies;
};

class BlockInstanceChips : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void Reset() override;
    void PlayAnim(std::string_view trigger) override;
    void OnTaken() override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> hp;

private:
    std::vector<Sprite> m_sprites;
    float bodyY = 0;
};

// Growing pieces, and the kind of them that is collected.
class BlockInstanceGrowHP : public BlockInstance {
public:
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void PlayAnim(std::string_view trigger) override;
    // It keeps its pose and its scale.
    void Reset() override {}
    void Describe(engine::Fields& fields) override;

    Sprite baseSprite;
    Sprite hp1;
    Sprite hp2;
    Sprite collect;
    Sprite collectAnimSprite;
    engine::NodeHandle collectTrans;

private:
    int _baseDepth = 0;
    int _hpDepth = 0;
    int _collectDepth = 0;
    int _collectAnimSpriteDepth = 0;
};

class BlockInstanceHoneyCreator : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void SetDepth(int depth) override;
    void SetBlockMaskMode(bool masked) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::ClipPlayer> staticAnim;
    Sprite CD;

private:
    void PlayStatic(bool play);
};

class BlockInstanceNest : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(int value) override;
    void BlockEvent(std::string_view trigger) override;
    void Describe(engine::Fields& fields) override;

    Sprite cover;
    std::vector<Sprite> water;
};

class BlockInstancePlaneAngle : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void PlayAnim(std::string_view /*trigger*/) override {}
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(int value) override;
    void SetHighLight() override;
    void HideHighLight() override;
    void Describe(engine::Fields& fields) override;

    engine::NodeHandle activeParticle;
    engine::NodeHandle beginClearParticle;

private:
    void SetActiveParticleOrder(int order);
};

class BlockInstancePlaneFactory : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> hp;
};

class BlockInstanceItemCreator : public BlockInstance {
public:
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    Sprite flyItem;
    // The kinds that it hands out.
    std::array<board::TBlockColor, 6> containColors{board::TBlockColor::Block1, board::TBlockColor::Block2,
                                                    board::TBlockColor::Block3, board::TBlockColor::Block4,
                                                    board::TBlockColor::Block5, board::TBlockColor::Block6};

private:
    int flyItemDepth = 0;
};

class BlockInstanceJamJar : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    Sprite Bottom;
    std::vector<Sprite> Jams;

private:
    // A machine that was switched off has forgotten its jam, and a trigger sent while it was off was dropped.
    void OnEnable() override;
    void ShowJam(board::TBlockColor color);
};

class BlockInstanceCatPawCandy : public BlockInstance {
public:
    int GetClickAbleType() const override { return 2; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void BlockEvent(std::string_view name, int value) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> sprites;
    std::vector<Sprite> paw;
    std::vector<Sprite> paw_old;

private:
    void DressPaws(const std::vector<Sprite>& paws, int color);

    std::vector<int> spritesDepth;
    int oldColor = 0;
    int currentHP = 0;
};

class BlockInstanceInvoke : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view name, int value) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp;

private:
    std::vector<int> partsDepth;
    std::vector<Sprite> parts;
};

// Collect boards, upright or lying.
class BlockInstanceCollectBoard : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void BlockEvent(int value) override;
    void PlayAnim(std::string_view /*trigger*/) override {}
    void Describe(engine::Fields& fields) override;

    engine::NodeHandle rotate;
    engine::NodeHandle offset;
    engine::Handle<core::NumberDrawerSR> seq;
    std::vector<Sprite> collect;
};

// ---- Pieces of several cells or parts

// Big chocolate, upright or turned.
class BlockInstanceBigChocolate : public BlockInstance {
public:
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(std::string_view trigger) override;
    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Animator> animator;
    Sprite hp2;

private:
    std::vector<Sprite> sprites;
};

// The cake box that collects a fixed sequence of colours.
class BlockInstanceBigEatAColor2 : public BlockInstance {
public:
    // The colour sequences that the box can show, by template.
    static const std::vector<std::vector<board::TBlockColor>>& TemplateColors();

    struct Template {
        void Describe(engine::Fields& fields);

        std::vector<Sprite> sprites;
    };

    void SetDepth(int depth) override;
    void BlockEvent(std::string_view trigger) override;
    void BlockEvent(board::BaseExtBlock& record) override;
    void OnTaken() override { templateIndex = -1; }
    void Describe(engine::Fields& fields) override;

    Sprite inside;
    Sprite cover;
    std::vector<Template> collect;

private:
    int templateIndex = -1;
};

class BlockInstanceBigIceCreator : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void Reset() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(std::string_view name) override;
    void Describe(engine::Fields& fields) override;

    Sprite coverLeft;
    Sprite coverRight;

private:
    void ShowFull();
};

class BlockInstanceBigStagedCollect : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    engine::NodeHandle rotate;

private:
    std::vector<Sprite> _sprites;
    std::vector<int> _spriteDepth;
};

// A bottle that fills with wine as it is hit, and shoots when it is full.
class BlockInstanceBottle : public BlockInstance {
public:
    void Init() override;
    void PlayAnim(std::string_view /*trigger*/) override {}
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(int value) override;
    void BlockEvent(std::string_view name) override;
    void BlockEvent(std::string_view name, int value) override;
    void Describe(engine::Fields& fields) override;

    Sprite hp1;
    Sprite hp2;
    engine::NodeHandle rotate;
    engine::Handle<core::NumberDrawerSR> seq;
    Sprite bottom;
    Sprite wine;
    Sprite wineAnim;
    Sprite cork;
    Sprite corkTop;
    Sprite tag;
    engine::NodeHandle flyEffectParent;
    engine::NodeHandle disapearEffectParent;

private:
    void Update() override;
    void ShowHp(int hp);
    void SetWineHeight(float height);

    float wineMaxHeight = 0;
    int wineMaxHp = 100;
    float _curH = 0;
    float _aimH = 0;
    float time = 0;
    int _curHp = 0;
    int _destHp = 0;
    float _wineSpeed = 0.04f;
    // The piece that the filling reports to; only while it still holds this view.
    GameBlock* _block = nullptr;
};

class BlockInstanceFlowerCollector : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view name, int value) override;
    void BlockEvent(std::string_view name, bool flag) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> sprites;
    Sprite Num;

private:
    std::vector<int> spritesDepth;
};

class BlockInstanceFoldingPaper : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshHp(GameBlock& block) override;
    void BlockEvent(std::string_view name) override;

private:
    // The counts that the logic sends, shown over the game while the editor asks for them.
    void Update() override;

    std::vector<Sprite> _sprites;
    int m_debugColor = 0;
    std::string m_debugStr;
};

// Fruit cakes of three flavours.
class BlockInstanceGroupBlock : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void RefreshBlock(GameBlock& block) override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view trigger) override;
    void Describe(engine::Fields& fields) override;

    Sprite corner;
    Sprite fruit;
    Sprite fruit_high;
    Sprite front;
};

class BlockInstanceGroupIceBlock : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void OnTaken() override { hitNum = 0; }
    void SetDepth(int depth) override;
    void BlockEvent(int value) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> sprites;
    std::vector<Sprite> cover;
    std::vector<engine::Handle<engine::Animator>> animaters;

private:
    std::vector<int> spriteDepth;
    int hitNum = 0;
};

// A piece that needs up to four colours matched beside it.
class BlockInstanceMultipleColor : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void SetDepth(int depth) override;
    void BlockEvent(board::BaseExtBlock& record) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> colors;
    std::vector<Sprite> dirts;
    engine::Vec3 LeftTop{-21.5f, 15.2f, 0};
    engine::Vec3 DownRight{21.5f, -16.8f, 0};

private:
    void RefreshEdit(const std::vector<board::TBlockColor>& list);
    void RefreshPosition();
    void RefreshHit(const std::vector<board::TBlockColor>& list);
    void RefreshRand(const std::vector<int>& indexes);

    int colorNum = 0;
    std::array<board::TBlockColor, 4> recordColor{};
};

// Pizzas, and the pizza in its soft box.
class BlockInstancePizza : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> sprites;
    Sprite cover;
    engine::Handle<engine::Animator> animtor;

private:
    std::array<int, 10> depths{};
};

// A wheel of four coloured blades.
class BlockInstanceRotateColors : public BlockInstance {
public:
    int GetClickAbleType() const override { return 1; }
    void Init() override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view name, int value) override;
    void BlockEvent(board::BaseExtBlock& record) override;
    void Describe(engine::Fields& fields) override;

    std::vector<engine::Handle<engine::Animator>> blade;
    std::vector<Sprite> colors;
    std::vector<engine::Handle<engine::Animator>> color_FadeIn;
    engine::Handle<engine::Animator> shadowAnim;
    Sprite button;

private:
    void OnEnable() override;

    int _currentRotate = 0;
    std::array<int, 9> _bladeDepths{};
};

// A statue that is uncovered part by part.
class BlockInstanceStatue : public BlockInstance {
public:
    void Reset() override;
    void SetDepth(int depth) override;
    void BlockEvent(std::string_view trigger) override;
    void BlockEvent(int value) override;
    void Describe(engine::Fields& fields) override;

    std::vector<Sprite> sprites;
    std::vector<Sprite> edge;

private:
    void Awake() override;
    void Refresh();

    std::array<bool, 4> m_visible{true, true, true, true};
    engine::Handle<engine::Animator> m_animator;
};

class BlockInstanceTreasureBox : public BlockInstance {
public:
    void Init() override;
    void RefreshBlock(GameBlock& block) override;
    void RefreshHp(GameBlock& block) override;
    void SetDepth(int depth) override;
    void SetHighLight() override { SetDepth(15000); }
    void HideHighLight() override { SetDepth(0); }
    void BlockEvent(std::string_view name, bool flag) override;

private:
    std::vector<Sprite> sprites;
};

} // namespace level
