/*
 * Fits boards of different shapes to screens of different sizes, then checks cell sizes,
 * positions, touch lookup and the sprites of the board's rim. The layout tests build a stage from
 * used cells and pass it through Fitted, whose Init works out the layout that the getters report.
 * The rim tests need no area: they ask QuarterSprite about the stage directly.
 */
#include "level/scene/BlockAreaGame.h"

#include "board/data/StageData.h"
#include "core/config/CustomConfig.h"
#include "engine/platform/Screen.h"
#include "level/scene/Match3BlockBackground.h"
#include "support/EngineTest.h"

namespace level {
namespace {

using board::Position;

// A level whose used cells are the rectangle of that many columns and rows, from (left, top).
std::shared_ptr<board::StageData> Rectangle(int left, int top, int columns, int rows) {
    // Cells left out of the rectangle keep their default and count as unused, so the board's size
    // on screen comes from the rectangle, not the whole grid.
    auto stage = std::make_shared<board::StageData>();
    for (int x = left; x < left + columns; ++x) {
        for (int y = top; y < top + rows; ++y)
            stage->GridData(x, y) = 1;
    }
    return stage;
}

class BlockAreaGameTest : public test::EngineTest {
protected:
    // The expected numbers rest on these cell and screen sizes, which must be set before Init
    // runs. A test that needs another screen sets it again before calling Fitted.
    BlockAreaGameTest() {
        core::CustomConfig::Instance().BlockWidth = 120;
        core::CustomConfig::Instance().BlockHeight = 120;
        engine::Screen::SetPixels({1920, 1080});
    }

