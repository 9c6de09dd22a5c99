/*
 * Opens the start windows of the feast and of the sandwich run through their managers and reads
 * what the player would see. The managers' state has to be prepared before ShowUI, and the
 * countdown label is read after an update of the windows. The back key begins the closing, so the
 * cases let a second pass before they look for the window again.
 */
#include "live/feast/windows/UIFeastChallengeStart.h"

#include "engine/widgets/Label.h"
#include "live/ChallengeWindowTest.h"
#include "live/StoredKeys.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/feast/windows/UIFeastChallenge_Reward.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/sandwich/windows/UISandwichChallengeStart.h"

namespace live {
namespace {

// The clock stands at Tuesday 15:00, exactly six days before the feast's round ends, which gives
// the countdown labels their round numbers.
class StartWindowTest : public ChallengeWindowTest {
protected:
    StartWindowTest() {
        SetLocalClock({2026, 3, 3, 15});
        SetStage(40);
    }
};

TEST_F(StartWindowTest, TheFeastShowsThreePlatesAndMarksTheCurrentOne) {
    FeastChallengeManager& feast = FeastChallengeManager::Create();
    // Three wins reach the last plate. SelectedID counts from 0, so the third plate is 2, while
    // the Offset nodes are named from 1.
    for (int i = 0; i < 3; ++i)
        feast.StageWin();
    feast.ShowUI();
    const auto window = std::dynamic_pointer_cast<UIFeastChallengeStart>(Top());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(core::DB::HasKey(live::keys::Feast_IsShowStart));
    EXPECT_EQ(window->SelectedID(), 2);
    // Each anchor must hold its own plate, with the picture root of that plate switched on, and
    // the mark may be visible on the third alone.
    for (int plate = 1; plate <= 3; ++plate) {
        const engine::NodeHandle anchor = window->Find("Offset_" + std::to_string(plate));
        const engine::Handle<UIFeastChallenge_Reward> reward = anchor->GetInChildren<UIFeastChallenge_Reward>();
        ASSERT_TRUE(reward) << plate;
        EXPECT_EQ(reward->Mark->IsActiveSelf(), plate == 3) << plate;
        EXPECT_TRUE(reward->Reward_Root[plate - 1]->IsActiveSelf()) << plate;
    }
    // The highlight is off at first and appears during the opening. Its place is compared after
    // that, when it must lie on the current plate.
    EXPECT_FALSE(window->Find("SelectEffect")->IsActiveSelf());
    RunSeconds(1.5f);
    EXPECT_TRUE(window->Find("SelectEffect")->IsActiveSelf());
    EXPECT_EQ(window->Find("SelectEffect")->Position(), window->Find("Offset_3")->Position());
    // Six days less a second and a half is 5 days, 23 hours and some minutes, and the label drops
    // the minutes.
    Windows().Update();
    EXPECT_EQ(window->Child<engine::Label>("LeftTime").Text(), "5d23h") << "a second and a half into the round";

    window->OnBackKey();
    RunSeconds(1);
    EXPECT_FALSE(Windows().HasUI("UIFeastChallengeStart"));
}

TEST_F(StartWindowTest, TheSandwichRunShowsItsTimeLeft) {
    SandwichChallengeManager::Create().CheckOpen();
    SandwichChallengeManager::Instance().ShowUI();
    ASSERT_TRUE(Windows().HasUI("UISandwichChallengeStart"));
    // No time is run before this update, so the label still shows exactly two days.
    Windows().Update();
    EXPECT_EQ(Top()->Child<engine::Label>("LeftTime").Text(), "2d0h");
    Top()->OnBackKey();
    RunSeconds(1);
    EXPECT_FALSE(Windows().HasUI("UISandwichChallengeStart"));
}

} // namespace
} // namespace live
