/*
 * Checks win windows by building them against the real live managers and reading the nodes and
 * labels they produce. The fixtures set up global state first, a clock and a run or an order
 * stage, and the tests then construct a window, since the window takes its content from that
 * state. Some tests read the window straight after construction, while others push it and run
 * frames so that layout, taps and score changes can take effect. Manager and window are compared
 * with each other, so most expected values come from the manager and not from literals.
 */
#include "LevelWindowTest.h"
#include "core/GlobalVars.h"
#include "core/base/Timer.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "levelui/windows/UIStageWin.h"
#include "levelui/windows/UIStageWin_ConsencutivePass.h"
#include "live/ChallengeWindowTest.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/order/windows/OrderChallengeWindows.h"

namespace levelui {
namespace {

using live::ConsencutivePassManager;

// The win window of the third stage of a run, over its packed layout.
class PassWinWindowTest : public live::ChallengeWindowTest {
protected:
    PassWinWindowTest() {
        SetStage(100);
        // The milestones as shipped, which the layout hangs its bags over.
        Config().ConsencutivePass_RewardItems = "2@gold:100,item:12-1|5@gold:200,item:13-1,item:1-1|8@gold:500";
        // 259200 seconds are three days, so the clock stands 300 days and 1000 seconds after 7
        // July 2020.
        server->serverTime = engine::DateTime(2020, 7, 7).AddSeconds(100 * 259200 + 1000);
        ConsencutivePassManager::Create().IsOpen();
        Pass().DoChallengeWin();
        Pass().DoChallengeWin();
        // Set after the two wins, so the tests start from exactly 2500 whatever the wins did to
        // the score.
        Pass().SetScore(2500);
    }

    static ConsencutivePassManager& Pass() { return ConsencutivePassManager::Instance(); }

    // Runs 60 rounds per second asked for, so Settle(2) makes 120. Timers and windows are updated
    // by hand after the frames of each round; a fraction of a round is cut off, and zero runs
    // nothing.
    void Settle(float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            RunFrames();
            core::Timer::Update();
            Windows().Update();
        }
    }
};

TEST_F(PassWinWindowTest, TheBoardShowsTheRunAndTheTapAddsTheStageScoreOnce) {
    ASSERT_EQ(Pass().GetCurrentChallengeStage(), 2);
    const auto window = std::make_shared<UIStageWin_ConsencutivePass>(3);
    // Taken with the same 3 the window was built with, and before any tap, so it is the amount the
    // tap has to add.
    const int stageScore = Pass().CalcScore(3);
    EXPECT_EQ(window->Child<engine::Label>("GoldTxt").Text(), std::to_string(stageScore));
    const engine::Handle<live::UIConsencutivePass_RewardBoard> board =
        window->Find<live::UIConsencutivePass_RewardBoard>("UIConsencutivePass_RewardBoard");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->TotalScore->Text(), "2500");
    EXPECT_EQ(board->HighScore->Text(), std::to_string(Pass().GetHighScore()));
    EXPECT_EQ(board->Rewards().size(), Pass().GetChallengeRewards().size());
    EXPECT_TRUE(window->Child("RewardItem1").IsActiveSelf());
    // The run already counts two wins, but before the tap the board ticks cell 0 alone, and Item1
    // marks the second win, which is still to be ticked.
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(window->Child("Item" + std::to_string(i)).IsActiveSelf(), i == 1) << i;
        EXPECT_EQ(board->CheckGroup[i]->IsActiveSelf(), i < 1) << i;
    }

    Windows().Push(window);
    Settle(1);
    window->OnBackKey();
    // The second key press must change nothing: a score added twice would fail the check for 2500
    // + stageScore below.
    window->OnBackKey();
    EXPECT_FALSE(window->Child("NormaltBtn").IsActiveSelf());
    EXPECT_TRUE(board->CheckGroup[1]->IsActiveSelf()) << "the stage just won is ticked once the player taps";
    Settle(1);
    EXPECT_EQ(Pass().GetScore(), 2500 + stageScore);
    // The manager's score is checked after one second, the label after two more, which leaves the
    // label time to reach the total.
    Settle(2);
    EXPECT_EQ(board->TotalScore->Text(), std::to_string(2500 + stageScore));
}

