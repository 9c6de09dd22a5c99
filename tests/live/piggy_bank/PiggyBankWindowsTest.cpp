/*
 * Opens the piggy bank's windows over a prepared record and reads back what their nodes show. Each
 * test first writes the coins or the purchase count through Record(), then opens a window and
 * checks the active nodes, sprite names and label texts it made of them. The win window also
 * writes: a test lets time run, then compares the record with what the window reports. The
 * fixture's helpers read the top window, so a check must come while the window it means is still
 * on top.
 */
#include "live/piggy_bank/windows/PiggyBankWindows.h"

#include "board/FakeBoardContext.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/ChallengeWindowTest.h"
#include "live/StoredKeys.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/stage/StageEventManager.h"

namespace live {
namespace {

class PiggyBankWindowsTest : public ChallengeWindowTest {
protected:
    PiggyBankWindowsTest() {
        SetUtcClock({2026, 3, 2, 9});
        SetStage(30);
        PiggyBankManager::Create();
    }

    static bool Shows(std::string_view path) { return Top()->Child(path).IsActiveSelf(); }
    static std::string Text(std::string_view path) { return Top()->Child<engine::Label>(path).Text(); }
};

TEST_F(PiggyBankWindowsTest, TheBankShowsWhetherItCanBeOpenedAndWhetherItIsFull) {
    struct Case {
        int coins;
        bool canBuy, full;
    };
    // The cases sit on the two limits the hint text names: 2999 is one coin short of 3000, 4999 is
    // one short of 5000, and 5000 is full, which still counts as ready to open.
    for (const Case& c : {Case{2999, false, false}, Case{4999, true, false}, Case{5000, true, true}}) {
        Record().PiggyBank_Coins = c.coins;
        PiggyBankManager::Instance().ShowUI();
        ASSERT_TRUE(Windows().HasUI("UIPiggyBank_Buy"));
        EXPECT_EQ(Shows("CanBuy"), c.canBuy) << c.coins;
        EXPECT_EQ(Shows("NotCanBuy"), !c.canBuy) << c.coins;
        EXPECT_EQ(Shows("Full"), c.full) << c.coins;
        // Still filling, whether it can be opened or not.
        EXPECT_EQ(Shows("NotFull"), !c.full) << c.coins;
        EXPECT_EQ(Shows("PiggyBank_Open"), c.full) << c.coins;
        EXPECT_EQ(Shows("PiggyBank_Close"), !c.full) << c.coins;
        EXPECT_EQ(Text("CoinsCount"), std::to_string(c.coins));
        EXPECT_EQ(Text("HintText"), "Open the bank from 3000 coins. It holds up to 5000.");
        // Closed and given a second to go, so that the next round reads a freshly opened window
        // through Top().
        Top()->OnBackKey();
        RunSeconds(1);
    }
    EXPECT_TRUE(core::DB::HasKey(live::keys::DB_PiggyBank_FirstTime));
}

TEST_F(PiggyBankWindowsTest, TheSpritesFollowTheTier) {
    // Five purchases lie past the last tier, so the pig stays at Deposit_3.
    Record().PiggyBank_BuyTimes = 5;
    PiggyBankManager::Instance().ShowUI();
    EXPECT_EQ(Top()->Child<engine::Image>("PiggyBank").GetSprite()->Name(), "Deposit_3");
    EXPECT_EQ(Top()->Child<engine::Image>("Box_Close").GetSprite()->Name(), "Deposit_3_Close");
    Top()->OnBackKey();
    RunSeconds(1);

    // After one purchase the step shown is from tier 1 to tier 2: the old sprite carries the
    // purchase count, the new one the count plus one.
    Record().PiggyBank_BuyTimes = 1;
    Windows().Push<UIPiggyBank_LevelUp>();
    EXPECT_EQ(Top()->Child<engine::Image>("PiggyBank_Old").GetSprite()->Name(), "Deposit_1");
    EXPECT_EQ(Top()->Child<engine::Image>("PiggyBank_New").GetSprite()->Name(), "Deposit_2");
    // Past the last tier the pigs stay the last two.
    Record().PiggyBank_BuyTimes = 5;
    Windows().Push<UIPiggyBank_LevelUp>();
    for (const auto& [path, sprite] :
         {std::pair{"PiggyBank_Old", "Deposit_2"}, {"PiggyBank_Close_New", "Deposit_3_Close"}}) {
        // A missing sprite becomes "none" and fails the comparison, where a plain Name() call
        // would go through a null handle.
        const auto shown = Top()->Child<engine::Image>(path).GetSprite();
        EXPECT_EQ(shown ? shown->Name() : "none", sprite);
    }
    Windows().Push<UIPiggyBank_Help>();
    EXPECT_EQ(Text("MutiTimes"), "X100");
}

TEST_F(PiggyBankWindowsTest, AWinDropsTheLevelsCoinsInAndCountsThemUp) {
    // The level's coins ask the board whether the level is a hard one.
    engine::Singletons::Destroy<core::CapsConfig>();
    test::FakeBoardContext::Install();
    core::DB::SetInt(live::keys::DB_PiggyBank_FirstTime, 1);
    Record().PiggyBank_Coins = 4000;
    const auto window = Windows().Push<UIPiggyBank_StageWin>(2);
    EXPECT_EQ(Text("CoinsCount"), "4000");
    RunSeconds(1);
    // The level's coins, at most what the bank holds.
    const int expected = std::min(4000 + StageEventManager::CalCoin(2) * 100, 5000);
    EXPECT_EQ(window->OldCoin(), 4000);
    EXPECT_EQ(window->NewCoin(), expected);
    // The record has the new total before the frames below play the count-up, so it does not wait
    // for the label.
    EXPECT_EQ(Record().PiggyBank_Coins, expected);
    for (int i = 0; i < 180; ++i) {
        RunFrames();
        Windows().Update();
    }
    EXPECT_EQ(Text("CoinsCount"), std::to_string(expected));
    EXPECT_TRUE(Top()->Child("Parrot").IsActiveSelf());
}

TEST_F(PiggyBankWindowsTest, AFullBankTakesNothingMore) {
    Record().PiggyBank_Coins = 5000;
    const auto window = Windows().Push<UIPiggyBank_StageWin>(2);
    RunSeconds(1);
    EXPECT_EQ(Record().PiggyBank_Coins, 5000);
    // Zero means that no deposit took place, not that the bank is empty: the record still holds
    // 5000.
    EXPECT_EQ(window->NewCoin(), 0) << "no count-up";
}

} // namespace
} // namespace live
