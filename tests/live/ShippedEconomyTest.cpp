#include "board/data/FixStageStepManager.h"
#include "core/config/CustomConfig.h"
#include "core/config/FirebaseSyncManager.h"
#include "level/LevelBoardContext.h"
#include "levelui/windows/UIStageWin.h"
#include "live/StoredKeys.h"
#include "live/WindowTest.h"
#include "live/piggy_bank/windows/PiggyBankWindows.h"
#include "live/stage/StageEventManager.h"

namespace live {
namespace {

// What the game reads of its packed content, as the application wires it.
struct PackedTexts : core::BundleTexts {
    std::optional<std::string> Find(const std::string& name, bool logMissing) override {
        const auto asset = content::GameBundleManager::GetTxt(name, logMissing);
        return asset ? std::optional<std::string>(asset->Text()) : std::nullopt;
    }
};

// A fresh install: nothing downloaded overrides what ships.
struct NothingDownloaded : core::DownloadedConfig {
    std::optional<std::string> Find(const std::string&) override { return std::nullopt; }
};

// What a player is paid, in coins, at the values that ship: the configuration, the remote values' defaults and the
// hard levels are read from the packed content as the game reads them at start.
class ShippedEconomyTest : public HudWindowTest {
protected:
    ShippedEconomyTest() {
        core::BundleTexts::Wire(std::make_shared<PackedTexts>());
        core::DownloadedConfig::Wire(std::make_shared<NothingDownloaded>());
        board::BoardContext::Install(std::make_unique<level::LevelBoardContext>());
        engine::Singletons::Destroy<core::CapsConfig>();
        core::CapsConfig::Create();
        core::FirebaseSyncManager::Create();
        // The bank reads its tiers when it is made.
        engine::Singletons::Destroy<PiggyBankManager>();
        PiggyBankManager::Create();
        // Both past the level that opens the piggy bank.
        const std::vector<int>& hard = board::FixStageStepManager::GetHardLevel();
        const auto found = std::ranges::find_if(hard, [](int level) { return level > 30; });
        EXPECT_NE(found, hard.end());
        hardLevel = found == hard.end() ? 0 : *found;
        ordinaryLevel = hardLevel + 1;
        while (std::ranges::find(hard, ordinaryLevel) != hard.end())
            ++ordinaryLevel;
    }

    // The player's newest level has just been won, which moved the player on.
    static void WonNewest(int level) {
        Globals().CurStageNum = level + 1;
        User().CurStage = level + 1;
    }

    int hardLevel = 0;
    int ordinaryLevel = 0;
};

TEST_F(ShippedEconomyTest, TheShippedValuesAreTheOnesThatTheRewardsAreWorkedOutFrom) {
    EXPECT_EQ(core::CustomConfig::LevelPassBaseGold, 20);
    EXPECT_EQ(core::CustomConfig::Instance().HardLevelReward, 60);
    EXPECT_EQ(Config().PiggyBankCoinMul, 2);
    EXPECT_EQ(Config().PiggyBankUnLockLevel, 30);
    EXPECT_EQ(Config().PiggyBank_Reward, "1000,1500|2500,4000|5000,8000");
    for (const int level : board::FixStageStepManager::GetHardLevel()) {
        EXPECT_GE(level, 1);
        EXPECT_LE(level, core::CapsConfig::Instance().TotalStageCount);
    }
}

TEST_F(ShippedEconomyTest, AWinPaysTwentyCoinsTwoASpecialLeftAndSixtyMoreOnAHardLevel) {
    struct Case {
        bool hard;
        int specials, times;
        // What the window shows, and what it pays.
        std::string shown, shownPlus;
        int paid;
    };
    // A video of two pays three times the coins, one of four five times.
    for (const Case& c :
         {Case{false, 0, 1, "20", "", 20}, Case{false, 7, 1, "34", "", 34}, Case{false, 7, 2, "102", "", 102},
          Case{false, 7, 4, "170", "", 170}, Case{true, 0, 1, "20", "60", 80}, Case{true, 0, 2, "60", "180", 240},
          Case{true, 3, 4, "130", "300", 430}}) {
        const int level = c.hard ? hardLevel : ordinaryLevel;
        WonNewest(level);
        // The coins kept for a crash before the window pays are the plain ones.
        EXPECT_EQ(StageEventManager::CalCoin(c.specials), c.paid / (c.times == 1 ? 1 : c.times + 1)) << level;
        const auto window = std::make_shared<levelui::UIStageWin>(c.specials);
        window->SetCoin(c.times);
        EXPECT_EQ(window->m_goldNumTotal, c.paid) << level << " x" << c.times;
        EXPECT_EQ(window->Child("CoinHardRoot").IsActiveSelf(), c.hard) << level;
        EXPECT_EQ(window->Child<engine::Label>(c.hard ? "GoldTxtHard" : "GoldTxt").Text(), c.shown) << level;
        if (c.hard) {
            EXPECT_EQ(window->Child<engine::Label>("GoldTxtHardPlus").Text(), c.shownPlus) << level;
        }
    }
}

TEST_F(ShippedEconomyTest, ThePiggyBankTakesTwiceAWinsCoinsAndPaysOutWhatItHolds) {
    core::DB::SetInt(live::keys::DB_PiggyBank_FirstTime, 1);
    PiggyBankManager& bank = PiggyBankManager::Instance();
    struct Case {
        bool hard;
        int before, after;
        bool canOpen, full;
    };
    // 40 coins a plain ordinary win: 25 of them open the first tier, and it is full at 1500.
    for (const Case& c : {Case{false, 0, 40, false, false}, Case{false, 960, 1000, true, false},
                          Case{true, 0, 160, false, false}, Case{true, 1400, 1500, true, true}}) {
        WonNewest(c.hard ? hardLevel : ordinaryLevel);
        ASSERT_TRUE(bank.CanAddCoin());
        User().PiggyBank_Coins = c.before;
        Windows().Push<UIPiggyBank_StageWin>(0);
        RunGameSeconds(1);
        EXPECT_EQ(User().PiggyBank_Coins, c.after) << c.hard << " " << c.before;
        EXPECT_EQ(bank.IsCanBuy(), c.canOpen) << c.before;
        EXPECT_EQ(bank.IsFull(), c.full) << c.before;
        Windows().Pop();
        RunGameSeconds(1);
    }

    // Opening pays the 1500 coins held into the wallet, and the next bank takes 2500 to 4000.
    const int coins = User().Coins;
    bank.ShowUI();
    RunGameSeconds(1);
    EXPECT_EQ(Windows().GetTop()->Child<engine::Label>("HintText").Text(),
              "Open the bank from 1000 coins. It holds up to 1500.");
    Windows().Push<UIPiggyBank_Help>();
    EXPECT_EQ(Windows().GetTop()->Child<engine::Label>("MutiTimes").Text(), "X2");
    Windows().Pop();
    RunGameSeconds(1);
    Tap(*Windows().GetTop(), "BuyBtn");
    RunGameSeconds(1);
    ASSERT_TRUE(Windows().HasUI("UIDailyRewardOPen"));
    Tap(*Windows().GetTop(), "NormalBtn1");
    RunGameSeconds(4);
    EXPECT_EQ(User().Coins, coins + 1500);
    EXPECT_EQ(bank.GetCoin(), 0);
    EXPECT_EQ(bank.GetReward().min, 2500);
    EXPECT_EQ(bank.GetReward().max, 4000);
}

} // namespace
} // namespace live
