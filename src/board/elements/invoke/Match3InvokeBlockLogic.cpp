/*
 * Chooses which blocks are awake and can be hit. After a move ends, OnDelayProcess calls
 * ChangeInvoke, which lists the uncovered blocks and either draws a new awake set or shows that
 * the present one is about to sleep. Hit leaves a note in hitted that makes the next pass draw
 * early.
 */
#include "board/elements/invoke/Match3InvokeBlockLogic.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

constexpr int BlocksPerAwakeBlock = 3;

} // namespace

void Match3InvokeBlockLogic::InitConfig() {
    config = BlockConfig::Single(TBlockColor::InvokeBlock, 1);
    config.disappearEffect = EMatch3Effect::BlockInvokeBlock_Disappear;
}

void Match3InvokeBlockLogic::OnInit() {
    for (int id = 0; id < DataCount(); ++id)
        SetActive(id, false);
    // The round counter starts at 1, so this call raises it to 2, reaches stayRound and draws the
    // first set at once.
    ChangeInvoke();
}

bool Match3InvokeBlockLogic::OnDelayProcess() {
    if (!std::exchange(delayInvokeBlock, false))
        return false;
    ChangeInvoke();
    return true;
}

bool Match3InvokeBlockLogic::Hit(int dataId, int times) {
    hitted = ElementLogic::Hit(dataId, times);
    return hitted;
}

void Match3InvokeBlockLogic::ReleaseBlock(int dataId) {
    ElementLogic::ReleaseBlock(dataId);
    m_logic.DropDown();
}

void Match3InvokeBlockLogic::ChangeInvoke() {
    unCovered.clear();
    for (int id = 0; id < DataCount(); ++id) {
        if (!Runtime().IsCover(Data(id).runtimePos))
            unCovered.push_back(id);
    }
    // After a change the counter is 0: the next move makes it 1 and shows the warning, and the one
    // after makes it 2 and changes the set.
    ++stayRoundRuntime;

    const int uncovered = engine::Count(unCovered);
    if (std::exchange(hitted, false) || std::exchange(LastValidBlockNum, uncovered) != uncovered ||
        stayRoundRuntime >= stayRound) {
        ChangeActiveSet();
        return;
    }
    for (const int id : unCovered) {
        if (Data(id).hittable)
            ShowRound(id, Round::AboutToSleep);
    }
}

void Match3InvokeBlockLogic::ChangeActiveSet() {
    const int uncovered = engine::Count(unCovered);
    // A lone uncovered block has none to take turns with, so it is simply woken.
    if (uncovered == 1)
        SetActive(unCovered.front(), true);
    if (uncovered <= 1)
        return;

    std::vector<int> candidates;
    for (const int id : unCovered) {
        // The blocks that were awake go to sleep and are no candidates, so none is picked twice
        // running.
        if (Data(id).hittable) {
            SetActive(id, false);
        } else {
            candidates.push_back(id);
            GameSound::PlaySoundNextFrame("Game_InvokeBlockMove");
        }
    }

    // A third, rounded up: 7 uncovered blocks give (7 + 2) / 3 = 3 awake, and 2 give 1.
    const int share = (uncovered + BlocksPerAwakeBlock - 1) / BlocksPerAwakeBlock;
    for (int left = std::min(share, engine::Count(candidates)); left > 0; --left) {
        const int pick = m_logic.GetRandom(engine::Count(candidates));
        SetActive(candidates.at(pick), true);
        // A picked block leaves the list, so the next draw cannot choose it again.
        candidates.erase(candidates.begin() + pick);
    }
    stayRoundRuntime = 0;
    hitted = false;
    LastValidBlockNum = uncovered;
}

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
