#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "live/StoredKeys.h"
#include "live/WindowTest.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/sandwich/windows/SandwichWindows.h"

namespace live {
namespace {

using core::DB;

// A run's rewards as they fly to the HUD, and what a kill on the way would find stored.
class SandwichRewardTest : public HudWindowTest {
protected:
    SandwichRewardTest() {
        SetClock(engine::DateTime(2026, 3, 3, 16));
        core::CapsConfig::Instance().TotalStageCount = 100;
        Config().SandwichChallengeRewardItems = "3@gold:100|12@gold:300,item:14-1";
        Win(40);
        engine::Singletons::Destroy<SandwichChallengeManager>();
        SandwichChallengeManager::Create().CheckOpen();
    }

    static SandwichChallengeManager& Run() { return SandwichChallengeManager::Instance(); }

    // The stage hooks' part of a won main level.
    static void Win(int nextStage) {
        Globals().CurStageNum = nextStage;
        User().CurStage = nextStage;
        if (SandwichChallengeManager* run = SandwichChallengeManager::Find(); run && run->IsOpen())
            run->SetWinStage();
    }

    // Runs until the HUD has credited the first of the goods, with the window still flying them.
    void FlyUntil(const std::function<bool()>& credited, std::string_view window) {
        ASSERT_TRUE(RunUntil(
            [&] {
                RunGameFrames(1);
                return credited();
            },
            6));
        ASSERT_TRUE(Windows().GetUI(window)) << "the flight is still under way";
    }
};

TEST_F(SandwichRewardTest, ALayerRewardIsOwedFromTheWinToItsFirstCredit) {
    ASSERT_TRUE(Run().IsOpen());
    Win(42);
    EXPECT_EQ(Run().GetOwedReward(), nullptr) << "that layer has no reward";
    Win(43);
    // Killed now, the next visit pays it.
    ASSERT_NE(Run().GetOwedReward(), nullptr);
    EXPECT_EQ(DB::GetInt(live::keys::DB_Sandwich_RewardLevel), 3);
    engine::Singletons::Destroy<SandwichChallengeManager>();
    SandwichChallengeManager::Create();
    ASSERT_NE(Run().GetOwedReward(), nullptr);

    Run().ShowOwedReward();
    RunGameSeconds(1);
    Tap(*Windows().GetTop(), "NormalBtn1");
    FlyUntil([] { return User().Coins > 0; }, UIDailyRewardOPen::Name);
    EXPECT_EQ(Run().GetOwedReward(), nullptr);
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 100);
    EXPECT_FALSE(Windows().HasUI());
    Run().ShowOwedReward();
    EXPECT_FALSE(Windows().HasUI()) << "paid once";
}

TEST_F(SandwichRewardTest, TheFinalRewardEndsTheRunWithItsFirstCredit) {
    Win(52);
    ASSERT_TRUE(Run().IsFinalLevel());
    int closed = 0;
    Run().ShowReward(*Run().GetWinReward(), true, [&closed] { ++closed; });
    RunGameSeconds(1);
    // Killed before the credit, the run is not over and its reward still owed.
    EXPECT_FALSE(DB::HasKey(live::keys::DB_Sandwich_IsFinished));
    EXPECT_NE(Run().GetOwedReward(), nullptr);
    Windows().GetTop()->OnBackKey();
    FlyUntil([] { return User().Coins > 0 || ItemCount(core::PurchasedItem::Item_InfiniteHeart60Min) > 0; },
             "UISandwichChallenge_Finish");
    EXPECT_TRUE(DB::HasKey(live::keys::DB_Sandwich_IsFinished));
    EXPECT_EQ(Run().GetOwedReward(), nullptr);
    EXPECT_FALSE(Run().IsOpen());
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 300);
    EXPECT_EQ(closed, 1);
}

TEST_F(SandwichRewardTest, AnOwedFinalRewardDoesNotEndARunThatReplacedItsOwn) {
    Win(52);
    // The run's days passed before the next visit, and a new run opened.
    Run().ResetAll();
    DB::SetInt(live::keys::DB_Sandwich_StartStage, 52);
    Run().ShowOwedReward();
    RunGameSeconds(1);
    ASSERT_TRUE(Windows().HasUI("UISandwichChallenge_Finish"));
    Windows().GetTop()->OnBackKey();
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 300);
    EXPECT_FALSE(DB::HasKey(live::keys::DB_Sandwich_IsFinished));
    EXPECT_EQ(Run().GetOwedReward(), nullptr);
}

} // namespace
} // namespace live
