/*
 * Checks when the booster bar gives its free hammers: two at stage 33, none on top while some are
 * left, and no gift stage at 34.
 */
#include "LevelWindowTest.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "levelui/StoredKeys.h"
#include "levelui/ingame/UIGameItem.h"

namespace levelui {
namespace {

using core::DB;
using core::PurchasedItem;

class BoosterBarTest : public LevelWindowTest {
protected:
    static int Hammers() {
        return core::GameUserItemManager::Instance().GetItemCount(PurchasedItem::ItemInGame_Hammer);
    }
};

TEST_F(BoosterBarTest, TheUnlockGiftComesOnceAndAgainOnlyWhenNoneAreLeft) {
    core::LocalUser::Current().CurStage = 33;
    EXPECT_TRUE(UIGameItem::IsFTUEStage());
    UIGameItem::CheckFTUE();
    EXPECT_EQ(Hammers(), 2);
    EXPECT_EQ(DB::GetInt(levelui::keys::FTUE_Give_.With("ItemInGame_Hammer")), 1);
    UIGameItem::CheckFTUE();
    EXPECT_EQ(Hammers(), 2);
    // Using both hammers brings the count to 0, so the next check gives two again although the
    // stored mark of the first gift is already 1.
    core::GameUserItemManager::Instance().UseItem(PurchasedItem::ItemInGame_Hammer, 2);
    UIGameItem::CheckFTUE();
    EXPECT_EQ(Hammers(), 2);

    core::LocalUser::Current().CurStage = 34;
    EXPECT_FALSE(UIGameItem::IsFTUEStage());
    UIGameItem::CheckFTUE();
    EXPECT_EQ(Hammers(), 2);
}

} // namespace
} // namespace levelui
