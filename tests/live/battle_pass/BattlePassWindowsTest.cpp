/*
 * Opens the battle pass menu over a small table of three levels and checks its texts, its cells
 * and the reward window that a claim brings up. The fixture writes the tuning, creates the manager
 * and starts a season; a test then sets a score and opens the menu through the manager. Claims
 * depend on the marks the manager holds for the normal and the VIP row, which the tests change
 * behind the menu's back. A second fixture covers the banner that shows the points for a win.
 */
#include "live/battle_pass/windows/BattlePassWindows.h"

#include "board/StoredKeys.h"
#include "core/base/DB.h"
#include "core/text/Localization.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "levelui/windows/UIStageTarget.h"
#include "live/ChallengeWindowTest.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"

namespace live {
namespace {

class BattlePassWindowsTest : public ChallengeWindowTest {
protected:
    BattlePassWindowsTest() {
        SetUtcClock({2026, 3, 2, 9});
        SetStage(50);
        // Has to be set before Create(), which parses the rows. The IsOpen() call at the end is
        // there for its effect: it starts the season.
        Config().BattlePass_RewardItems = "gold:50|item:14-1|gold:75";
        Config().BattlePass_RewardItems_VIP = "gold:200|item:13-2|gold:300";
        Config().BattlePass_Score = {3, 7, 12};
        BattlePassManager::Create().IsOpen();
    }

    static BattlePassManager& Pass() { return BattlePassManager::Instance(); }

    // Gives null when the window on top is not the menu. The two frames let the menu build its
    // cells before a test looks at them.
    std::shared_ptr<UIBattlePass_Menu> Menu() {
        Pass().ShowUI();
        RunFrames(2);
        return std::dynamic_pointer_cast<UIBattlePass_Menu>(Windows().GetTop());
    }

    static engine::Handle<BattlePass_Cell> Cell(const UIBattlePass_Menu& menu, int index) {
        for (const auto& cell : menu.GetNode()->GetAllInChildren<BattlePass_Cell>()) {
            // An inactive cell may still carry an index, so only an active one counts as the cell
            // on show.
            if (cell->Index() == index && cell->Owner().IsActiveSelf())
                return cell;
        }
        return nullptr;
    }
};

TEST_F(BattlePassWindowsTest, TheMenuShowsTheLevelAndACellALevel) {
    // Past 3 and 7 but short of 12: two levels are reached, and the bar shows 8 - 7 = 1 out of 12
    // - 7 = 5.
    Record().BattlePass_Score = 8;
    const auto menu = Menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Child<engine::Label>("TopProgress_Level").Text(), "2");
    EXPECT_EQ(menu->Child<engine::Label>("TopProgress_Detail").Text(), "1/5");
    EXPECT_EQ(menu->Items().size(), 3u);
    const engine::Handle<BattlePass_Cell> first = Cell(*menu, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->text_normal->Text(), "x50");
    // The first level always shows a package on its VIP side.
    EXPECT_EQ(first->icon_vip->GetSprite()->Name(), "ItemPackage_1");
    EXPECT_EQ(first->text_vip->Text(), "x1");
    EXPECT_TRUE(first->ClaimBtn->IsActiveSelf());
    const engine::Handle<BattlePass_Cell> second = Cell(*menu, 1);
    EXPECT_EQ(second->text_normal->Text(), "1h");
    EXPECT_EQ(second->text_vip->Text(), "30m");
    EXPECT_FALSE(Cell(*menu, 2)->ClaimBtn->IsActiveSelf()) << "not reached";
}

TEST_F(BattlePassWindowsTest, AReachedLevelPaysBothRowsInOneWindowAndMarksThem) {
    Record().BattlePass_Score = 3;
    const auto menu = Menu();
    // Index 2 needs 12 points and the score is 3, so the click opens nothing and the menu stays on
    // top.
    menu->OnClickReward(2);
    EXPECT_EQ(Windows().GetTop(), menu) << "not reached";
    menu->OnClickReward(0);
    const auto reward = std::dynamic_pointer_cast<UIDailyRewardOPen>(Windows().GetTop());
    ASSERT_NE(reward, nullptr);
    // 50 from the normal row and 200 from the VIP row, joined in one bundle.
    EXPECT_EQ(reward->Rewards().GetRewardCoins(), 250);

    // Marks merged from another device leave the VIP row alone to collect.
    Windows().Pop();
    RunFrames(30);
    // Closing the reward window by Pop() had marked neither row, so this is the first claim on
    // level 0.
    Pass().SetGetRewardMark(0, false);
    // The cells show the marks as they were when built; this brings the button text up to date.
    menu->InitReward();
    RunFrames(2);
    EXPECT_EQ(Cell(*menu, 0)->ClaimTxt->Text(), "Claim VIP");
    menu->OnClickReward(0);
    const auto vip = std::dynamic_pointer_cast<UIDailyRewardOPen>(Windows().GetTop());
    ASSERT_NE(vip, nullptr);
    EXPECT_EQ(vip->Rewards().GetRewardCoins(), 200);

    // And the other way round: a VIP row taken elsewhere is neither paid nor marked again.
    Windows().Pop();
    RunFrames(30);
    Pass().ClearReward();
    Pass().SetGetRewardMark(0, true);
    // No InitReward() this time: the click has to go by the marks as they are now, not by what the
    // cells show. ClearReward() dropped the claims but kept the score, so the level is still
    // reached.
    menu->OnClickReward(0);
    const auto normal = std::dynamic_pointer_cast<UIDailyRewardOPen>(Windows().GetTop());
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->Rewards().GetRewardCoins(), 50);
}

