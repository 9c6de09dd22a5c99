/*
 * Each test pushes one reward window, taps its buttons, runs game time and then reads the player's
 * balances, the stored marks and the window stack. The settings, the player record and any
 * replaced manager are put in place before the window is pushed. Several tests stop at the moment
 * of the first credit, because the mark that a reward was taken must already be stored there, and
 * then let six more seconds pass to show that nothing is paid or marked twice. Taps are often
 * repeated on purpose, since a reward must survive impatient tapping.
 */
#include "WindowTest.h"
#include "cloud/LoginSession.h"
#include "core/StoredKeys.h"
#include "core/config/CapsConfig.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Image.h"
#include "live/StoredKeys.h"
#include "live/battle_pass/windows/BattlePassWindows.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/daily_reward/windows/UIDailyReward.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/energy_lottery/windows/UIEnergyLottery.h"
#include "live/energy_lottery/windows/UIEnergyLotteryRewardOpen.h"
#include "live/gift_boxes/GameGiftBoxManager_Prompt.h"
#include "live/gift_boxes/windows/UIGameGiftBox.h"
#include "live/piggy_bank/windows/PiggyBankWindows.h"
#include "live/store/UIStore.h"
#include "live/store/UIStoryAddCoin.h"
#include "live/subscription/SubscriptionManager.h"
#include "live/version_update/windows/UIVersionUpdate.h"

namespace live {
namespace {

using core::CapsConfig;
using core::DB;
using core::PurchasedItem;
using Title = UIDailyRewardOPen::TitleType;

// What the windows hand out, once it has flown to the HUD.
class RewardFlightsTest : public HudWindowTest {
protected:
    // A login that always succeeds, for the battle pass and streak tests, which wire it before
    // they rebuild their managers.
    struct LoggedIn : cloud::LoginSession {
        bool IsLoginSuccess() override { return true; }
    };

