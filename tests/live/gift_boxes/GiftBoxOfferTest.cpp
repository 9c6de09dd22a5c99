/*
 * Checks when three gift box offers appear, how long they stay and what they store. The add-step
 * and prompt boxes are driven by fail counts, store visits, coins and the clock, and keep a start
 * time, a cool-down end or a chosen box in stored keys. The store box is asked only for its
 * config. The managers are shared instances, so the fixture builds them first and takes their load
 * errors away before a case begins. CheckShow is more than a question: it opens a window, ends one
 * and repairs stored times, so the order of calls in a case matters.
 */
#include "account/StoredKeys.h"
#include "board/StoredKeys.h"
#include "core/helpers/Util.h"
#include "live/LiveTest.h"
#include "live/StoredKeys.h"
#include "live/gift_boxes/GameGiftBoxManager_AddStep.h"
#include "live/gift_boxes/GameGiftBoxManager_Prompt.h"
#include "live/gift_boxes/GameGiftBoxManager_Store.h"

namespace live {
namespace {

using core::DB;

// Loads the three managers up front and keeps the result of the built-in load as a number, so that
// one case can judge it and the others start without old errors.
class GiftBoxTest : public LiveTest {
protected:
    GiftBoxTest() {
        SetLocalClock({2026, 3, 4, 12});
        // The built-in boxes are checked on their own below; the other cases bring boxes of their own.
        GameGiftBoxManager_AddStep::Instance();
        GameGiftBoxManager_Prompt::Instance();
        GameGiftBoxManager_Store::Instance();
        // A missing box config adds 1 and any other error adds 100, so the sum tells them apart:
        // 201 means one missing config and two errors of another kind.
        for (const std::string& line : TakeErrors())
            m_assetErrors += line.find("没有礼包配置") == std::string::npos ? 100 : 1;
        // The add-step cases need a config to offer, so a plain box stands in if the built-in load
        // gave none.
        if (!GameGiftBoxManager_AddStep::Instance().GetConfig())
            GameGiftBoxManager_AddStep::Instance().LoadReward(Box("addStep", 0));
    }

    // The rewards are given as text and parsed by the manager on LoadReward. The threshold is the
    // purchase total at which the box applies.
    static GameGiftBox Box(std::string name, float threshold) {
        GameGiftBox box;
        box.showName = std::move(name);
        box.minPurchaseTotal = threshold;
        box.gameRewards_str = "gold:100,item:12-1";
        return box;
    }
    int m_assetErrors = 0;

    static DateTime Stored(const core::StoredKey& key) { return core::Util::ParseStringToDateTime(DB::GetString(key)); }
};

TEST_F(GiftBoxTest, TheBuiltInBoxesLoad) {
    EXPECT_EQ(m_assetErrors, 0);
    const GameGiftBox* addStep = GameGiftBoxManager_AddStep::Instance().GetConfig();
    ASSERT_NE(addStep, nullptr);
    EXPECT_GT(addStep->gameRewards.GetRewardCoins(), 0);
    const GameGiftBox* prompt = GameGiftBoxManager_Prompt::Instance().GetCurrentConfig();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->minPurchaseTotal, 0);
    const GameGiftBox_Store* store = GameGiftBoxManager_Store::Instance().GetConfig();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->gameRewards.Items.empty());
}

