// What kind a refill piece is, and the counters that limit the special kinds.

#include "board/data/StageData.h"
#include "board/elements/flowercollector/Match3FlowerCollectorLogic.h"
#include "board/model/BlockColorUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/random/Match3ColorRandom.h"

namespace board {

using enum TBlockColor;

namespace {

using Counter = BlockCreateState Match3Logic::*;
using Index = TCreateConfigIndex;

// Used for both hard block kinds, which pass it to ChangeColor together with the new kind.
constexpr int HardBlockHp = 2;
constexpr int PlaneBlessHp = 3;
// Given as piecesPerTarget for collect blocks; the other rows of CounterSetUps keep the default of
// 1.
constexpr int BlocksPerCollectBoard = 4;

// One row holds the arguments from which InitCreateStates builds one counter. A row whose target
// is None names no kind of target.
struct CounterSetUp {
    Counter counter;
    Index config;
    // The kind of target that can limit it.
    TBlockColor target;
    int piecesPerTarget = 1;
};

// Every counter that RefillRules consults needs a row here, since this table is what ties a
// counter to the stage's configuration. The two hard block counters are separate but are set up
// against the same target kind.
constexpr CounterSetUp CounterSetUps[] = {
    {&Match3Logic::hardBlockCreateState, Index::HardBlock, HardBlock},
    {&Match3Logic::nutCreateState, Index::Nut, Nut},
    {&Match3Logic::planeDesingCreateState, Index::PlaneDesign, PlaneDesign},
    {&Match3Logic::planeBlessCreateState, Index::PlaneBless, PlaneBless},
    {&Match3Logic::collectBlockCreateState, Index::CollectBlock, CollectBoardH, BlocksPerCollectBoard},
    {&Match3Logic::randboxCreateState, Index::Randbox, None},
    {&Match3Logic::hardBlock7CreateState, Index::HardBlock7, HardBlock},
    {&Match3Logic::honeyCreatorCreateState, Index::HoneyCreator, None},
    {&Match3Logic::FlowerCreateState, Index::Flower, None},
    {&Match3Logic::JamJarCreateState, Index::JamJar, JamJarCollect},
    {&Match3Logic::KeyCreateState, Index::Key, None},
    {&Match3Logic::ItemCreatorCreateState, Index::ItemCreator, ItemCreator},
    {&Match3Logic::CatPawCandyCreateState, Index::CatPawCandy, CatPawCandy},
    {&Match3Logic::PuzzlePieceCreateState, Index::PuzzlePiece, None},
    {&Match3Logic::StepCreateState, Index::Step, Step},
};

// Ties a range of kinds to the counter that tracks them. The two switches exist because some
// pieces change kind between arriving and leaving, or are counted out elsewhere.
struct CountedKinds {
    bool Includes(TBlockColor kind) const { return InRange(kind, kinds.first, kinds.last); }

