/*
 * Sells a fixed pack of one booster for coins, then hands control back to whatever opened the
 * window. The constructor hides the level's widgets, blurs the board and fills in name, text,
 * price and icon; two further constructors add a weak link to the opener. A purchase takes the
 * coins, grants the pack and tells the opener, while a lack of coins opens the store on top and
 * leaves this window waiting. For an in-level booster, both buying and closing bring the level's
 * widgets back before the window is popped.
 */
#include "levelui/windows/UIGetItem.h"

#include "ads_analytics/Analytics.h"
#include "core/GlobalVars.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "core/text/Localization.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/GameLogic.h"
#include "level/effects/Match3GameAreaBlurEffect.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/PreGameItem.h"
#include "levelui/common/StageKind.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/windows/UIStageInfo.h"
#include "live/store/UIStore.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace levelui {

using namespace core;
using namespace engine;
using ads_analytics::Analytics;

UIGetItem::UIGetItem(PurchasedItem buyItem) : UI("UIGetItem", HudState::ShowCoin, ShowType::Normal), buyItem(buyItem) {
    atlas = LoadUIAtlas("UIProps");
    SetButttonEvent("BuyBtn", [this] { OnBuyBtn(); });
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    // The window can also be opened with no level running, so the flow and the found game are both
    // tested before hiding; RestoreLevel is the counterpart.
    if (GlobalVars::Instance().CurAppFlow() == TAppFlow::GameMode_Normal)
        if (level::Match3GameMain* game = level::GameLogic::FindGame())
            game->HideUI();
    level::Match3GameAreaBlurEffect::SetBlur(true);
    m_itemDesc = Find<Label>("ItemDesc");
    m_itemName = Find<Label>("Title/Label");
    m_itemPrice = Find<Label>("ItemPrice");
    m_itemIcon = Find<Image>("ItemIcon");
    // The enum's number is the suffix of both text keys: a booster of value 5 reads "ItemDesc5"
    // and "ItemName5". Renumbering PurchasedItem would therefore change the texts, while the icon
    // is looked up by the enum's name.
    const std::string number = std::to_string(engine::ToInt(buyItem));
    if (m_itemPrice)
        m_itemPrice->SetText(std::to_string(ItemPrice(buyItem)));
    if (m_itemDesc)
        m_itemDesc->SetText(Localization::Get("ItemDesc" + number));
    if (m_itemName)
        m_itemName->SetText(Localization::Get("ItemName" + number));
    if (m_itemIcon && atlas)
        m_itemIcon->SetSprite(atlas->Find(EnumName(buyItem)));
}

// The link is weak, so this window doesn't keep its opener alive; OnBuyBtn locks it and skips the
// call when the opener has gone.
UIGetItem::UIGetItem(PurchasedItem buyItem, std::weak_ptr<UIStageInfo> uiStageInfo) : UIGetItem(buyItem) {
    m_uiStageInfo = std::move(uiStageInfo);
}

UIGetItem::UIGetItem(PurchasedItem buyItem, std::weak_ptr<UIGameItem> uiGameItem) : UIGetItem(buyItem) {
    m_uiGameItem = std::move(uiGameItem);
}

void UIGetItem::RestoreLevel() {
    if (level::Match3GameMain* game = level::GameLogic::FindGame())
        game->ShowUI();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->HideAllItem();
}

void UIGetItem::OnBuyBtn() {
    const int price = ItemPrice(buyItem);
    // ConsumeCoins is both the test and the payment, so nothing may be granted before it succeeds.
    // On failure there is no Pop: the player comes back from the store to this window and can
    // press again.
    if (!PaymentManager::Instance().ConsumeCoins(price)) {
        ui::UIManager::Instance().Push(std::make_shared<live::UIStore>("GetItem"));
        return;
    }
    Util::PlaySound("Purchase");
    // The price was charged once and covers the whole pack of buyNum, not a single piece.
    GameUserItemManager::Instance().AddItem(buyItem, buyNum, 0);
    if (const std::shared_ptr<UIGameItem> bar = m_uiGameItem.lock())
        bar->RefreshItemNum();
    const std::string name = EnumName(buyItem);
    Analytics::ConsumeCoins(price, name, name);
    Analytics::BuyItem(buyItem, buyNum, price, "BuyItem", "BuyItem");
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshMenu();
    if (GameUserItemManager::IsInGameItem(buyItem)) {
        RestoreLevel();
    } else {
        // The pre-level window wants a position in PreGameItem::Items, not the enum's value: the
        // third entry is passed as 2. The pack has been added by now, so the click finds the
        // booster in stock.
        const auto& boosters = level::PreGameItem::Items;
        const auto found = std::find(boosters.begin(), boosters.end(), buyItem);
        if (found != boosters.end())
            if (const std::shared_ptr<UIStageInfo> window = m_uiStageInfo.lock())
                window->OnPreGameItemClick(static_cast<int>(found - boosters.begin()));
    }
    LocalUser::UploadUserData(nullptr, nullptr, true);
    ui::UIManager::Instance().Pop();
}

void UIGetItem::OnBackKey() {
    if (GameUserItemManager::IsInGameItem(buyItem))
        RestoreLevel();
    ui::UIManager::Instance().Pop();
}

} // namespace levelui
