#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "level/GameLogic.h"
#include "level/flights/FlyEffectManager.h"
#include "level/pieces/GameBlock.h"
#include "level/stage/RunningLevelTest.h"
#include "ui/windows/UIManager.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <tuple>

namespace test {
namespace {

using board::Position;
using board::TBlockColor;
using level::GameLogic;

// Something that sets a sequence going on the board, and how long it runs before the player leaves.
struct Effect {
    const char* name;
    std::function<void(level::Match3GameMain&, RunningLevelTest&)> start;
    float seconds;
};

void PrintTo(const Effect& effect, std::ostream* out) {
    *out << effect.name;
}

void Fire(level::Match3GameMain& game, Position cell, TBlockColor kind) {
    game.GetBlock(cell)->ChangeColor(kind, 1);
    game.OnTouchBegin(cell);
    game.OnDoubleTap(cell);
}

// The effect, and whether the player quits to the map (which closes every window) or starts the level again.
using Leaving = std::tuple<Effect, bool>;

class LeaveMidEffectTest : public RunningLevelTest, public testing::WithParamInterface<Leaving> {
protected:
    const Effect& TheEffect() const { return std::get<0>(GetParam()); }

    void Leave() {
        GameLogic::Singleton().ClearGame();
        if (std::get<1>(GetParam()))
            ui::UIManager::Instance().ReleaseAll();
    }

    // Play, for as long as the effect would run, and leave.
    void PlayAndLeave(bool withEffect) {
        Begin();
        ASSERT_TRUE(TickUntilAtRest());
        if (withEffect)
            TheEffect().start(Game(), *this);
        for (int frame = std::lround(TheEffect().seconds * 60); frame > 0; --frame)
            Tick();
        if (withEffect) {
            ASSERT_FALSE(Game().IsAtRest());
        }
        Leave();
    }

    // Every object of the board's root that is shown, by its path: the board, its layers, its widgets and every
    // effect and flight of the level.
    static std::vector<std::string> Shown() {
        std::vector<std::string> paths;
        const std::function<void(const engine::Node&, const std::string&)> walk = [&](const engine::Node& node,
                                                                                      const std::string& parent) {
            if (!node.IsActiveInHierarchy())
                return;
            const std::string path = parent + "/" + node.Name();
            paths.push_back(path);
            for (const engine::NodeHandle& child : node.Children())
                walk(*child, path);
        };
        for (const engine::NodeHandle& root : engine::Scene::Roots()) {
            if (root->Name() == "Match3Root")
                walk(*root, "");
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }

    // A second level, what it shows in its first frames, and that it then comes to rest with no flight left.
    std::vector<std::string> NextLevel() {
        RunFrames(2);
        Begin();
        for (int frame = 0; frame < 5; ++frame)
            Tick();
        std::vector<std::string> shown = Shown();
        EXPECT_TRUE(TickUntilAtRest());
        for (int frame = 0; frame < 60 * 4; ++frame)
            Tick();
        EXPECT_TRUE(Game().IsAtRest());
        EXPECT_EQ(level::FlyEffectManager::Instance().GetFlyingEffectCount(), 0);
        Leave();
        RunFrames(2);
        return shown;
    }
};

// Leaving, or starting again, while a sequence still runs leaves nothing of it to the next level: no flight that
// lands there, no effect that stays on screen, no callback into the old level (which would log an error).
TEST_P(LeaveMidEffectTest, TheNextLevelShowsWhatItWouldAfterALevelLeftAtRest) {
    PlayAndLeave(false);
    const std::vector<std::string> expected = NextLevel();
    PlayAndLeave(true);
    const std::vector<std::string> shown = NextLevel();
    std::vector<std::string> extra;
    std::vector<std::string> missing;
    std::set_difference(shown.begin(), shown.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    std::set_difference(expected.begin(), expected.end(), shown.begin(), shown.end(), std::back_inserter(missing));
    EXPECT_THAT(extra, testing::IsEmpty());
    EXPECT_THAT(missing, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Effects, LeaveMidEffectTest,
    testing::Combine(testing::Values(Effect{"Match",
                                            [](level::Match3GameMain& game, RunningLevelTest& test) {
                                                const auto swap = test.FindSwap();
                                                ASSERT_TRUE(swap);
                                                game.SetClickMoveSelectedPos(Position::UnAvailablePos);
                                                game.OnTap(swap->first);
                                                game.OnTap(swap->second);
                                            },
                                            0.45f},
                                     Effect{"Bomb",
                                            [](level::Match3GameMain& game, RunningLevelTest&) {
                                                Fire(game, {3, 3}, TBlockColor::Bomb1);
                                            },
                                            0.1f},
                                     Effect{"Plane",
                                            [](level::Match3GameMain& game, RunningLevelTest&) {
                                                Fire(game, {3, 3}, TBlockColor::Plane1);
                                            },
                                            0.3f},
                                     Effect{"ColourBomb",
                                            [](level::Match3GameMain& game, RunningLevelTest&) {
                                                Fire(game, {3, 3}, TBlockColor::EatAColor);
                                            },
                                            0.5f},
                                     Effect{"TwoColourBombs",
                                            [](level::Match3GameMain& game, RunningLevelTest&) {
                                                game.GetBlock(3, 4)->ChangeColor(TBlockColor::EatAColor, 1);
                                                game.GetBlock(3, 3)->ChangeColor(TBlockColor::EatAColor, 1);
                                                game.SetClickMoveSelectedPos(Position::UnAvailablePos);
                                                game.OnTap({3, 3});
                                                game.OnTap({3, 4});
                                            },
                                            0.8f}),
                     testing::Bool()),
    [](const testing::TestParamInfo<Leaving>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Quit" : "Restart");
    });

} // namespace
} // namespace test