    BlockAreaGame Fitted(std::shared_ptr<board::StageData> stage) {
        BlockAreaGame area(std::move(stage), nullptr);
        area.Init();
        return area;
    }
};

TEST_F(BlockAreaGameTest, CellsKeepTheirSizeAndTheBoardIsCentred) {
    const BlockAreaGame area = Fitted(Rectangle(2, 1, 6, 5));
    EXPECT_FLOAT_EQ(area.CurBlockWidth, 120);
    EXPECT_FLOAT_EQ(area.BlockScaleX, 1);
    // 6 x 120 = 720 wide in 1920, 5 x 120 = 600 high in 1080.
    EXPECT_FLOAT_EQ(area.GetXPosF(2), 600 + 60);
    EXPECT_FLOAT_EQ(area.GetYPosF(1), 240 + 60);
    // Positions are cell centres. The scene's y axis points up, so 300 down from the top becomes
    // -300.
    EXPECT_EQ(area.GetPos(2, 1), engine::Vec3(660, -300, 0));
}

TEST_F(BlockAreaGameTest, TallBoardsShrinkToTheHeightLimitAndWideOnesToTheWidthLeft) {
    // Ten rows of 120 would take 1200, more than the screen's 1080. They are held to 1000, so a
    // cell is 100 high, and its width shrinks with it to keep it square.
    const BlockAreaGame tall = Fitted(Rectangle(0, 0, 5, 10));
    EXPECT_FLOAT_EQ(tall.CurBlockHeight, 100);
    EXPECT_FLOAT_EQ(tall.CurBlockWidth, 100);
    EXPECT_FLOAT_EQ(tall.BlockScaleY, 100.0f / 120);

    // 1920 - 370 - 305 leaves 1245 for 15 columns, which start where the widgets at the left end.
    const BlockAreaGame wide = Fitted(Rectangle(0, 0, 15, 4));
    EXPECT_FLOAT_EQ(wide.CurBlockWidth, 83);
    EXPECT_FLOAT_EQ(wide.CurBlockHeight, 83);
    // Half a cell is taken off the centre to get the board's left edge. Centred on the screen it
    // would start at (1920 - 1245) / 2 = 337.5, under the left widgets.
    EXPECT_FLOAT_EQ(wide.GetXPosF(0) - 83.0f / 2, 370);
}

TEST_F(BlockAreaGameTest, OnANarrowScreenTheBoardMakesRoomForTheWidgetsAtTheirFullSize) {
    struct Case {
        int pixels;
        float widgets;
    };
    // At 4:3 the widgets keep their size; narrower, they shrink with the screen.
    for (const Case c : {Case{1440, 1}, Case{1080, 0.75f}}) {
        engine::Screen::SetPixels({c.pixels, 1080});
        const BlockAreaGame area = Fitted(Rectangle(0, 0, 9, 9));
        // At 1440 wide the board gets 1440 - 370 - 305 = 765, or 85 a cell. At 1080 the margins
        // shrink to 277.5 and 228.75, which leaves 573.75, or 63.75 a cell.
        const float left = 370 * c.widgets;
        const float right = 305 * c.widgets;
        EXPECT_FLOAT_EQ(BlockAreaGame::WidgetScale(), c.widgets);
        EXPECT_FLOAT_EQ(area.CurBlockWidth * 9, static_cast<float>(c.pixels) - left - right);
        EXPECT_FLOAT_EQ(area.GetXPosF(0) - area.CurBlockWidth / 2, left);
    }
}

TEST_F(BlockAreaGameTest, TouchesFindTheirCell) {
    const BlockAreaGame area = Fitted(Rectangle(2, 1, 6, 5));
    // Screen points count from the bottom left; cell (2, 1) spans x 600..720 and y 240..360 from the top.
    struct Case {
        engine::Vec2 point;
        Position cell;
    };
    // A point exactly on the border between two columns belongs to the left one: x = 720 is still
    // column 2, and 721 is column 3.
    const Case cases[] = {
        {{610, 1080 - 250}, {2, 1}},
        {{719, 1080 - 359}, {2, 1}},
        {{720, 1080 - 300}, {2, 1}},
        {{721, 1080 - 300}, {3, 1}},
        // Inside the 20 x 20 span but outside the used cells: a cell without a piece.
        {{400, 1080 - 150}, {0, 0}},
        // Left of the span.
        {{100, 1080 - 150}, {-1, -1}},
    };
    for (const Case& c : cases) {
        const Position found = area.TranslateTouch(c.point);
        // A negative expected cell stands for no cell at all; only IsAvailable is checked then,
        // not the coordinates.
        if (c.cell.x < 0) {
            EXPECT_FALSE(found.IsAvailable()) << c.point.x << "," << c.point.y;
        } else {
            EXPECT_EQ(found, c.cell) << c.point.x << "," << c.point.y;
        }
    }
    // The span begins at the top-left corner of cell (0, 0), which is (360, 120), and ends 20 cells on.
    EXPECT_FALSE(area.GetBlockSetByTouch(359, 200).IsAvailable());
    // Here y counts from the top, unlike in TranslateTouch. Both outer edges belong to the span:
    // 360 is in column 0, and 360 + 20 x 120 = 2760 is still in column 19, though it lies beyond
    // the screen.
    EXPECT_EQ(area.GetBlockSetByTouch(360, 120), Position(0, 0));
    EXPECT_EQ(area.GetBlockSetByTouch(360 + 2400, 130), Position(19, 0));
    EXPECT_FALSE(area.GetBlockSetByTouch(361 + 2400, 130).IsAvailable());
}

// One quarter of a cell and the sprite expected there: m is 0 for the left half and 1 for the
// right, n is 0 for the top and 1 for the bottom. An empty name means that nothing is drawn.
struct Quarter {
    Position cell;
    int m;
    int n;
    std::string_view sprite;
};

TEST_F(BlockAreaGameTest, TheRimAroundOneCellIsClosed) {
    auto stage = std::make_shared<board::StageData>();
    stage->GridData(5, 5) = 1;
    // The rim lies in the neighbours, in the quarters that touch the used cell: one in each
    // diagonal neighbour and two in each side neighbour. The top left quarter of (4, 4) touches
    // nothing and stays empty.
    const Quarter expected[] = {
        {{5, 5}, 0, 0, "ZoneFill0"},    {{5, 5}, 1, 1, "ZoneFill0"},    {{4, 4}, 1, 1, "ZoneOuterLT"},
        {{6, 4}, 0, 1, "ZoneOuterRT"},  {{4, 6}, 1, 0, "ZoneOuterLB"},  {{6, 6}, 0, 0, "ZoneOuterRB"},
        {{5, 4}, 0, 1, "ZoneOuterLTR"}, {{5, 4}, 1, 1, "ZoneOuterRTL"}, {{4, 5}, 1, 0, "ZoneOuterLTB"},
        {{4, 5}, 1, 1, "ZoneOuterLBT"}, {{6, 5}, 0, 0, "ZoneOuterRTB"}, {{6, 5}, 0, 1, "ZoneOuterRBT"},
        {{5, 6}, 0, 0, "ZoneOuterLBR"}, {{5, 6}, 1, 0, "ZoneOuterRBL"}, {{4, 4}, 0, 0, ""},
    };
    for (const Quarter& q : expected) {
        EXPECT_EQ(Match3BlockBackground::QuarterSprite(*stage, q.cell.x, q.cell.y, q.m, q.n), q.sprite)
            << q.cell.x << "," << q.cell.y << " " << q.m << q.n;
    }
}

TEST_F(BlockAreaGameTest, RowsAndNotchesGetLinesAndInnerCorners) {
    auto row = std::make_shared<board::StageData>();
    for (int x = 4; x <= 6; ++x)
        row->GridData(x, 5) = 1;
    auto notch = std::make_shared<board::StageData>();
    notch->GridData(4, 4) = notch->GridData(5, 4) = notch->GridData(4, 5) = 1;
    // Above the middle cell both quarters are straight line. Above the left end, (4, 4) is split:
    // its left half takes the corner's end piece and its right half already the line.
    const Quarter onRow[] = {
        {{5, 4}, 0, 1, "ZoneLineTop"},    {{5, 4}, 1, 1, "ZoneLineTop"},  {{5, 6}, 0, 0, "ZoneLineBottom"},
        {{5, 6}, 1, 0, "ZoneLineBottom"}, {{4, 4}, 0, 1, "ZoneOuterLTR"}, {{4, 4}, 1, 1, "ZoneLineTop"},
    };
    for (const Quarter& q : onRow)
        EXPECT_EQ(Match3BlockBackground::QuarterSprite(*row, q.cell.x, q.cell.y, q.m, q.n), q.sprite);
    // The unused cell (5, 5) has used cells above and to its left, so the quarter between them
    // gets the inner corner. Its other two quarters each touch one used cell near that cell's free
    // end, and get the same end pieces as around a single cell.
    const Quarter inNotch[] = {
        {{5, 5}, 0, 0, "ZoneInnerLT"}, {{5, 5}, 0, 1, "ZoneOuterRBT"}, {{5, 5}, 1, 0, "ZoneOuterRBL"}};
    for (const Quarter& q : inNotch)
        EXPECT_EQ(Match3BlockBackground::QuarterSprite(*notch, q.cell.x, q.cell.y, q.m, q.n), q.sprite);
    // Beyond the grid there is nothing to play, and nothing breaks.
    EXPECT_EQ(Match3BlockBackground::QuarterSprite(*notch, 20, 20, 0, 0), "");
}

} // namespace
} // namespace level
