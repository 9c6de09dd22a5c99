// One frame of the board, and what ends a fall and a move.

#include "board/data/StageData.h"
#include "board/elements/foldingpaper/Match3FoldingPaperLogic.h"
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"
#include "board/energy/GameEnergy.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/hits/HitLogic.h"
#include "board/targeting/GamePlane.h"
#include "core/GlobalVars.h"

namespace board {

using enum TGameFlow;

namespace {

// A record for a cat-paw candy that is no longer on its cell.
bool HasLostItsCandy(const Match3Logic& logic, const DelayProceedGrid& record) {
    return record.block && record.block->IsCatPawCandy() &&
           logic.GetBlockColor(record.x, record.y) != TBlockColor::CatPawCandy;
}

// A bomb's energy counts only during play, but a match bomb explodes in any flow.
void FinishEatenSpecial(Match3Logic& logic, const LogicBlock& block, Position cell) {
    if (block.IsBomb() && logic.IsPlayingGameFlow())
        logic.m_gameEnergy->BombExplode(cell, block.color);
    if (block.IsMatchBomb())
        logic.MatchBombExplode(cell.x, cell.y);
}

// Newest first. False when the rest of the frame has to wait.
bool ProcessDueAfterEffects(Match3Logic& logic) {
    std::vector<DelayProceedGrid>& records = logic.m_delayProcessGridMap;
    const float now = logic.GetGameTimeSinceStartUp();
    // Records queued by a hit are appended at or beyond the slot just freed, so the walk towards 0
    // leaves them for a later frame. The bounds test covers a hit that has shortened the list.
    for (int i = engine::Count(records) - 1; i >= 0; --i) {
        if (i >= engine::Count(records) || records[i].startTime >= now)
            continue;
        // Its hits queue further records, so it leaves the list first.
        const DelayProceedGrid record = std::move(records[i]);
        records.erase(records.begin() + i);

        // Has to be read before the hits below, which may change what the cell holds.
        const bool lostItsCandy = HasLostItsCandy(logic, record);
        logic.m_hitLogic->Environment(record);
        // Stops the whole frame, not just this record: OnUpdate returns before anything falls, and
        // older records that are due wait for the next frame.
        if (lostItsCandy)
            return false;
        if (record.block)
            FinishEatenSpecial(logic, *record.block, {record.x, record.y});
    }
    return true;
}

// By index, because a match that makes a special adds to the list.
void ProcessDelayedChecks(Match3Logic& logic) {
    for (size_t i = 0; i < logic.m_delayCheck.size(); ++i)
        logic.EatMatchResultSecondCheck(logic.m_delayCheck[i], false);
    logic.m_delayCheck.clear();
}

// Whether the piece has just arrived on its cell, by falling or by conveyor. One that has fallen comes to rest.
bool Arrive(Match3Logic& logic, LogicBlock& block, Position cell) {
    if (block.CurState() != BlockState::MovingEnd)
        return block.IsAutoMoveEnd;
    // A piece that can fall on stays in MovingEnd and does not count as arrived, so it is neither
    // matched nor brought to rest halfway.
    if (block.IsDropdownable() && logic.m_dropLogic->CheckDropping(cell.x, cell.y))
        return false;
    logic.ProcessMoveEnd(cell.x, cell.y);
    block.SetCurState(BlockState::Normal);
    logic.ChangeDroppingCount();
    return true;
}

bool EatOnArrival(Match3Logic& logic, LogicBlock& block, Position cell) {
    // Anything but an uncaged PlaneDesign is tested for a match here. An uncaged one ignores
    // matches and is eaten only on a cell flagged as a gift exit.
    if (block.color != TBlockColor::PlaneDesign || block.cageMove != 0)
        return !block.IsEating() && logic.CalAndEatMatchResult(cell);
    if (!logic.PlayingStageData->CheckGridFlag(cell.x, cell.y, GridFlag::GiftExit))
        return false;
    block.Eat(0);
    return true;
}

} // namespace

// Runs in a fixed order: clock, due after-effects, countdown, falling, delayed matches, settling,
// and last the end of the fall or move. Each stage sees the board as the earlier ones left it.
void Match3Logic::OnUpdate(float dt) {
    timer.Update(dt);
    m_gameEnergy->Update();
    if (!ProcessDueAfterEffects(*this))
        return;
    // The exchange raises the flag on the first frame of a move, so the countdown does not run
    // again until the flag is cleared. Outside a move the flag is not touched.
    if (m_stepChange && !std::exchange(m_preProcessDone, true))
        ProcessHoneyCreatorCountDown();
    m_dropLogic->Update(dt);
    if (m_gameFlow != EGameState_EffectTime)
        ProcessDelayedChecks(*this);

    // Taken before the settling below, so that OnDropEnd runs on the change from busy to quiet and
    // not in every quiet frame.
    const bool wasBusy = HasDropingOrEating();
    // The request is cleared before it is served, so one raised while pieces settle or drop
    // survives to the next frame.
    if (std::exchange(m_dropLogic->needProcessDropDownEnd, false)) {
        ProcessMoveEnd();
        DropDown();
        m_dropLogic->RefreshDropingOrEating();
    }
    // While a move is open, quiet pieces alone do not end it; Steady also waits for a running swap
    // and for opening table cloths and puzzles.
    if (m_stepChange) {
        if (Steady())
            OnDropEndStepChange();
    } else if (wasBusy && !HasDropingOrEating()) {
        OnDropEnd();
    }
    m_foldingPaper->Update(dt);
}

bool Match3Logic::Steady() const {
    return !HasDropingOrEating() && timerMoveBlock.GetState() == TimerEnum::EStop &&
           m_gameFlow != EGameState_EffectTime && !m_tableClothOpening && !m_puzzleOpening;
}

bool Match3Logic::ProcessMoveEnd() {
    bool ate = false;
    for (int x = blockArea->BlockXStart; x <= blockArea->BlockXEnd; ++x) {
        // Each column is scanned from its highest row index down. The copied pointer keeps the
        // piece alive if a match empties its cell.
        for (int y = blockArea->BlockYEnd; y >= blockArea->BlockYStart; --y) {
            const BlockPtr block = GetBlock(x, y);
            if (!block || !Arrive(*this, *block, {x, y}))
                continue;
            // Cleared before eating, so that an arrival by conveyor is handled once.
            block->IsAutoMoveEnd = false;
            // The compound assignment calls EatOnArrival for every arrived piece, even after one
            // has eaten; a short-circuiting `||` would skip the rest.
            ate |= EatOnArrival(*this, *block, {x, y});
        }
    }
    return ate;
}

bool Match3Logic::OnDropEndStepChange() {
    // Cleared before the flow is tested, so a move also closes outside play, only without energy,
    // refill progress or OnDropEnd.
    m_stepChange = false;
    if (m_gameFlow != EGameState_Playing && m_gameFlow != EGameState_FTUE)
        return false;
    m_gameEnergy->FinishAddEnergy();
    AdvanceCreateStates();
    OnDropEnd();
    return true;
}

// Forgets which cells the last wave has hit, so that the next one can reach them again.
void Match3Logic::OnDropEnd() {
    m_gamePlane->ClearHitMap();
    m_clearAroundLockMap.Clear();
    m_verticalCoverLogic->ClearHit();
}

bool Match3Logic::DropDown() {
    if (m_gameFlow == EGameState_EffectTime || m_bEndGameAnimPlayed || core::GlobalVars::Instance().EditStageMode)
        return false;
    return m_dropLogic->DropDown();
}

void Match3Logic::DropDownNoTransporterMove() {
    if (IsTransporterMoveEnd())
        DropDown();
}

bool Match3Logic::HasDropingOrEating() const {
    // False while there is no drop logic yet, so it can be asked during set-up.
    return m_dropLogic && m_dropLogic->HasDropingOrEating();
}

void Match3Logic::ChangeDroppingCount() {
    m_dropLogic->ChangeDroppingCount();
}

void Match3Logic::ChangeEatingCount() {
    m_dropLogic->ChangeEatingCount();
}

} // namespace board
