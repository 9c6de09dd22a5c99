// What acts by itself between moves: spreading cream and ice, and the honey creators.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/random/GameFTUESpecific.h"
#include "core/GlobalVars.h"
#include "core/config/CustomConfig.h"

#include <utility>

namespace board {

namespace {

constexpr float HoneyBurstDelay = 0.65f;

// The cells that something could spread to. It takes a second choice only when there is no first.
struct GrowthChoices {
    // Without candidates no number is drawn, so a turn without growth leaves the random sequence
    // where it was.
    Position Draw(Match3Logic& logic) const {
        const std::vector<Position>& cells = first.empty() ? second : first;
        return cells.empty() ? Position::UnAvailablePos : cells.at(logic.GetRandom(0, engine::Count(cells)));
    }

    std::vector<Position> first;
    std::vector<Position> second;
};

// The visitor also receives positions outside the grid and has to test them before using them as
// an index.
template <class Visit>
void ForEachUnropedNeighbour(const StageDataRuntime& layers, Position cell, Visit visit) {
    for (TDirection side : StraightDirections) {
        if (!layers.HasRope(cell, side))
            visit(GameUtil::GoTo(cell, side));
    }
}

// Cream spares the specials as long as it can. A cell is listed once, where the scan first reaches it.
GrowthChoices CreamChoices(const Match3Logic& logic) {
    const StageDataRuntime& layers = *logic.runtimeStageData;
    Grid<bool> listed;
    GrowthChoices choices;
    for (Position cell : logic.blockArea->ColumnCells()) {
        // Cream that is itself covered, boxed or under a bubble does not spread.
        if (layers.creamMap[cell] <= 0 || layers.IsCovered(cell) || layers.boxMap[cell] > 0 ||
            layers.bubbleCoverMap[cell] > 0)
            continue;
        ForEachUnropedNeighbour(layers, cell, [&](Position p) {
            // CanSelfGrowTo goes first because it rejects positions off the grid. The exchange
            // goes last, so only a cell that passed the other tests is marked; a second cream cell
            // next to it then finds the mark and leaves.
            if (!logic.CanSelfGrowTo(p) || layers.bubbleCoverMap[p] > 0 || std::exchange(listed[p], true))
                return;
            const LogicBlock& block = *logic.m_blocks[p];
            // A piece that fits neither list is never chosen, even when no other cell is left.
            if (IsPlainColor(block.color) || block.IsPlane())
                choices.first.push_back(p);
            else if (block.IsMatchBomb() || block.IsBombOrRainbow() || block.IsKey())
                choices.second.push_back(p);
        });
    }
    return choices;
}

// A cell is listed once for every side on which ice touches it.
GrowthChoices IceChoices(const Match3Logic& logic) {
    // The repeats weigh the draw. If one open cell touches ice on three sides and another on one,
    // the first fills 3 of the 4 entries and is three times as likely.
    const StageDataRuntime& layers = *logic.runtimeStageData;
    GrowthChoices choices;
    for (Position cell : logic.blockArea->ColumnCells()) {
        if (!layers.SelfGrowIceMap[cell] || layers.IsCovered(cell))
            continue;
        ForEachUnropedNeighbour(layers, cell, [&](Position p) {
            // A cell under a bubble can freeze, but only when no cell in the open can.
            if (logic.CanSelfGrowIceGrow(p))
                (layers.bubbleCoverMap[p] > 0 ? choices.second : choices.first).push_back(p);
        });
    }
    return choices;
}

// What grows has to be cleared as well.
void RaiseTargets(StageDataRuntime& runtime, TBlockColor kind) {
    const std::vector<CollectData>& targets = engine::Require(core::GlobalVars::Instance().CurStageData).CollectTargets;
    for (size_t i = 0; i < targets.size(); ++i) {
        // Every target of the kind goes up by one, and the counters share the index of the level's
        // target list. `at` throws if the counters are fewer.
        if (targets[i].BlockColor == kind)
            ++runtime.restCollectTarget.at(i);
    }
}

// Null unless the cell holds a honey creator in the open.
LogicBlock* ExposedHoneyCreator(const Match3Logic& logic, Position cell) {
    // The pointer is borrowed from the grid and is good only while the piece is held there or
    // elsewhere.
    LogicBlock* block = logic.m_blocks[cell].get();
    const bool exposed =
        block && block->IsHoneyCreator() && block->cage == TCage::None && !logic.runtimeStageData->IsCover(cell);
    return exposed ? block : nullptr;
}

} // namespace

void Match3Logic::ProcessSelfGrowBlock() {
    // The tutorial's cell wins and is not checked against CanSelfGrowTo. Only without one are the
    // choices gathered.
    Position cell = ftueSpecific->SelfGrow();
    if (!cell.IsAvailable())
        cell = CreamChoices(*this).Draw(*this);
    if (cell.IsAvailable())
        SelfGrowTo(cell);
}

bool Match3Logic::CanSelfGrowTo(Position pos) const {
    return GameUtil::CheckPosAvailable(pos) && !runtimeStageData->IsMidCover(pos) && m_blocks[pos] &&
           m_blocks[pos]->CanSelfGrowTo();
}

void Match3Logic::SelfGrowTo(Position p) {
    CreateCream(p);
    // Each new cream cell also adds one to what is left to clear, so growth sets the player back.
    RaiseTargets(*runtimeStageData, TBlockColor::SelfGrow);
}

// True when ice has grown, whether on the tutorial's cell or on a drawn one.
bool Match3Logic::ProcessSelfGrowIce() {
    if (const Position scripted = ftueSpecific->SelfGrowIce(); scripted.IsAvailable()) {
        SelfGrowIceTo(scripted);
        return true;
    }
    const Position cell = IceChoices(*this).Draw(*this);
    if (!cell.IsAvailable())
        return false;
    SelfGrowIceTo(cell);
    GameSound::PlaySoundNextFrame("Game_SelfGrowIceAdd");
    return true;
}

bool Match3Logic::CanSelfGrowIceGrow(Position p) const {
    // The bounds test guards the grid lookup beside it. Cells that the level does not use take no
    // ice.
    if (!GameUtil::CheckPosAvailable(p) || PlayingStageData->GridData[p] == 0)
        return false;
    const StageDataRuntime& layers = *runtimeStageData;
    if (layers.transporterMap[p] || layers.IsCovered(p) || layers.IsIceCovered(p) || layers.StrengthIceMap[p] > 0)
        return false;
    // An empty cell can freeze, whereas cream needs a piece to grow on.
    return !m_blocks[p] || m_blocks[p]->CanSelfGrowIceTo();
}

void Match3Logic::SelfGrowIceTo(Position p) {
    runtimeStageData->SelfGrowIceMap[p] = true;
    RaiseTargets(*runtimeStageData, TBlockColor::SelfGrowIce);
}

void Match3Logic::RecordCurrentHoneyCreator() {
    for (Position cell : blockArea->Cells()) {
        LogicBlock* creator = ExposedHoneyCreator(*this, cell);
        // A negative `bornStep` means that the countdown has not begun. One that is running keeps
        // its start, so calling this again does not prolong it.
        if (creator && creator->bornStep < 0)
            creator->bornStep = runtimeStageData->currentStep;
    }
}

// A creator's hit points show the moves that it has left.
void Match3Logic::ProcessHoneyCreatorCountDown() {
    for (Position cell : blockArea->Cells()) {
        LogicBlock* creator = ExposedHoneyCreator(*this, cell);
        if (!creator || creator->bornStep < 0)
            continue;
        // Computed afresh from the step numbers and not decremented: with a `maxHp` of 5, born at
        // step 3, step 5 shows 5 - (5 - 3) = 3. Moves spent under a cover therefore count once the
        // creator is exposed again.
        creator->ChangeHP(creator->maxHp - (runtimeStageData->currentStep - creator->bornStep));
        if (creator->Hp <= 0)
            m_delayHoneyCreator.push_back(cell);
    }
}

void Match3Logic::ProcessHoneyCreatorCountDownCheck_Single(Position p) {
    --honeyCreatorCreateState.currentNum;
    MakeSpriteFree(p);
    // The empty cell is locked for the length of the delay, so that nothing falls into it before
    // the burst.
    m_lockMap.AddLock(p);
    timer.AddDelayFunc(HoneyBurstDelay, [this, p] {
        // The lock has to go before DropDown, or the cell would stay closed to falling pieces. The
        // burst comes after, and so cages the pieces as they stand once that drop has started.
        m_lockMap.ReleaseLock(p);
        DropDown();
        ExplodeHoneyCreator(p);
        ResetHelpTime();
        GameSound::PlaySoundNextFrame("Game_HoneyCreatorClear");
    });
}

void Match3Logic::ExplodeHoneyCreator(Position p) {
    for (const auto& offset : core::CustomConfig::Instance().HoneyCreatorArea) {
        // The offsets count from the creator's cell. Near an edge some of them leave the grid and
        // are skipped, which makes the burst smaller.
        const Position cell(p.x + offset.x, p.y + offset.y);
        if (GameUtil::CheckPosAvailable(cell) && !runtimeStageData->IsCover(cell) && m_blocks[cell] &&
            m_blocks[cell]->CanHoneyCreatorCreateTo())
            CreateHoneyCage(cell);
    }
}

} // namespace board
