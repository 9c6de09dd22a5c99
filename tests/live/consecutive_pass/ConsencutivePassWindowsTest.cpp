/*
 * Tests the consecutive-pass menu: its board of stages and reward bags, the sequence after a won
 * stage, the chef's animations and the row of hearts. UIConsencutivePass_Manager owns the menu and
 * keeps it on a canvas of its own, while the reward window goes on the common window stack. The
 * state of ConsencutivePassManager is arranged before PushConsencutivePass, since the menu builds
 * its first view from it.
 */
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"

#include "core/base/Timer.h"
#include "engine/animation/Figure.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/ChallengeWindowTest.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"

namespace live {
namespace {

class ConsencutivePassWindowsTest : public ChallengeWindowTest {
protected:
    ConsencutivePassWindowsTest() {
        SetStage(100);
        server->serverTime = DateTime(2020, 7, 7).AddSeconds(100 * 259200 + 1000);
        // IsOpen starts the run of round 100; without it there would be no hearts or stages for
        // the menu to show.
        ConsencutivePassManager::Create().IsOpen();
    }

    static ConsencutivePassManager& Pass() { return ConsencutivePassManager::Instance(); }
    static UIConsencutivePass_Manager& Owner() { return UIConsencutivePass_Manager::Instance(); }

    // Updates the menu's owner as well as the window stack, because the menu and the reward window
    // are driven by different objects.
    void Settle(float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            RunFrames();
            core::Timer::Update();
            Windows().Update();
            Owner().Update();
        }
    }

