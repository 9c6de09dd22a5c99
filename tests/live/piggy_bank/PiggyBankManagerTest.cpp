/*
 * Follows the piggy bank from its first pop-up through filling, taking out and cooling down. The
 * buy count in the record selects the tier, which sets the least and the most coins, and the
 * taking at the last tier starts a cool-down. Coins, marks and times lie in stored keys, so the
 * cases set some keys by hand to stand for windows the player has seen. Time here is UTC, unlike
 * the local clock of the challenges.
 */
#include "live/piggy_bank/PiggyBankManager.h"

#include "core/StoredKeys.h"
#include "live/LiveTest.h"
#include "live/StoredKeys.h"
#include "live/common/RoundClock.h"

namespace live {
namespace {

using core::DB;

class PiggyBankTest : public LiveTest {
protected:
    PiggyBankTest() {
        SetUtcClock({2026, 3, 2, 9});
        SetStage(30);
    }

    // Fills the bank to its tier's maximum and then reports the purchase. The maximum has to be
    // read first, since the purchase changes the tier.
    static void TakeOut(PiggyBankManager& bank) {
        bank.AddCoin(bank.GetReward().max);
        bank.OnBuySuccess();
    }
};

TEST_F(PiggyBankTest, FillsOnlyOnceThePlayerHasSeenItAndStopsWhenFull) {
    PiggyBankManager& bank = PiggyBankManager::Create();
    SetStage(29);
    EXPECT_FALSE(bank.IsOpen());
    EXPECT_FALSE(bank.CheckPopUp());
    SetStage(30);
    // An open bank takes no coins until the first-time mark is stored. The case writes that mark
    // itself below.
    EXPECT_FALSE(bank.CanAddCoin());
    EXPECT_TRUE(bank.CheckPopUp()) << "a new bank pops up";
    EXPECT_TRUE(DB::HasKey(live::keys::DB_PiggyBank_OpenTime));
    DB::SetInt(live::keys::DB_PiggyBank_FirstTime, 1);
    EXPECT_TRUE(bank.CanAddCoin());
    EXPECT_FALSE(bank.CheckPopUp());

    // The first tier runs from 3000 to 5000. So 4999 can be bought but is not full, and the last
    // addition passes 5000 and is cut to it.
    bank.AddCoin(4999);
    EXPECT_TRUE(bank.IsCanBuy());
    EXPECT_FALSE(bank.IsFull());
    bank.AddCoin(-99);
    bank.AddCoin(150);
    EXPECT_EQ(bank.GetCoin(), 5000);
    EXPECT_EQ(DB::GetInt(core::keys::DB_PiggyBank_Coins), 5000);
    EXPECT_TRUE(bank.IsFull());
    EXPECT_EQ(DB::GetInt(live::keys::DB_PiggyBank_FullTime), 1);
    EXPECT_TRUE(bank.CheckPopUp()) << "a full bank pops once a day";
    // The mark for today silences the pop-up of a full bank, and the daily reset clears the mark.
    DB::SetInt(live::keys::DB_PiggyBank_ShowToday, 1);
    EXPECT_FALSE(bank.CheckPopUp());
    bank.ResetPlayToday();
    EXPECT_TRUE(bank.CheckPopUp());
}

TEST_F(PiggyBankTest, EachTakingMovesToTheNextTierAndTheLastOneCoolsDown) {
    PiggyBankManager& bank = PiggyBankManager::Create();
    // The tier moves from 0 to 1 to 2 with the first two takings, and the bank stays open. The
    // third taking is made at the last tier and starts the cool-down of 30 seconds.
    TakeOut(bank);
    EXPECT_EQ(bank.GetCoin(), 0);
    EXPECT_FALSE(DB::HasKey(core::keys::DB_PiggyBank_Coins));
    EXPECT_EQ(bank.GetBuyID(), 1);
    EXPECT_EQ(bank.GetReward().min, 7000);
    EXPECT_TRUE(bank.IsOpen());
    TakeOut(bank);
    EXPECT_TRUE(bank.IsOpen());
    EXPECT_FALSE(DB::HasKey(live::keys::DB_PiggyBank_NextBuyTime));
    TakeOut(bank);
    EXPECT_EQ(Record().PiggyBank_BuyTimes, 3);
    EXPECT_EQ(DB::GetInt(core::keys::DB_PiggyBank_BuyTimes), 3);
    EXPECT_EQ(server->uploads, 3);
    EXPECT_EQ(DB::GetLong(live::keys::DB_PiggyBank_NextBuyTime), ToStoredSeconds(DateTime(2026, 3, 2, 9, 0, 30)));
    EXPECT_FALSE(bank.IsOpen());
    // The cool-down still holds at its very last second and ends one second later, here at
    // 09:00:31.
    Advance(30);
    EXPECT_TRUE(bank.IsCD()) << "not before the end";
    Advance(1);
    EXPECT_TRUE(bank.IsOpen());
    EXPECT_EQ(bank.GetReward().max, 32000);
    EXPECT_EQ(bank.GetBuyID(), 2);
    // The tier stays at the last one, so a further taking cools down again at once.
    TakeOut(bank);
    EXPECT_EQ(bank.GetBuyID(), 2);
    EXPECT_FALSE(bank.IsOpen());
}

TEST_F(PiggyBankTest, ACoolDownThatLiesTooFarAheadStartsAgainFromNow) {
    PiggyBankManager& bank = PiggyBankManager::Create();
    for (int i = 0; i < 3; ++i)
        TakeOut(bank);
    // The stored end is now a day and 30 seconds ahead, more than a cool-down can last. It is
    // reported and replaced by 30 seconds from the new time, so the player does not wait out the
    // extra day.
    SetUtcClock({2026, 3, 1, 9});
    EXPECT_TRUE(bank.IsCD());
    EXPECT_THAT(
        TakeErrorsWith("PiggyBankManager: 下次过期时间错误：03/02/2026 09:00:30, 当前时间：03/01/2026 09:00:00"),
        testing::SizeIs(1));
    EXPECT_EQ(DB::GetLong(live::keys::DB_PiggyBank_NextBuyTime), ToStoredSeconds(DateTime(2026, 3, 1, 9, 0, 30)));
}

TEST_F(PiggyBankTest, ANegativeBuyCountCountsAsTheFirstTier) {
    PiggyBankManager& bank = PiggyBankManager::Create();
    Record().PiggyBank_BuyTimes = -2;
    EXPECT_EQ(bank.GetReward().min, 3000);
    EXPECT_THAT(TakeErrorsWith("PiggyBankManager: 购买次数错误：-2"), testing::SizeIs(1));
}

TEST_F(PiggyBankTest, ABankWithoutTiersStaysClosed) {
    // The second row lacks its maximum and fails, and the first row stays usable. With "x" no row
    // is left at all: the reward is then zero and the bank never opens or pops up.
    Config().PiggyBank_Reward = "3000,5000|7000";
    PiggyBankManager& bank = PiggyBankManager::Create();
    EXPECT_THAT(TakeErrorsWith("PiggyBankManager: PiggyBank配置表错误: "), testing::SizeIs(1));
    EXPECT_EQ(bank.GetReward().max, 5000);
    Config().PiggyBank_Reward = "x";
    PiggyBankManager& none = Remake<PiggyBankManager>();
    TakeErrorsWith("PiggyBank配置表错误");
    EXPECT_FALSE(none.IsOpen());
    EXPECT_FALSE(none.CheckPopUp());
    EXPECT_EQ(none.GetReward().max, 0);
}

} // namespace
} // namespace live
