/*
 * Keeps a rotating share of the uncovered blocks awake, that is `hittable`, and the rest asleep.
 * OnInit puts all to sleep and makes the first choice; later choices run from OnDelayProcess when
 * a delay flag has been set. ChangeInvoke decides whether the awake set is kept or replaced, and
 * ChangeActiveSet replaces it. The record and the block on the board both carry the flag, so
 * changes go through SetActive.
 */
#include "board/elements/obstacles/Match3InvokeBlockLogic.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

// The moves for which the same blocks stay awake.
constexpr int StayRound = 2;
constexpr int BlocksPerAwakeBlock = 3;

} // namespace

void Match3InvokeBlockLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::InvokeBlock, 1);
    config.disappearEffect = EMatch3Effect::BlockInvokeBlock_Disappear;
}

void Match3InvokeBlockLogic::OnInit() {
    for (int id = 0; id < DataCount(); ++id)
        SetActive(id, false);
    ChangeInvoke();
}

// Clears the flag as it reads it, so one request leads to one change however often this is called.
// The result tells whether anything was done.
bool Match3InvokeBlockLogic::OnDelayProcess() {
    if (!std::exchange(m_delayInvokeBlock, false))
        return false;
    ChangeInvoke();
    return true;
}

bool Match3InvokeBlockLogic::Hit(int dataId, int times) {
    m_hitted = ElementLogic::Hit(dataId, times);
    return m_hitted;
}

void Match3InvokeBlockLogic::ReleaseBlock(int dataId) {
    ElementLogic::ReleaseBlock(dataId);
    m_logic.DropDown();
}

void Match3InvokeBlockLogic::ChangeInvoke() {
    m_unCovered.clear();
    for (int id = 0; id < DataCount(); ++id) {
        if (!Runtime().IsCover(Data(id).runtimePos))
            m_unCovered.push_back(id);
    }
    // Counts this call toward the stay. After a new choice sets it to 0, the next call makes it 1
    // and only warns; the one after makes it 2, which ends the stay.
    ++m_stayRoundRuntime;

    const int uncovered = engine::Count(m_unCovered);
    // A hit, a new number of uncovered blocks or the end of the stay each force a new choice. The
    // exchanges also reset the hit mark and remember the new number for the next call.
    if (std::exchange(m_hitted, false) || std::exchange(m_lastValidBlockNum, uncovered) != uncovered ||
        m_stayRoundRuntime >= StayRound) {
        ChangeActiveSet();
        return;
    }
    for (const int id : m_unCovered) {
        if (Data(id).hittable)
            ShowRound(id, Round::AboutToSleep);
    }
}

void Match3InvokeBlockLogic::ChangeActiveSet() {
    const int uncovered = engine::Count(m_unCovered);
    // A lone block has none to take turns with, so it simply stays awake.
    if (uncovered == 1)
        SetActive(m_unCovered.front(), true);
    if (uncovered <= 1)
        return;

    std::vector<int> candidates;
    // Blocks that were awake go to sleep and are left out of the draw, so with several uncovered
    // none is awake for two choices running.
    for (const int id : m_unCovered) {
        if (Data(id).hittable) {
            SetActive(id, false);
        } else {
            candidates.push_back(id);
            GameSound::PlaySoundNextFrame("Game_InvokeBlockMove");
        }
    }

    // A third, rounded up: 7 uncovered blocks give (7 + 2) / 3 = 3. The smaller of this and the
    // candidates is woken, so the draw never runs on an empty list.
    const int share = (uncovered + BlocksPerAwakeBlock - 1) / BlocksPerAwakeBlock;
    for (int left = std::min(share, engine::Count(candidates)); left > 0; --left) {
        const int pick = m_logic.GetRandom(engine::Count(candidates));
        SetActive(candidates.at(pick), true);
        // Removed once drawn, so that the same block can't be picked twice.
        candidates.erase(candidates.begin() + pick);
    }
    m_stayRoundRuntime = 0;
    m_lastValidBlockNum = uncovered;
}

// The record is updated even when there is no block to show it, since the choice of the next set
// reads the record.
void Match3InvokeBlockLogic::SetActive(int dataId, bool active) {
    Data(dataId).hittable = active;
    if (const BlockPtr block = BlockOf(dataId))
        block->hittable = active;
    ShowRound(dataId, active ? Round::Awake : Round::Asleep);
}

void Match3InvokeBlockLogic::ShowRound(int dataId, Round round) {
    if (const BlockPtr block = BlockOf(dataId))
        block->BlockEvent("round", engine::ToInt(round));
}

} // namespace board
