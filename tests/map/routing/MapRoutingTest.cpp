/*
 * Checks the route search on grids drawn as text, then the manager that builds such grids from its
 * text files. The search tests go straight to MapRouting, while the fixture gives each test a
 * manager loaded with a walled map. FindPath searches at once; PrepareSearch returns an object
 * that holds the grid of that moment, so that its Run can happen later or on another thread. The
 * remaining tests cover the conversions between tiles, detail cells and scene positions, the
 * locked targets and the nested areas.
 */
#include "map/routing/MapRouting.h"

#include "map/routing/MapRoutingManager.h"
#include "support/EngineTest.h"

#include <atomic>
#include <thread>

namespace map {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A grid drawn as text: "." can be walked on, "#" cannot; row r is y = r and column c is x = c.
WalkGrid Grid(const std::vector<std::string>& rows) {
    // The first row sets the width, so there must be at least one row and no later row may be
    // longer.
    WalkGrid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            grid.Set({x, y}, rows[y][x] == '.');
    }
    return grid;
}

std::vector<Cell> Route(const WalkGrid& grid, Cell from, Cell to) {
    return MapRouting::Routing("Tester", grid, from, to);
}

TEST(MapRoutingTest, RunsStraightAndKeepsOnlyTheCorners) {
    const WalkGrid corridor = Grid({"......"});
    EXPECT_THAT(Route(corridor, {0, 0}, {5, 0}), ElementsAre(Cell{0, 0}, Cell{5, 0}));

    const WalkGrid bend = Grid({
        "....",
        "###.",
        "###.",
    });
    // The diagonal cuts the corner: only the end of a step is tested.
    EXPECT_THAT(Route(bend, {0, 0}, {3, 2}), ElementsAre(Cell{0, 0}, Cell{2, 0}, Cell{3, 1}, Cell{3, 2}));
    // (1, 0) and (2, 1) lie inside straight runs and drop out; (2, 0) stays because the direction
    // changes there.
    EXPECT_THAT(MapRouting::CalcDirectPath({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}),
                ElementsAre(Cell{0, 0}, Cell{2, 0}, Cell{2, 2}));
}

TEST(MapRoutingTest, GoesRoundWallsAndMayCutBetweenTwoBlockedCells) {
    const WalkGrid wall = Grid({
        ".#...",
        ".#.#.",
        "...#.",
    });
    const std::vector<Cell> around = Route(wall, {0, 0}, {4, 0});
    ASSERT_FALSE(around.empty());
    // Only the two ends are compared, which leaves the corners between them open.
    EXPECT_EQ(around.front(), (Cell{0, 0}));
    EXPECT_EQ(around.back(), (Cell{4, 0}));

    // Only the end of a diagonal step is tested.
    const WalkGrid diagonal = Grid({
        ".#",
        "#.",
    });
    EXPECT_THAT(Route(diagonal, {0, 0}, {1, 1}), ElementsAre(Cell{0, 0}, Cell{1, 1}));
}

TEST(MapRoutingTest, GivesNoRouteWhereThereIsNone) {
    const WalkGrid grid = Grid({"..#.."});
    // A start that is already the target also gives an empty list, so the list alone does not tell
    // arrival from failure.
    EXPECT_THAT(Route(grid, {1, 0}, {1, 0}), IsEmpty());
    EXPECT_THAT(Route(grid, {0, 0}, {4, 0}), IsEmpty());
    // A blocked target is never reached.
    EXPECT_THAT(Route(grid, {0, 0}, {2, 0}), IsEmpty());
    // Ends outside the grid are no way at all, not a read beyond it.
    EXPECT_THAT(Route(grid, {-1, 0}, {1, 0}), IsEmpty());
    EXPECT_THAT(Route(grid, {0, 0}, {0, 7}), IsEmpty());
    // A default grid has no cells, so even (0, 0) lies outside it.
    EXPECT_THAT(Route(WalkGrid(), {0, 0}, {1, 0}), IsEmpty());
}

