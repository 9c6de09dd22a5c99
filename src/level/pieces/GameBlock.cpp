/*
 * Lets a rules piece be seen by passing its changes on to a view borrowed from the level's pool.
 * The piece keeps the lasting state (kind, hit points, depth, highlight), while the view is only a
 * picture that can be swapped, so a change of kind may hand one view back and take another.
 * RefreshBlock does that swap and writes the piece's state onto the new view; the smaller setters
 * update the view they already have. A piece may have no view at all, so code that touches
 * blockInstance tests it first. Free gives back the view and destroys the portal copy.
 */
#include "level/pieces/GameBlock.h"

#include "board/model/GameEnumHelper.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/helpers/Util.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "level/GameViewUtil.h"
#include "level/board_play/Match3Game.h"
#include "level/pieces/BlockInstance.h"
#include "level/pieces/GameBlockPool.h"
#include "level/scene/BlockAreaGame.h"

namespace level {

using namespace engine;
using board::BlockAnimState;
using board::BlockState;
using board::TBlockColor;
using board::TSpecialBlock;

namespace {

// A first view waits here, far left of the board, until a position is set.
constexpr Vec3 NoPosition{-10000, 0, 0};

std::string StageText() {
    return std::to_string(core::GlobalVars::Instance().CurStageNum);
}

} // namespace

// The game is kept by reference, so it must outlive the piece.
GameBlock::GameBlock(Match3Game& game) : LogicBlock(game), m_logic(game) {}

// Only the link is cut here. Handing the view back to the pool is the work of Free, which has to
// run before the piece goes.
GameBlock::~GameBlock() {
    // A view that outlives its piece must not reach back to it.
    if (blockInstance && blockInstance->Holder() == this)
        blockInstance->SetHolder(nullptr);
}

// ---- The view

void GameBlock::RefreshBlock() {
    // The position has to be read before ReturnView, because the pool moves a freed view out of
    // sight. The old view is also parked before a new one is asked for, so the same view can come
    // straight back when the type has not changed.
    Vec3 position = NoPosition;
    if (blockInstance) {
        position = blockInstance->Owner().LocalPosition();
        ReturnView();
    }
    GameBlockPool* pool = m_logic.m_blockPool.get();
    // Without a pool, or when the pool has nothing to give, the piece goes on without a view and
    // later view calls do nothing.
    if (!pool)
        return;
    blockInstance = pool->GetBlockInstance(*this);
    if (!blockInstance)
        return;
    // The view may have served another piece before, so holder, size, position, look and depth are
    // all written again. Reset comes before RefreshBlock so that it clears the former look and not
    // the new one.
    blockInstance->SetHolder(this);
    blockInstance->OnTaken();
    const BlockAreaGame& area = m_logic.Geometry();
    blockInstance->SetSpriteSize(static_cast<int>(area.CurBlockWidth), static_cast<int>(area.CurBlockHeight));
    blockInstance->Reset();
    blockInstance->Owner().SetLocalPosition(position);
    blockInstance->RefreshBlock(*this);
    // Written straight to the view: SetBaseDepth would return early, since the piece's own depth
    // has not changed.
    blockInstance->SetDepth(m_currDepth);
    UpdateData();
}

// Clears the holder before parking, so a parked view no longer points to this piece, and then
// drops the handle. A second call finds no view and does nothing.
void GameBlock::ReturnView() {
    if (blockInstance)
        blockInstance->SetHolder(nullptr);
    if (GameBlockPool* pool = m_logic.m_blockPool.get(); pool && blockInstance)
        pool->Free(blockInstance);
    blockInstance = nullptr;
}

// Redraws on the same view. It fits only while the view's type still suits the kind; otherwise
// RefreshBlock is needed.
void GameBlock::ShowOnView() {
    if (blockInstance)
        blockInstance->RefreshBlock(*this);
}

// The portal copy is a clone that the pool knows nothing of, so it is destroyed apart from the
// view.
void GameBlock::Free() {
    ReturnView();
    ReleasePortalObject();
}

void GameBlock::Reset() {
    LogicBlock::Reset();
    PlayEatEffectImmediately = false;
    if (blockInstance) {
        // The view is reset at unit scale and only then takes the board's scale.
        blockInstance->Owner().SetLocalScale({1, 1, 1});
        blockInstance->Reset();
        const BlockAreaGame& area = m_logic.Geometry();
        blockInstance->Owner().SetLocalScale({area.BlockScaleX, area.BlockScaleY, 0});
    }
    ResetTransfrom();
    SetVisible(true);
    m_curAnim = BlockAnimState::None;
    UpdateData();
}

void GameBlock::ResetTransfrom() {
    if (blockInstance)
        blockInstance->Reset();
}

// ---- Placement and draw order

void GameBlock::SetBlockPos(Vec3 point) {
    if (!blockInstance) {
        core::Debug::LogError("GameBlock.SetBlockPos error " + StageText());
        return;
    }
    blockInstance->Owner().SetLocalPosition(point);
}

// Rows count downwards while the scene's y grows upwards, hence the minus signs. With GetYPosF(y)
// at 300 and y_move at -80, the view stands at -300 + 80 = -220, which is 80 above its cell.
void GameBlock::SetBlockPosByPosition(int x, int y) {
    const BlockAreaGame& area = m_logic.Geometry();
    const float dx = static_cast<float>(x_move);
    const float dy = static_cast<float>(y_move);
    SetBlockPos({area.GetXPosF(x) + dx, -area.GetYPosF(y) - dy, 0});
    if (portalObject) {
        const board::Position start = portalObjectPosition;
        // The copy falls out of the entrance by as much as the piece still hangs above its new cell.
        portalObject->SetLocalPosition({area.GetXPosF(start.x) + dx, -area.GetYPosF(start.y + 1) - dy, 0});
    }
}

void GameBlock::SetScale(Vec3 scale) {
    if (blockInstance)
        blockInstance->Owner().SetLocalScale(scale);
}

// The cell alone decides the draw order, so this has to be called again when the piece moves to
// another cell.
void GameBlock::SetDepthByPosition(int x, int y) {
    SetBaseDepth(board::GameUtil::GetBaseDepth(x, y));
}

void GameBlock::SetBaseDepth(int depth) {
    // Compares with the piece's own record, not with the view. The depth is stored even without a
    // view, and RefreshBlock applies it later.
    if (depth == m_currDepth)
        return;
    m_currDepth = depth;
    if (blockInstance)
        blockInstance->SetDepth(depth);
}

void GameBlock::ForceSetDepth(int x, int y) {
    // Spoils the record with a value that differs from the cell's depth, so that SetBaseDepth does
    // not return early and the view is written again.
    m_currDepth = -9999;
    SetDepthByPosition(x, y);
}

Vec3 GameBlock::GetWorldPosition() const {
    // Without a view the answer is zero, which a caller can't tell from a piece standing at the
    // origin.
    return blockInstance ? blockInstance->Owner().Position() : Vec3(0);
}

Vec2 GameBlock::GetScreenPos(Handle<Camera> camera) const {
    return blockInstance ? GameViewUtil::GetUIObjectScreenPos(blockInstance->GetNode(), camera) : Vec2(0);
}

// ---- Changes of kind

void GameBlock::ChangeColor(TBlockColor kind, int hp) {
    const board::BlockInstanceType newType = GameBlockPool::GetBlockInstanceType(kind);
    // Read before the marker is cleared below. A piece that was special needs a new view even when
    // the type for its plain colour is the same, and so does one whose view type no longer fits; a
    // plain change of colour keeps the view and redraws it.
    const bool hadSpecial = special != TSpecialBlock::Normal;
    color = kind;
    special = TSpecialBlock::Normal;
    Hp = hp;
    if (hadSpecial || (blockInstance && blockInstance->type != newType))
        RefreshBlock();
    else
        ShowOnView();
    UpdateData();
}

void GameBlock::ChangeSpecial(TSpecialBlock marker, TBlockColor kind, int hp) {
    LogicBlock::ChangeSpecial(marker, kind, hp);
    RefreshBlock();
}

// The view is rebuilt only when the base reports a change. That answer is used up here: the caller
// gets false either way.
bool GameBlock::ChangeSpecialColor(TBlockColor base, int hp) {
    if (LogicBlock::ChangeSpecialColor(base, hp))
        RefreshBlock();
    UpdateData();
    return false;
}

bool GameBlock::ChangeSpecialColor(TBlockColor base, TBlockColor input, int hp) {
    if (LogicBlock::ChangeSpecialColor(base, input, hp))
        RefreshBlock();
    UpdateData();
    return false;
}

void GameBlock::ChangeToPlane(int hp) {
    // The marker is cleared after the change, or the change could set it again. The test goes by
    // the order of the flow states: each state placed after EGameState_MapMusicSignal counts.
    ChangeSpecialColor(TBlockColor::Plane1, hp);
    // In the win's sequence a plane is a plain piece.
    if (m_logic.GetGameFlow() > board::TGameFlow::EGameState_MapMusicSignal)
        special = TSpecialBlock::Normal;
}

void GameBlock::ChangeHP(int hp) {
    // Tested before the base call, while Hp still holds the old count. A plane going from 1 to 2
    // sounds; one going from 2 to 1 does not.
    if (IsPlane() && hp > Hp)
        board::GameSound::PlaySoundNextFrame("PlaneAddLayer");
    LogicBlock::ChangeHP(hp);
    if (blockInstance)
        blockInstance->RefreshHp(*this);
    UpdateData();
}

void GameBlock::ChangeCage(board::TCage layer) {
    cage = layer;
    ShowOnView();
    UpdateData();
}

void GameBlock::ChangeCageMove(int count) {
    cageMove = count;
    ShowOnView();
    UpdateData();
}

void GameBlock::SetCurrentColor(TBlockColor kind) {
    // Only Block1 to Block6 and RandColor are accepted. Anything else is logged and leaves
    // curColor and the view as they were.
    if (!board::InRange(kind, TBlockColor::Block1, TBlockColor::Block6) && kind != TBlockColor::RandColor) {
        core::Debug::LogError("GameBlock.SetCurrentColor error " + board::GameUtil::GetColorString(kind) + ", " +
                              StageText());
        return;
    }
    curColor = kind;
    if (blockInstance)
        blockInstance->BlockEvent("Color", ToInt(kind));
    UpdateData();
}

// ---- Animation

void GameBlock::PlayTrigger(std::string_view trigger) {
    if (blockInstance)
        blockInstance->PlayAnim(trigger);
}

void GameBlock::PlayAnim(BlockAnimState animation) {
    // The pressed scale is let go first, here and in the eat and help animations, so that it does
    // not stay on under the new animation.
    SetClickScaleAnim(false);
    PlayTrigger(board::GameEnumHelper::Instance().GetBlockAnimStateStr(animation));
    // None means stop, so the view is also reset. StopAnim comes through here.
    if (animation == BlockAnimState::None && blockInstance)
        blockInstance->Reset();
    m_curAnim = animation;
    UpdateData();
}

void GameBlock::PlayEatAnim() {
    SetClickScaleAnim(false);
    // Eat clears this flag when a new eating begins, so repeated calls during one eating start the
    // animation once.
    if (m_isEatAniPlayed)
        return;
    m_isEatAniPlayed = true;
    PlayTrigger(color == TBlockColor::EatAColor ? "RainbowEatAnim" : "Eat");
}

void GameBlock::PlayHelpAnim() {
    SetClickScaleAnim(false);
    PlayTrigger(CurState() == BlockState::Normal ? "Help" : "HelpLock");
}

void GameBlock::SetClickScaleAnim(bool pressed) {
    if (blockInstance)
        blockInstance->SetClickScaleAnim(pressed);
}

void GameBlock::Eat(float delay) {
    // Read before the base call, which may change the state. A second Eat on a piece already being
    // eaten keeps both flags, so its animation and effect are not started over.
    const bool wasEating = CurState() == BlockState::Eating;
    LogicBlock::Eat(delay);
    if (!wasEating) {
        m_isEatAniPlayed = false;
        EatEffectPlayed = false;
    }
    UpdateData();
}

// ---- Visibility, selection and highlight

void GameBlock::SetVisible(bool visible) {
    // The base records the wish and the view's node is then switched to match. The pool switches a
    // reused node on again.
    LogicBlock::SetVisible(visible);
    SetBlockBoxOrCreamState(visible);
}

void GameBlock::SetBlockBoxOrCreamState(bool visible) {
    if (blockInstance)
        blockInstance->Owner().SetActive(visible);
}

// Not a silent query: a caged piece plays a sound on each call made outside loading, so it should
// not be polled. The state, nest and bottle tests come first and refuse without a sound.
bool GameBlock::SelectAble() const {
    if (CurState() != BlockState::Normal || IsNest() || IsBottle() || color == TBlockColor::BottleEmpty)
        return false;
    if (cage != board::TCage::None || cageMove > 0) {
        if (!core::GlobalVars::Instance().IsLoading)
            core::Util::PlaySound("Game_UnSelectAble");
        return false;
    }
    return color != TBlockColor::Strawberry && color != TBlockColor::Chocolate && color != TBlockColor::SlicedSalmon;
}

void GameBlock::SetHighLight() {
    if (!m_isHighLight) {
        // Lifts the piece to a fixed depth. The old depth is not remembered, which is why
        // HideHighLight asks for the cell and works it out again.
        SetBaseDepth(18000);
        if (blockInstance)
            blockInstance->SetHighLight();
    }
    m_isHighLight = true;
}

void GameBlock::HideHighLight(int x, int y) {
    if (!m_isHighLight)
        return;
    m_isHighLight = false;
    SetDepthByPosition(x, y);
    if (blockInstance)
        blockInstance->HideHighLight();
}

void GameBlock::ShowRandomColorState(bool show) {
    if (blockInstance)
        blockInstance->ShowRandomColorState(*this, show);
}

// ---- Portal drops

void GameBlock::SetDropdownPortal(board::Position source) {
    // The mask mode and the source are stored even without a view; only the copy needs one.
    SetBlockMaskMode(true);
    portalObjectPosition = source;
    if (!blockInstance)
        return;
    // One copy at a time: an earlier one is destroyed before the handle is overwritten.
    ReleasePortalObject();
    Node& view = blockInstance->Owner();
    // The clone shares the view's parent, so SetBlockPosByPosition can place both in the same
    // local coordinates.
    portalObject = view.Clone(view.Parent());
    portalObject->SetName("BlockPortal");
    if (const Handle<BlockInstance> copy = portalObject->Get<BlockInstance>())
        copy->SetBlockMaskMode(true);
}

void GameBlock::ReleasePortalObject() {
    if (portalObject)
        portalObject->Destroy();
    portalObject = nullptr;
}

void GameBlock::SetBlockMaskMode(bool masked) {
    m_isMaskMode = masked;
    if (blockInstance)
        blockInstance->SetBlockMaskMode(masked);
}

void GameBlock::SetResortLock(bool locked) {
    resortLock = locked;
    if (blockInstance) {
        blockInstance->resortLock = locked;
        blockInstance->RefreshUnresortMark();
    }
}

// ---- Messages from the element logics

void GameBlock::BlockEvent(std::string_view name) {
    // The five overloads hand the message to the view unchanged. Without a view the message is
    // dropped and not kept for a later one.
    if (blockInstance)
        blockInstance->BlockEvent(name);
}

void GameBlock::BlockEvent(int value) {
    if (blockInstance)
        blockInstance->BlockEvent(value);
}

void GameBlock::BlockEvent(std::string_view name, bool flag) {
    if (blockInstance)
        blockInstance->BlockEvent(name, flag);
}

void GameBlock::BlockEvent(std::string_view name, int value) {
    if (blockInstance)
        blockInstance->BlockEvent(name, value);
}

void GameBlock::BlockEvent(board::BaseExtBlock& record) {
    if (blockInstance)
        blockInstance->BlockEvent(record);
}

// ---- Sprite choices

bool GameBlock::IsSpriteWithHp() const {
    switch (color) {
    case TBlockColor::Statue:
    case TBlockColor::Chips:
    case TBlockColor::RoundStone:
    case TBlockColor::GrowHP:
    case TBlockColor::GrowHPCollect:
    case TBlockColor::PlaneBless:
    case TBlockColor::PlaneAngle:
    case TBlockColor::Strawberry:
    case TBlockColor::Link:
        return true;
    default:
        return false;
    }
}

// Folds a family into one member, so its kinds share a shadow: any key gives Key1, any flower
// gives Flower. Other kinds give their own colour.
TBlockColor GameBlock::GetShadowSpriteColor() const {
    if (IsRandbox())
        return TBlockColor::Randbox;
    if (IsFlower())
        return TBlockColor::Flower;
    if (IsKey())
        return TBlockColor::Key1;
    if (IsPuzzlePiece())
        return TBlockColor::PuzzlePiece1;
    return color;
}

} // namespace level