TEST_F(GiftBoxTest, TheAddStepBoxComesAtTheSecondFailureOfAPoorPlayer) {
    GameGiftBoxManager_AddStep& offer = GameGiftBoxManager_AddStep::Instance();
    SetStage(51);
    Record().Coins = 600;
    EXPECT_FALSE(offer.CheckShow());
    // The stored count holds the failures before the present one, so 1 stands for the second
    // failure. The check that passes also opens the window of one day.
    DB::SetInt(board::keys::FailInCurrentLevel, 1);
    ASSERT_TRUE(offer.CheckShow());
    EXPECT_EQ(offer.GetLeftTime(), 86400);

    // A running window hides the box from a player with coins enough, and shows it again when they are spent.
    Record().Coins = 899;
    // 899 coins are enough to hide the box and 898 are not, so the limit is tested from both
    // sides.
    EXPECT_FALSE(offer.CheckShow());
    Record().Coins = 898;
    EXPECT_TRUE(offer.CheckShow());

    // Bought one hour into the window, at 13:00. The purchase ends the window at once, and the
    // cool-down counts from the purchase and not from the start of the window.
    Advance(3600);
    offer.SetBuyTag();
    EXPECT_FALSE(DB::HasKey(live::keys::DBGiftBox_AddStep_StartTime));
    EXPECT_EQ(Stored(live::keys::DBGiftBox_AddStep_NextTime),
              DateTime(2026, 3, 4, 13).AddSeconds(Config().GiftBoxAddStep_CDTime));
    EXPECT_EQ(offer.GetLeftTime(), 0);
    // Poor again, so that coins cannot be the reason for the refusal that follows.
    Record().Coins = 600;
    Advance(Config().GiftBoxAddStep_CDTime - 1);
    EXPECT_FALSE(offer.CheckShow()) << "not before the end of the cool-down";
    // The end itself already counts as free. This check opens a second window, which is over after
    // exactly 86400 seconds and leaves a new cool-down behind.
    Advance(1);
    EXPECT_TRUE(offer.CheckShow());
    Advance(86400);
    EXPECT_FALSE(offer.CheckShow()) << "the window is over";
    EXPECT_TRUE(DB::HasKey(live::keys::DBGiftBox_AddStep_NextTime));

    SetStage(50);
    // Without a cool-down left, the stage alone decides: 50 is too low, while 51 was enough above.
    DB::DeleteKey(live::keys::DBGiftBox_AddStep_NextTime);
    EXPECT_FALSE(offer.CheckOnSale());
}

TEST_F(GiftBoxTest, RepairsTimesThatTheClockLeftBehind) {
    GameGiftBoxManager_AddStep& offer = GameGiftBoxManager_AddStep::Instance();
    SetStage(51);
    DB::SetInt(board::keys::FailInCurrentLevel, 3);
    // Closing stores a cool-down end that counts from 4 March. With the clock two days back, that
    // end lies further ahead than a whole cool-down, so it is reported and set anew from the
    // present time.
    offer.Close();
    SetLocalClock({2026, 3, 2, 12});
    EXPECT_FALSE(offer.CheckShow());
    EXPECT_THAT(TakeErrorsWith("GameGiftBoxManager_AddStep: 过期时间错误：m_nextTime: "), testing::SizeIs(1));
    EXPECT_EQ(Stored(live::keys::DBGiftBox_AddStep_NextTime),
              DateTime(2026, 3, 2, 12).AddSeconds(Config().GiftBoxAddStep_CDTime));

    DB::DeleteKey(live::keys::DBGiftBox_AddStep_NextTime);
    // This start lies three days after the current clock, which would give more time left than a
    // window has. The check reports it, deletes it and offers nothing that time.
    DB::SetString(live::keys::DBGiftBox_AddStep_StartTime, core::Util::ParseDateTimeToString(DateTime(2026, 3, 5, 12)));
    EXPECT_FALSE(offer.CheckShow());
    EXPECT_THAT(TakeErrorsWith("开始时间错误：剩余时间："), testing::SizeIs(1));
    EXPECT_FALSE(DB::HasKey(live::keys::DBGiftBox_AddStep_StartTime));
    DB::SetString(live::keys::DBGiftBox_AddStep_NextTime, " ");
    EXPECT_TRUE(offer.CheckShow()) << "a blank end is no cool-down";
}

