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
// gives the lines that the keeper settled on.
int Settle(PaceKeeper& keeper, int windowLines, int frames, const std::function<double(int lines, int frame)>& cost) {
    for (int frame = 0; frame < frames; ++frame) {
        const int lines = keeper.Lines().value_or(windowLines);
        keeper.Drawn(windowLines, std::chrono::duration_cast<PaceKeeper::Duration>(Milliseconds(cost(lines, frame))));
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
    // The load lifts: a fifth more lines each half second, until the window's own.
    EXPECT_EQ(Settle(keeper, 1080, 60, Costing(4, 1080)), 864);
    EXPECT_EQ(Settle(keeper, 1080, 60, Costing(4, 1080)), 1036);
    EXPECT_EQ(Settle(keeper, 1080, 60, Costing(4, 1080)), 1080);
    EXPECT_FALSE(keeper.Lines());
}

} // namespace test
