#include "level/GameLogic.h"

#include "core/GlobalVars.h"
#include "core/player/GameUserItemManager.h"
#include "engine/input/Gestures.h"
#include "level/board_play/ControllerTest.h"
#include "level/stage/Match3GameMain.h"

#include <nlohmann/json.hpp>

namespace test {
namespace {

using board::GridFlag;
using board::Position;
using board::TBlockColor;
using level::GameLogic;

class GameLogicTest : public ControllerTest {
protected:
    GameLogicTest() {
        // The widgets beside the board show the player's boosters.
        core::GameUserItemManager::Create();
        // A board with a swap to make, and nothing matched yet.
        const char* rows[] = {"1213", "3132", "2321"};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 4; ++x) {
                level.AddFlag(x, y, GridFlag::GenerateCap);
                level.AddStaticBlock(Position(x, y).ToInt(),
                                     {board::TSpecialBlock::Normal, TBlockColor::Block1 + (rows[y][x] - '1'), 1});
            }
        }
        level.CollectTargets = {{TBlockColor::Block1, 30}};
        board::StageData packed = level;
        packed.SavePreProcess();
        context.SetLevelText(packed.ToJson().dump());
    }

    ~GameLogicTest() override {
        if (GameLogic* logic = GameLogic::Find(); logic && logic->IsAvailable())
            logic->ClearGame();
    }

    static bool NoGestureIsHeard() {
        engine::Gestures& gestures = engine::Gestures::Instance();
        return gestures.SimpleTap.IsEmpty() && gestures.DoubleTap.IsEmpty() && gestures.Swipe.IsEmpty() &&
               gestures.TouchStart.IsEmpty() && gestures.TouchUp.IsEmpty();
    }
};

TEST_F(GameLogicTest, EachRestartLeavesOnlyTheNewestLevelListening) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        GameLogic& logic = GameLogic::Create();
        ASSERT_EQ(GameLogic::FindGame(), &logic.CurrentGame());
        EXPECT_FALSE(NoGestureIsHeard());
        RunFrames(3);
        logic.ClearGame();
        // Cleared, the holder stays, but nothing reaches the level any more.
        EXPECT_EQ(&GameLogic::Singleton(), &logic);
        EXPECT_EQ(GameLogic::FindGame(), nullptr);
        EXPECT_TRUE(NoGestureIsHeard());
    }
}

TEST_F(GameLogicTest, ARetryIsHandedOnAndPausingAClearedLevelDoesNothing) {
    GameLogic& first = GameLogic::Create();
    // The pre-level window marks the retry on the level that is about to end.
    first.CurrentGame().isRestart = true;
    first.ClearGame();
    GameLogic& second = GameLogic::Create();
    EXPECT_TRUE(second.CurrentGame().isRestart);

    second.ClearGame();
    core::GlobalVars::Instance().AutoPlayMode = true;
    EXPECT_TRUE(GameLogic::CanNotMove());
    core::GlobalVars::Instance().AutoPlayMode = false;
    EXPECT_FALSE(GameLogic::CanNotMove());
    // Nothing is left to pause.
    second.PauseGame();
    second.Update();
}

} // namespace
} // namespace test