TEST_F(GiftBoxTest, ThePromptBoxFollowsStoreVisitsAndKeepsItsChoice) {
    GameGiftBoxManager_Prompt& offer = GameGiftBoxManager_Prompt::Instance();
    // The list is out of order on purpose. The box at 0 is taken for a player without purchases,
    // neither the higher one at 5 nor the one at -1.
    offer.LoadReward({Box("second", 5), Box("first", 0), Box("below", -1)});
    SetStage(30);
    // Four visits are one too few, and the fifth opens the window. The box is chosen then, and its
    // position is stored.
    for (int i = 0; i < 4; ++i)
        offer.VisitStore();
    EXPECT_FALSE(offer.CheckShow());
    offer.VisitStore();
    ASSERT_TRUE(offer.CheckShow());
    EXPECT_EQ(offer.GetLeftTime(), 86400);
    EXPECT_EQ(offer.GetCurrentConfig()->showName, "first");
    EXPECT_EQ(DB::GetInt(live::keys::DBGiftBox_Prompt_ConfigID), 1);
    offer.NewDay();
    EXPECT_EQ(offer.GetVistStoreTimes(), 0);

    offer.SetBuyMark();
    // Both boxes have the same threshold and a fresh choice would take "other". The stored
    // position 1 points at the second entry and wins. Position 9 lies outside the list, so it is
    // reported and the choice is made again.
    offer.LoadReward({Box("other", 0), Box("first", 0)});
    EXPECT_EQ(offer.GetCurrentConfig()->showName, "first") << "the first choice stays";
    DB::SetInt(live::keys::DBGiftBox_Prompt_ConfigID, 9);
    EXPECT_EQ(offer.GetCurrentConfig()->showName, "other");
    EXPECT_THAT(TakeErrorsWith("GameGiftBoxManager_Prompt: "), testing::SizeIs(1));

    // Failing a level often opens it too, from the unlock level on.
    Advance(Config().GiftBoxPrompt_CDTime + 1);
    // The new day set the visits back to 0, so the fail count has to open the box here. At stage
    // 29 it does not, at stage 30 it does.
    DB::SetInt(board::keys::FailInCurrentLevel, 3);
    SetStage(29);
    EXPECT_FALSE(offer.CheckShow());
    SetStage(30);
    EXPECT_TRUE(offer.CheckShow());
}

TEST_F(GiftBoxTest, TheDebugSwitchShowsBothTimedBoxes) {
    // The switch needs a box to show, so one is loaded. The case sets no stage, failures or
    // visits, and both offers report a fixed two hours without storing a start.
    GameGiftBoxManager_Prompt::Instance().LoadReward({Box("first", 0)});
    DB::SetInt(live::keys::DEBUG_GIFTBOX, 1);
    EXPECT_TRUE(GameGiftBoxManager_AddStep::Instance().CheckShow());
    EXPECT_EQ(GameGiftBoxManager_AddStep::Instance().GetLeftTime(), 7200);
    EXPECT_TRUE(GameGiftBoxManager_Prompt::Instance().CheckShow());
    EXPECT_EQ(GameGiftBoxManager_Prompt::Instance().GetLeftTime(), 7200);
    EXPECT_FALSE(DB::HasKey(live::keys::DBGiftBox_Prompt_StartTime));
}

TEST_F(GiftBoxTest, WithoutBoxesNothingIsOffered) {
    GameGiftBoxManager_Prompt& offer = GameGiftBoxManager_Prompt::Instance();
    offer.LoadReward({});
    DB::SetInt(live::keys::DEBUG_GIFTBOX, 1);
    EXPECT_FALSE(offer.CheckShow());
    EXPECT_EQ(offer.GetCurrentConfig(), nullptr);
    GameGiftBoxManager_Store& store = GameGiftBoxManager_Store::Instance();
    store.LoadReward({});
    EXPECT_EQ(store.GetConfig(), nullptr);
    // The store still hands out its last box when no threshold fits, where an empty list gives
    // null.
    GameGiftBox_Store below;
    below.minPurchaseTotal = -1;
    below.showName = "last";
    store.LoadReward({below});
    EXPECT_EQ(store.GetConfig()->showName, "last");
}

} // namespace
} // namespace live
