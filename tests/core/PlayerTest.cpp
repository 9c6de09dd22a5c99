/*
 * Follows a player's rewards, progress, items and coins from stored text to live objects and back.
 * PlayerTest sets a limit of ten levels and small item tables, and its tests then write stored
 * keys, load or change the user, the item manager or the wallet, and compare fields, stored values
 * and noted calls. What a load should see must be stored before LoadLocalData or Create is called.
 * The rewards tests need no player and work on the parsed text alone.
 */
#include "core/CoreTest.h"
#include "core/StoredKeys.h"
#include "core/config/GameEnviroment.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "engine/util/Numbers.h"

namespace core {
namespace {

using namespace engine;

using enum PurchasedItem;
using Reward = GameRewards::RewardValue;

GameRewards Rewards(std::string_view text) {
    return CapsConfig::TranslateStrToRewards(text);
}

using RewardsTest = CoreTest;

TEST_F(RewardsTest, TextsAreReadEntryByEntry) {
    // In "item:14-2-3600" the numbers are the item, the count and the seconds. Blanks before an
    // entry are ignored, and an empty entry or the unknown word "what" leaves no reward behind.
    EXPECT_THAT(Rewards("GOLD:50,item:14-2-3600, item:1-1,item:3,,what:1,petpoint:5,gift:2").Items,
                ElementsAre(Reward{GameRewardType::Gold, 50},
                            Reward{GameRewardType::Item, 2, Item_InfiniteHeart60Min, 3600},
                            Reward{GameRewardType::Item, 0, ItemPreGame_PlusStep}, Reward{GameRewardType::PetPoint, 5},
                            Reward{GameRewardType::Gift, 2}));
    // A known word with a missing or malformed number throws, where an unknown word is merely
    // skipped.
    for (const char* bad : {"gold", "gold:", "gold:1.5", "item:x-1", "item:5-"})
        EXPECT_THROW(Rewards(bad), FormatError) << bad;

    GameEnviroment::Instance().OffLineMode = true;
    // Offline, pet points turn into gold, and not in proportion: 5 and 8 both give 2, and 0 gives
    // 0.
    EXPECT_EQ(Rewards("petpoint:5,petpoint:8,petpoint:0"), Rewards("gold:2,gold:2,gold:0"));
}

TEST_F(RewardsTest, BundlesAddUpAndDouble) {
    // Gold and equal items are summed, so 10 + 5 gives 15 and items 1 + 2 give 3. The 60 seconds
    // and the pet points are not part of the sum.
    EXPECT_EQ(Rewards("item:5-1-60,gold:10") + Rewards("item:1-1,gold:5,petpoint:7,item:5-2"),
              Rewards("gold:15,item:5-3,item:1-1"));
    EXPECT_EQ(Rewards("petpoint:1") + Rewards("gift:1"), GameRewards());
    // Multiplying lists the entries a second time, also for a factor of 3, and does not merge
    // equal ones.
    EXPECT_EQ(Rewards("gold:1,item:5-1") * 3, Rewards("gold:1,item:5-1,gold:1,item:5-1"));
}

TEST_F(RewardsTest, KindredItemsShareAnIcon) {
    // An item without an icon name gives its number, here "4", and a gift gives an empty text.
    std::vector<std::string> icons;
    for (const Reward& reward : Rewards("gold:1,item:28,item:10,item:31,item:32,item:37,item:5,item:4,gift:1").Items)
        icons.push_back(reward.Icon());
    EXPECT_THAT(icons, ElementsAre("Item_Coin", "Item_InfiniteHeart", "Item_Heart", "ItemPreGame_AddEatColor_Time",
                                   "ItemPreGame_AddBomb_Time", "ItemPreGame_MaxColorToPlane_Time", "ItemInGame_Hammer",
                                   "4", ""));
}

class PlayerTest : public CoreTest {
protected:
    PlayerTest() {
        CapsConfig::Create(GameConfigWith("TotalStageCount 10"));
        above->downloaded = {{"Items", "5 Hammer 300 3\n1 Free 0 1\n2 Odd 10 0"}, {"ItemPacks", "1 a 90 item:8-1"}};
    }

