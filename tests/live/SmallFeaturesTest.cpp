/*
 * These tests call the small managers directly, without windows, and check what they answer, what
 * they store and which error lines they write. Time matters to many of them, so the clock is moved
 * by hand and a new start of the game is played by Relaunch, after which the managers are created
 * again. Stored values outlive that step, and several tests depend on it. Expected error lines are
 * taken out by their text, which also checks that each was written once.
 */
#include "LiveClockTest.h"
#include "board/rules/TGameFlow.h"
#include "core/player/GameUserItemManager.h"
#include "live/SecondConstruction.h"
#include "live/StoredKeys.h"
#include "live/boosters/PreGameTimeItem_Manager.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/hearts/HeartManager.h"
#include "live/loading_hints/LoadingTextManager.h"
#include "live/returning_user/ReturnUserManager.h"
#include "live/stage/GameStaticsManager.h"
#include "live/subscription/SubscriptionManager.h"

#include <set>

namespace live {
namespace {

using core::DB;
using core::PurchasedItem;

using LoadingHintsTest = LiveClockTest;

// Cuts the number off a hint's key: Loading_Tolbek_10 becomes Loading_Tolbek. A text without an
// underscore comes back whole, as rfind then gives npos, and the error text below relies on that.
std::string GroupOf(const std::string& key) {
    return key.substr(0, key.rfind('_'));
}

TEST_F(LoadingHintsTest, OnlyTheGroupsThatTheStoryHasReachedSpeak) {
    LoadingTextManager& hints = LoadingTextManager::Instance();
    std::set<std::string> keys;
    // The choice is random. If the ten keys are equally likely, 200 draws miss one of them less
    // than once in a hundred million runs.
    for (int i = 0; i < 200; ++i)
        keys.insert(hints._GetLoadingText(1, 2));
    EXPECT_EQ(keys.size(), 10u);
    EXPECT_TRUE(keys.contains("Loading_Tolbek_1") && keys.contains("Loading_Tolbek_10"));
    // With fewer than three groups the last ones are not remembered.
    EXPECT_FALSE(DB::HasKey(live::keys::LoadingText_Now));

    struct Case {
        int chapter, progress;
        std::set<std::string> groups;
    };
    // The last two fields are the chapter and the progress from which a group speaks. At 5,2 group
    // B speaks, since 1,3 lies in an earlier chapter, while D waits for 5,5. E, set to chapter 41,
    // is heard in the early chapters too; chapter 40 has no group at all, and 41 and 42 have E
    // alone.
    Config().LoadingText = "A,1,1,1|B,1,1,3|C,1,5,1|D,1,5,5|E,1,41,1";
    for (const Case& c :
         {Case{1, 1, {"A", "E"}}, Case{5, 2, {"A", "B", "C", "E"}}, Case{5, 5, {"A", "B", "C", "D", "E"}},
          Case{40, 3, {}}, Case{41, 1, {"E"}}, Case{42, 1, {"E"}}}) {
        std::set<std::string> groups;
        for (int i = 0; i < 200; ++i)
            groups.insert(GroupOf(hints._GetLoadingText(c.chapter, c.progress)));
        // With no group to choose from, the error text itself is returned in place of a key.
        if (c.groups.empty())
            EXPECT_THAT(groups, ElementsAre("Loading文本配置表错误：所有loading文本触发关卡都大于当前关卡"));
        else
            EXPECT_EQ(groups, c.groups) << c.chapter << "," << c.progress;
    }
}

TEST_F(LoadingHintsTest, WithThreeGroupsOrMoreTheTwoThatSpokeLastSitOut) {
    // Four groups with two sitting out leave two to choose from, so the order stays random but no
    // group returns within three hints.
    Config().LoadingText = "A,3,1,1|B,3,1,1|C,3,1,1|D,3,1,1";
    LoadingTextManager& hints = LoadingTextManager::Instance();
    constexpr int Hints = 100;
    std::vector<std::string> spoken;
    spoken.reserve(Hints);
    for (int i = 0; i < Hints; ++i)
        spoken.push_back(GroupOf(hints._GetLoadingText(2, 1)));
    // Starts at the third hint, the first that has two before it.
    for (size_t i = 2; i < spoken.size(); ++i) {
        EXPECT_NE(spoken[i], spoken[i - 1]);
        EXPECT_NE(spoken[i], spoken[i - 2]);
    }
    // The last two groups are stored, the newest under Now and the one before it under Last.
    EXPECT_EQ(DB::GetString(live::keys::LoadingText_Now), spoken.back());
    EXPECT_EQ(DB::GetString(live::keys::LoadingText_Last), spoken[spoken.size() - 2]);
}

TEST_F(LoadingHintsTest, ABrokenRowIsReportedAndTheRowsBeforeItStay) {
    // The count of the second row is no number, so reading stops there: A is kept, while B and the
    // sound row C after it are lost. With one group left the answer is certain in spite of the
    // random choice.
    Config().LoadingText = "A,2,1,1|B,x,1,1|C,2,1,1";
    EXPECT_EQ(GroupOf(LoadingTextManager::Instance()._GetLoadingText(3, 1)), "A");
    EXPECT_THAT(TakeErrorsWith("LoadingTextManager: Loading文本配置表错误: LoadConfig_Sequence: "), testing::SizeIs(1));
}

using BoosterTimeTest = LiveClockTest;

TEST_F(BoosterTimeTest, TimedItemsAddTheirTimeOnceWhateverTheCount) {
    PreGameTimeItem_Manager& boosters = PreGameTimeItem_Manager::Instance();
    EXPECT_FALSE(boosters.HasTimeTime());
    // An untimed booster is refused, so the caller can tell that no time was added.
    EXPECT_FALSE(boosters.UseItem(PurchasedItem::ItemPreGame_AddBomb));

    EXPECT_TRUE(boosters.UseItem(PurchasedItem::ItemPreGame_AddBomb_15));
    Advance(700);
    // 15 minutes are 900 seconds, and 700 of them have passed. The next item adds 1800 to the 200
    // left, which makes 2000.
    EXPECT_EQ(boosters.GetItemLeftTime(PurchasedItem::ItemPreGame_AddBomb), 200);
    EXPECT_TRUE(boosters.UseItem(PurchasedItem::ItemPreGame_AddBomb_30));
    EXPECT_EQ(DB::GetLong(live::keys::EndTime.With("ItemPreGame_AddBomb")), NowSec() + 2000);
    // The total is set anew to the 2000 seconds now ahead, not summed up to 2700. It is the upper
    // limit for the time left if the clock is changed.
    EXPECT_EQ(DB::GetLong(live::keys::TotalSec.With("ItemPreGame_AddBomb")), 2000);

    EXPECT_TRUE(boosters.UseItem(PurchasedItem::ItemPreGame_AddPlane_15));
    // The item is named after the plane, but its time is kept under MaxColorToPlane; the third
    // booster stays untouched.
    EXPECT_EQ(boosters.GetItemLeftTime(PurchasedItem::ItemPreGame_MaxColorToPlane), 900);
    EXPECT_EQ(boosters.GetItemLeftTime(PurchasedItem::ItemPreGame_AddEatColor), 0);
    EXPECT_TRUE(boosters.HasTimeTime());

    // One second past the longer time, so both boosters have run out. The stored end is gone once
    // the time left has been read.
    Advance(2001);
    EXPECT_EQ(boosters.GetItemLeftTime(PurchasedItem::ItemPreGame_AddBomb), 0);
    EXPECT_FALSE(DB::HasKey(live::keys::EndTime.With("ItemPreGame_AddBomb")));
    EXPECT_FALSE(boosters.HasTimeTime());
}

TEST_F(BoosterTimeTest, AClockSetBackCannotLengthenTheTime) {
    PreGameTimeItem_Manager& boosters = PreGameTimeItem_Manager::Instance();
    boosters.UseItem(PurchasedItem::ItemPreGame_AddEatColor_15);
    Advance(600);
    // The clock now stands 600 seconds before the start, so the end is 1500 seconds away. The
    // total of 900 caps it, and one error line is written.
    Advance(-600 - 600);
    EXPECT_EQ(boosters.GetItemLeftTime(PurchasedItem::ItemPreGame_AddEatColor), 900);
    EXPECT_THAT(TakeErrorsWith("PreGameTime: 剩余时间出现问题"), testing::SizeIs(1));
    EXPECT_EQ(boosters.GetItemLeftTime(PurchasedItem::ItemPreGame_AddEatColor), 900);

    // An end of zero beside a total that is still stored is a broken pair: no time is left, one
    // error is reported and the total is removed too.
    DB::SetLong(live::keys::EndTime.With("ItemPreGame_AddEatColor"), 0);
    EXPECT_EQ(boosters.GetItemLeftTime(PurchasedItem::ItemPreGame_AddEatColor), 0);
    EXPECT_THAT(TakeErrorsWith("PreGameTime: 结束时间错误"), testing::SizeIs(1));
    EXPECT_FALSE(DB::HasKey(live::keys::TotalSec.With("ItemPreGame_AddEatColor")));
}

using StatisticsTest = LiveClockTest;

TEST_F(StatisticsTest, UsedItemsAndLeftStepsCountEverySource) {
    GameStaticsManager& stats = GameStaticsManager::Instance();
    EXPECT_EQ(stats.GetUsedItemCount(), 0);
    stats.SetPreGameItemADS({-1, 2, 0});
    stats.SetPreGameItem({true, false, true});
    stats.AddInGameItem(PurchasedItem::ItemInGame_Hammer);
    stats.AddFeastItem(PurchasedItem::ItemPreGame_AddBomb, 2);
    // The items chosen before the level give 2, the hammer 1, the feast 2 and the advertisements
    // the remaining 2.
    EXPECT_EQ(stats.GetUsedItemCount(), 7);

    stats.AddItemAfterGame_PlusStep();
    stats.AddADS_PlusStep();
    stats.SetInGameLeftSteps(12);
    // The two step purchases take 8 off the 12 steps left, so bought steps do not count as the
    // player's own.
    EXPECT_EQ(stats.GetLeftSteps(), 4);

    stats.Clear();
    stats.AddInGameItem(PurchasedItem::ItemInGame_Glove);
    // One and not eight: Clear has dropped the earlier uses from every source.
    EXPECT_EQ(stats.GetUsedItemCount(), 1);
    EXPECT_TRUE(stats.useList.empty() && stats.ADSList.empty());
    EXPECT_EQ(stats.GetGameFailReason(), board::TGameFailReason::None);
}

class ReturnUserTest : public LiveClockTest {
protected:
    // Gives the date as text, in the form in which the login day is stored. A negative number of
    // days gives a date in the future.
    static std::string DaysAgo(double days) {
        return core::Util::ParseDateTimeToString(core::GlobalVars::TimeNow().AddDays(-days));
    }
};

TEST_F(ReturnUserTest, ARewardNeedsMoreThanTheConfiguredDaysAway) {
    struct Case {
        std::string local, server;
        bool reward;
    };
    // The border lies between 7.9 and 8 days. Either date is enough if the other is empty, but 20
    // days on the device do not count against 3 on the server or a server date in the future. With
    // no date at all there was no earlier login, so nothing is offered.
    for (const Case& c :
         {Case{DaysAgo(7.9), "", false}, Case{DaysAgo(8), "", true}, Case{"", DaysAgo(9), true},
          Case{DaysAgo(20), DaysAgo(3), false}, Case{DaysAgo(20), DaysAgo(-2), false}, Case{"", "", false}}) {
        User().LastLoginDay = c.local;
        core::LocalUser::NewServer().LastLoginDay = c.server;
        ReturnUserManager& manager = ReturnUserManager::Create();
        manager.SyncLoad();
        EXPECT_EQ(manager.CanShowUI(), c.reward) << c.local << " " << c.server;
        // Taken, or the next case would be offered this one's gift.
        if (manager.CanShowUI())
            manager.SetGetRewardMark();
        // Create refuses a second manager in the same run, so each case has to end with a new
        // start.
        Relaunch();
    }
}

TEST_F(ReturnUserTest, TheRewardIsDecidedAndTakenOnceARun) {
    ReturnUserManager& manager = ReturnUserManager::Create();
    manager.SyncLoad();
    User().LastLoginDay = DaysAgo(30);
    // The first SyncLoad found no login day and settled the matter for this run, so the 30 days
    // written since change nothing. Only the new start below looks again.
    manager.SyncLoad();
    EXPECT_FALSE(manager.CanShowUI());

    Relaunch();
    User().LastLoginDay = DaysAgo(30);
    ReturnUserManager& again = ReturnUserManager::Create();
    again.SyncLoad();
    EXPECT_TRUE(again.CanShowUI());
    Config().ReturnUserRewardItems = "item:21-3,item:1-1,item:12-1";
    EXPECT_EQ(again.GetGameRewards().Items.size(), 3u);
    again.SetGetRewardMark();
    EXPECT_FALSE(again.CanShowUI());
}

TEST_F(ReturnUserTest, AGiftDecidedButNotTakenIsOfferedAgainAtTheNextStart) {
    User().LastLoginDay = DaysAgo(30);
    ReturnUserManager::Create().SyncLoad();
    // Killed before the gift arrived: this run's login day no longer tells of the absence.
    Relaunch();
    // The login day is now today, so the offer can come only from what the first run stored.
    User().LastLoginDay = DaysAgo(0);
    ReturnUserManager& again = ReturnUserManager::Create();
    again.SyncLoad();
    ASSERT_TRUE(again.CanShowUI());
    again.SetGetRewardMark();
    // A third run shows that the mark ends the offer for good and not only for the run in which it
    // was set.
    Relaunch();
    User().LastLoginDay = DaysAgo(0);
    ReturnUserManager& taken = ReturnUserManager::Create();
    taken.SyncLoad();
    EXPECT_FALSE(taken.CanShowUI());
}

using SubscriptionTest = LiveClockTest;

TEST_F(SubscriptionTest, TheGiftIsPendingUntilItsMarkAndABrokenTextLeavesItEmpty) {
    Config().SubscriptionRewardItems = "item:21-3,item:1-1,item:12-1";
    SubscriptionManager& subscription = SubscriptionManager::Create();
    EXPECT_EQ(subscription.GetFirstReward().Items.size(), 3u);
    EXPECT_TRUE(subscription.CanShowFirstReward());
    const int stars = User().GetStar();
    // Setting the mark grants the star as well, with no window involved, so it must be called once
    // for each gift.
    subscription.SetFirstRewardMark();
    EXPECT_TRUE(subscription.GetFirstRewardMark());
    EXPECT_FALSE(subscription.CanShowFirstReward());
    EXPECT_EQ(User().GetStar(), stars + 1);

    Config().SubscriptionRewardItems = "item:21-x";
    // The text is read again by Init. One broken amount empties the whole gift and writes one
    // error line, and no exception reaches the caller.
    subscription.Init();
    EXPECT_TRUE(subscription.GetFirstReward().Items.empty());
    EXPECT_THAT(TakeErrorsWith("SubscriptionManager: 订阅奖励配置表错误: LoadConfig_GameRewards: "),
                testing::SizeIs(1));
}

using SingleManagersTest = LiveClockTest;

// The first Create inside the helper is not guarded, so none of these managers may exist before
// its line runs; its exception would end the test. The message carries the class name, which shows
// which manager was made twice.
TEST_F(SingleManagersTest, ASecondManagerIsRefusedByName) {
    EXPECT_EQ(SecondConstruction<HeartManager>(), "重复的单例:HeartManager");
    EXPECT_EQ(SecondConstruction<DailyRewardManager>(), "重复的单例:DailyRewardManager");
    EXPECT_EQ(SecondConstruction<EnergyLotteryManager>(), "重复的单例:EnergyLotteryManager");
    EXPECT_EQ(SecondConstruction<ReturnUserManager>(), "重复的单例:ReturnUserManager");
    EXPECT_EQ(SecondConstruction<SubscriptionManager>(), "重复的单例:SubscriptionManager");
}

} // namespace
} // namespace live
