#pragma once

#include "board/model/LogicBlock.h"
#include "engine/util/Handle.h"
#include "engine/util/Math.h"

namespace engine {
class Camera;
}

namespace level {

class BlockInstance;
class Match3Game;

// A piece that can be seen: whatever the rules do to it, it passes on to a view from the level's pool. It has no view
// before its first RefreshBlock, nor after Free.
class GameBlock final : public board::LogicBlock {
public:
    using TBlockColor = board::TBlockColor;

    explicit GameBlock(Match3Game& game);
    ~GameBlock() override;

    // Takes the view that fits its kind, where the last one stood.
    void RefreshBlock() override;
    void Free();
    void Reset() override;
    void ResetTransfrom();

    void SetBlockPos(engine::Vec3 point);
    // At the cell, plus its offset.
    void SetBlockPosByPosition(int x, int y);
    void SetScale(engine::Vec3 scale);
    void SetDepthByPosition(int x, int y) override;
    void SetBaseDepth(int depth);
    void ForceSetDepth(int x, int y) override;
    int GetDepth() const { return m_currDepth; }
    engine::Vec3 GetWorldPosition() const;
    // From the screen's top-left corner, so y is negative.
    engine::Vec2 GetScreenPos(engine::Handle<engine::Camera> camera) const;

    void ChangeColor(TBlockColor kind, int hp = 0) override;
    void ChangeSpecial(board::TSpecialBlock marker, TBlockColor kind, int hp) override;
    bool ChangeSpecialColor(TBlockColor base, int hp) override;
    bool ChangeSpecialColor(TBlockColor base, TBlockColor input, int hp) override;
    void ChangeToPlane(int hp) override;
    void ChangeHP(int hp) override;
    void ChangeCage(board::TCage layer) override;
    void ChangeCageMove(int count) override;
    void SetCurrentColor(TBlockColor kind) override;

    void PlayAnim(board::BlockAnimState animation) override;
    void StopAnim() { PlayAnim(board::BlockAnimState::None); }
    // Once for each eating.
    void PlayEatAnim();
    void PlayHelpAnim();
    void SetClickScaleAnim(bool pressed);
    void Eat(float delay) override;
    board::BlockAnimState CurAnim() const { return m_curAnim; }

    void SetVisible(bool visible) override;
    void SetBlockBoxOrCreamState(bool visible);
    // A caged piece refuses with a sound.
    bool SelectAble() const;
    void SetHighLight();
    void HideHighLight(int x, int y);
    void ShowRandomColorState(bool show);

    // A copy of the view leaves through the portal's entrance while the piece comes out of its exit.
    void SetDropdownPortal(board::Position source) override;
    void ReleasePortalObject() override;
    void SetBlockMaskMode(bool masked) override;
    void SetResortLock(bool locked) override;

    void BlockEvent(std::string_view name) override;
    void BlockEvent(int value) override;
    void BlockEvent(std::string_view name, bool flag) override;
    void BlockEvent(std::string_view name, int value) override;
    void BlockEvent(board::BaseExtBlock& record) override;

    // Whether the name of its sprite ends in its hit points.
    bool IsSpriteWithHp() const;
    TBlockColor GetShadowSpriteColor() const;

    engine::Handle<BlockInstance> blockInstance;
    // A refill piece stays hidden above this row, under the birth mask.
    int invisibleBeforeY = 0;
    // When it leaves or comes back in a reshuffle, in seconds since the reshuffle began; 0 when it is not waiting.
    float resortEffectStartTime = 0;

private:
    void ReturnView();
    void ShowOnView();
    void PlayTrigger(std::string_view trigger);

    Match3Game& m_logic;
    int m_currDepth = 0;
    bool m_isHighLight = false;
    board::BlockAnimState m_curAnim = board::BlockAnimState::None;
    engine::NodeHandle portalObject;
    board::Position portalObjectPosition;
};

} // namespace level
