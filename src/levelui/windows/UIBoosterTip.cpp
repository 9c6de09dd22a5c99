/*
 * Chooses in the constructor between two faces of one window: using a booster from the inventory,
 * or buying bombs with coins. The choice is kept in useItemID and isBuy, which the button handlers
 * read later without looking at the inventory again. Closing, using and a paid purchase all end in
 * ToRetry, which swaps this window for UIStageInfo with a slot index, or -1 for no booster. A
 * purchase that cannot be paid opens the store instead and leaves this window in place.
 */
#include "levelui/windows/UIBoosterTip.h"

#include "ads_analytics/Analytics.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "core/text/Localization.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/widgets/Image.h"
#include "level/stage/PreGameItem.h"
#include "levelui/common/StageKind.h"
#include "levelui/windows/UIStageInfo.h"
#include "live/store/UIStore.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace levelui {

using namespace core;
using namespace engine;
using ads_analytics::Analytics;
using level::PreGameItem;

namespace {

// A slot index, while the purchase below names its item by PurchasedItem. Both must mean the same
// booster, or the retry would open with a different one chosen than was bought.
constexpr int BombIndex = 0;
constexpr int BombsSold = 3;

} // namespace

UIBoosterTip::UIBoosterTip() : UI("UIBoosterTip", HudState::ShowCoin, ShowType::Normal) {
    atlas = LoadUIAtlas("UIProps");
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("BuyBtn", [this] { OnBuyBtn(); });
    SetButttonEvent("UseBtn", [this] { OnUseBtn(); });
    CheckItemToBuyOrUse();
}

namespace {

// The first owned booster that the retry's pre-level window lets the player choose, or -1.
int UsableOwnedBooster() {
    // Slot order is the priority: with slots 0 and 2 both unlocked and owned, 0 is returned.
    for (int i = 0; i < PreGameItem::SlotCount; ++i)
        if (UIStageInfo::IsUnlock(i) && GameUserItemManager::Instance().GetItemCount(PreGameItem::Items[i]) >= 1)
            return i;
    return -1;
}

} // namespace

bool UIBoosterTip::HasOffer() {
    return UsableOwnedBooster() >= 0 || UIStageInfo::IsUnlock(BombIndex);
}

void UIBoosterTip::CheckItemToBuyOrUse() {
    // A booster still locked on this level would be offered for a play that cannot use it.
    useItemID = UsableOwnedBooster();
    // The -1 from the search is what selects the buying face, so useItemID is a valid slot index
    // only while isBuy is false.
    isBuy = useItemID < 0;
    PurchasedItem named = PurchasedItem::ItemPreGame_AddBomb;
    SetChildActive("UseRoot", !isBuy);
    SetChildActive("BuyRoot", isBuy);
    if (isBuy) {
        SetChildText("ItemPrice", std::to_string(ItemPrice(PurchasedItem::ItemPreGame_AddBomb)));
    } else {
        named = PreGameItem::Items[useItemID];
        if (atlas)
            Child<Image>("UseItemIcon").SetSprite(atlas->Find(EnumName(named)));
    }
    SetChildText("DescBottom",
                 Localization::GetReplace("UIBoosterTipBottom",
                                          {Localization::Get("ItemName" + std::to_string(engine::ToInt(named)))}));
    if (isBuy)
        Analytics::BoosterTips_Buy_Show();
    else
        Analytics::BoosterTips_Use_Show();
}

void UIBoosterTip::ToRetry(int booster) {
    ui::UIManager& windows = ui::UIManager::Instance();
    windows.Pop();
    windows.Push(std::make_shared<UIStageInfo>(true, booster));
}

void UIBoosterTip::OnBackKey() {
    ToRetry(-1);
    if (isBuy)
        Analytics::BoosterTips_Buy_Close();
    else
        Analytics::BoosterTips_Use_Close();
}

void UIBoosterTip::OnUseBtn() {
    ToRetry(useItemID);
    Analytics::BoosterTips_Use_Use();
}

void UIBoosterTip::OnBuyBtn() {
    Analytics::BoosterTips_Buy_Try();
    const PurchasedItem bombs = PurchasedItem::ItemPreGame_AddBomb;
    const int price = ItemPrice(bombs);
    // This call is both the check and the charge. On false nothing has been granted yet, so the
    // store can open and the player can press again afterwards.
    if (!PaymentManager::Instance().ConsumeCoins(price)) {
        ui::UIManager::Instance().Push(std::make_shared<live::UIStore>("UIBoosterTip"));
        return;
    }
    Util::PlaySound("Purchase");
    GameUserItemManager::Instance().AddItem(bombs, BombsSold, 0);
    Analytics::ConsumeCoins(price, EnumName(bombs), EnumName(bombs));
    Analytics::BuyItem(bombs, BombsSold, price, "BuyBoosterTip", "BuyBoosterTip");
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshMenu();
    LocalUser::UploadUserData(nullptr, nullptr, true);
    // Passing the bomb slot opens the retry with the bought booster already chosen.
    ToRetry(BombIndex);
    Analytics::BoosterTips_Buy_Success();
}

} // namespace levelui
