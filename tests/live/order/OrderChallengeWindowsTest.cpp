/*
 * Shows the order challenge's menu and start window on top of a real manager and reads their
 * nodes, pictures and labels. What the menu does on opening depends on the manager's marks: a won
 * stage not yet shown starts an animation, and a reward then due opens the reward window above it.
 * The cases therefore set wins and marks before calling Menu. Animation is stepped frame by frame,
 * with the windows updated after each frame.
 */
#include "live/order/windows/OrderChallengeWindows.h"

#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "live/ChallengeWindowTest.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/order/OrderChallengeManager.h"

namespace live {
namespace {

// The challenge is opened here, at a fixed time, so the cases start at stage 0 with the full time
// left.
class OrderChallengeWindowsTest : public ChallengeWindowTest {
protected:
    OrderChallengeWindowsTest() {
        SetLocalClock({2026, 3, 4, 12});
        SetStage(101);
        OrderChallengeManager::Create().CheckOpen();
    }

    static OrderChallengeManager& Order() { return OrderChallengeManager::Instance(); }

    // Gives null if the window on top is another one, for example a reward window that opened over
    // the menu.
    std::shared_ptr<UIOrderChallengeMenu> Menu() {
        Order().ShowUI();
        return std::dynamic_pointer_cast<UIOrderChallengeMenu>(Top());
    }

    // Running frames alone does not update the windows, so both are done in turn. The count is
    // then the number of updates the menu has had.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            Windows().Update();
        }
    }

    // Cards that are not needed stay in the tree but inactive, so they are left out. The names
    // come in the order of the children, which is the order the player sees.
    static std::vector<std::string> Cards(const UIOrderChallengeMenu& menu) {
        std::vector<std::string> names;
        for (const engine::NodeHandle& card : menu.Child("StageRoot").Children())
            if (card->IsActiveSelf())
                names.push_back(card->Name());
        return names;
    }
};

TEST_F(OrderChallengeWindowsTest, TheMenuShowsThreeCardsFromTheCurrentStage) {
    const auto menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_THAT(Cards(*menu), ElementsAre("StageCurrent", "Stage2", "Stage3"));
    EXPECT_EQ(menu->RewardBoxes().size(), 3u);
    EXPECT_FALSE(menu->IsShowingStageDone());
    EXPECT_TRUE(menu->Child("Hint").IsActiveSelf());
    menu->OnBackKey();
    RunSeconds(1);

    // All 15 stages are won. The done mark keeps the menu from playing the last win, and the cards
    // stay on the final three stages instead of running past the end.
    for (int i = 0; i < 15; ++i)
        Order().DoChallengeWin();
    Order().SetShowStageDoneMark(true);
    const auto finished = Menu();
    EXPECT_THAT(Cards(*finished), ElementsAre("Stage13", "Stage14", "Stage15"));
    EXPECT_TRUE(finished->Child("ComingSoon").IsActiveSelf());
    EXPECT_FALSE(finished->Child("Hint").IsActiveSelf());
}