class RoutingManagerTest : public test::EngineTest {
protected:
    // Tiles 0..9 by 0..4, all walkable but for a wall at x = 5 with a gap at y = 4, and one detailed tile.
    RoutingManagerTest() {
        RoutingTexts texts;
        texts.info = "left 0\nright 9\ntop 0\nbottom 4";
        for (int x = 0; x <= 9; ++x) {
            for (int y = 0; y <= 4; ++y) {
                if (x != 5 || y == 4)
                    texts.data += std::to_string(x) + " " + std::to_string(y) + "\n";
            }
        }
        // The 25 digits run column by column, five to a column: the zeros at indexes 5 to 9 block
        // detail column 1 of tile (2, 2) from top to bottom.
        texts.detail = "2 2\n1111100000111111111111111\n";
        routing.LoadData(texts);
    }

    // Each test has a manager of its own instead of the shared Instance(), so changes to the grid
    // do not carry over.
    MapRoutingManager routing;
};

TEST_F(RoutingManagerTest, ReadsTheGridFiles) {
    EXPECT_TRUE(routing.IsInRouting(4, 0));
    EXPECT_FALSE(routing.IsInRouting(5, 0));
    EXPECT_TRUE(routing.IsInRouting(5, 4));
    EXPECT_FALSE(routing.IsInRouting(10, 0));
    EXPECT_TRUE(routing.PositionInMap(9, 4));
    ASSERT_TRUE(routing.GetRoutingDetail(2, 2).has_value());
    // Index 5 is the first of the zeros in the pattern.
    EXPECT_FALSE((*routing.GetRoutingDetail(2, 2))[5]);
    EXPECT_FALSE(routing.GetRoutingDetail(3, 2).has_value());

    const RoutingTexts written = routing.GetAreaDataString();
    EXPECT_EQ(written.info, "left 0\nright 9\ntop 0\nbottom 4");
    EXPECT_THAT(written.data, HasSubstr("5 4\n"));
    EXPECT_EQ(written.detail, "2 2\n1111100000111111111111111\n");
}

TEST_F(RoutingManagerTest, SkipsMalformedLinesAndTilesOutsideTheBounds) {
    RoutingTexts texts;
    texts.info = "left 0\nright 3\ntop 0\nbottom 0";
    // The double space makes "1  0" unreadable, so tile (1, 0) stays blocked, while the good lines
    // around the bad ones still load.
    texts.data = "0 0\n1  0\nx 0\n99 0\n-5 0\n2 0\n";
    // The empty line after "0 0" is taken as that tile's pattern: the tile has a detail entry
    // afterwards and can still be walked on.
    texts.detail = "8 0\n0000\n0 0\n\n7\n";
    routing.LoadData(texts);
    // Two lines that do not read and two tiles beyond the bounds; a pattern beyond them, and one without its tile.
    const std::vector<std::string> errors = TakeErrors();
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& line) { return line.find("寻路数据解析错误") != std::string::npos; }),
              6);
    EXPECT_TRUE(routing.GetRoutingDetail(0, 0).has_value());
    EXPECT_TRUE(routing.IsInRouting(0, 0));
    EXPECT_FALSE(routing.IsInRouting(1, 0));
    EXPECT_TRUE(routing.IsInRouting(2, 0));
}

TEST_F(RoutingManagerTest, FindsWholeTileRoutesOnTilesAndOthersOnDetailCells) {
    // Both ends are whole numbers, so the search runs on tiles and each x it returns is whole too.
    const RoutingResult tiles = routing.FindPath("Tester", {2, 3}, {7, 3});
    ASSERT_GE(tiles.list.size(), 2u);
    EXPECT_EQ(tiles.list.front(), Vec2(2, 3));
    EXPECT_EQ(tiles.list.back(), Vec2(7, 3));
    for (const Vec2& point : tiles.list) {
        EXPECT_EQ(point.x, std::floor(point.x));
        // Through the gap in the wall.
        EXPECT_TRUE(point.x != 5 || point.y == 4);
    }

    // One fractional coordinate is enough to move the search to detail cells. They lie 0.2 apart,
    // so 7.2 is itself a cell's position and the route ends there but for rounding.
    const RoutingResult detail = routing.FindPath("Tester", {2, 3}, {7.2f, 3});
    ASSERT_GE(detail.list.size(), 2u);
    EXPECT_NEAR(detail.list.back().x, 7.2f, 1e-4f);
    EXPECT_NEAR(detail.list.back().y, 3, 1e-4f);
}

