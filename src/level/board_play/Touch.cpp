// Touches, turned into swaps, rope knocks, nudges and the firing of specials.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/conveyor/Match3TransporterLogic.h"
#include "board/model/GameUtil.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/random/Match3ColorRandom.h"
#include "core/GlobalVars.h"
#include "core/config/CustomConfig.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Node.h"
#include "level/board_play/Match3Game.h"
#include "level/layers/Match3RopeLayer.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"

#include <cmath>

namespace level {

using board::GameUtil;
using core::GlobalVars;
using core::PurchasedItem;

namespace {

bool IsEditing() {
    return GlobalVars::Instance().EditStageMode;
}

// An item counts as in use as long as one is picked. Swipes and double taps are then ignored, and
// a tap goes to the item instead of to the selection.
bool IsUsingItem() {
    return GlobalVars::Instance().UsingItem != PurchasedItem::None;
}

} // namespace

// A tap has just one cell, so it passes only when both gates accept that same cell. A step whose
// gates accept two different cells refuses each tap, and RefuseFtueTap() answers it.
// HasFtueGates() is asked first, so the gates aren't called when it says no.
bool Match3Game::FtueGatesRefuse(Position p) const {
    return HasFtueGates() && (!TriggerFTUECheckMoveFrom(p) || !TriggerFTUECheckMoveTo(p));
}

void Match3Game::RefuseFtueMove(Position p, TDirection dir) {
    // The nudge is an animation and swaps nothing. FTUERefused() runs even when the cell is empty.
    if (GetBlock(p))
        MoveEmpty(p, dir);
    FTUERefused();
}

// A tap on one piece of the asked swap nudges it towards the other, which says what the step wants; a tap anywhere
// else only brings the asked move back.
void Match3Game::RefuseFtueTap(Position p) {
    // Call this only after FtueGatesRefuse() has said yes, since the gates are called here without
    // asking HasFtueGates(). Both orders are tried because the player may tap either end: a tap on
    // the asked target finds the asked start in q and is nudged back towards it. The first
    // direction that fits ends the search.
    for (const TDirection dir :
         {TDirection::EDir_Up, TDirection::EDir_Right, TDirection::EDir_Down, TDirection::EDir_Left}) {
        const Position q = GameUtil::GoTo(p, dir);
        if ((TriggerFTUECheckMoveFrom(p) && TriggerFTUECheckMoveTo(q)) ||
            (TriggerFTUECheckMoveFrom(q) && TriggerFTUECheckMoveTo(p))) {
            RefuseFtueMove(p, dir);
            return;
        }
    }
    FTUERefused();
}

// Without EnableMoveWhenDroping the answer is yes at once, because IsMovable() has already turned
// gestures away while pieces drop or are eaten. With it, IsMovable() lets them through, and the
// drop logic has to judge this pair of cells.
bool Match3Game::MaySwapNow(Position p, Position q) const {
    return !EnableMoveWhenDroping || m_dropLogic->CheckMoveWhenDroping(p, q);
}

// The range check comes first because the later lookups use x and y as they are. Covers outrank
// the piece under them. A piece answers for itself, and a cell without one can still be selected
// if its grid value isn't 0, so Swipe() may hand an empty cell to MoveSelected().
bool Match3Game::CanSelect(int x, int y) const {
    if (!GameUtil::CheckPosAvailable(x, y))
        return false;
    if (runtimeStageData->IsCovered(x, y) || runtimeStageData->IsSoftCovered(x, y))
        return false;
    if (const std::shared_ptr<GameBlock> block = GetBlock(x, y))
        return block->SelectAble();
    return PlayingStageData->GridData(x, y) != 0;
}

// ---- Gestures from the level holder

void Match3Game::OnTap(const engine::Gesture& gesture) {
    if (!gesture.isOverWidget && IsMovable() && gesture.fingerIndex == 0)
        OnTap(Geometry().TranslateTouch(gesture.position));
}

void Match3Game::OnDoubleTap(const engine::Gesture& gesture) {
    // Whether the board takes a move is left to the cell version, which asks IsMovable() itself.
    if (!IsEditing())
        OnDoubleTap(Geometry().TranslateTouch(gesture.position));
}

void Match3Game::OnTouchBegin(const engine::Gesture& gesture) {
    if (gesture.isOverWidget || gesture.fingerIndex != 0)
        return;
    OnTouchBegin(Geometry().TranslateTouch(gesture.position));
    // Kept in the units of the gesture, not as a cell, because OnTouchMove() measures the distance
    // and direction of the drag from it.
    m_touchBeginPos = gesture.position;
}

void Match3Game::OnTouchMove(const engine::Gesture& gesture) {
    // Asked again for each move of the finger, since the board may have become busy after the
    // touch began. The grabbed cell is kept, so a later move of the same touch can still swipe.
    if (gesture.isOverWidget || gesture.fingerIndex != 0 || IsEditing() || !IsMovable() || IsUsingItem())
        return;
    // OnTouchBegin() clears both cells and then sets at most one of them. With neither set, as
    // after a finished swipe, the rest of the drag is ignored.
    const bool refused = !m_touchBeginGrid.IsAvailable() && m_refusedTouch.IsAvailable();
    if (!m_touchBeginGrid.IsAvailable() && !refused)
        return;
    const engine::Vec2 delta = gesture.position - m_touchBeginPos;
    // Only a strictly shorter drag waits: a delta of (30, 40) is 50 long and goes on when
    // MoveBlockPixel is 50.
    if (std::hypot(delta.x, delta.y) < static_cast<float>(core::CustomConfig::Instance().MoveBlockPixel))
        return;

    const TDirection dir = GameUtil::GetDirByPosition(m_touchBeginPos, gesture.position);
    if (refused) {
        // Taking the cell out while reading it gives one nudge per touch, not one for each further
        // move of the finger.
        RefuseFtueMove(std::exchange(m_refusedTouch, Position::UnAvailablePos), dir);
        return;
    }
    const Position from = m_touchBeginGrid;
    const Position to = GameUtil::GoTo(from, dir);
    if (IsFtueState()) {
        // The target is known only now that the drag has a direction, so this is where the second
        // gate can be asked about it.
        if (HasFtueGates() && !(TriggerFTUECheckMoveFrom(from) && TriggerFTUECheckMoveTo(to))) {
            // The release looks the piece up through m_touchBeginGrid, so it has to come before
            // that is cleared.
            ReleaseTouchedBlock();
            m_touchBeginGrid = Position::UnAvailablePos;
            RefuseFtueMove(from, dir);
            return;
        }
        FTUEHideHighLight();
    }
    // The grabbed cell stays set here, so the swipe is tried again with the next move of the
    // finger.
    if (!MaySwapNow(to, from))
        return;
    Swipe(from, dir);
    // Cleared after Swipe(), which still needs it to release the piece. From here on this touch
    // can't swipe a second time.
    m_touchBeginGrid = Position::UnAvailablePos;
    SetClickMoveSelectedPos(Position::UnAvailablePos);
}

void Match3Game::Swipe(Position from, TDirection dir) {
    const Position to = GameUtil::GoTo(from, dir);
    // The rope is asked about first, so a roped edge stops the swap even when the neighbour could
    // be selected.
    if (runtimeStageData->HasRope(from, dir)) {
        MoveRope(from, dir);
    } else if (GameUtil::CheckPosAvailable(to) && CanSelect(to.x, to.y)) {
        MoveSelected(from, to, dir);
        ReleaseTouchedBlock();
        // Only a real swap ends the tutorial step; a rope knock or a nudge leaves it open.
        if (IsFtueState())
            EndFTUE();
    } else {
        MoveEmpty(from, dir);
    }
}

void Match3Game::OnTouchUp(const engine::Gesture& gesture) {
    if (gesture.isOverWidget || gesture.fingerIndex != 0)
        return;
    ReleaseTouchedBlock();
    m_touchBeginGrid = Position::UnAvailablePos;
    m_refusedTouch = Position::UnAvailablePos;
}

void Match3Game::ReleaseTouchedBlock() {
    if (!GameUtil::CheckPosAvailable(m_touchBeginGrid))
        return;
    if (const std::shared_ptr<GameBlock> block = GetBlock(m_touchBeginGrid))
        block->SetClickScaleAnim(false);
}

// ---- The same by cell, for the recorded-play driver too

void Match3Game::OnTouchBegin(Position p) {
    // Every touch ends the settle wait before its input is looked at.
    m_startWaittingAnimPlayEndStartTime = 0;
    // The settle wait had to be reset before this line: a value above 0 is one of the
    // MoveObstacles(), so it would refuse this very touch.
    if (!IsMovable())
        return;
    if ((IsUsingItem() && !IsFtueState()) || IsEditing())
        return;
    m_touchBeginGrid = Position::UnAvailablePos;
    m_refusedTouch = Position::UnAvailablePos;
    if (!p.IsAvailable())
        return;
    // Only the start gate can be asked, as the target isn't known before the finger moves. A
    // refused cell is remembered if it could otherwise be selected, so that OnTouchMove() can
    // answer the drag with a nudge.
    if (IsFtueState() && TriggerFTUECheckMoveFrom && !TriggerFTUECheckMoveFrom(p)) {
        if (CanSelect(p.x, p.y))
            m_refusedTouch = p;
        return;
    }
    if (CanSelect(p.x, p.y)) {
        m_touchBeginGrid = p;
        if (const std::shared_ptr<GameBlock> block = GetBlock(p))
            block->SetClickScaleAnim(true);
    } else {
        ClearSelected();
    }
}

bool Match3Game::OnTap(Position p) {
    if (!p.IsAvailable()) {
        if (IsUsingItem())
            GameHeadHideUserItemState();
        return false;
    }
    // An item in use skips the gates, and its tap goes on to OnTapUseItem().
    if (IsFtueState() && FtueGatesRefuse(p) && !IsUsingItem()) {
        RefuseFtueTap(p);
        return false;
    }
    // The second test stops a tap that the item didn't take from selecting a piece while the item
    // is still in use.
    if (OnTapUseItem(p) || IsUsingItem())
        return false;
    if (IsEditing() || !CanSelect(p.x, p.y))
        return true;
    if (m_clickGrid.IsAvailable()) {
        // No value means that the tap was too far from the selection to belong to it, so the
        // tapped cell becomes the new selection below.
        if (const std::optional<bool> taken = TapWithSelection(p))
            return *taken;
    }
    SetClickMoveSelectedPos(p);
    return true;
}

std::optional<bool> Match3Game::TapWithSelection(Position p) {
    const Position selected = m_clickGrid;
    // Firing is tried before the distance is looked at. If the piece is no bomb or plane that can
    // fire, the distance is 0, so no swap follows and the cell stays selected.
    if (p == selected && FireBombOrPlane(p))
        return true;
    const int distance = Position::GetSqrtDistance(selected, p);
    if (distance >= 2)
        return std::nullopt;
    const TDirection dir = GameUtil::GetDirByGrid(selected, p);
    if (!MaySwapNow(p, selected))
        return false;
    if (runtimeStageData->HasRope(selected, dir)) {
        MoveRope(selected, dir);
        return false;
    }
    if (distance == 1) {
        MoveSelected(selected, p, dir);
        SetClickMoveSelectedPos(Position::UnAvailablePos);
    }
    return true;
}

// A selected bomb or plane, tapped again.
bool Match3Game::FireBombOrPlane(Position p) {
    const std::shared_ptr<GameBlock> block = GetBlock(p);
    // A bomb already exploding must not be fired a second time.
    if (!block || block->isBombExplode)
        return false;
    if (block->IsBomb()) {
        BombExlodePositive(block->color, p);
    } else if (block->IsPlane() && !block->IsEating()) {
        PlaneExplodePositive(p);
    } else {
        return false;
    }
    BombPlanePositiveNextStep();
    AfterFiring(p);
    return true;
}

bool Match3Game::OnDoubleTap(Position p) {
    // False means the double tap was turned away before the piece was looked at. Past these checks
    // the answer is true, even for an empty cell or a plain piece where nothing fires.
    if (!IsMovable() || !p.IsAvailable() || !GameUtil::CheckPosAvailable(p) || runtimeStageData->IsSoftCovered(p) ||
        IsUsingItem())
        return false;
    if (IsFtueState() && FtueGatesRefuse(p))
        return false;
    const std::shared_ptr<GameBlock> block = GetBlock(p);
    if (!block)
        return true;
    if (!CanSelect(p.x, p.y))
        return true;
    if (block->IsBomb() && !block->isBombExplode) {
        BombExlodePositive(block->color, p);
        BombPlanePositiveNextStep();
        AfterFiring(p);
    } else if (block->IsPlane() && !block->IsEating() && !block->isPlaneExplode) {
        PlaneExplodePositive(p);
        BombPlanePositiveNextStep();
        AfterFiring(p);
    } else {
        // Any other piece may end up here; FireColorBomb() leaves it alone unless it is a colour
        // bomb that is neither being eaten nor exploding.
        FireColorBomb(p);
    }
    return true;
}

bool Match3Game::FireColorBomb(Position p) {
    const std::shared_ptr<GameBlock> block = GetBlock(p);
    if (!block || block->color != TBlockColor::EatAColor || block->IsEating() || block->isBombExplode)
        return false;
    // The player gave no colour by swapping, so one is drawn from the normal colours that
    // GetBlockAreaNormalColor() lists.
    const TBlockColor color = m_colorRandom->GetColorByList(GetBlockAreaNormalColor());
    EatEatAColor_Normal(color, p);
    // The step is taken before EatAColorNextStep(), which passes StepLimit on to OnStepChange().
    DecreaseStep();
    EatAColorNextStep();
    AfterFiring(p);
    return true;
}

void Match3Game::BombPlanePositiveNextStep() {
    if (IsFtueState())
        EndFTUE();
    m_transporterLogic->SetNeedMove();
    OnStepChange(PlayingStageData->StepLimit);
}

// The colour bomb has already moved the flow on, and the tutorial step ends with it too.
void Match3Game::EatAColorNextStep() {
    if (IsFtueState() || m_gameFlow == board::TGameFlow::EGameState_EffectTime)
        EndFTUE();
    m_transporterLogic->SetNeedMove();
    OnStepChange(PlayingStageData->StepLimit);
}

void Match3Game::AfterFiring(Position p) {
    // The special is gone, and its frame with it.
    SetClickMoveSelectedPos(Position::UnAvailablePos);
    ClearSelected();
    // Recorded as a double tap even when a second tap on the selected piece fired it, so both ways
    // leave the same record.
    RecordDoubleTap(p);
    ResetHelpTime();
}

void Match3Game::SetClickMoveSelectedPos(Position pos) {
    if (IsEditing() || !m_selectFrame)
        return;
    // Stored before the check below, so passing UnAvailablePos is how a selection is dropped. In
    // the editor or without a frame this line isn't reached, and the selection stays as it was.
    m_clickGrid = pos;
    if (!pos.IsAvailable() || !GameUtil::CheckPosAvailable(pos)) {
        m_selectFrame->SetActive(false);
        return;
    }
    if (!m_selectFrame->IsActiveSelf())
        m_selectFrame->SetActive(true);
    const BlockAreaGame& area = Geometry();
    // The area's y is negated for the scene: a cell at 80 and 120 puts the frame at (80, -120, 0).
    m_selectFrame->SetLocalPosition({area.GetXPosF(pos), -area.GetYPosF(pos), 0});
}

void Match3Game::MoveRope(Position p, TDirection dir) {
    const std::shared_ptr<GameBlock> block = GetBlock(p);
    if (!block)
        return;
    static constexpr board::BlockAnimState knocks[] = {
        board::BlockAnimState::ToUp_Rope, board::BlockAnimState::ToRight_Rope, board::BlockAnimState::ToDown_Rope,
        board::BlockAnimState::ToLeft_Rope};
    // The table runs up, right, down, left and is indexed by the direction's number, so its order
    // must follow TDirection. The remainder keeps the index inside the four entries: 5 would pick
    // the second.
    block->PlayAnim(knocks[engine::ToInt(dir) % 4]);
    if (m_ropeLayer)
        m_ropeLayer->MoveRope(p, dir);
    PlaySound("Game_Rope");
}

void Match3Game::MoveEmpty(Position p, TDirection dir) {
    static constexpr board::BlockAnimState nudges[] = {
        board::BlockAnimState::ToUp_Empty, board::BlockAnimState::ToRight_Empty, board::BlockAnimState::ToDown_Empty,
        board::BlockAnimState::ToLeft_Empty};
    // Only an animation is played, and no cell changes. The table has the same order as the one in
    // MoveRope() and depends on TDirection in the same way.
    if (const std::shared_ptr<GameBlock> block = GetBlock(p))
        block->PlayAnim(nudges[engine::ToInt(dir) % 4]);
}

} // namespace level