    // Replaces the manager so that the new one starts from the settings and the record that the
    // test has just written. References to the old manager are dangling afterwards, so take the
    // returned one.
    template <class Manager>
    static Manager& Remake() {
        engine::Singletons::Destroy<Manager>();
        return Manager::Create();
    }
};

// The bundle holds 50 coins, 2 of item 21 and 1 of item 5. Doubled once it pays 100, 4 and 2; a
// second doubling or a second payment would show in these numbers.
TEST_F(RewardFlightsTest, ADoubledRewardIsGrantedTwiceAndCompletesOnceHoweverOftenItIsTapped) {
    int completions = 0;
    const auto window = Windows().Push<UIDailyRewardOPen>(
        0, CapsConfig::TranslateStrToRewards("gold:50,item:21-2,item:5-1"), [&completions] { ++completions; },
        Title::DailyReward);
    RunGameSeconds(1);
    // The first tap doubles and starts the collection. The two that follow at once reach a window
    // that is already paying, so they must neither pay again nor complete again.
    Tap(*window, "DoubleBtn");
    Tap(*window, "NormalBtn1");
    Tap(*window, "Close");
    RunGameSeconds(0.3f);
    // Doubling once the icons are on their way would outrun them.
    Tap(*window, "DoubleBtn");
    // Long enough for the whole flight, so the counts below are final and not a snapshot taken
    // halfway.
    RunGameSeconds(6);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Windows().HasUI());
    EXPECT_EQ(ItemCount(PurchasedItem::Item_AddOneHeart), 4);
    EXPECT_EQ(ItemCount(PurchasedItem::ItemInGame_Hammer), 2);
    EXPECT_EQ(User().Coins, 100);
}

// With no icon there is no landing to wait for, so the completion must come from the closing
// itself. Otherwise the window would stay open and its caller would never be told.
TEST_F(RewardFlightsTest, ABundleWithNothingToFlyClosesAtOnce) {
    int completions = 0;
    Windows().Push<UIDailyRewardOPen>(
        0, core::GameRewards{}, [&completions] { ++completions; }, Title::BattlePass);
    RunGameSeconds(1);
    Tap(*Windows().GetTop(), "Close");
    RunGameSeconds(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Windows().HasUI());
}

TEST_F(RewardFlightsTest, TodaysBoxIsMarkedTakenWithItsFirstCredit) {
    DailyRewardManager::Create();
    User().CurStage = 30;
    // The day is set both in the store and in the record, so that the two agree before the board
    // is opened.
    DB::SetInt(core::keys::DailyRewardDay, 2);
    User().DailyRewardDay = 2;
    const auto board = std::make_shared<UIDailyReward>();
    board->SetDay(2);
    Windows().Push(board);
    RunGameSeconds(1);
    // Days count from zero while the boxes are named from one, so day 2 belongs to gift3.
    Tap(*board, "gift3");
    RunGameSeconds(1);
    const auto reward = Windows().GetTop();
    Tap(*reward, "DoubleBtn");
    Tap(*reward, "NormalBtn1");
    // Half a second is well within the flight. The day has already moved from 2 to 3 here, so a
    // game that ends now cannot offer the same box again.
    RunGameSeconds(0.5f);
    EXPECT_EQ(DB::GetInt(core::keys::DailyGetRewardToday), 1);
    EXPECT_EQ(DB::GetInt(core::keys::DailyRewardDay), 3);
    RunGameSeconds(6);
    // Still 3 after the landing: the end of the flight must not move the day on a second time.
    EXPECT_EQ(DB::GetInt(core::keys::DailyRewardDay), 3);
    EXPECT_FALSE(Windows().HasUI());
    // Here -1 means that no box is left to take today.
    EXPECT_EQ(DailyRewardManager::Instance().CheckDailyRewardAvailable(), -1);
}

TEST_F(RewardFlightsTest, ALotteryPrizeCountsItsSpinOnceWhenItLeaves) {
    // The prize is appended to the built-in list, so the entries before it keep their positions.
    // Both texts are set before Init.
    Config().EnergyLotteryRewards += "|gold:300,item:1-1";
    Config().EnergyLotterySequences = "1,8|1,8|1,8";
    Globals().CurStageNum = 12;
    EnergyLotteryManager& lottery = EnergyLotteryManager::Instance();
    lottery.Init();
    lottery.AddEnergy(10);
    const auto wheel = Windows().Push<UIEnergyLottery>();
    RunGameSeconds(1);
    Tap(*wheel, "EnergyBtn");
    // The wheel needs about this long to stop, and the prize window exists only after that.
    RunGameSeconds(3.5f);
    const auto prize = Windows().GetUI(UIEnergyLotteryRewardOpen::Name);
    ASSERT_TRUE(prize);
    RunGameSeconds(1);
    // The second tap meets a prize that is already leaving and must not count another spin.
    Tap(*prize, "Close");
    Tap(*prize, "Close");
    RunGameSeconds(0.5f);
    // The spin is counted as the prize leaves, not as it lands: the count is 1 after half a second
    // and still 1 six seconds later.
    EXPECT_EQ(lottery.GetNormalTimesUsed(), 1);
    EXPECT_EQ(User().EnergyLottery_IDInSequence, 1);
    RunGameSeconds(6);
    EXPECT_EQ(lottery.GetNormalTimesUsed(), 1);
    EXPECT_EQ(ItemCount(PurchasedItem::ItemPreGame_AddBomb), 1);
    EXPECT_FALSE(Windows().GetUI(UIEnergyLotteryRewardOpen::Name));
    // The wheel then shows the next spin's cost.
    EXPECT_EQ(TextOf(wheel->Find("NormalTimes")), "<color=#FF4E08>10</color> / 20");
}

TEST_F(RewardFlightsTest, APrizeCollectedAfterItsWheelHasClosedGivesTheTownItsHudBack) {
    Config().EnergyLotteryRewards += "|gold:300,item:1-1";
    Config().EnergyLotterySequences = "1,8|1,8|1,8";
    Globals().CurStageNum = 12;
    EnergyLotteryManager::Instance().Init();
    EnergyLotteryManager::Instance().AddEnergy(10);
    const auto wheel = Windows().Push<UIEnergyLottery>();
    RunGameSeconds(1);
    Tap(*wheel, "EnergyBtn");
    // Closed just as it stops: the prize comes all the same.
    RunGameSeconds(3);
    // The wheel is gone before its prize window opens, so the prize cannot rely on the wheel to
    // finish the sequence.
    Windows().Pop();
    RunGameSeconds(1);
    const auto prize = Windows().GetUI(UIEnergyLotteryRewardOpen::Name);
    ASSERT_TRUE(prize);
    Tap(*prize, "Close");
    RunGameSeconds(6);
    EXPECT_FALSE(Windows().GetUI(UIEnergyLotteryRewardOpen::Name));
    // The wheel is no longer there to bring the HUD back, so the prize has to do it. The corner's
    // animator shows this by its idle flag.
    const engine::NodeHandle corner = engine::Scene::Find("BottomLeft");
    ASSERT_TRUE(corner);
    EXPECT_TRUE(corner->Get<engine::Animator>()->GetBool("idle"));
}

TEST_F(RewardFlightsTest, TheUpdateRewardIsCollectedOnceAndMarkedWithItsFirstCredit) {
    int marks = 0;
    const auto window = Windows().Push<UIVersionUpdateGetReward>(
        CapsConfig::TranslateStrToRewards("item:14-1,item:0-1,item:12-1,gold:50"), [&marks] { ++marks; });
    // Read before the collection, as the later checks compare with this balance and not with zero.
    const int coins = User().Coins;
    RunGameSeconds(1);
    // The rows keep the order of the bundle. A timed item shows its duration, a counted one its
    // number.
    EXPECT_THAT(
        std::vector<std::string>({TextOf(window->Child("Items").Child(0)), TextOf(window->Child("Items").Child(1))}),
        ElementsAre("1h", "X1"));
    // Two taps, yet the item count, the coins and the marks below allow for one collection only.
    Tap(*window, "OKBtn");
    Tap(*window, "OKBtn");
    // The items are credited as the flight starts; the mark must already be there while the coins still fly.
    RunGameFrames(1);
    EXPECT_EQ(ItemCount(PurchasedItem::ItemPreGame_MaxColorToPlane), 1);
    EXPECT_EQ(User().Coins, coins);
    EXPECT_EQ(marks, 1);
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, coins + 50);
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(ItemCount(PurchasedItem::ItemPreGame_MaxColorToPlane), 1);
    EXPECT_FALSE(Windows().HasUI());
}

