/*
 * Builds the challenge strip from its packaged prefab and checks what its cells show: progress
 * text, slider, reward icon and folded-out rewards. Init fills the strip from the state the
 * managers hold at that moment, so each test arranges stage, wins and marks first and calls Init
 * after. In the win window the cells start one step back, and OnPlayWin moves them forward over
 * the following frames.
 */
#include "live/challenge_list/windows/UIChallengeListRoot.h"

#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "live/LiveTest.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/sandwich/SandwichChallengeManager.h"

namespace live {
namespace {

using engine::Handle;
using Item = ChallengeListManager::ChallengeItem;

class UIChallengeListRootTest : public LiveTest {
protected:
    UIChallengeListRootTest() {
        content::GameBundleManager::LoadPackagedBundles();
        SetLocalClock({2026, 3, 3, 15});
        SetStage(40);
        // Rows are split by "|", with the stage before "@" and its rewards after it, split by
        // commas. The middle row is the one with two rewards, which the test of the icons relies
        // on.
        Config().SandwichChallengeRewardItems = "1@gold:100|2@gold:150,item:12-1|12@gold:300";
        FeastChallengeManager::Create();
        SandwichChallengeManager::Create().CheckOpen();
        OrderChallengeManager::Create();
    }

    Handle<UIChallengeListRoot> Strip() {
        const engine::NodeHandle node =
            content::GameBundleManager::GetInstantiatePrefab("UIChallengeListRoot", nullptr);
        return node->Get<UIChallengeListRoot>();
    }

    static std::string Text(const Handle<UIChallengeListCell>& cell) { return cell->progressTxt->Text(); }

