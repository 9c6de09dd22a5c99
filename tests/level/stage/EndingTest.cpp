#include "board/data/StageDataRuntime.h"
#include "core/config/CustomConfig.h"
#include "engine/scene/Node.h"
#include "level/GameLogic.h"
#include "level/scene/Match3BlockBackground.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3UIReuse.h"
#include "level/stage/PreGameItem.h"
#include "level/stage/RunningLevelTest.h"
#include "levelui/ingame/UIBloomingTime.h"
#include "ui/windows/UIManager.h"

namespace test {
namespace {

using EndingTest = RunningLevelTest;

int ShownChildren(const engine::NodeHandle& node) {
    int count = 0;
    for (const engine::NodeHandle& child : node->Children())
        count += child->IsActiveInHierarchy() ? 1 : 0;
    return count;
}

// When the win window comes, the board under it has gone: its floor as well as its pieces.
TEST_F(EndingTest, AWonBoardTakesItsFloorAwayBeforeTheWinWindow) {
    Begin();
    ASSERT_TRUE(TickUntilAtRest());
    const engine::NodeHandle floor = Game().match3Root->layerBottom.blockBackground->GetNode();
    EXPECT_GT(ShownChildren(floor), 0);

    Game().runtimeStageData->restCollectTarget = {0};
    Game().CheckStageFinish();
    ASSERT_TRUE(HasWon(Game()));
    for (int frame = 0; frame < 60 * 20 && !ui::UIManager::Instance().HasUI("UIStageWin"); ++frame)
        Tick();
    ASSERT_TRUE(ui::UIManager::Instance().HasUI("UIStageWin")) << engine::EnumName(Game().GetGameFlow());
    RunFrames(1);
    EXPECT_EQ(ShownChildren(floor), 0);
}

// A bomb's energy may land while the moves left turn into rewards; the tutorial gate must leave the end alone.
TEST_F(EndingTest, TheTutorialGateStartsNothingOnceTheLevelIsWon) {
    Begin();
    ASSERT_TRUE(TickUntilAtRest());
    Game().runtimeStageData->restCollectTarget = {0};
    Game().CheckStageFinish();
    ASSERT_TRUE(HasWon(Game()));
    const board::TGameFlow flow = Game().GetGameFlow();
    level::PreGameItem& boosters = level::PreGameItem::Instance();
    boosters.ClearCheckState();
    Game().CheckFTUE();
    EXPECT_FALSE(boosters.IsChecking());
    EXPECT_EQ(Game().GetGameFlow(), flow);
}

// The praise for a long combo shows for a moment over the board, and then gets out of the way of play.
TEST_F(EndingTest, ThePraiseForAComboGoesAwayOnItsOwn) {
    Begin();
    ASSERT_TRUE(TickUntilAtRest());
    const std::shared_ptr<levelui::UIBloomingTime> banner = level::Match3UIReuse::Instance().GetUIBloomingTime();
    const engine::NodeHandle praise = banner->GetNode();
    core::CustomConfig::Instance().BloomingText = {3, 5, 7, 9, 5};
    banner->ShowBlooming(9);
    EXPECT_TRUE(praise->IsActiveSelf());
    for (int frame = 0; frame < 60 * 2; ++frame)
        Tick();
    EXPECT_TRUE(praise->IsActiveSelf());
    for (int frame = 0; frame < 60; ++frame)
        Tick();
    EXPECT_FALSE(praise->IsActiveSelf());
}

} // namespace
} // namespace test