    // Counts the active nodes among prefix0 to prefix7, one for each of the eight stages.
    static int Shown(const ui::UI& menu, const std::string& prefix) {
        int shown = 0;
        for (int i = 0; i < 8; ++i)
            shown += menu.Child(prefix + std::to_string(i)).IsActiveSelf() ? 1 : 0;
        return shown;
    }
};

TEST_F(ConsencutivePassWindowsTest, TheMenuShowsTheRunOnItsOwnCanvas) {
    Pass().DoChallengeWin();
    // Marks the stage as already shown and its milestone as collected, so the menu opens at rest
    // and plays no sequence.
    Pass().SetShowStageDoneMark(true);
    Pass().SetGetRewardMark(0);
    Pass().SetScore(2500);
    Owner().PushConsencutivePass(false);
    ASSERT_NE(Owner().Menu(), nullptr);
    EXPECT_TRUE(Owner().IsInConsencutivePassMenu());
    EXPECT_FALSE(Owner().IsConsencutivePassUI());
    const ui::UI& menu = *Owner().Menu();
    // The parent is the pass's own root node.
    EXPECT_EQ(menu.GetNode()->Parent()->Name(), "ConsencutivePassRoot");
    EXPECT_EQ(menu.Child<engine::Label>("TotalScore").Text(), "2500");
    EXPECT_EQ(Shown(menu, "Check"), 1);
    EXPECT_EQ(Shown(menu, "Item"), 1);
    // The first bag has been collected: it is gone from the board.
    const auto& bags = Owner().Menu()->Board()->Rewards();
    ASSERT_EQ(bags.size(), 3u);
    EXPECT_FALSE(bags[0]->m_Icon->Owner().IsActiveSelf());
    EXPECT_EQ(bags[1]->m_Icon->GetSprite()->Name(), "Giftbag_2");
    // A tap on a bag folds its rewards out, one item each, and closes them again.
    Settle(2);
    menu.Child<engine::Button>("RewardItem2").Click();
    EXPECT_TRUE(bags[1]->IsShowingDetails());
    const std::vector<engine::NodeHandle> items = bags[1]->m_DetailRoot->Children();
    // The active children are the copies and the bubble's tail, so one is taken off before
    // comparing. An inactive template does not count, and std::ssize keeps both sides signed.
    EXPECT_EQ(std::count_if(items.begin(), items.end(), [](const auto& item) { return item->IsActiveSelf(); }) - 1,
              std::ssize(Pass().GetChallengeRewards()[1].gameRewards.Items))
        << "the copies sit in the bubble beside its tail";
    // Calls the board directly with the bag's index, counted from 0. The tap above went through
    // the button and closes the same way, since a second click on an open bag folds it in.
    Owner().Menu()->Board()->OnClickReward(1);
    EXPECT_FALSE(bags[1]->IsShowingDetails());
    Owner().Menu()->Board()->OnClickReward(1);
    EXPECT_TRUE(bags[1]->IsShowingDetails());
    EXPECT_EQ(menu.Find("UIConsencutivePass_HeartBoard") != nullptr, true);

    Owner().PopConsencutivePass(false);
    EXPECT_EQ(Owner().Menu(), nullptr);
    EXPECT_TRUE(Owner().IsConsencutivePassUI());
}

TEST_F(ConsencutivePassWindowsTest, AWonStageWithAMilestoneOpensItsRewardAfterTheMarkPlays) {
    // Neither the shown mark nor the reward mark is set here, which is what makes the menu play
    // the sequence.
    Pass().DoChallengeWin();
    Owner().PushConsencutivePass(false);
    const std::shared_ptr<UIConsencutivePassMenu> menu = Owner().Menu();
    EXPECT_EQ(Shown(*menu, "Item"), 0) << "the stage's mark waits for its animation";
    Settle(1);
    EXPECT_TRUE(menu->IsShowingStageDone());
    // The sequence is still running one second in. Leaving now would skip the reward window that
    // it opens at its end.
    menu->OnBackKey();
    EXPECT_NE(Owner().Menu(), nullptr) << "back waits for the sequence";
    Settle(1.5f);
    EXPECT_EQ(Shown(*menu, "Item"), 1);
    const auto reward = std::dynamic_pointer_cast<UIDailyRewardOPen>(Windows().GetTop());
    ASSERT_NE(reward, nullptr);
    // The window holds the first milestone, index 0, which belongs to the stage just won.
    EXPECT_EQ(reward->Rewards(), Pass().GetChallengeRewards()[0].gameRewards);
    // The blur is checked after another second of frames, because it builds up over time.
    Settle(1);
    EXPECT_GT(Owner().CurrentBlur(), 0) << "the menu blurs behind the reward";
}

TEST_F(ConsencutivePassWindowsTest, TheChefGoesBackToHerIdleOnlyAfterTheClipThatPlaysNow) {
    Owner().PushConsencutivePass(false);
    UIConsencutivePassMenu& menu = *Owner().Menu();
    const engine::Handle<engine::Figure> girl = menu.Find<engine::Figure>("Girl");
    ASSERT_TRUE(girl);
    menu.PlayCharacterAnim("Victory1");
    // Replaces the clip that is still playing, so the end of Victory1 reported below is out of
    // date.
    menu.PlayCharacterAnim("Idle2");
    // The end of an earlier clip, which the later one cut short, leaves her be.
    girl->Completed("Victory1");
    EXPECT_EQ(girl->AnimationName(), "Idle2");
    // Now the clip that ends is the current one, and she returns to Idle1.
    girl->Completed("Idle2");
    EXPECT_EQ(girl->AnimationName(), "Idle1");
}

TEST_F(ConsencutivePassWindowsTest, TheHeartsRefillWhenTheCoolDownEnds) {
    Pass().DoNoHeart();
    Owner().PushConsencutivePass(false);
    const engine::Handle<UIConsencutivePass_Heart> hearts =
        Owner().Menu()->GetNode()->GetInChildren<UIConsencutivePass_Heart>();
    ASSERT_TRUE(hearts);
    EXPECT_TRUE(hearts->HeartCDRoot->IsActiveSelf());
    EXPECT_EQ(hearts->Hearts[0]->GetSprite()->Name(), "Spirit_Gray");
    // The cool-down runs on the server's clock, so it has to be moved by hand, here one second
    // past the eight hours.
    server->serverTime = server->serverTime->AddSeconds(28801);
    Settle(1.1f);
    EXPECT_FALSE(hearts->HeartCDRoot->IsActiveSelf());
    EXPECT_EQ(hearts->Hearts[2]->GetSprite()->Name(), "Spirit");
}

} // namespace
} // namespace live
