/*
 * Builds the sandwich drawer and the final reward window and checks what they draw and how they
 * answer taps. The drawer takes its layers and boxes from the running SandwichChallengeManager, so
 * the fixture opens a run at stage 40, and a test sets the stage before it builds a drawer: stage
 * 43 means three layers. The final window gets its rewards and its callback directly from the
 * test.
 */
#include "live/sandwich/windows/SandwichWindows.h"

#include "core/base/Timer.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/ChallengeWindowTest.h"
#include "live/sandwich/SandwichChallengeManager.h"

namespace live {
namespace {

class SandwichWindowsTest : public ChallengeWindowTest {
protected:
    // The clock, the stage and the reward rows must be set before CheckOpen, which opens the run
    // and fixes 40 as its start. The three rows give the drawer its three boxes.
    SandwichWindowsTest() {
        SetLocalClock({2026, 3, 3, 15});
        SetStage(40);
        Config().SandwichChallengeRewardItems = "3@gold:100|8@gold:150,item:12-1|12@gold:300";
        SandwichChallengeManager::Create().CheckOpen();
    }

    engine::Handle<UISandwichChallenge_Sandwich> Drawer() {
        const engine::NodeHandle node =
            content::GameBundleManager::GetInstantiatePrefab("UISandwichChallenge_Sandwich", nullptr);
        // Two frames pass before the component is handed out, so that its layers and boxes exist
        // when a test reads them.
        RunFrames(2);
        return node->Get<UISandwichChallenge_Sandwich>();
    }

    // Steps frames, timers and windows together, 60 rounds to the second. The cast cuts off
    // fractions, so less than a sixtieth of a second runs nothing.
    void Settle(float seconds) {
        for (int frames = static_cast<int>(seconds * 60); frames > 0; --frames) {
            RunFrames();
            core::Timer::Update();
            Windows().Update();
        }
    }
};

TEST_F(SandwichWindowsTest, TheDrawerStacksALayerAWin) {
    EXPECT_TRUE(Drawer()->sandWichArr.empty());
    SetStage(52);
    const engine::Handle<UISandwichChallenge_Sandwich> full = Drawer();
    // 52 - 40 = 12 wins make the full stack, with bread at both ends.
    ASSERT_EQ(full->sandWichArr.size(), 12u);
    const auto sprite = [](const engine::NodeHandle& layer) {
        return layer->FindDeep<engine::Image>("Image")->GetSprite()->Name();
    };
    EXPECT_EQ(sprite(full->sandWichArr.front()), "Bread");
    EXPECT_EQ(sprite(full->sandWichArr[3]), "Tomatoes");
    EXPECT_EQ(sprite(full->sandWichArr.back()), "Bread");

    // Stage 60 would ask for 20 layers. The drawer stops at 12 and logs one error, which names 12
    // and not 20.
    SetStage(60);
    EXPECT_EQ(Drawer()->sandWichArr.size(), 12u);
    EXPECT_THAT(TakeErrors(), ElementsAre("三明治层数错误：12"));
}

TEST_F(SandwichWindowsTest, AReachedBoxShowsItsTickAndIgnoresTaps) {
    SetStage(43);
    const engine::Handle<UISandwichChallenge_Sandwich> drawer = Drawer();
    ASSERT_EQ(drawer->RewardBoxes().size(), 3u);
    const engine::Handle<UISandwichChallenge_Reward> reached = drawer->RewardBoxes()[0];
    EXPECT_TRUE(reached->IsReached());
    EXPECT_EQ(reached->m_Icon->GetSprite()->Name(), "Symbol_Mark_V");
    // Box 0 belongs to level 3, already reached at stage 43, so the tap opens nothing. Box 1 opens
    // and changes its icon, and the tap on box 2 closes it again.
    drawer->OnClickReward(0);
    EXPECT_FALSE(reached->IsShowingDetails());
    drawer->OnClickReward(1);
    EXPECT_TRUE(drawer->RewardBoxes()[1]->IsShowingDetails());
    EXPECT_EQ(drawer->RewardBoxes()[1]->m_Icon->GetSprite()->Name(), "Gift-Bag_03_get");
    drawer->OnClickReward(2);
    EXPECT_FALSE(drawer->RewardBoxes()[1]->IsShowingDetails());
}

TEST_F(SandwichWindowsTest, ADrawerBuiltBeforeItsWindowShowsDrawsEachBoxWithItsOwnBag) {
    // A window builds its panels before it is shown, so the drawer and its boxes wake only when it is.
    SetStage(43);
    const engine::NodeHandle host = engine::Node::Create("Host");
    host->SetActive(false);
    const engine::NodeHandle node =
        content::GameBundleManager::GetInstantiatePrefab("UISandwichChallenge_Sandwich", host);
    RunFrames(2);
    host->SetActive(true);
    RunFrames(2);
    const engine::Handle<UISandwichChallenge_Sandwich> drawer = node->Get<UISandwichChallenge_Sandwich>();
    ASSERT_EQ(drawer->RewardBoxes().size(), 3u);
    // A box without a sprite enters the list as an empty string, so it shows up in the comparison
    // with its position.
    std::vector<std::string> icons;
    for (const engine::Handle<UISandwichChallenge_Reward>& box : drawer->RewardBoxes())
        icons.push_back(box->m_Icon->GetSprite() ? box->m_Icon->GetSprite()->Name() : "");
    EXPECT_THAT(icons, ElementsAre("Symbol_Mark_V", "Gift-Bag_03", "Gift-Bag_04"));
}

TEST_F(SandwichWindowsTest, TheFinalRewardIsCollectedOnce) {
    int done = 0;
    const auto window = Windows().Push<UISandwichChallenge_Finish>(
        core::CapsConfig::TranslateStrToRewards("gold:300,item:14-1"), [&done] { ++done; });
    Settle(1);
    EXPECT_EQ(window->Child("Items").Children().size(), 3u) << "the template and two entries";
    // The amount 1 of the last reward is shown as a duration, "1h", not as a bare count.
    EXPECT_EQ(window->Child("Items").Children().back()->GetInChildren<engine::Label>()->Text(), "1h");
    // The second call comes before any frame has run, while the first is still closing the window;
    // the callback must still run only once.
    window->Collect();
    window->Collect();
    Settle(1);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Windows().HasUI("UISandwichChallenge_Finish"));
}

} // namespace
} // namespace live
