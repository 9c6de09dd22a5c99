/*
 * Builds the coin shop and handles its buttons. The constructor lays out the coin packs from the
 * wallet's payment items and sets up the wall button, while OnShow fetches the current gift box
 * and rebuilds its items each time it runs. Buying grants the reward directly, closes the window
 * where the flow calls for it and sends the reports. When the shop was opened over the consecutive
 * pass's menu, closing it leads back there once no other window is open.
 */
#include "live/store/UIStore.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/offers/WallManager.h"
#include "core/GlobalVars.h"
#include "core/base/Timer.h"
#include "core/player/LocalUser.h"
#include "core/player/PaymentManager.h"
#include "core/text/Localization.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/gift_boxes/GameGiftBox.h"
#include "live/gift_boxes/GameGiftBoxManager_Prompt.h"
#include "live/gift_boxes/GameGiftBoxManager_Store.h"
#include "live/store/RewardItemLabel.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowHost.h"

#include <fmt/format.h>

namespace live {

using namespace engine;
using ads_analytics::ADSAction;
using ads_analytics::ADSType;
using ads_analytics::Analytics;
using ads_analytics::GiftBoxAction;
using core::GameRewards;

namespace {

constexpr float PackStepX = 320;
constexpr float PackStepY = -330;
constexpr int PacksInARow = 3;
constexpr float GridSettleSeconds = 0.1f;
constexpr float OddLastShift = 80;

// The shop was opened from the consecutive pass's menu, which it returns to.
bool IsOverPassMenu() {
    const UIConsencutivePass_Manager* pass = UIConsencutivePass_Manager::Find();
    return pass && pass->isInConsencutivgePasMenu;
}

// Shows or hides a child that a copy of the template may lack.
void ShowIfThere(const Node& parent, std::string_view name, bool show) {
    if (const NodeHandle child = parent.FindDeep(name))
        child->SetActive(show);
}

} // namespace

UIStore::UIStore(std::string from, std::string param)
    : UI(Name, HudState::Hide), m_from(std::move(from)), m_param(std::move(param)) {
    SetScale();
    atlas = LoadUIAtlas("UIStore");
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });

    m_coinItem = &Child("CoinItem");
    const core::PaymentManager& wallet = core::PaymentManager::Instance();
    int place = 0;
    // A pack that the wallet lacks takes no place, so the rows have no gaps. If index 1 is
    // missing, index 2 moves to place 1 but keeps its own name, picture and tags.
    for (int payIndex = 0; payIndex < PackCount; ++payIndex) {
        if (wallet.GetPaymentItemByIndex(payIndex))
            AddCoinPack(payIndex, place++);
    }
    // The template itself is not for sale; only its copies stay visible.
    m_coinItem->SetActive(false);

    SetButttonEvent("WallBtn", [this] { OnWallBtn(); });
    const bool showWall = ads_analytics::GameADS::CanShowWall();
    SetChildActive("WallRoot", showWall);
    // An open wall counts as a try even when the button stays hidden; the second report needs
    // both.
    if (ads_analytics::WallManager::Instance().HasWallOpen()) {
        Analytics::ADSAction(ADSType::Wall, ADSAction::TryShowButton);
        if (showWall)
            Analytics::ADSAction(ADSType::Wall, ADSAction::ShowButton);
    }
    atlasProps = LoadUIAtlas("UIProps");
    GameGiftBoxManager_Prompt::Instance().VisitStore();
}

void UIStore::AddCoinPack(int payIndex, int place) {
    // The item is used unchecked, so payIndex must be one for which the wallet has an item; the
    // constructor tests that.
    const core::PaymentManager::PaymentItem& item = *core::PaymentManager::Instance().GetPaymentItemByIndex(payIndex);
    const NodeHandle pack = m_coinItem->Clone(m_coinItem->Parent());
    pack->SetName(fmt::format("CoinItem{}", payIndex));
    pack->SetActive(true);
    // Place 4 gives column 1 and row 1, which is an offset of 320 and -330 from the template.
    const int column = place % PacksInARow;
    const int row = place / PacksInARow;
    pack->SetLocalPosition(m_coinItem->LocalPosition());
    pack->Get<AnchoredRect>()->MoveBy({PackStepX * static_cast<float>(column), PackStepY * static_cast<float>(row)});

    if (const Handle<Label> number = pack->FindDeep<Label>("CoinNum"))
        number->SetText(ToText(item.Coins));
    // Picture names count from 1, so payIndex 0 looks for BankGlod-1.
    if (const Handle<Image> picture = pack->FindDeep<Image>("Pic"))
        picture->SetSprite(atlas ? atlas->Find(fmt::format("BankGlod-{}", payIndex + 1)) : nullptr);
    ShowIfThere(*pack, "Tag-Popular", payIndex == 2);
    ShowIfThere(*pack, "Tag-Best", payIndex == 5);
    if (const NodeHandle discount = pack->FindDeep("Tag-Discount"); discount && (payIndex == 5 || payIndex == 1)) {
        discount->SetActive(true);
        if (const Handle<Label> text = discount->GetInChildren<Label>(Inactive::Include))
            text->SetText(payIndex == 5 ? "-30%" : "-10%");
    }
    if (const NodeHandle buy = pack->FindDeep("BuyBtn"))
        SetButttonEvent(buy->Get<Button>(), [this, coins = item.Coins] { OnBuyCoinPack(coins); });
}