TEST_F(RewardFlightsTest, TheWelcomeGiftIsMarkedWithItsItemsAndGivesOneStar) {
    // Set before the manager is made, so that the gift it offers is this one.
    Config().SubscriptionRewardItems = "item:21-3,item:1-1,item:12-1";
    SubscriptionManager& subscription = SubscriptionManager::Create();
    const int stars = User().GetStar();
    // Level 1 lies below the levels at which the two boosters serve, so their rows must show a
    // lock text.
    core::LocalUser::Current().CurStage = 1;
    subscription.ShowFirstReward();
    RunGameSeconds(1);
    // It shows what it pays: the three items and the star, and says from which levels the boosters serve.
    const engine::Node& rows = Windows().GetTop()->Child("Items");
    // The text names three items; the fourth row is the star, which comes on top of them.
    ASSERT_EQ(rows.ChildCount(), 4);
    EXPECT_EQ(TextOf(rows.Child(3)), "X1");
    EXPECT_EQ(rows.Child(3)->FindDeep<engine::Image>("Icon")->GetSprite()->Name(), "Star");
    // One entry a row, empty where the lock is hidden, so that one comparison checks both which
    // rows are locked and what they say.
    std::vector<std::string> locks;
    for (const engine::NodeHandle& row : rows.Children())
        locks.push_back(row->FindDeep("Locked")->IsActiveSelf() ? TextOf(row->FindDeep("Locked")) : "");
    EXPECT_THAT(locks, ElementsAre("", "Level 40", "Level 20", ""));
    Tap(*Windows().GetTop(), "NormalBtn1");
    // Stepping frame by frame stops at the first heart credited. A longer step could pass the
    // moment at which the mark has to be there already.
    ASSERT_TRUE(RunUntil(
        [&] {
            RunGameFrames(1);
            return ItemCount(PurchasedItem::Item_AddOneHeart) > 0;
        },
        6));
    EXPECT_TRUE(subscription.GetFirstRewardMark());
    RunGameSeconds(6);
    EXPECT_FALSE(Windows().HasUI());
    EXPECT_EQ(ItemCount(PurchasedItem::Item_AddOneHeart), 3);
    // The star goes to the star balance and not to the item store, hence one more here and zero
    // there.
    EXPECT_EQ(User().GetStar(), stars + 1);
    EXPECT_EQ(ItemCount(PurchasedItem::Star), 0);
}

