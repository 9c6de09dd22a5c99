/*
 * Presents one gift box and hands out its contents. The constructor fills the window from its own
 * copy of the box, with gold in a label and the other rewards as copies of an item template. The
 * buy button replaces this window with the reward window, whose credited action closes the prompt
 * offer and so starts its cool-down. The steps from showing to collecting are reported to
 * analytics under the offer's name.
 */
#include "live/gift_boxes/windows/UIGameGiftBox.h"

#include "ads_analytics/Analytics.h"
#include "core/player/PaymentManager.h"
#include "core/text/Localization.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/gift_boxes/GameGiftBoxManager_Prompt.h"
#include "live/store/RewardItemLabel.h"
#include "ui/windows/UIManager.h"

#include <cmath>

namespace live {

using namespace engine;
using ads_analytics::Analytics;
using ads_analytics::GiftBoxAction;
using core::GameRewards;

// The box is taken by value, so the window does not depend on the manager's list staying
// unchanged.
UIGameGiftBox::UIGameGiftBox(GameGiftBox config) : UI(Name, HudState::Hide), m_config(std::move(config)) {
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    atlasProps = LoadUIAtlas("UIProps");

    Node& itemTemplate = Child("Item_templete");
    // The template is active only while it is being copied; it is switched off after the loop so
    // that it does not appear as an item itself.
    itemTemplate.SetActive(true);
    Node& itemsRoot = Child("ItemsRoot");
    for (const NodeHandle& child : itemsRoot.Children())
        child->Destroy();
    // Cleared first, so that a box without gold shows no amount.
    SetChildText("GiftBox_Coin", "");
    for (const GameRewards::RewardValue& reward : m_config.gameRewards.Items) {
        // Gold gets no item of its own. The label holds one amount, so a second gold entry would
        // replace the first.
        if (reward.Type == core::GameRewardType::Gold) {
            SetChildText("GiftBox_Coin", ToText(reward.Value));
            continue;
        }
        const NodeHandle copy = itemTemplate.Clone(&itemsRoot);
        copy->SetName("GiftItem");
        RefreshItem(copy, reward);
    }
    itemTemplate.SetActive(false);

    SetChildText("OffPercent", OffPercentText(m_config.fakeMuti));
    SetChildText("GiftBox_Name", core::Localization::Get(m_config.showName));
    SetButttonEvent("GiftBoxBtn", [this] { ProcessBuyGiftBox(); });
    Analytics::GiftBoxAction(OfferName(), GiftBoxAction::Show);
}

// The text is the part of the worth that is not charged: a share of 0.75 gives "25%", and the
// default of 1 gives "0%".
std::string UIGameGiftBox::OffPercentText(float fakeMuti) {
    // Rounded: 0.8 as a float would otherwise show 19.
    return ToText(static_cast<int>(std::lround((1 - static_cast<double>(fakeMuti)) * 100))) + "%";
}

void UIGameGiftBox::RefreshItem(const NodeHandle& item, const GameRewards::RewardValue& reward) {
    if (const Handle<Image> icon = item->FindDeep<Image>("Item")) {
        const std::string name = reward.Icon();
        // Without an atlas or an icon name the sprite is cleared, so the template's picture does
        // not remain.
        icon->SetSprite(atlasProps && !name.empty() ? atlasProps->Find(name) : nullptr);
    }
    // The search includes inactive nodes, so a label that is switched off still gets its text.
    if (const Handle<Label> label = item->GetInChildren<Label>(Inactive::Include))
        label->SetText(RewardItemText(reward));
}

std::string UIGameGiftBox::OfferName() const {
    // Two flavours of the game have no such offer; the reports then carry no name.
    const core::PaymentManager::PaymentItem* item =
        core::PaymentManager::Instance().GetPaymentItemByIndex(m_config.code);
    return item ? item->ItemName : std::string();
}

void UIGameGiftBox::ProcessBuyGiftBox() {
    // The name is fetched once so that the reports of one purchase agree. The callback below holds
    // its own copy, because it runs later and must not rely on this window.
    const std::string name = OfferName();
    Analytics::GiftBoxAction(name, GiftBoxAction::TryBuy);
    ui::UIManager& windows = ui::UIManager::Instance();
    // Popped before the reward window is pushed, since Pop would otherwise take that one.
    windows.Pop();
    Analytics::GiftBoxAction(name, GiftBoxAction::BuySuccess);
    const auto reward = windows.Push<UIDailyRewardOPen>(
        0, m_config.gameRewards,
        [name] {
            ui::UIManager& stack = ui::UIManager::Instance();
            // By the time the callback runs the stack may be empty, so it is tested before the
            // pop.
            if (stack.HasUI())
                stack.Pop();
            Analytics::GiftBoxAction(name, GiftBoxAction::GetReward);
        },
        UIDailyRewardOPen::TitleType::GiftBag, m_config.showName);
    // Taken in the frame that credits the box, so that a kill during the flight cannot offer and pay it again.
    reward->SetCreditedAction([] { GameGiftBoxManager_Prompt::Instance().SetBuyMark(); });
}

void UIGameGiftBox::OnBackKey() {
    ui::UIManager::Instance().Pop();
}

} // namespace live
