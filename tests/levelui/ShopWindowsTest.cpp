/*
 * Checks the window that refills hearts and the tip that suggests a booster, together with what
 * each takes from the player's items and coins. A test first stores a heart count and creates the
 * heart manager through the fixture, then opens the window and taps its buttons. Results are read
 * from the heart, item and payment singletons and not only from the window, so that a label that
 * is right cannot hide a wrong payment.
 */
#include "LevelWindowTest.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/widgets/Label.h"
#include "levelui/StoredKeys.h"
#include "levelui/windows/UIBoosterTip.h"
#include "levelui/windows/UINoMoreHearts.h"
#include "live/hearts/HeartManager.h"

namespace levelui {
namespace {

using core::DB;
using core::GameUserItemManager;
using core::PurchasedItem;
using live::HeartManager;

// With hearts that start as the test says.
class ShopWindowsTest : public LevelWindowTest {
protected:
    HeartManager& Hearts(int count) {
        // The count and its time are stored before the manager is created, so that it starts from
        // them. The time is the present, which leaves no past waiting time to be turned into extra
        // hearts.
        DB::SetInt(core::keys::HeartCount, count);
        DB::SetLong(core::keys::GetHeartSec, core::Util::NowSec());
        return HeartManager::Create();
    }

    std::shared_ptr<UINoMoreHearts> OpenHearts() {
        auto window = std::make_shared<UINoMoreHearts>();
        Windows().Push(window);
        RunGameFrames(30);
        return window;
    }

    static GameUserItemManager& Items() { return GameUserItemManager::Instance(); }
};

TEST_F(ShopWindowsTest, HeartItemsFillOnlyWhatIsMissing) {
    HeartManager& hearts = Hearts(3);
    Items().AddItem(PurchasedItem::Item_AddOneHeart, 4);
    const auto window = OpenHearts();
    // With 3 of 5 hearts, only 2 of the 4 owned items are needed. The angle brackets match the
    // number between the label's markup tags, so a 2 elsewhere in the text does not count.
    EXPECT_THAT(window->Child<engine::Label>("FillByItemLabel").Text(), testing::HasSubstr(">2<"));
    EXPECT_FALSE(window->Child("FillByCoin").IsActiveSelf());

    Tap(*window, "FullHeartBtn");
    RunGameFrames(30);
    EXPECT_EQ(hearts.HeartCount(), 5);
    EXPECT_EQ(Items().GetItemCount(PurchasedItem::Item_AddOneHeart), 2);
    EXPECT_FALSE(Windows().HasUI());
}

TEST_F(ShopWindowsTest, CoinsRefillWhenTheyAreEnoughAndChangeNothingOtherwise) {
    HeartManager& hearts = Hearts(1);
    const auto window = OpenHearts();
    EXPECT_TRUE(window->Child("FillByCoin").IsActiveSelf());
    Tap(*window, "FullHeartBtn");
    RunGameFrames(10);
    EXPECT_EQ(hearts.HeartCount(), 1);
    // The player has too few coins here, so the tap leads to the store instead of refilling.
    EXPECT_EQ(Windows().GetTop()->GetName(), "UIStore");
    Windows().Pop();
    RunGameFrames(30);

    core::PaymentManager::Instance().AddCoins(1200, "Test", "Test", {}, {}, false, false);
    // A double tap pays once.
    Tap(*window, "FullHeartBtn");
    // The refill costs 500, so 1200 coins become 700. If the second tap also paid, 200 would be
    // left.
    Tap(*window, "FullHeartBtn");
    RunGameFrames(30);
    EXPECT_EQ(hearts.HeartCount(), hearts.MaxHeartCount());
    EXPECT_EQ(core::LocalUser::Current().Coins, 700);
}

TEST_F(ShopWindowsTest, FullHeartsHideTheRefillAndAVideoPressIsCountedWithoutAnAdService) {
    Hearts(5);
    const auto window = OpenHearts();
    EXPECT_FALSE(window->Child("ButtonGroup").IsActiveSelf());
    EXPECT_FALSE(window->Child("ADSGroup").IsActiveSelf());
    // The video button's group is hidden with full hearts, so the handler is called directly.
    window->OnVideo();
    EXPECT_EQ(DB::GetInt(levelui::keys::GetHeartsTimes), 1);
    EXPECT_FALSE(DB::GetString(levelui::keys::GetHeartsTimeStamp).empty());
}

TEST_F(ShopWindowsTest, TheBoosterTipSuggestsTheFirstOwnedBoosterOrSellsBombs) {
    Hearts(5);
    // Every booster unlocked.
    core::LocalUser::Current().CurStage = 60;
    {
        const auto tip = std::make_shared<UIBoosterTip>();
        EXPECT_TRUE(tip->IsBuy());
        EXPECT_TRUE(tip->Child("BuyRoot").IsActiveSelf());
        EXPECT_EQ(tip->Child<engine::Label>("ItemPrice").Text(), "600");
    }
    Items().AddItem(PurchasedItem::ItemPreGame_AddEatColor, 2);
    Items().AddItem(PurchasedItem::ItemPreGame_MaxColorToPlane, 1);
    const auto tip = std::make_shared<UIBoosterTip>();
    EXPECT_FALSE(tip->IsBuy());
    // Two kinds are owned by now, and the tip has to name the one that comes first in the booster
    // order, not the one added last.
    EXPECT_EQ(tip->UseItemId(), 1);
    EXPECT_TRUE(tip->Child("UseRoot").IsActiveSelf());
}

TEST_F(ShopWindowsTest, TheBoosterTipOffersOnlyWhatTheRetryCanUse) {
    Hearts(5);
    // The boosters unlock on levels 20 (bombs), 40 and 60.
    struct Case {
        int stage;
        bool ownsColourEater;
        bool offer;
        bool buy;
        int use;
    };
    // On level 20 the owned colour eater is still locked until 40, so the tip sells bombs; on
    // level 40 it suggests using booster 1. Both level 19 cases have no offer, so their buy and
    // use values are not checked.
    for (const Case& c : {Case{19, false, false, true, -1}, Case{19, true, false, true, -1},
                          Case{20, true, true, true, -1}, Case{40, true, true, false, 1}}) {
        core::LocalUser::Current().CurStage = c.stage;
        // The cases only ever add the booster.
        if (c.ownsColourEater && Items().GetItemCount(PurchasedItem::ItemPreGame_AddEatColor) == 0)
            Items().AddItem(PurchasedItem::ItemPreGame_AddEatColor, 1);
        const std::string where = "level " + std::to_string(c.stage) + (c.ownsColourEater ? " owning" : "");
        EXPECT_EQ(UIBoosterTip::HasOffer(), c.offer) << where;
        if (!c.offer)
            continue;
        const auto tip = std::make_shared<UIBoosterTip>();
        EXPECT_EQ(tip->IsBuy(), c.buy) << where;
        EXPECT_EQ(tip->UseItemId(), c.use) << where;
    }
}

} // namespace
} // namespace levelui