TEST_F(RewardFlightsTest, TheInvitationPreviewsTheGiftAndStaysOpenForTheUpdate) {
    // Only previews what the update will give: no reward is collected in this test, and nothing
    // but the close button takes the window away.
    const auto window = Windows().Push<UIVersionUpdate>();
    RunGameSeconds(1);
    std::vector<std::string> entries;
    for (const engine::NodeHandle& entry : window->Child("Items").Children())
        entries.push_back(TextOf(entry));
    EXPECT_THAT(entries, ElementsAre("1h", "X1", "X1"));
    // Stored by the showing alone, before any button is tapped.
    EXPECT_EQ(DB::GetInt(live::keys::VersionUpdate_ShowToday), 1);
    Tap(*window, "OKBtn");
    EXPECT_EQ(DB::GetInt(live::keys::NewVersionClickUpdate), 1);
    RunGameSeconds(1);
    // The tap on the update button is recorded but leaves the window open, as the player may come
    // back without having updated.
    EXPECT_TRUE(window->IsVisible());
    Tap(*window, "CloseBtn");
    RunGameSeconds(1);
    EXPECT_FALSE(Windows().HasUI());
}

TEST_F(RewardFlightsTest, AGiftBoxIsHandedOutThroughTheRewardBox) {
    GameGiftBox box;
    box.showName = "GiftBox_Name_Test";
    box.code = 12;
    // The factor is the part of the price that remains: 0.8 is shown as 20% off.
    box.fakeMuti = 0.8f;
    box.gameRewards = CapsConfig::TranslateStrToRewards("gold:200,item:12-2,item:1-1");
    const auto offer = Windows().Push<UIGameGiftBox>(box);
    EXPECT_EQ(TextOf(offer->Find("OffPercent")), "20%");
    // The bundle has three parts, but only the two items get a place under this root; the coins
    // are not among them.
    EXPECT_EQ(offer->Child("ItemsRoot").ChildCount(), 2);
    RunGameSeconds(1);
    Tap(*offer, "GiftBoxBtn");
    RunGameSeconds(1);
    // The cast proves that the offer passes its contents to the common reward window, which then
    // pays them and carries the box's name as its title.
    const auto reward = std::dynamic_pointer_cast<UIDailyRewardOPen>(Windows().GetTop());
    ASSERT_TRUE(reward);
    EXPECT_EQ(TextOf(reward->Find("TitleText")), "GiftBox_Name_Test");
    Tap(*reward, "NormalBtn1");
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 200);
    EXPECT_EQ(ItemCount(PurchasedItem::ItemPreGame_AddBomb), 2);
    // Nothing is left on the stack, so the offer has gone as well as the reward window.
    EXPECT_FALSE(Windows().HasUI());
}

// In float, 1 - 0.8f lies just below 0.2, so cutting off the fraction instead of rounding would
// give 19%.
TEST_F(RewardFlightsTest, TheDiscountMarkIsRounded) {
    for (const auto& [factor, text] :
         std::vector<std::pair<float, std::string>>{{0.5f, "50%"}, {0.8f, "20%"}, {0.35f, "65%"}})
        EXPECT_EQ(UIGameGiftBox::OffPercentText(factor), text);
}

TEST_F(RewardFlightsTest, ACoinPackIsGrantedAndClosesTheShop) {
    Globals().SetCurAppFlow(core::TAppFlow::GameMode_Normal);
    const auto shop = Windows().Push<UIStore>("GameEnd", "2");
    RunGameSeconds(1);
    ASSERT_TRUE(shop->Find("CoinItem2"));
    EXPECT_TRUE(shop->Find("CoinItem2/Tag-Popular")->IsActiveSelf());
    EXPECT_EQ(TextOf(shop->Find("CoinItem5/Tag-Discount")), "-30%");
    // The sixth pack stands 330 units below the first, which checks that the packs are laid out in
    // rows and not in one line.
    EXPECT_FLOAT_EQ(shop->Find("CoinItem5")->LocalPosition().y - shop->Find("CoinItem0")->LocalPosition().y, -330);
    // Despite its name this is the number of coins that the pack grants, taken from the payment
    // table so that the test follows a change there.
    const int price = core::PaymentManager::Instance().GetPaymentItemByIndex(1)->Coins;
    // The search starts at the pack itself, so that the click lands on this pack's own button.
    shop->Find("CoinItem1")->FindDeep<engine::Button>("BuyBtn")->Click();
    RunGameSeconds(1);
    EXPECT_EQ(User().Coins, price);
    EXPECT_FALSE(Windows().HasUI());
}

