/*
 * Checks blocks that take several hits or follow rules of their own about who may hit them and
 * when. The tests act through blasts, matches beside a block, waves and move ends, because many
 * rules count one hit a wave or change something only when a move ends. Large elements have their
 * own cell and filler cells, and a hit on a filler counts for the whole element. Results are read
 * from hit points, events, sounds and the collected kinds.
 */
#include "board/elements/ElementTest.h"
#include "board/elements/chips/Match3ChipsLogic.h"
#include "board/elements/groupblock/Match3GroupBlockLogic.h"
#include "board/elements/growhp/Match3GrowHpLogic.h"
#include "board/elements/invoke/Match3InvokeBlockLogic.h"
#include "board/elements/itemcreator/Match3ItemCreatorLogic.h"
#include "board/elements/pizza/Match3PizzaLogic.h"
#include "board/elements/roundstone/Match3RoundStoneLogic.h"
#include "board/elements/stagedcollect/Match3BigStagedCollectLogic.h"
#include "board/elements/statue/Match3StatueLogic.h"
#include "core/GlobalVars.h"

namespace test {
namespace {

using namespace board;
using enum TBlockColor;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using Obstacles = ElementTest;

constexpr Position Cell{4, 4};

TEST_F(Obstacles, ChipsGoOneAtATimeAndOnceInAMatch) {
    Target(Chips);
    Place(Cell, Chips, 3);
    Start();

    logic->ClearThingsAround(3, 4, Block1);
    // The second neighbour belongs to the same wave, so the two clears together take one chip: 3
    // becomes 2.
    logic->ClearThingsAround(4, 3, Block1);
    EXPECT_EQ(Block(Cell)->Hp, 2);
    Blast(Cell);
    Blast(Cell);
    EXPECT_FALSE(Block(Cell));
    EXPECT_THAT(Collected(), ElementsAre(Chips, Chips, Chips));
}

TEST_F(Obstacles, AGroupVanishesTogetherEvenWhenOnePieceIsMissing) {
    Target(GroupBlock2);
    // A piece placed with no hit points counts as already hit, as its initChange event shows, so
    // the group waits for the other two.
    Place({0, 0}, GroupBlock2, 0);
    Place({2, 0}, GroupBlock2);
    Place({4, 0}, GroupBlock2);
    Place({6, 0}, GroupBlock1);
    Start();
    EXPECT_THAT(TakeEvents({0, 0}), ElementsAre("initChange"));

    Blast({2, 0});
    Run(2);
    EXPECT_THAT(Collected(), IsEmpty());
    Blast({4, 0});
    // Takes a hit piece off the board before the group goes. All three are still collected, so the
    // count cannot depend on the blocks being there.
    logic->MakeSpriteFree(4, 0);
    Run(1.6f);
    EXPECT_THAT(TakeEvents({2, 0}), ElementsAre("hit", "disappear"));
    Run(0.2f);
    EXPECT_THAT(Collected(), SizeIs(3));
    EXPECT_FALSE(Block({0, 0}));
    EXPECT_TRUE(Block({6, 0}));
}

TEST_F(Obstacles, AGrowingBlockHealsAfterAMoveThatLeavesItAlone) {
    Place(Cell, GrowHP, 2);
    Start();
    Match3GrowHpLogic& growHp = *logic->m_growHp;
    growHp.OnDelayProcess();

    MatchBeside(Cell);
    // The block was hit during this move, so it does not heal. The next move leaves it alone and
    // brings it from 1 back to 2.
    EndMove(growHp);
    EXPECT_EQ(Block(Cell)->Hp, 1);
    EndMove(growHp);
    EXPECT_EQ(Block(Cell)->Hp, 2);

    MatchBeside(Cell);
    EndMove(growHp);
    MatchBeside(Cell);
    EXPECT_FALSE(Block(Cell));
    EXPECT_THAT(logic->particles, ElementsAre("BlockGrowHP_Disappear 4,4"));
}

class InvokeBlocks : public ElementTest {
protected:
    // Returns the columns whose block can be hit. Cells whose block is gone are skipped, so it can
    // be called after a blast.
    std::set<int> Awake() {
        std::set<int> columns;
        for (int x = 0; x < 9; ++x) {
            if (Block({x, 0}) && Block({x, 0})->hittable)
                columns.insert(x);
        }
        return columns;
    }
};

TEST_F(InvokeBlocks, AThirdWakeInTurnsAndOnlyTheyCanBeHit) {
    for (int x = 0; x < 9; ++x)
        Place({x, 0}, InvokeBlock);
    Start();
    const std::set<int> first = Awake();
    // Stops the test here if the set has the wrong size, because its first element is dereferenced
    // below.
    ASSERT_THAT(first, SizeIs(3));

    EndMove(*logic->m_invokeBlock);
    EXPECT_EQ(Awake(), first);
    EXPECT_EQ(TakeEvents({*first.begin(), 0}).back(), "round 2");

    // A turn lasted two moves here: the first move end announced round 2, and the second wakes
    // three others.
    EndMove(*logic->m_invokeBlock);
    const std::set<int> second = Awake();
    ASSERT_THAT(second, SizeIs(3));
    EXPECT_THAT(second, Each(Not(testing::AnyOfArray(first))));

    Blast({*first.begin(), 0});
    Blast({*second.begin(), 0});
    EXPECT_TRUE(Block({*first.begin(), 0}));
    EXPECT_FALSE(Block({*second.begin(), 0}));
    // One move end is enough this time, after an awake block has been eaten.
    EndMove(*logic->m_invokeBlock);
    EXPECT_THAT(Awake(), Each(Not(testing::AnyOfArray(second))));
}

TEST_F(Obstacles, ARoundStoneMustBeCrackedByABombUnlessABottleHitsIt) {
    Place(Cell, RoundStone, 2);
    Place({0, 0}, RoundStone, 2);
    Start();

    MatchBeside(Cell);
    EXPECT_EQ(Block(Cell)->Hp, 2);
    Blast(Cell);
    MatchBeside(Cell);
    // The bottle removes a whole stone at once, though it still has both hit points.
    logic->m_roundStone->OnBottleHit({0, 0});
    EXPECT_FALSE(Block(Cell));
    EXPECT_FALSE(Block({0, 0}));
    // Two stones go but their eating sound is heard once, since a sound plays once a frame.
    EXPECT_THAT(TakeSounds(), ElementsAre("Game_RoundStoneHit", "Game_RoundStoneEat"));
}

TEST_F(Obstacles, AStatueLosesAQuarterToAMatchAndEachThatABottleTouches) {
    Target(Statue);
    level.Statue = {Cell.ToInt()};
    Start();

    logic->ClearThingsAround(5, 3, Block1);
    // Both clears touch the statue from above in one wave, so they cost it one quarter. The two
    // bottle touches after the new wave cost one each, and the blast takes the fourth.
    logic->ClearThingsAround(4, 3, Block1);
    NewWave();
    logic->m_statue->OnBottleHit({4, 5});
    logic->m_statue->OnBottleHit({5, 5});
    EXPECT_THAT(TakeEvents(Cell), ElementsAre("1", "2", "3"));

    Blast(Cell);
    EXPECT_THAT(Collected(), ElementsAre(Statue));
    EXPECT_FALSE(Block({5, 5}));
    Run(0.9f);
    // The cells stay locked for about a second after the statue has gone, so nothing may enter
    // them yet.
    EXPECT_TRUE(logic->IsLock(5, 5));
    Run(0.2f);
    EXPECT_FALSE(logic->IsLock(5, 5));
}

TEST_F(Obstacles, APizzaOpensToABombAndIsServedOnceAWave) {
    PlaceLarge(Cell, Area(2), Pizza, PizzaEmpty, 9);
    Start();

    MatchBeside(Cell);
    EXPECT_EQ(Block(Cell)->Hp, 9);
    // Takes the box off, the first of nine points; eight slices are left.
    Blast({5, 5});
    EXPECT_EQ(Block(Cell)->Hp, 8);
    MatchBeside(Cell, MatchBomb);
    EXPECT_THAT(Collected(), IsEmpty());

    NewWave();
    // Four touches in one wave give two slices, not eight: one at once and the other within 0.15
    // seconds.
    for (const Position cell : CellRange(Cell, 2, 2))
        logic->m_pizza->OnHit(cell, true);
    EXPECT_THAT(Collected(), SizeIs(1));
    Run(0.15f);
    EXPECT_THAT(Collected(), SizeIs(2));

    MatchBeside(Cell);
    // Six slices remain after the first serving. The match and the three blasts bring the total to
    // eight and no further.
    for (int i = 0; i < 3; ++i)
        Blast(Cell);
    Run(0.15f);
    EXPECT_THAT(Collected(), SizeIs(8));
    EXPECT_FALSE(logic->m_pizza->GetCenterPos(Cell).IsAvailable());
}

TEST_F(Obstacles, ASoftBoxOpensToAMatchOrStartsOpen) {
    PlaceLarge(Cell, Area(2), PizzaSoftBox, PizzaSoftBoxEmpty, 9);
    // With one hit point left there is no box to open, so the first match already serves the last
    // slice and frees all four cells.
    PlaceLarge({1, 0}, Area(2), PizzaSoftBox, PizzaSoftBoxEmpty, 1);
    Start();

    MatchBeside(Cell);
    EXPECT_THAT(Collected(), IsEmpty());
    MatchBeside(Cell);
    MatchBeside({1, 0});
    EXPECT_THAT(Collected(), ElementsAre(Pizza, Pizza));
    EXPECT_EQ(Block(Cell)->Hp, 7);
    EXPECT_FALSE(Block({2, 1}));
}

TEST_F(Obstacles, AStageThatGrowsBackIsEmpty) {
    // Six points make three stages of two. The first two blasts finish one stage and collect one
    // item.
    PlaceLarge(Cell, Area(1, 2), BigStagedCollectV, BigStagedCollectEmpty, 6);
    Start();

    Blast(Cell);
    Blast({4, 5});
    EXPECT_THAT(Collected(), ElementsAre(BigStagedCollectBlock));
    EndMove(*logic->m_bigStagedCollect);
    EXPECT_EQ(Block(Cell)->Hp, 4);
    EndMove(*logic->m_bigStagedCollect);
    EXPECT_EQ(Block(Cell)->Hp, 6);

    // The regrown stage holds nothing, so one blast strips both its points, 6 to 4, and collects
    // nothing. The four blasts after it collect the last two items.
    Blast(Cell);
    EXPECT_EQ(Block(Cell)->Hp, 4);
    for (int i = 0; i < 4; ++i)
        Blast(Cell);
    EXPECT_THAT(Collected(), SizeIs(3));
    EXPECT_FALSE(Block({4, 5}));
}

TEST_F(Obstacles, TheEditorPlacesAndDeletesElements) {
    level.Statue = {0};
    Start();

    logic->m_statue->OnEditorChangeColor(Cell);
    EXPECT_EQ(Block({5, 5})->color, StatueEmpty);
    EXPECT_THAT(logic->PlayingStageData->Statue, ElementsAre(0, 404));
    // Deleting through a filler cell removes the whole statue, and without particles, since this
    // is editing and not a hit.
    logic->OnDelRuntimeData({1, 1});
    EXPECT_FALSE(Block({0, 0}));
    EXPECT_THAT(logic->particles, IsEmpty());

    // The kind to place comes from this shared setting, so it must be set before the call.
    core::GlobalVars::Instance().EditingColor = ItemCreator;
    logic->m_itemCreator->OnEditorChangeColor({8, 8});
    EXPECT_EQ(Block({8, 8})->color, ItemCreator);
    EXPECT_EQ(Block({8, 8})->Hp, 2);
}

TEST_F(Obstacles, ClearedLogicsPlaceNothingMore) {
    level.Statue = {0};
    Start();
    logic->OnClearBlockLogic();
    logic->FreeAllBlocks();
    // Would place the statue from the level data again if the logics had not been cleared first.
    logic->CreateSpecialStaticBlock();
    EXPECT_FALSE(Block({0, 0}));
    EXPECT_TRUE(logic->TransporterMoved.IsEmpty());
}

} // namespace
} // namespace test