std::string UIStore::GiftBoxName() const {
    // Some flavours of the game have no such offer; the reports then carry no name.
    const core::PaymentManager::PaymentItem* item =
        m_config ? core::PaymentManager::Instance().GetPaymentItemByIndex(m_config->code) : nullptr;
    return item ? item->ItemName : std::string();
}

void UIStore::OnShow() {
    UI::OnShow();
    // Null when no box is on offer; the whole gift area is then hidden and the rest skipped.
    m_config = GameGiftBoxManager_Store::Instance().GetConfig();
    SetChildActive("GiftBox", m_config != nullptr);
    if (!m_config)
        return;

    SetChildActive("GiftBox_Hot", m_config->isHot);
    if (const Handle<Image> ribbon = Find<Image>("GiftBox_Ribbon"))
        ribbon->SetSprite(atlas ? atlas->Find(EnumName(m_config->color)) : nullptr);
    SetChildText("GiftBox_Name", core::Localization::Get(m_config->showName));

    Node& itemTemplate = Child("Item_templete");
    // The copies are not switched on one by one, so the template is on while they are made and off
    // again after the loop.
    itemTemplate.SetActive(true);
    Node& itemsRoot = Child("ItemsRoot");
    for (const NodeHandle& child : itemsRoot.Children())
        child->Destroy();
    // The old handles belong to the children just destroyed; the timer below counts this list, so
    // it must hold only the new copies.
    m_giftItems.clear();
    // Emptied first, since a box without gold never reaches the line that fills it.
    SetChildText("GiftBox_Coin", "");
    for (const GameRewards::RewardValue& reward : m_config->gameRewards.Items) {
        if (reward.Type == core::GameRewardType::Gold) {
            SetChildText("GiftBox_Coin", ToText(reward.Value));
            continue;
        }
        const NodeHandle copy = itemTemplate.Clone(&itemsRoot);
        copy->SetName("Item");
        ShowRewardItem(copy, reward, atlasProps);
        m_giftItems.push_back(copy);
    }
    itemTemplate.SetActive(false);

    // The grid places the copies once; after that they keep their places, and an odd last one is moved.
    const Handle<GridLayout> grid = itemsRoot.Get<GridLayout>();
    if (grid)
        grid->SetEnabled(true);
    core::Timer::AddDelayFunc(GridSettleSeconds, Bind([this, grid] {
                                  if (grid)
                                      grid->SetEnabled(false);
                                  // With 3 or 5 copies the last one is moved by 80; a single copy
                                  // or an even number stays where the grid put it. The grid is off
                                  // by then, or it could place the item again.
                                  const size_t copies = m_giftItems.size();
                                  if (copies > 1 && copies % 2 == 1 && m_giftItems.back())
                                      m_giftItems.back()->Get<AnchoredRect>()->MoveBy({OddLastShift, 0});
                              }));

    SetButttonEvent("GiftBox_Btn", [this] { OnGiftBox(); });
    SetButtonsEnable(IsButtonEnable());
    Analytics::GiftBoxAction(GiftBoxName(), GiftBoxAction::Show);
}

void UIStore::OnGiftBox() {
    if (!m_config)
        return;
    // Read once and copied into the callback, so the last report does not depend on this window,
    // which is popped before the reward shows.
    const std::string name = GiftBoxName();
    Analytics::GiftBoxAction(name, GiftBoxAction::TryBuy);
    ui::UIManager& windows = ui::UIManager::Instance();
    windows.Pop();
    Analytics::GiftBoxAction(name, GiftBoxAction::BuySuccess);
    windows.Push<UIDailyRewardOPen>(
        0, m_config->gameRewards, [name] { Analytics::GiftBoxAction(name, GiftBoxAction::GetReward); },
        UIDailyRewardOPen::TitleType::GiftBag, m_config->showName);
}

void UIStore::OnBuyCoinPack(int coins) {
    core::PaymentManager::Instance().AddCoinsCharge(coins, true);
    ui::UIManager& windows = ui::UIManager::Instance();
    // On the map the shop closes and the screen beneath is restored: the HUD items, or the pass's
    // menu if no window is left. In a normal game it only closes, and in other flows it stays
    // open.
    const core::TAppFlow flow = core::GlobalVars::Instance().CurAppFlow();
    if (flow == core::TAppFlow::Map) {
        windows.Pop();
        ui::WindowHost::Get().EnableMap();
        if (!IsOverPassMenu())
            ui::TownHud::Instance().ShowMapItems();
        else if (!windows.HasUI())
            UIConsencutivePass_Manager::Instance().BackToConsencutivePassMenu();
    } else if (flow == core::TAppFlow::GameMode_Normal) {
        windows.Pop();
    }
    // Sent after the coins are added, so that the upload can include them.
    core::LocalUser::UploadUserData();
    Analytics::AddCoin(coins, "Purchase", "Purchase", m_from, m_param);
}

void UIStore::OnWallBtn() {
    Analytics::ADSAction(ADSType::Wall, ADSAction::ClickButton);
    ads_analytics::GameADS::ShowWall();
}

void UIStore::OnBackKey() {
    ui::UIManager& windows = ui::UIManager::Instance();
    // Popped first, so that HasUI asks about the windows under this one.
    windows.Pop();
    if (IsOverPassMenu() && !windows.HasUI())
        UIConsencutivePass_Manager::Instance().BackToConsencutivePassMenu();
}

} // namespace live