// Two moments are kept apart: the mark is stored with the first coins, while the callback waits
// for the end of the flight.
TEST_F(RewardFlightsTest, AStoryGiftIsMarkedWhenItsCoinsArrive) {
    int finished = 0;
    const auto gift = Windows().Push<UIStoryAddCoin>(300, "Chapter1Gift", [&finished] { ++finished; });
    RunGameSeconds(1);
    EXPECT_EQ(TextOf(gift->Find("GoldTxt")), "300");
    Tap(*gift, "GetBtn");
    Tap(*gift, "GetBtn");
    // The mark is there as soon as the coins are, before the last of them has landed.
    ASSERT_TRUE(RunUntil(
        [&] {
            RunGameFrames(1);
            return User().Coins > 0;
        },
        6));
    EXPECT_EQ(DB::GetInt(UIStoryAddCoin::GiftKey("Chapter1Gift")), 1);
    // Coins are credited but the flight goes on, so the callback must not have run yet.
    EXPECT_EQ(finished, 0);
    RunGameSeconds(6);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(User().Coins, 300);
    EXPECT_EQ(DB::GetInt(UIStoryAddCoin::GiftKey("Chapter1Gift")), 1);
    EXPECT_FALSE(Windows().HasUI());
}

// A kill during the flight must find the mark stored with whatever the flight has credited.
TEST_F(RewardFlightsTest, ABattlePassLevelIsMarkedWithItsFirstCredit) {
    cloud::LoginSession::Wire(std::make_shared<LoggedIn>());
    // Levels are separated by a bar. Level 0 gives 50 coins and an hour of hearts, level 1 gives
    // 60 coins and, in the second row, 300.
    Config().BattlePass_RewardItems = "gold:50|gold:60";
    Config().BattlePass_RewardItems_VIP = "item:14-1|gold:300";
    Config().BattlePass_Score = {3, 7};
    Globals().CurStageNum = 50;
    User().CurStage = 50;
    // Rebuilt only now, after the login, the tables and the level are set; the assertion below
    // stops the test if the pass did not open with them.
    BattlePassManager& pass = Remake<BattlePassManager>();
    ASSERT_TRUE(pass.IsOpen());
    User().BattlePass_Score = 7;
    const auto menu = Windows().Push<UIBattlePass_Menu>();
    RunGameSeconds(1);
    // Without a second argument both rows of the level are collected, so both marks are checked.
    menu->OnClickReward(0);
    RunGameSeconds(1);
    // Hearts and coins may arrive in either order, so the condition accepts whichever is first.
    CollectUntil([] { return ItemCount(PurchasedItem::Item_InfiniteHeart60Min) > 0 || User().Coins > 0; });
    EXPECT_TRUE(pass.HasGetReward(0, false));
    EXPECT_TRUE(pass.HasGetReward(0, true));
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 50);

    // A single row of a level, likewise.
    menu->OnClickReward(1, true);
    RunGameSeconds(1);
    CollectUntil([] { return User().Coins > 50; });
    EXPECT_TRUE(pass.HasGetReward(1, true));
    EXPECT_FALSE(pass.HasGetReward(1, false));
    RunGameSeconds(6);
    // 50 from before and 300 from this row. The 60 coins of the other row stay unpaid, just as its
    // mark stays unset.
    EXPECT_EQ(User().Coins, 350);
    EXPECT_EQ(Windows().GetTop(), menu);
}

// Nothing is ever credited here, so the credited action has to run on closing; otherwise the
// caller could offer the empty reward for ever. The completion callback may be null.
TEST_F(RewardFlightsTest, AnEmptyBundleStillStoresItsMark) {
    int marks = 0;
    const auto window = Windows().Push<UIDailyRewardOPen>(0, core::GameRewards{}, nullptr, Title::BattlePass);
    window->SetCreditedAction([&marks] { ++marks; });
    RunGameSeconds(1);
    Tap(*window, "Close");
    RunGameSeconds(1);
    EXPECT_EQ(marks, 1);
    EXPECT_FALSE(Windows().HasUI());
}