TEST_F(PassWinWindowTest, EachMilestoneBagHangsOverItsStageAndOpensOnATap) {
    const auto window = std::make_shared<UIStageWin_ConsencutivePass>(3);
    Windows().Push(window);
    Settle(1);
    const engine::Handle<live::UIConsencutivePass_RewardBoard> board =
        window->Find<live::UIConsencutivePass_RewardBoard>("UIConsencutivePass_RewardBoard");
    ASSERT_TRUE(board);
    const std::vector<live::ChallengeReward>& milestones = Pass().GetChallengeRewards();
    // The taps below index the second reward, so the test stops here if there are fewer than two.
    ASSERT_GE(milestones.size(), 2u);
    for (size_t i = 0; i < milestones.size(); ++i) {
        const std::string name = "RewardItem" + std::to_string(i + 1);
        // Bags are named from 1 and dots from 0: a milestone at stage 2 belongs over Dot1. Just x
        // is compared, so the bag may hang at any height.
        const engine::Node& dot = window->Child("Dot" + std::to_string(milestones[i].stage - 1));
        EXPECT_NEAR(window->Child(name).Position().x, dot.Position().x, 0.5f) << name;
        // The window binds the button of the copy itself.
        EXPECT_TRUE(window->Child(name).Get<engine::Button>()) << name;
    }
    // The second bag is opened first, so that tapping the first one can show that it also closes
    // the other's details.
    window->Child<engine::Button>("RewardItem2").Click();
    EXPECT_TRUE(board->Rewards()[1]->IsShowingDetails());
    window->Child<engine::Button>("RewardItem1").Click();
    EXPECT_TRUE(board->Rewards()[0]->IsShowingDetails());
    EXPECT_FALSE(board->Rewards()[1]->IsShowingDetails());
}

// Beside the panel they ran into it where the screen is narrow; above it no width brings them together.
TEST_F(PassWinWindowTest, TheBattlePassAndLotteryBadgesStandInOneRowAboveThePanel) {
    live::EnergyLotteryManager::Create();
    const auto window = std::make_shared<UIStageWin_ConsencutivePass>(3);
    Windows().Push(window);
    std::vector<engine::NodeHandle> badges;
    // The order matters: badges[0] is the battle pass and badges[1] the lottery, which the last
    // check relies on.
    for (const auto& [prefab, holder] : {std::pair("UIBattlePass_Progress", "BattlePass_Offset"),
                                         std::pair("UIEnergyLottery_Progress", "EnergyLottery_Offset")})
        badges.push_back(content::GameBundleManager::GetInstantiatePrefab(prefab, window->Find(holder), true));
    Settle(1);
    // Gives left, bottom, right and top, taking the position as the centre: a 4 by 6 node at (10,
    // 20) yields 8, 17, 12, 23.
    const auto edges = [](const engine::Node& node) {
        const engine::Vec3 at = node.Position();
        const engine::Vec2 size = node.Get<engine::AnchoredRect>()->Size();
        return std::array{at.x - size.x / 2, at.y - size.y / 2, at.x + size.x / 2, at.y + size.y / 2};
    };
    // The ribbon may reach higher than the panel, so the higher of the two tops is the line to
    // clear.
    const float panelTop = std::max(edges(window->Child("Panel"))[3], edges(window->Child("PassRibbon"))[3]);
    for (const engine::NodeHandle& badge : badges) {
        ASSERT_TRUE(badge);
        EXPECT_GT(edges(*badge)[1], panelTop) << badge->Name();
        // Heights are measured from the screen's centre, so the top edge lies at half the design
        // height.
        EXPECT_LE(edges(*badge)[3], engine::Screen::DesignHeight / 2.0f) << badge->Name();
    }
    EXPECT_LT(edges(*badges[0])[2], edges(*badges[1])[0]) << "the timer before the lottery's bar";
}

// The win window of an order stage shows the run's progress beside the token.
class OrderWinWindowTest : public LevelWindowTest {
protected:
    OrderWinWindowTest() : LevelWindowTest(true) {
        core::GlobalVars::Instance().CurStageNum = 121;
        // Set before a test builds its window, which has to find the order stage already marked.
        live::OrderChallengeManager::Create().isChallengeStage = true;
    }
};

// The window is never pushed, so everything checked here must be in place as soon as it is
// constructed.
TEST_F(OrderWinWindowTest, TheRunsProgressStandsBesideTheToken) {
    const auto window = std::make_shared<UIStageWin>(0);
    EXPECT_TRUE(window->Child("Order").IsActiveSelf());
    EXPECT_FALSE(window->Child("Star").IsActiveSelf());
    const engine::Handle<live::UIOrderChallenge_Timer> timer =
        window->Find<live::UIOrderChallenge_Timer>("UIOrderChallenge_Timer");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->Owner().Parent()->Name(), "OrderTimerRoot");
    EXPECT_TRUE(timer->RewardProgress);
}

} // namespace
} // namespace levelui