TEST_F(BattlePassWindowsTest, ALevelUpIsShownOnceAtTheHighestReachedCell) {
    // Goes through AddScore() because writing the record directly would set no level-up mark. 7
    // points reach the second level, which is index 1.
    Pass().AddScore(7);
    ASSERT_TRUE(Pass().HasLevelUpMark());
    const auto menu = Menu();
    EXPECT_FALSE(Pass().HasLevelUpMark());
    EXPECT_FALSE(menu->Items()[1].PlayLevelUp) << "played and cleared";
    menu->OnBackKey();
    RunFrames(30);
    EXPECT_FALSE(Windows().HasUI("UIBattlePass_Menu"));
}

// The banner before a level, with the shipped points by failures: three, two, then one.
class BattlePassBannerTest : public ChallengeWindowTest {
protected:
    BattlePassBannerTest() {
        SetUtcClock({2026, 3, 2, 9});
        SetStage(50);
        Config().BattlePass_Score_Info = "0,3|1,2|2,1";
        BattlePassManager::Create();
    }
};

// It says what a win earns in words that read right for any count, one among them.
TEST_F(BattlePassBannerTest, CountsThePointsAWinEarns) {
    struct Case {
        const char* language;
        int failures;
        const char* text;
    };
    // 5 failures have no entry of their own and earn the 1 point of the last one, the entry for 2.
    for (const Case& c :
         {Case{"English", 0, "Pass points for a win: 3"}, Case{"English", 1, "Pass points for a win: 2"},
          Case{"English", 2, "Pass points for a win: 1"}, Case{"German", 1, "Pass-Punkte für einen Sieg: 2"},
          Case{"German", 5, "Pass-Punkte für einen Sieg: 1"}}) {
        core::Localization::SetLanguage(c.language);
        core::DB::SetInt(board::keys::FailInCurrentLevel, c.failures);
        // Built anew for each case, after the language and the failure count are set, since its
        // text is expected right after construction.
        const levelui::UIStageTarget_BattlePass banner;
        EXPECT_EQ(banner.Child<engine::Label>("BattlePassCount").Text(), c.text) << c.language << " " << c.failures;
    }
    // The language is shared by the whole process, so German would carry over into later tests.
    core::Localization::SetLanguage("English");
}

} // namespace
} // namespace live