TEST_F(RewardFlightsTest, TheBankIsEmptiedWithTheFirstCoinsItPays) {
    Globals().CurStageNum = 30;
    User().CurStage = 30;
    PiggyBankManager& bank = Remake<PiggyBankManager>();
    // The record and the store hold the same sum, so that the bank finds 4000 whichever it reads.
    User().PiggyBank_Coins = 4000;
    DB::SetInt(core::keys::DB_PiggyBank_Coins, 4000);
    bank.ShowUI();
    RunGameSeconds(1);
    Tap(*Windows().GetTop(), "BuyBtn");
    RunGameSeconds(1);
    // Killed before the coins are credited, the bank would still hold them.
    EXPECT_EQ(bank.GetCoin(), 4000);
    EXPECT_EQ(User().PiggyBank_BuyTimes, 0);
    // Emptying the bank and counting the purchase go together with the first coins. Earlier, a
    // kill would lose the savings; later, it would let them be paid twice.
    CollectUntil([] { return User().Coins > 0; });
    EXPECT_EQ(bank.GetCoin(), 0);
    EXPECT_EQ(User().PiggyBank_BuyTimes, 1);
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 4000);
    // The next size of the bank is announced only after the payout has finished.
    EXPECT_TRUE(Windows().HasUI("UIPiggyBank_LevelUp"));
}

TEST_F(RewardFlightsTest, APromptedGiftBoxIsTakenWithItsFirstCredit) {
    // Zero for both settings takes the level and the store visits out of the decision, so
    // CheckShow turns on the box alone.
    Config().GiftBoxPrompt_UnlockLevel = 0;
    Config().GiftBoxPrompt_OpenStoreTimes = 0;
    GameGiftBoxManager_Prompt& prompt = GameGiftBoxManager_Prompt::Instance();
    GameGiftBox box;
    box.showName = "GiftBox_Name_Test";
    box.gameRewards_str = "gold:200,item:12-2";
    // The braces copy the box into a list, so the local one stays unloaded and needs its own Load
    // before the window can show its rewards.
    prompt.LoadReward({box});
    box.Load();
    ASSERT_TRUE(prompt.CheckShow());
    const auto offer = Windows().Push<UIGameGiftBox>(box);
    RunGameSeconds(1);
    Tap(*offer, "GiftBoxBtn");
    RunGameSeconds(1);
    CollectUntil([] { return ItemCount(PurchasedItem::ItemPreGame_AddBomb) > 0; });
    // The prompt stops offering the box at the first credit, while the coins may still be flying.
    EXPECT_FALSE(prompt.CheckShow());
    RunGameSeconds(6);
    EXPECT_EQ(User().Coins, 200);
}

TEST_F(RewardFlightsTest, AStreakMilestoneIsMarkedWithItsFirstCredit) {
    cloud::LoginSession::Wire(std::make_shared<LoggedIn>());
    // 259200 seconds are three days, so this is 300 days after the given date and 1000 seconds
    // more, clear of the border between two spans. It must be set before the manager is rebuilt.
    SetClock(engine::DateTime(2020, 7, 7).AddSeconds(100 * 259200 + 1000));
    Globals().CurStageNum = 100;
    User().CurStage = 100;
    ConsencutivePassManager& pass = Remake<ConsencutivePassManager>();
    ASSERT_TRUE(pass.IsOpen());
    pass.DoChallengeWin();
    UIConsencutivePass_Manager& owner = UIConsencutivePass_Manager::Instance();
    owner.PushConsencutivePass(false);
    ASSERT_TRUE(RunUntil(
        [&] {
            RunGameFrames(1);
            // The owner is updated by hand after each frame, as its Update is what brings the
            // reward window up after the win.
            owner.Update();
            return Windows().GetUI(UIDailyRewardOPen::Name) != nullptr;
        },
        5));
    RunGameSeconds(1);
    // The milestone's contents come from the configuration, so the test notes both balances and
    // waits for either to grow.
    const int coins = User().Coins;
    const int items = core::GameUserItemManager::Instance().GetAllItemsCount();
    // Winning does not mark the milestone, nor does opening its window: the index stays at -1
    // until something is credited, and then becomes 0.
    EXPECT_EQ(pass.GetRewardCurrentIndex(), -1);
    CollectUntil(
        [&] { return User().Coins > coins || core::GameUserItemManager::Instance().GetAllItemsCount() > items; });
    EXPECT_EQ(pass.GetRewardCurrentIndex(), 0);
    RunGameSeconds(6);
    EXPECT_EQ(pass.GetRewardCurrentIndex(), 0);
    EXPECT_FALSE(Windows().GetUI(UIDailyRewardOPen::Name));
}

} // namespace
} // namespace live
