#include "engine/render/backend/PaceKeeper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace test {

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

// Draws so many frames of a window with so many lines, each costing what `cost` says for the lines drawn with, and
// gives the lines that the keeper settled on. A frame with fewer lines than the window's also pays `stretch`.
int Settle(PaceKeeper& keeper, int windowLines, int frames, const std::function<double(int lines, int frame)>& cost,
           double stretch = 0) {
    const auto duration = [](double milliseconds) {
        return std::chrono::duration_cast<PaceKeeper::Duration>(Milliseconds(milliseconds));
    };
    for (int frame = 0; frame < frames; ++frame) {
        const int lines = keeper.Lines().value_or(windowLines);
        const double stretching = lines < windowLines ? stretch : 0;
        keeper.Drawn(windowLines, duration(cost(lines, frame) + stretching), duration(stretching));
    }
    return keeper.Lines().value_or(windowLines);
}

// A frame that costs so much at full height, and less with the square of fewer lines.
std::function<double(int, int)> Costing(double fullMilliseconds, int windowLines) {
    return [=](int lines, int) { return fullMilliseconds * std::pow(static_cast<double>(lines) / windowLines, 2); };
}

} // namespace

TEST(PaceKeeperTest, SlowFramesGoStraightToTheLinesThatFitAndNoFewerThanTheFloor) {
    struct Case {
        double fullMilliseconds;
        int windowLines;
        int lines;
    };
    for (const Case& drawn : {Case{8, 1080, 1080}, Case{12, 1080, 1080}, Case{20, 1080, 762}, Case{16, 1440, 1138},
                              Case{40, 1080, PaceKeeper::FewestLines}, Case{30, 600, 600}}) {
        SCOPED_TRACE(testing::Message() << drawn.fullMilliseconds << " ms at " << drawn.windowLines << " lines");
        PaceKeeper keeper;
        EXPECT_EQ(Settle(keeper, drawn.windowLines, 60, Costing(drawn.fullMilliseconds, drawn.windowLines)),
                  drawn.lines);
        // It stays there while the frames cost the same.
        EXPECT_EQ(Settle(keeper, drawn.windowLines, 600, Costing(drawn.fullMilliseconds, drawn.windowLines)),
                  drawn.lines);
    }
}

TEST(PaceKeeperTest, AFewSlowFramesDecideNothingAndQuickOnesBringTheLinesBackAStepAtATime) {
    PaceKeeper keeper;
    // Two frames a second that meet something new.
    const auto spiky = [](int, int frame) { return frame % 30 == 0 ? 60.0 : 8.0; };
    EXPECT_EQ(Settle(keeper, 1080, 600, spiky), 1080);
    EXPECT_FALSE(keeper.Lines());

    EXPECT_EQ(Settle(keeper, 1080, 60, Costing(40, 1080)), 720);
    // The load lifts: the window's own lines would fit at once.
    EXPECT_EQ(Settle(keeper, 1080, 60, Costing(4, 1080)), 1080);
    EXPECT_FALSE(keeper.Lines());

    // In a taller window they would not: a fifth more lines each half second, while the frames stay quick.
    EXPECT_EQ(Settle(keeper, 1440, 60, Costing(60, 1440)), 720);
    EXPECT_EQ(Settle(keeper, 1440, 60, Costing(20, 1440)), 864);
    EXPECT_EQ(Settle(keeper, 1440, 600, Costing(20, 1440)), 864);
}

// Stretching fewer lines to the window's costs the same whatever their number, and nothing at the window's own.
TEST(PaceKeeperTest, TheStretchIsReckonedWithAsACostThatFewerLinesDoNotShrink) {
    struct Case {
        double fullMilliseconds;
        double stretch;
        int lines;
    };
    // Frames that are slow at 1080 lines: with a stretch to pay, fewer lines are wanted for the same aim; one that
    // leaves little of the aim goes to the floor.
    for (const Case& drawn : {Case{16, 0, 852}, Case{16, 2, 762}, Case{16, 5, 720}}) {
        SCOPED_TRACE(testing::Message() << drawn.fullMilliseconds << " ms, stretched in " << drawn.stretch << " ms");
        PaceKeeper keeper;
        // First drawn with fewer lines, where the stretch is seen.
        Settle(keeper, 1080, 60, Costing(40, 1080), drawn.stretch);
        ASSERT_EQ(Settle(keeper, 1080, 60, Costing(1, 1080), drawn.stretch), 1080);
        EXPECT_EQ(Settle(keeper, 1080, 60, Costing(drawn.fullMilliseconds, 1080), drawn.stretch), drawn.lines);
    }

    // Quick frames whose stretch is most of their cost go back to the window's lines at once, where there is none.
    PaceKeeper keeper;
    Settle(keeper, 1440, 60, Costing(60, 1440), 4);
    ASSERT_EQ(keeper.Lines(), 720);
    EXPECT_EQ(Settle(keeper, 1440, 60, Costing(6, 1440), 4), 1440);
}

} // namespace test