    KindRange kinds;
    Counter counter;
    // Read by AddCreateConfig alone.
    bool atSetUp = true;
    // Read by DelCreateConfig alone.
    bool whenLeaving = true;
};

// The jar needs two rows on one counter: an empty jar adds one through the first, and a filled one
// takes one off through the second. Both loops over this table run to its end, so a kind matched
// by two rows would change both counters.
constexpr CountedKinds Counted[] = {
    {Nut, &Match3Logic::nutCreateState},
    {Step, &Match3Logic::StepCreateState},
    {PlaneBless, &Match3Logic::planeBlessCreateState},
    {PlaneDesign, &Match3Logic::planeDesingCreateState},
    {Family(HardBlock1), &Match3Logic::hardBlockCreateState},
    {CollectBlock, &Match3Logic::collectBlockCreateState},
    {HardBlock7, &Match3Logic::hardBlock7CreateState},
    {Family(HoneyCreator1), &Match3Logic::honeyCreatorCreateState},
    {Family(Flower1), &Match3Logic::FlowerCreateState},
    {Family(Key1), &Match3Logic::KeyCreateState},
    {CatPawCandy, &Match3Logic::CatPawCandyCreateState},
    {Family(PuzzlePiece1), &Match3Logic::PuzzlePieceCreateState},
    {.kinds = ItemCreator, .counter = &Match3Logic::ItemCreatorCreateState, .whenLeaving = false},
    // A random box is counted out when it opens.
    {.kinds = Family(Randbox1), .counter = &Match3Logic::randboxCreateState, .whenLeaving = false},
    // A jar arrives empty and leaves filled.
    {.kinds = JamJarEmpty, .counter = &Match3Logic::JamJarCreateState, .whenLeaving = false},
    {.kinds = Family(JamJar1), .counter = &Match3Logic::JamJarCreateState, .atSetUp = false},
};

template <TBlockColor Kind>
void Become(Match3Logic&, LogicBlock& block) {
    // Only the kind changes here; hit points stay as CreateBlock left them.
    block.color = Kind;
}

// The random source is asked with the first kind of a family, so one template serves random boxes,
// keys and puzzle pieces.
template <TBlockColor First>
void BecomeAnyOf(Match3Logic& logic, LogicBlock& block) {
    block.color = logic.m_colorRandom->Get(First);
}

void BecomeNut(Match3Logic& logic, LogicBlock& block) {
    // Any configured value other than 2 counts as 1, so 0 and 5 both give a nut with one hit
    // point.
    block.ChangeColor(Nut, logic.PlayingStageData->NutHp == 2 ? 2 : 1);
}

void BecomeHardBlock(Match3Logic& logic, LogicBlock& block) {
    block.ChangeColor(logic.m_colorRandom->Get(HardBlock1), HardBlockHp);
}

void BecomeHardBlock7(Match3Logic&, LogicBlock& block) {
    block.ChangeColor(HardBlock7, HardBlockHp);
}

void BecomePlaneBless(Match3Logic&, LogicBlock& block) {
    block.color = PlaneBless;
    block.Hp = PlaneBlessHp;
}

void BecomeHoneyCreator(Match3Logic& logic, LogicBlock& block) {
    block.color = logic.m_colorRandom->Get(HoneyCreator1);
    // The stage's CD value is both the starting and the maximum count, so the two begin equal.
    block.Hp = block.maxHp = logic.PlayingStageData->HoneyCreatorCD;
}

void BecomeCatPawCandy(Match3Logic& logic, LogicBlock& block) {
    block.color = CatPawCandy;
    // The kind stays CatPawCandy, while the normal colour it carries is kept apart from it.
    block.SetCurrentColor(logic.m_colorRandom->GetNormal());
    // A configured value below 1 leaves the hit points as they are.
    if (logic.PlayingStageData->CatPawCandyHp >= 1)
        block.Hp = logic.PlayingStageData->CatPawCandyHp;
}

void BecomeStep(Match3Logic& logic, LogicBlock& block) {
    block.color = Step;
    block.Hp = logic.PlayingStageData->StepHp;
}

// Looks for a colour that some collector still takes.
void BecomeFlower(Match3Logic& logic, LogicBlock& block) {
    // With no collector on the board the piece keeps the ordinary random colour it was given
    // before the rules ran.
    if (!logic.m_flowerCollector->HasFlowerCollector())
        return;
    // The search starts at a random flower and steps on while no collector takes it. It is bounded
    // by ColorCount: with 4 colours CanDrop is asked at most four times, and then the piece stays
    // a flower even if none was accepted.
    block.color = logic.m_colorRandom->Get(Flower1);
    for (int i = 0; i < logic.PlayingStageData->ColorCount && !logic.m_flowerCollector->CanDrop(block.color); ++i)
        block.color = logic.m_colorRandom->GetNext(Flower1, block.color);
}

// A rule applies when its flag is set on the birth cell, its `unless` flag is not, and its counter
// agrees.
struct RefillRule {
    GridFlag flag;
    Counter counter;
    // Called on a piece that already has a random normal colour, so it may leave the piece alone.
    void (*become)(Match3Logic&, LogicBlock&);
    // A birth cell with this flag as well passes the rule over.
    GridFlag unless = GridFlag::None;
};

// The first rule whose flag is set and whose counter allows a piece decides.
constexpr RefillRule RefillRules[] = {
    {GridFlag::GiftBirth, &Match3Logic::planeDesingCreateState, Become<PlaneDesign>},
    {GridFlag::NutBirth, &Match3Logic::nutCreateState, BecomeNut},
    {GridFlag::HardBlock, &Match3Logic::hardBlockCreateState, BecomeHardBlock},
    {GridFlag::HardBlock7, &Match3Logic::hardBlock7CreateState, BecomeHardBlock7},
    {GridFlag::PlaneBless, &Match3Logic::planeBlessCreateState, BecomePlaneBless},
    {GridFlag::CollectBlock, &Match3Logic::collectBlockCreateState, Become<CollectBlock>},
    {GridFlag::Randbox, &Match3Logic::randboxCreateState, BecomeAnyOf<Randbox1>},
    {GridFlag::HoneyCreator, &Match3Logic::honeyCreatorCreateState, BecomeHoneyCreator},
    {GridFlag::JamJar, &Match3Logic::JamJarCreateState, Become<JamJarEmpty>, GridFlag::Flower},
    {GridFlag::Key, &Match3Logic::KeyCreateState, BecomeAnyOf<Key1>, GridFlag::Flower},
    {GridFlag::PuzzlePiece, &Match3Logic::PuzzlePieceCreateState, BecomeAnyOf<PuzzlePiece1>, GridFlag::Flower},
    {GridFlag::CatPawCandy, &Match3Logic::CatPawCandyCreateState, BecomeCatPawCandy, GridFlag::Flower},
    {GridFlag::Step, &Match3Logic::StepCreateState, BecomeStep, GridFlag::Flower},
    {GridFlag::Flower, &Match3Logic::FlowerCreateState, BecomeFlower},
};

} // namespace

void Match3Logic::InitCreateStates() {
    // Each counter is replaced by a new one, so anything counted before is lost. This has to run
    // before AddCreateConfig counts the pieces of the level.
    for (const CounterSetUp& setUp : CounterSetUps)
        this->*setUp.counter = BlockCreateState(*PlayingStageData, setUp.config, setUp.target, setUp.piecesPerTarget);
}

// Item creators have a counter, but the refill never deals them.
void Match3Logic::AdvanceCreateStates() {
    // Walks the rules rather than the counters. No counter appears in two rules, so each advances
    // once a step; a second rule on the same counter would advance it twice.
    for (const RefillRule& rule : RefillRules)
        (this->*rule.counter).OnStepChange();
}

void Match3Logic::AddCreateConfig(TBlockColor color) {
    for (const CountedKinds& entry : Counted) {
        if (entry.atSetUp && entry.Includes(color))
            (this->*entry.counter).AddInitNum();
    }
}

void Match3Logic::DelCreateConfig(TBlockColor color) {
    for (const CountedKinds& entry : Counted) {
        // Item creators and random boxes pass through here without changing their counters.
        if (entry.whenLeaving && entry.Includes(color))
            --(this->*entry.counter).currentNum;
    }
}

void Match3Logic::CreateBlockWithDropConfig(int x, int y, int inVisibleBeforeY) {
    // The piece must be in the grid before it can be given a kind, and RefreshBlock comes last so
    // that it sees the final one.
    CreateBlock(x, y, inVisibleBeforeY);
    LogicBlock& block = engine::Require(m_blocks(x, y));
    // The result when no rule applies.
    block.color = m_colorRandom->Get();

    // Flags are read from the birth row of the column, not from y, so pieces created at different
    // heights in one column follow the same rules.
    const auto birthHas = [&](GridFlag flag) { return PlayingStageData->CheckGridFlag(x, createYPoint, flag); };
    for (const RefillRule& rule : RefillRules) {
        // The counter is asked last, so it is consulted only for a cell whose flags admit the
        // piece. A cell with both Key and Flower skips the key rule and goes on to the flower
        // rule. Rules without an exception rely on CheckGridFlag being false for None.
        if (birthHas(rule.flag) && !birthHas(rule.unless) && (this->*rule.counter).Create()) {
            rule.become(*this, block);
            // One piece takes one kind, and the counters of later rules are not asked for it.
            break;
        }
    }
    RefreshBlock(x, y);
    block.SetBlockMaskMode(true);
}

} // namespace board