    // Counts a second as 60 frames and cuts off the fraction, so 1.1 seconds are 66 frames. The
    // timers are updated after each frame so that delayed steps move along with the animations.
    void Settle(float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            RunFrames();
            core::Timer::Update();
        }
    }
};

TEST_F(UIChallengeListRootTest, AMainLevelShowsTheFeastAndThenTheSandwich) {
    const Handle<UIChallengeListRoot> strip = Strip();
    strip->Init(true, false);
    ASSERT_EQ(strip->Cells().size(), 2u);
    const Handle<UIChallengeListCell> feast = strip->GetCell(Item::FeastChallenge);
    const Handle<UIChallengeListCell> sandwich = strip->GetCell(Item::SandwichChallenge);
    ASSERT_TRUE(feast && sandwich);
    // The feast comes first in the list, so its cell hangs in the first slot of the strip.
    EXPECT_EQ(feast->Owner().Parent(), strip->ChallengeList[0]);
    EXPECT_EQ(Text(feast), "0/3");
    EXPECT_FALSE(feast->RewardRoot->IsActiveSelf());
    // A run at level 0 with its first reward at 1 shows 0/1 and that reward.
    EXPECT_EQ(Text(sandwich), "0/1");
    // RewardID is a zero-based index into the reward rows and not a stage: 0 is the row for stage
    // 1.
    EXPECT_EQ(sandwich->RewardID(), 0);
    EXPECT_EQ(sandwich->RewardIcon->GetSprite()->Name(), "Gift-Bag_02");
    EXPECT_NE(strip->GetCellTransform(Item::SandwichChallenge), nullptr);
    EXPECT_EQ(strip->GetCell(Item::OrderChallenge), nullptr);

    // A click toggles the details. The first one opens them and swaps in the "_get" sprite, the
    // second one brings the closed sprite back.
    sandwich->OnRewardClick();
    EXPECT_EQ(sandwich->RewardIcon->GetSprite()->Name(), "Gift-Bag_02_get");
    EXPECT_TRUE(sandwich->m_DetailRoot->IsActiveSelf());
    sandwich->OnRewardClick();
    EXPECT_EQ(sandwich->RewardIcon->GetSprite()->Name(), "Gift-Bag_02");
}

TEST_F(UIChallengeListRootTest, ACellBuiltBeforeItsWindowShowsDrawsEachRewardWithItsOwnIcon) {
    // The host windows build the strip before they are shown, so the cells have not woken yet.
    const engine::NodeHandle host = engine::Node::Create("Host");
    // The host has to be inactive before the prefab is instantiated below it, or the cells would
    // wake at once and the case under test would not arise.
    host->SetActive(false);
    const engine::NodeHandle node = content::GameBundleManager::GetInstantiatePrefab("UIChallengeListRoot", host);
    const Handle<UIChallengeListRoot> strip = node->Get<UIChallengeListRoot>();
    // The run opened at stage 40. One stage further, its next reward is the row for stage 2, which
    // has index 1 and holds 150 coins and one item.
    SetStage(41);
    strip->Init(false, false);
    const Handle<UIChallengeListCell> sandwich = strip->GetCell(Item::SandwichChallenge);
    ASSERT_TRUE(sandwich);
    ASSERT_EQ(sandwich->RewardID(), 1);
    std::vector<std::string> icons;
    for (const engine::NodeHandle& child : sandwich->m_DetailRoot->Children()) {
        // The template sits among its own copies. The copies share its name, so this leaves out
        // the template itself and children with other names.
        if (child == sandwich->m_DetailTemplate || child->Name() != sandwich->m_DetailTemplate->Name())
            continue;
        // The host is still inactive, so the search has to include inactive nodes. A missing image
        // or sprite becomes an empty string and fails the comparison below instead of crashing the
        // loop.
        const Handle<engine::Image> icon = child->GetInChildren<engine::Image>(engine::Inactive::Include);
        icons.push_back(icon && icon->GetSprite() ? icon->GetSprite()->Name() : "");
    }
    const std::vector<core::GameRewards::RewardValue>& rewards =
        SandwichChallengeManager::Instance().GetChallengeRewards()[1].gameRewards.Items;
    EXPECT_THAT(icons, ElementsAre("Item_Coin", rewards[1].Icon()));
}

TEST_F(UIChallengeListRootTest, TheWinWindowMovesEachCellOnAStep) {
    FeastChallengeManager::Instance().StageWin();
    FeastChallengeManager::Instance().StageWin();
    FeastChallengeManager::Instance().StageWin();
    const Handle<UIChallengeListRoot> strip = Strip();
    strip->Init(false, true);
    const Handle<UIChallengeListCell> feast = strip->GetCell(Item::FeastChallenge);
    // The streak already stands at three. The strip shows the step before it, 2 of 3, until
    // OnPlayWin is called.
    EXPECT_EQ(Text(feast), "2/3");
    EXPECT_FLOAT_EQ(feast->progressSlider->Value(), 2.0f / 3);
    strip->OnPlayWin();
    Settle(1.1f);
    EXPECT_EQ(Text(feast), "3/3");
    // The text changes before the slider arrives, so the slider gets another 78 frames to reach
    // its end.
    Settle(1.3f);
    EXPECT_FLOAT_EQ(feast->progressSlider->Value(), 1);

    // At the top of the streak the win plays at once.
    FeastChallengeManager::Instance().StageWin();
    const Handle<UIChallengeListRoot> top = Strip();
    top->Init(false, true);
    EXPECT_EQ(Text(top->GetCell(Item::FeastChallenge)), "3/3");
}

TEST_F(UIChallengeListRootTest, AnOrderLevelWithEveryRewardCollectedShowsNone) {
    SetStage(101);
    OrderChallengeManager& order = OrderChallengeManager::Instance();
    order.CheckOpen();
    order.isChallengeStage = true;
    // The mark equals the number of rows, one past the last index, so no row is left to show and
    // RewardID becomes -1.
    order.SetGetRewardMark(static_cast<int>(order.GetChallengeRewards().size()));
    const Handle<UIChallengeListRoot> strip = Strip();
    strip->Init(true, false);
    ASSERT_EQ(strip->Cells().size(), 1u);
    EXPECT_EQ(strip->Cells()[0]->RewardID(), -1);
    EXPECT_FALSE(strip->Cells()[0]->RewardRoot->IsActiveSelf());
    // No expectation follows: the call only has to return for a cell that has no reward.
    strip->OnPlayFailed();
}

} // namespace
} // namespace live