TEST_F(RoutingManagerTest, ASearchKeepsTheGridAsItWasWhenItWasPrepared) {
    // A worker runs the search while the main thread changes the map.
    const RouteSearch search = routing.PrepareSearch("Tester", {4, 0}, {6, 0});
    // Opening (5, 0) makes the straight way free for later searches. The prepared one still sees
    // the wall and has to go down to the gap at y = 4, which gives it more corners than the two
    // points of the new route.
    routing.ChangeRouting(5, 0, true);
    const RoutingResult before = search.Run();
    const RoutingResult after = routing.FindPath("Tester", {4, 0}, {6, 0});
    EXPECT_GT(before.list.size(), after.list.size());
    EXPECT_THAT(after.list, ElementsAre(Vec2(4, 0), Vec2(6, 0)));
}

TEST_F(RoutingManagerTest, SearchesOnAnotherThreadWhileTheMainOneChangesAndReplacesTheGrid) {
    const RouteSearch tiles = routing.PrepareSearch("Tester", {0, 0}, {9, 0});
    const RouteSearch detail = routing.PrepareSearch("Tester", {0, 0}, {9.2f, 0.4f});
    std::atomic<int> found = 0;
    // The worker only runs searches that were prepared before it started; all calls on the manager
    // stay on the main thread.
    std::thread worker([&] {
        for (int i = 0; i < 20; ++i)
            found += !tiles.Run().list.empty() && !detail.Run().list.empty();
    });
    for (int i = 0; i < 200; ++i) {
        // Over ten rounds each of the five tiles in column 5 is opened once and closed once: y = 0
        // opens at i = 0 and closes at i = 5.
        routing.ChangeRouting(5, i % 5, i % 2 == 0);
        // At i = 0, 50, 100 and 150 the whole grid is replaced by a reload of its own text, while
        // the searches may still be using the old one.
        if (i % 50 == 0)
            routing.LoadData(routing.GetAreaDataString());
        routing.PrepareSearch("Tester", {1, 1}, {8, 3});
    }
    // Joining comes before the count is read, and before the searches that the worker holds by
    // reference go out of scope.
    worker.join();
    // A round adds 1 only if both searches found a way, so 20 means that none of them failed.
    EXPECT_EQ(found, 20);
}

