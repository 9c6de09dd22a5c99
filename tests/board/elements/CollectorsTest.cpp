/*
 * Offers pieces to the elements that collect them: bottles, flower collectors, folding papers and
 * treasure boxes. A test fills the level, calls Start and then uses Offer, which counts the pieces
 * taken. The flights of taken pieces are held until LandFlights runs their callbacks, so a test
 * can check or change the board while pieces are in the air.
 */
#include "board/elements/ElementTest.h"
#include "board/elements/bottle/Match3BottleLogic.h"
#include "board/elements/flowercollector/Match3FlowerCollectorLogic.h"
#include "board/elements/foldingpaper/Match3FoldingPaperLogic.h"
#include "board/elements/treasurebox/Match3TreasureBoxLogic.h"

namespace test {
namespace {

using namespace board;
using enum TBlockColor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Collectors : public ElementTest {
protected:
    // How many of that many pieces are taken.
    template <class Logic>
    int Offer(const Logic& collectors, TBlockColor kind, int count = 1) {
        // Logic may be a plain pointer or the board's own member, since only the arrow operator is
        // used on it.
        int taken = 0;
        for (int i = 0; i < count; ++i)
            taken += collectors->AddCollect(flights, 8, 8, kind);
        return taken;
    }
};

TEST_F(Collectors, BottlesFillInOrderAndFireOnceTheirViewIsFull) {
    // Cell 200 is 0,2 and this bottle needs three pieces; the one at cell 0 needs two. List order
    // decides which fills first, not the cell number.
    level.Bottle = {{Bottle2, TDirection::EDir_Right, 200, 3}, {Bottle2, TDirection::EDir_Left, 0, 2}};
    Start();
    Match3BottleLogic& bottles = *logic->m_bottleLogic;
    EXPECT_EQ(Block({1, 2})->color, BottleEmpty);

    EXPECT_EQ(Offer(&bottles, Block1), 0);
    EXPECT_EQ(Offer(&bottles, Block2, 3), 3);
    EXPECT_TRUE(bottles.IsProcessing());
    LandFlights();
    EXPECT_EQ(TakeEvents({0, 2}).back(), "change_hp 0");
    EXPECT_FALSE(bottles.OnDelayProcess());

    // The test plays the part of the view here. Landing alone does not fire the bottle; it waits
    // until the piece itself shows 0, and then fires once.
    Block({0, 2})->ChangeHP(0);
    EXPECT_TRUE(bottles.OnDelayProcess());
    EXPECT_FALSE(bottles.OnDelayProcess());
    EXPECT_THAT(logic->calls, ElementsAre("ProcessBottle Bottle2 0,2 EDir_Right"));
    // The second bottle has room for two, so the third piece is refused.
    EXPECT_EQ(Offer(&bottles, Block2, 3), 2);
}

TEST_F(Collectors, RandomBottlesDifferAndTheEditorReordersThem) {
    // With three colours and three random bottles, each colour must turn up exactly once.
    level.ColorCount = 3;
    for (const int cell : {0, 2, 4})
        level.Bottle.push_back({BottleRand, TDirection::EDir_Down, cell, 1});
    Start();

    EXPECT_THAT((std::array{Block({0, 0})->color, Block({2, 0})->color, Block({4, 0})->color}),
                UnorderedElementsAre(Bottle1, Bottle2, Bottle3));
    logic->m_bottleLogic->EditorSeqAdd({4, 0});
    logic->m_bottleLogic->EditorSeqMinus({4, 0});
    EXPECT_EQ(TakeEvents({4, 0}).back(), "num 1");
}

TEST_F(Collectors, AFlowerCollectorTakesOneColourAndLeavesWhenFull) {
    Target(FlowerCollector);
    level.FlowerCollector = {0, 2};
    Start();
    Match3FlowerCollectorLogic& collectors = *logic->m_flowerCollector;

    EXPECT_EQ(Offer(&collectors, Block3), 0);
    // The first flower fixes a collector's colour. Flower1 can still drop while the other
    // collector is free, and no longer once Flower2 has claimed that one.
    EXPECT_EQ(Offer(&collectors, Flower3), 1);
    EXPECT_TRUE(collectors.CanDrop(Flower1));
    EXPECT_EQ(Offer(&collectors, Flower2), 1);
    EXPECT_FALSE(collectors.CanDrop(Flower1));
    // A collector holds four flowers and has one already, so three of these four are taken. Room
    // is used up on take-off, before anything lands.
    EXPECT_EQ(Offer(&collectors, Flower3, 4), 3);
    EXPECT_FALSE(collectors.CanDrop(Flower3));
    EXPECT_TRUE(collectors.IsFlying());

    LandFlights();
    EXPECT_FALSE(collectors.IsFlying());
    EXPECT_THAT(Flown(), ElementsAre(FlowerCollector3));
    EXPECT_THAT(TakeEvents({2, 0}), ElementsAre("Color 2", "Hp 3"));
}

TEST_F(Collectors, AFlowerFindsACollectorThatAConveyorMoved) {
    level.FlowerCollector = {0};
    level.Transporter = StageData::IntLists{{0, 1}};
    Start();

    Offer(logic->m_flowerCollector, Flower1, 4);
    MoveConveyors();
    // MoveConveyors shifts only the records, so the piece is moved by hand. The flights started
    // for cell 0 must now find and remove the collector at 1,0.
    logic->ExchangeBlock({0, 0}, {1, 0});
    LandFlights();
    EXPECT_FALSE(logic->m_flowerCollector->HasFlowerCollector());
    EXPECT_FALSE(Block({1, 0}));
}

TEST_F(Collectors, FlightsMayOutliveTheBoard) {
    level.FlowerCollector = {0};
    level.Bottle = {{Bottle1, TDirection::EDir_Right, 200, 3}};
    Start();
    Offer(logic->m_flowerCollector, Flower1);
    Offer(logic->m_bottleLogic, Block1);

    // The callbacks outlive the board they were made for, so they have to notice that it is gone
    // before touching it.
    logic.reset();
    for (const auto& land : flights.landings)
        land(0);
    EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(Collectors, APaperFoldsAsItCountsAndSpacesItsVolleys) {
    level.FoldingPaper = {{0, FoldingPaper2, 9, 3}};
    Start();
    Match3FoldingPaperLogic& papers = *logic->m_foldingPaper;

    std::vector<int> stages;
    for (int i = 0; i < 9; ++i) {
        Offer(&papers, Block2);
        stages.push_back(Block({0, 0})->Hp);
    }
    // The stage is the remaining count divided by three, rounded up: 8 and 7 left give 3, then 6
    // to 4 give 2 and 3 to 1 give 1. The ninth piece starts the paper again at 3.
    EXPECT_THAT(stages, ElementsAre(3, 3, 2, 2, 2, 1, 1, 1, 3));
    EXPECT_EQ(Offer(&papers, Block1), 0);
    EXPECT_EQ(Offer(&papers, Block2, 9), 9);

    // Two full counts are waiting as two volleys, and each needs a whole second of updates before
    // it may start.
    for (int volley = 0; volley < 2; ++volley) {
        EXPECT_TRUE(papers.CheckNeedActive());
        papers.Update(0.5f);
        EXPECT_FALSE(papers.ActivePlane());
        papers.Update(0.5f);
        EXPECT_TRUE(papers.ActivePlane());
    }
    EXPECT_FALSE(papers.CheckNeedActive());
}

TEST_F(Collectors, AShortPaperOfRandomColourCountsTheColourItGot) {
    level.FoldingPaper = {{0, FoldingPaperRand, 2, 1}};
    Start();
    // The drawn paper kind is mapped back to its block colour, so the test holds whichever colour
    // comes up.
    EXPECT_EQ(Offer(logic->m_foldingPaper, FamilyColor(FoldingPaper1, Block({0, 0})->color)), 1);
    EXPECT_EQ(Block({0, 0})->Hp, 1);
}

TEST_F(Collectors, AKeyCountsForEveryUncoveredBox) {
    // Each record holds the cell, the keys needed, the piece inside and its hp. Cream covers the
    // box at 804, so the key does not count there.
    level.TreasureBox = {{800, 1, HardBlockRand, 2}, {802, 2, Bomb1, 0}, {804, 1, None, 0}};
    level.Cream = {804, 1};
    Start();

    EXPECT_EQ(Offer(logic->m_treasureBox, Block1), 0);
    EXPECT_EQ(Offer(logic->m_treasureBox, Key4), 1);
    EXPECT_EQ(Block({2, 8})->Hp, 1);
    EXPECT_EQ(Block({4, 8})->Hp, 1);
    // The opened box keeps its place for about two seconds: it is still there at 1.9 and has
    // become its content by 2.1.
    Run(1.9f);
    EXPECT_EQ(Block({0, 8})->color, TreasureBox);
    Run(0.2f);
    EXPECT_TRUE(InFamily(Block({0, 8})->color, HardBlock1));
    EXPECT_EQ(Block({0, 8})->maxHp, 2);
}

TEST_F(Collectors, AnEmptiedBoxCountsTowardsItsTarget) {
    level.TreasureBox = {{800, 1, None, 0}, {802, 2, None, 0}};
    Target(TreasureBox);
    Start();

    Offer(logic->m_treasureBox, Key1);
    // A box without content is collected at once, with no time run in between.
    EXPECT_THAT(Collected(), ElementsAre(TreasureBox));
    Offer(logic->m_treasureBox, Key2);
    EXPECT_THAT(Collected(), ElementsAre(TreasureBox, TreasureBox));
}

TEST_F(Collectors, TheEditorBoxesAPieceAndSavesIt) {
    Place({0, 8}, Nut, 2);
    Start();
    logic->m_treasureBox->OnEditorChangeColor({0, 8}, 7);
    // There is no piece at 1,8 to put in a box, so only one record is saved.
    logic->m_treasureBox->OnEditorChangeColor({1, 8}, 7);
    logic->SaveBlockStageData();

    // The piece carries 5 while the record keeps 7, so saving has to take the count from the
    // record.
    EXPECT_EQ(Block({0, 8})->Hp, 5);
    EXPECT_THAT(logic->PlayingStageData->TreasureBox, ElementsAre(testing::FieldsAre(800, 7, Nut, 2)));
}

} // namespace
} // namespace test