TEST_F(OrderChallengeWindowsTest, AWonStageWithARewardAnimatesAndPaysItOnce) {
    // The win is left without its done mark, which is what makes the menu animate it.
    Order().DoChallengeWin();
    const auto menu = Menu();
    ASSERT_TRUE(menu->IsShowingStageDone());
    RunSeconds(0.6f);
    // After 59 updates the animation is still running and the back key is refused. Two more
    // updates end it and store the done mark.
    Frames(59);
    EXPECT_TRUE(menu->IsShowingStageDone());
    menu->OnBackKey();
    EXPECT_TRUE(Windows().HasUI("UIOrderChallengeMenu")) << "the animation runs to its end first";
    Frames(2);
    EXPECT_FALSE(menu->IsShowingStageDone());
    // One stage of 15 is done, so the slider stands at 1/15.
    EXPECT_FLOAT_EQ(menu->Child<engine::Slider>("RewardProgress").Value(), 1.0f / 15);
    EXPECT_TRUE(Order().HasShowStageDone());
    // The reward window pays the first reward and stores the claim with it.
    const auto reward = std::dynamic_pointer_cast<UIDailyRewardOPen>(Top());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->Rewards(), Order().GetChallengeRewards()[0].gameRewards);
    EXPECT_EQ(reward->Child<engine::Image>("Box").GetSprite()->Name(), "GiftBag_3");
    // The index is still 0, so the reward has not been claimed by its window merely being open.
    EXPECT_EQ(Order().GetRewardCurrentIndex(), 0);
    // One box at a time shows its details: a click on box 2 closes those of box 1.
    menu->OnClickReward(1);
    EXPECT_TRUE(menu->RewardBoxes()[1]->IsShowingDetails());
    menu->OnClickReward(2);
    EXPECT_FALSE(menu->RewardBoxes()[1]->IsShowingDetails());
}

TEST_F(OrderChallengeWindowsTest, EachLadderBoxShowsItsOwnBagFromTheStart) {
    // The menu fills its boxes while it is being built, before they wake; a claimed one shows its tick.
    Order().DoChallengeWin();
    // Shown and claimed are both marked, so the menu opens at rest, without the animation or a
    // reward window above it.
    Order().SetShowStageDoneMark(true);
    Order().SetGetRewardMark(1);
    const auto menu = Menu();
    ASSERT_EQ(menu->RewardBoxes().size(), 3u);
    // A box without a picture gives an empty name, so a missing one shows up in the comparison
    // instead of ending the case.
    const auto icons = [&menu] {
        std::vector<std::string> names;
        for (const engine::Handle<UIOrderChallenge_Reward>& box : menu->RewardBoxes())
            names.push_back(box->m_Icon->GetSprite() ? box->m_Icon->GetSprite()->Name() : "");
        return names;
    };
    EXPECT_THAT(icons(), ElementsAre("Symbol_Mark_V", "Gift-Bag_03", "Gift-Bag_04"));
    // The boxes have woken by now, and waking must not put their default pictures back over the
    // ones the menu set.
    Frames(2);
    EXPECT_THAT(icons(), ElementsAre("Symbol_Mark_V", "Gift-Bag_03", "Gift-Bag_04"));
    // Each item of a box's details shows its own picture.
    for (size_t i = 0; i < menu->RewardBoxes().size(); ++i) {
        const UIOrderChallenge_Reward& box = *menu->RewardBoxes()[i];
        std::vector<std::string> shown, wanted;
        // The copies carry the template's name, so the name finds them and the template itself is
        // skipped. Their images are searched among inactive nodes too, as the details have not
        // been opened.
        for (const engine::NodeHandle& item : box.m_DetailRoot->Children())
            if (item != box.m_DetailTemplate && item->Name() == box.m_DetailTemplate->Name())
                shown.push_back(item->GetInChildren<engine::Image>(engine::Inactive::Include)->GetSprite()->Name());
        for (const core::GameRewards::RewardValue& reward : Order().GetChallengeRewards()[i].gameRewards.Items)
            wanted.push_back(reward.Icon());
        EXPECT_EQ(shown, wanted) << "box " << i;
    }
}

TEST_F(OrderChallengeWindowsTest, TheStartWindowMarksTheChallengeSeen) {
    Windows().Push<UIOrderChallengeStart>();
    Windows().Update();
    // 50 minutes are the 3000 seconds of a fresh challenge.
    EXPECT_EQ(Top()->Child<engine::Label>("LeftTime").Text(), "00:50:00");
    std::dynamic_pointer_cast<UIOrderChallengeStart>(Top())->Play();
    EXPECT_TRUE(Order().IsFirstOpen());
    EXPECT_TRUE(Windows().HasUI("UIOrderChallengeMenu"));
}

} // namespace
} // namespace live