TEST_F(RoutingManagerTest, ConvertsBetweenGridAndSceneAndSnapsToDetailCells) {
    // These three points fit scene x = 50 * (x - y) and scene y = 25 * (1 - x - y): a step along
    // either grid axis moves 50 sideways and 25 down.
    EXPECT_EQ(MapRoutingManager::GetGridTransformPos({1, 0}), engine::Vec3(50, 0, 0));
    EXPECT_EQ(MapRoutingManager::GetGridTransformPos({0, 1}), engine::Vec3(-50, 0, 0));
    EXPECT_EQ(MapRoutingManager::GetGridTransformPos({0, 0}), engine::Vec3(0, 25, 0));
    for (const Vec2& point : {Vec2(1, 0), Vec2(0, 1), Vec2(3.5f, -2)}) {
        const Vec2 back = MapRoutingManager::GetGridPos(MapRoutingManager::GetGridTransformPos(point));
        EXPECT_NEAR(back.x, point.x, 1e-4f);
        EXPECT_NEAR(back.y, point.y, 1e-4f);
    }

    const AreaData& main = routing.GetMapAreaMain();
    EXPECT_EQ(main.TranslatePointToDivided({0.05f, 0}), (Cell{2, 2}));
    // A tile has five cells of 0.2, with its centre in cell 2. 0.25 is 1.25 cells from the centre,
    // which rounds to 1 and gives column 3; 0.65 is 3.25 cells, which gives 5, the first column of
    // the next tile.
    EXPECT_EQ(main.TranslatePointToDivided({0.25f, 0}), (Cell{3, 2}));
    EXPECT_EQ(main.TranslatePointToDivided({0.65f, 0}), (Cell{5, 2}));
    EXPECT_EQ(main.TranslatePointToDivided({-0.45f, 0}), (Cell{0, 2}));
    // 3.27 is 16.35 cells of 0.2; the nearest whole cell is 16, which lies at 3.2.
    const Vec2 trimmed = routing.TrimPosition({3.27f, 4});
    EXPECT_NEAR(trimmed.x, 3.2f, 1e-4f);
    EXPECT_NEAR(trimmed.y, 4, 1e-4f);

    // Detail column 0 counts as outside the area.
    EXPECT_FALSE(main.PositionInArea(Vec2(-0.45f, 1)));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("PositionInArea")));
}

TEST_F(RoutingManagerTest, AReopenedTileIsWalkableThroughout) {
    // Detail column 1 of tile (2, 2) is blocked by its pattern.
    EXPECT_FALSE(routing.GetMapAreaMain().PositionInArea(Vec2(1.8f, 2)));
    // The tile was open already, so it is closed first; opening it again then frees all its detail
    // cells, blocked column included.
    routing.ChangeRouting(2, 2, false);
    EXPECT_FALSE(routing.IsInRouting(2, 2));
    routing.ChangeRouting(2, 2, true);
    EXPECT_TRUE(routing.GetMapAreaMain().PositionInArea(Vec2(1.8f, 2)));
    // The stored pattern is kept for the next load.
    EXPECT_FALSE((*routing.GetRoutingDetail(2, 2))[5]);
}

TEST_F(RoutingManagerTest, HoldsTargetsWithinATolerance) {
    routing.LockPosition({3, 3});
    // 0.02 away is too far and the lock stays; 0.005 away on both axes is near enough to release
    // it.
    routing.RemoveLockPosition({3.02f, 3});
    EXPECT_EQ(routing.LockPositions().size(), 1u);
    routing.RemoveLockPosition({3.005f, 2.995f});
    EXPECT_THAT(routing.LockPositions(), IsEmpty());
}

TEST_F(RoutingManagerTest, ChoosesTheInnermostAreaThatHoldsBothEnds) {
    RoutingTexts texts = routing.GetAreaDataString();
    // "rect 3" lacks three of its numbers and "subarea 7" names an area that is not there, which
    // makes the two errors expected below. The good lines leave two areas, at indexes 0 and 1, the
    // first with a smaller one inside.
    texts.areas = "area\nrect 0 4 0 4\nsubarea 0\nrect 0 2 0 2\narea\nrect 6 9 0 4\nrect 3\nsubarea 7\n";
    routing.LoadData(texts);
    EXPECT_EQ(TakeErrors().size(), 2u);
    ASSERT_NE(routing.GetMapArea(0), nullptr);
    EXPECT_EQ(routing.GetMapArea(2), nullptr);
    // Area 0 holds both points as well, but the subarea inside it is preferred, as its right edge
    // of 2 shows. With (4, 4) as the other end only area 0 holds both, and (0, 0) and (7, 0) share
    // none.
    const AreaData* inner = routing.GetIfInSameArea({0, 0}, {2, 2});
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->right, 2);
    EXPECT_EQ(routing.GetIfInSameArea({0, 0}, {4, 4}), routing.GetMapArea(0));
    EXPECT_EQ(routing.GetIfInSameArea({0, 0}, {7, 0}), nullptr);
}

} // namespace
} // namespace map