    LocalUser& user = LocalUser::Current();
};

TEST_F(PlayerTest, AFirstLoadStartsInThePrologue) {
    user.LoadLocalData();
    EXPECT_EQ(DB::GetInt(core::keys::StageAvailableCount), 1);
    EXPECT_EQ(user.CurStar, 0);
    EXPECT_EQ(user.MissionProgress, 40001);
    // The starting mission is held in memory only, whereas the first stage is written to the
    // store.
    EXPECT_FALSE(DB::HasKey(core::keys::MissionProgress));
    EXPECT_EQ(user.EnergyLottery_SequenceNow, -1);
    EXPECT_EQ(user.EnergyLottery_LoginDay, 61);
    EXPECT_EQ(user.GetDisplayName(), "User0");
    DB::SetString(core::keys::UserShortId, "1234");
    EXPECT_EQ(user.GetDisplayName(), "User1234");
}

TEST_F(PlayerTest, ProgressOutOfRangeIsCorrectedAndStored) {
    using Progress = std::array<int, 3>;
    const std::array<const StoredKey*, 3> stored{&keys::StageAvailableCount, &keys::StarAvailableCount,
                                                 &keys::MissionProgress};
    // Each row holds the level count, the stored stage, stars and mission, and what they should
    // become. Stage 50 falls to 11, one past the 10 levels, but a level count of 0 sets no limit.
    // At stage 5, 6 stars are accepted while 9 become 5. Mission 42999 stays, and 43001 and 1000
    // both become 1001.
    const std::tuple<int, Progress, Progress> cases[] = {
        {10, {5, 9, 43001}, {5, 5, 1001}},
        {10, {5, 6, 42999}, {5, 6, 42999}},
        {10, {50, -1, 1000}, {11, 0, 1001}},
        {0, {50, 20, 2003}, {50, 20, 2003}},
    };
    for (const auto& [levels, values, expected] : cases) {
        CapsConfig::Instance().TotalStageCount = levels;
        for (size_t i = 0; i < stored.size(); ++i)
            DB::SetInt(*stored[i], values[i]);
        user.LoadLocalData();
        EXPECT_EQ((Progress{user.CurStage, user.CurStar, user.MissionProgress}), expected);
        // The corrected values are written back, so the next load starts from them.
        EXPECT_EQ((Progress{DB::GetInt(*stored[0]), DB::GetInt(*stored[1]), DB::GetInt(*stored[2])}), expected);
    }
}

TEST_F(PlayerTest, AStoredValueOfTheWrongFormCountsAsAbsent) {
    for (const StoredKey* key :
         {&keys::DB_BattlePass_EndTime, &keys::DB_BattlePass_RewardID, &keys::FreeItems, &keys::Coins})
        DB::SetString(*key, "1|junk");
    // This list is well formed and must load despite its broken neighbours. It is kept in the user
    // as the text "1,0".
    DB::SetIntArray(core::keys::DB_BattlePass_RewardID_VIP, {1, 0});
    user.LoadLocalData();

    EXPECT_EQ(user.BattlePass_EndTime, 0);
    EXPECT_EQ(user.BattlePass_RewardState_Normal, "");
    EXPECT_EQ(user.BattlePass_RewardState_VIP, "1,0");
    EXPECT_EQ(user.Coins, 0);
    EXPECT_EQ(GameUserItemManager::Create().GetAllItemsCount(), 0);
    EXPECT_EQ(TakeErrors().size(), 3u);
}

TEST_F(PlayerTest, AResetKeepsOnlyTheLoginTheLanguageAndTheBestLevel) {
    GameUserItemManager::Create().AddItem(ItemInGame_Hammer);
    user.AddStar(3);
    DB::SetInt(core::keys::StageBackup, 40);
    DB::SetInt(core::keys::CurLanguage, 15);
    DB::SetString(core::keys::kiitoken, "t");
    // The reset reaches the objects already loaded as well as the store, so user and the item
    // manager show the new values without being created again.
    LocalUser::ResetGameData();

    EXPECT_EQ(user.CurStar, 1);
    EXPECT_EQ(user.StageBackup, 40);
    EXPECT_EQ(GameUserItemManager::Instance().GetAllItemsCount(), 0);
    EXPECT_FALSE(DB::HasKey(core::keys::StarAvailableCount) || DB::HasKey(core::keys::StartDate));
    EXPECT_EQ(DB::GetInt(core::keys::CurLanguage), 15);
    EXPECT_EQ(DB::GetString(core::keys::kiitoken), "t");
}

TEST_F(PlayerTest, AnUploadNeedsALoginAndCanBeStopped) {
    const auto upload = [this](bool tryLogin) {
        LocalUser::UploadUserData([this] { above->Note("ok"); }, [this] { above->Note("failed"); }, tryLogin);
        return above->TakeCalls();
    };
    // The record is saved before the login is looked at, so a refused upload has still saved
    // locally.
    EXPECT_THAT(upload(false), ElementsAre("SaveToRecord", "failed"));
    // Starting a login does not count as success: this attempt reports failure at once.
    EXPECT_THAT(upload(true), ElementsAre("SaveToRecord", "LoginAndUpload", "failed"));
    above->loggedIn = true;
    EXPECT_THAT(upload(true), ElementsAre("SaveToRecord", "Upload", "ok"));
    // After this even the save is skipped, and neither of the two actions is called.
    LocalUser::StopUpload();
    EXPECT_THAT(upload(true), IsEmpty());
}

TEST_F(PlayerTest, TheFirstTenDeviceIdsAreKept) {
    user.CombineDeviceID("a,b,c");
    user.CombineDeviceID("");
    // The c is already known and is not added twice. The list is full at ten with j, so k and l
    // are dropped.
    user.CombineDeviceID("c,d,e,f,g,h,i,j,k,l");
    EXPECT_EQ(DB::GetString(core::keys::UsedDeviceID), "a,b,c,d,e,f,g,h,i,j");
}

TEST_F(PlayerTest, ItemsAreCountedWithTheirTotalsAndTimeGoodsPassedOn) {
    DB::SetString(core::keys::FreeItems, "3|0|5");
    GameUserItemManager& items = GameUserItemManager::Create();
    // No total of items received was stored, so it starts from the current stock.
    EXPECT_EQ(DB::GetString(core::keys::Items_Get), "3|0|5");

    items.AddItem(ItemPreGame_AddEatColor, 1);
    // Timed goods go to the TimedGoods port and never enter the stock. The booster is passed on
    // once although two are added.
    items.AddItem(Item_InfiniteHeart30Min, 3);
    items.AddItem(ItemPreGame_AddBomb_30, 2);
    EXPECT_ANY_THROW(items.AddItem(None, 1));
    // Only one is held, so the request for two is refused and takes nothing, which also leaves its
    // use total at 0.
    EXPECT_FALSE(items.UseItem(ItemPreGame_AddEatColor, 2));
    for (int use = 0; use < 3; ++use)
        EXPECT_TRUE(items.UseItem(ItemPreGame_MaxColorToPlane, 1));
    EXPECT_THAT(above->calls, ElementsAre("FreeHeart 13 3", "ExtendBooster 33", "UseBooster"));

    // Loading again shows that the changes were stored: 3 + 1 + 5 in stock less the 3 used leaves
    // 6.
    items.LoadItemData();
    EXPECT_EQ(items.GetAllItemsCount(), 6);
    EXPECT_THAT(user.Items_Get, testing::StartsWith("3|1|5|0|"));
    EXPECT_THAT(user.Items_Use, testing::StartsWith("3|0|0|"));
}

TEST_F(PlayerTest, ExtraStoredSlotsSurviveASave) {
    DB::SetIntArray(core::keys::FreeItems, std::vector<int>(64, 1));
    // Adding an item stores the whole list again, so slots beyond the known items must be written
    // back with the rest.
    GameUserItemManager::Create().AddItem(ItemInGame_Hammer, 1);
    EXPECT_EQ(DB::GetIntArray(core::keys::FreeItems).size(), 64u);
}

TEST_F(PlayerTest, ReloadedTablesReplaceTheOldOnes) {
    GameUserItemManager& items = GameUserItemManager::Create();
    EXPECT_EQ(items.AvailableItemNum(), 3);
    // The 7 gold and 300 / 3 = 100 for the hammer make 107; its count of 9 does not multiply the
    // price. Item 1 is free, item 2 has a quantity of 0 and item 30 has no row, so they add
    // nothing.
    EXPECT_EQ(Rewards("gold:7,item:5-9,item:1-1,item:2-1,item:30-1").GetRewardValue(), 107);
    above->downloaded["ItemPacks"] = "1 b 120 item:2-1";
    items.LoadConfigItems();
    EXPECT_THAT(items.ConfigItemPacks, ElementsAre(testing::Field(&ItemPack::Coin, 120)));
}

TEST_F(PlayerTest, TheItemMergeAppliesEachSidesTotalsOnce) {
    DB::SetString(core::keys::FreeItems, "2|1");
    DB::SetString(core::keys::Items_Get, "4|1");
    DB::SetString(core::keys::Items_Use, "2|0");
    GameUserItemManager& items = GameUserItemManager::Create();
    LocalUser::NewServer().Items_Get = "6|0";
    LocalUser::Server().Items_Use = "3|5";
    // For each slot the larger total wins and the stock moves by the difference. The first slot
    // receives 6 - 4 = 2 and loses 3 - 2 = 1, so 2 becomes 3. The second would be 1 - 5 and stops
    // at 0. A second merge finds equal totals and changes nothing.
    EXPECT_TRUE(items.MergeFromServer());
    EXPECT_FALSE(items.MergeFromServer());
    EXPECT_THAT(DB::GetString(core::keys::FreeItems), testing::StartsWith("3|0|"));
    EXPECT_THAT(user.Items_Get, testing::StartsWith("6|1|"));

    // A stock sent by the server counts too: the third slot has none here and takes over the 7.
    LocalUser::NewServer().Items = "0|0|7";
    EXPECT_TRUE(items.MergeFromServer());
    EXPECT_EQ(items.GetItemCount(ItemAfterGame_PlusStep10), 7);
}

TEST_F(PlayerTest, TheBalanceAndItsTotalsMoveTogether) {
    PaymentManager& wallet = PaymentManager::Create();
    wallet.AddCoins(100, "GiftBag", "");
    // Negative amounts are passed to the reports but leave the balance at 100, as the two checks
    // of 101 and 100 below show.
    wallet.AddCoins(-30, "Test", "");
    wallet.AddCoinsCharge(-30, false);
    EXPECT_THAT(above->TakeCalls(), ElementsAre("AddCoin 100 GiftBag", "AddCoin -30 Test", "TD_OnReward -30"));
    EXPECT_FALSE(wallet.ConsumeCoins(101) || wallet.ConsumeCoins(0));
    EXPECT_TRUE(wallet.ConsumeCoins(100));

    // The purchase is credited from the item set here, so it has to be chosen before the success
    // is signalled.
    wallet.SetCurrentPayingItem(wallet.GetPaymentItemByName("5500 gold coins"));
    wallet.OnBuyCoinPackageSuccess();
    EXPECT_THAT(above->TakeCalls(), testing::Contains("LoginAndUpload"));
    EXPECT_EQ(DB::GetInt(core::keys::Coins), 5500);
    // The received total is 100 + 5500, and the spent total holds the 100 consumed, so their
    // difference is the balance.
    EXPECT_EQ(DB::GetInt(core::keys::Coins_Get), 5600);
    EXPECT_EQ(DB::GetInt(core::keys::Coins_Use), 100);

    // A balance above 100,000,000 blocks spending and is reported, while exactly that amount is
    // still accepted.
    user.Coins = 100'000'001;
    EXPECT_FALSE(wallet.ConsumeCoins(1));
    EXPECT_THAT(above->calls, ElementsAre("Coins Limit Exceeded"));
    user.Coins = 100'000'000;
    EXPECT_TRUE(wallet.ConsumeCoins(1));
}

TEST_F(PlayerTest, TheCatalogueDependsOnTheFlavour) {
    for (const auto& [flavour, offers] : {std::pair{"GooglePlay", 21u}, {"CN", 6u}, {"Samsung", 0u}}) {
        // The flavour is set before the relaunch, and the catalogue is then built from it by a new
        // PaymentManager. A flavour may have no offers at all.
        options.settings = {std::string("Flavour=") + flavour};
        Relaunch();
        EXPECT_EQ(PaymentManager::Create().PaymentItems.size(), offers);
    }
}

} // namespace
} // namespace core
