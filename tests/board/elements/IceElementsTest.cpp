/*
 * Checks ice that spreads from a creator, ice rings around a block, and items that lie under ice.
 * Each test fills the level's integer lists, calls Start so that the logics read them, then eats
 * layers and compares the layer maps, events and collected kinds. Cells are stored as row times
 * 100 plus column, so 400 is column 0 of row 4.
 */
#include "board/elements/ElementTest.h"
#include "board/elements/bigicecreator/Match3BigIceCreatorLogic.h"
#include "board/elements/groupice/Match3GroupIceBlockLogic.h"
#include "board/elements/underice/Match3UnderIceLayerLogic.h"
#include "board/rules/random/GameRandom.h"

namespace test {
namespace {

using namespace board;
using enum TBlockColor;
using testing::ElementsAre;
using testing::IsEmpty;

class IceElements : public ElementTest {
protected:
    void PlaceCreator(Position pos) {
        PlaceLarge(pos, Area(2), BigIceCreator, BigIceCreatorEmpty, 3);
        level.BigIceCreator.push_back(pos.ToInt());
    }

    // Draws the 7 by 7 corner, one character a cell. A digit is built by adding to '0', so it
    // reads properly up to nine layers.
    static std::vector<std::string> Draw(const Grid<int>& layers) {
        std::vector<std::string> rows(7);
        for (const Position cell : CellRange({0, 0}, 7, 7))
            rows[cell.y] += layers[cell] == 0 ? '.' : static_cast<char>('0' + layers[cell]);
        return rows;
    }
};

TEST_F(IceElements, ACreatorSpreadsIceAfterItsThirdHit) {
    PlaceCreator({2, 2});
    level.Fish = {101, 102, 102};
    // Cell 404 with three layers. The picture below still shows 3 there, where the creator gives
    // its other near cells 2: the spread neither lowers nor adds to thicker ice.
    level.Ice = {4043};
    Start();
    EXPECT_THAT(TakeEvents({2, 2}), ElementsAre("Bread"));
    EXPECT_FALSE(logic->m_underIcelogic->breads[0].visible);

    // The blasts strike the corner opposite the creator's own cell, so the hits must reach it
    // through its filler.
    for (int i = 0; i < 3; ++i)
        Blast({3, 3});
    EXPECT_THAT(logic->particles, ElementsAre("BlockBigIceCreator_Cover_R 2,2", "BlockBigIceCreator_Cover_L 2,2",
                                              "BlockBigIceCreator_Effect 2,2"));
    EXPECT_EQ(Layers().iceMap(2, 2), 0);
    Run(0.4f);
    // clang-format off
    EXPECT_THAT(Draw(Layers().iceMap), ElementsAre(".1111..",
                                                 "122221.",
                                                 "122221.",
                                                 "122221.",
                                                 "122231.",
                                                 ".1111..",
                                                 "......."));
    // clang-format on
    EXPECT_TRUE(logic->m_underIcelogic->breads[0].visible);
}

TEST_F(IceElements, AHoleStopsTheSpreadAndANestLetsItPass) {
    PlaceCreator({2, 2});
    level.RemoveAllFlags(4, 2);
    Place({1, 2}, Nest, 3);
    Start();

    const Grid<int> layers = logic->GetBigIceCreatorList({2, 2});
    // An open row would read 122221. The hole at column 4 also shuts off column 5, while the nest
    // at column 1 takes no ice but column 0 behind it still gets its layer.
    EXPECT_EQ(Draw(layers)[2], "1.22...");
}

TEST_F(IceElements, ARingedBlockCanBeHitOnlyOnceItsRingIsGone) {
    Target(GroupIceBlock);
    Place({4, 4}, GroupIceBlock);
    Start();
    EXPECT_EQ(Draw(Layers().GroupIceMap)[4], "...492.");

    Blast({4, 4});
    EXPECT_EQ(Block({4, 4})->Hp, 5);
    for (const Position cell : {Position(4, 3), Position(5, 4), Position(4, 5), Position(3, 4)})
        logic->ProcessEatIce(cell.x, cell.y, false);
    EXPECT_THAT(TakeEvents({4, 4}), ElementsAre("0", "record", "1", "record", "2", "record", "3", "record"));

    logic->ClearThingsAround(3, 4, Block1);
    EXPECT_EQ(Block({4, 4})->Hp, 1);
    MatchBeside({4, 4});
    EXPECT_THAT(Collected(), ElementsAre(GroupIceBlock));
    EXPECT_EQ(Layers().GroupIceMap(4, 4), 0);
}

TEST_F(IceElements, ABreadIsCollectedWithTheLastIceOverIt) {
    level.Fish = {0, 102, 102};
    // One layer on cell 0 and two on cell 1, the two cells of the bread, so three bites are
    // needed.
    level.Ice = {1, 12};
    Start();

    logic->ProcessEatIce(0, 0, false);
    logic->ProcessEatIce(1, 0, false);
    EXPECT_THAT(Collected(), IsEmpty());
    logic->ProcessEatIce(1, 0, false);
    EXPECT_THAT(Collected(), ElementsAre(Fish));
    EXPECT_FALSE(logic->m_underIcelogic->Exist(0, 0));
}

TEST_F(IceElements, ItemsDrawColumnThenRowEvenWithoutAChoice) {
    level.Fish = {0, 102, 102};
    level.Salmon = {101, 708, 201};
    Start();

    GameRandom random("test", 5);
    GameRandom replay("test", 5);
    logic->m_underIcelogic->InitData(random);
    // These two draws belong to the bread. Its area is exactly its own size, yet it still uses up
    // a column and a row.
    replay.Next();
    replay.Next();
    // The item is 1 wide and 2 high in an area 8 wide and 7 high from (1, 1), which leaves 8
    // columns and 6 rows.
    const int x = 1 + replay.Next() % 8;
    const int y = 1 + replay.Next() % 6;
    EXPECT_EQ(logic->m_underIcelogic->salmons[0].pos, Position(x, y));
}

TEST_F(IceElements, SalmonSlicesLandOnPlainPiecesOrAreCollectedAtOnce) {
    level.Salmon = {0, 204, 204, 400, 202, 202};
    level.Ice = {1, 4001};
    Place({0, 8}, Block1);
    Start();
    Match3UnderIceLayerLogic& layer = *logic->m_underIcelogic;
    EXPECT_EQ(layer.GetSlicedSalmonNum(), 4);

    logic->ProcessEatIce(0, 0, false);
    logic->ProcessEatIce(0, 4, false);
    EXPECT_FALSE(layer.OnDelayProcess());
    Run(1.1f);
    EXPECT_TRUE(layer.OnDelayProcess());
    // One of the four slices takes the single plain piece placed at (0, 8), so three are collected
    // without a flight.
    EXPECT_THAT(Collected(), ElementsAre(SlicedSalmon, SlicedSalmon, SlicedSalmon));
    EXPECT_TRUE(layer.HasFlyingSalmon());
    EXPECT_TRUE(logic->IsLock(0, 8));

    LandFlights();
    EXPECT_EQ(Block({0, 8})->color, SlicedSalmon);
    EXPECT_FALSE(layer.HasFlyingSalmon());
    EXPECT_FALSE(logic->IsLock(0, 8));
}

} // namespace
} // namespace test
