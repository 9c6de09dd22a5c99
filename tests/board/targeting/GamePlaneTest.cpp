/*
 * Checks how GamePlane picks a target cell: CalcValues scores the grid, CalcPlaneEatPos draws
 * among the best cells, and GetPlaneEatPos returns the result. Chosen cells stay marked until
 * ClearHitMap, so choices made in a row affect each other.
 */
#include "board/targeting/GamePlane.h"

#include "board/elements/ElementTest.h"
#include "board/rules/random/GameRandom.h"

namespace test {
namespace {

using namespace board;
using enum TBlockColor;
using testing::ElementsAre;

using PlaneTargeting = ElementTest;

TEST_F(PlaneTargeting, ScoresWhatTheTargetsNeedHighest) {
    Target(Nut);
    Target(ColorBox);
    Target(Block1);
    const std::tuple<TBlockColor, int, int> pieces[]{
        {Nut, 1, 10000},   {Block1, 1, 900},   {Block2, 1, 0},
        {Bomb1, 1, -1000}, {Plane2, 1, -1000}, {HardBlock3, 2, 1000},
        {GrowHP, 1, 9000}, {Nest, 3, 950},     {EatAColor, 1, GamePlane::MIN_VALUE}};
    for (int x = 0; x < 9; ++x)
        Place({x, 8}, std::get<0>(pieces[x]), std::get<1>(pieces[x]));
    // Block2 is no target and scores 0 by itself, as in row 8, so the scores in row 0 come from
    // the covers and extras set below.
    for (int x = 0; x < 3; ++x)
        Place({x, 0}, Block2);
    level.Box = {0, 12};
    level.Ice = {12, 22};
    level.BubbleCover = {21};
    level.PlaneExtraScore = {3, 1};
    Start();

    const Grid<int>& values = logic->m_gamePlane->CalcValues(false);
    for (int x = 0; x < 9; ++x)
        EXPECT_EQ(values(x, 8), std::get<2>(pieces[x])) << engine::EnumName(std::get<0>(pieces[x]));
    EXPECT_THAT((std::array{values(0, 0), values(1, 0), values(2, 0), values(3, 0)}),
                ElementsAre(10000, 9900, 1000, 1000));
}

TEST_F(PlaneTargeting, ClearsTheWayFromAFruitToItsExitButNotHoles) {
    Place({0, 3}, PlaneDesign);
    Place({0, 4}, Block1);
    Place({0, 6}, Bomb1);
    Place({0, 7}, Block1);
    level.RemoveAllFlags(0, 5);
    level.AddFlag(0, 6, GridFlag::GiftExit);
    Start();

    const Grid<int>& values = logic->m_gamePlane->CalcValues(false);
    // The Bomb1 on the exit scores 10000 instead of its usual -1000 because it bars the way. The
    // Block1 past the exit bars nothing and stays at 0.
    EXPECT_THAT((std::array{values(0, 4), values(0, 5), values(0, 6), values(0, 7)}),
                ElementsAre(9999, testing::Lt(0), 10000, 0));
}

TEST_F(PlaneTargeting, TheFirstOfEqualCellsHasTwoChances) {
    for (const int x : {3, 5, 7})
        Place({x, 8}, Nut);
    Start();

    GamePlane& plane = *logic->m_gamePlane;
    // The copy yields the same numbers without moving the board's own generator.
    GameRandom replay = *logic->m_random;
    for (int i = 0; i < 12; ++i) {
        plane.CalcPlaneEatPos({0, 0}, false);
        // Three cells share four slots and the first holds slots 0 and 3, so it is chosen about
        // half of the time.
        EXPECT_EQ(plane.GetPlaneEatPos().x, (std::array{3, 5, 7, 3}[replay.Next() % 4]));
        plane.ClearHitMap();
    }
}

TEST_F(PlaneTargeting, NoCellOrStatueIsChosenTwiceInAMove) {
    for (const Position cell : AllCells) {
        if (cell.x > 1 || cell.y > 1)
            level.RemoveAllFlags(cell.x, cell.y);
    }
    level.Statue = {0};
    Start();

    GamePlane& plane = *logic->m_gamePlane;
    plane.CalcPlaneEatPos({0, 0}, false);
    EXPECT_EQ(plane.GetPlaneEatPos().x, 1);
    plane.CalcPlaneEatPos({0, 0}, false);
    // Nothing cleared the marks after the first choice, and that one choice takes up the statue,
    // so no cell is left.
    EXPECT_FALSE(plane.GetPlaneEatPos().IsAvailable());
}

} // namespace
} // namespace test
