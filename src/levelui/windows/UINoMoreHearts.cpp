/*
 * Shows the state of the hearts and offers to refill them with items, coins or a video. Each frame
 * Refresh picks one of three layouts from HeartManager and updates the heart countdown, while
 * SetTimer runs a second countdown for the video button. Successful refills go through
 * HeartManager::AddHeart and then close the window. The wait and the daily count of the video
 * offer live in DB under two keys, so they outlast the window.
 */
#include "levelui/windows/UINoMoreHearts.h"

#include "ads_analytics/ADSType.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/offers/UserSourceManager.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/PaymentManager.h"
#include "core/text/Localization.h"
#include "engine/widgets/Label.h"
#include "level/effects/Match3GameAreaBlurEffect.h"
#include "levelui/StoredKeys.h"
#include "levelui/common/ADSDefine.h"
#include "levelui/common/StageKind.h"
#include "live/common/windows/HeartsVideoOffer.h"
#include "live/hearts/HeartManager.h"
#include "live/store/UIStore.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace levelui {

using namespace core;
using namespace engine;
using ads_analytics::ADSAction;
using ads_analytics::ADSType;
using ads_analytics::Analytics;
using ads_analytics::GameADS;

namespace {

// How long the buttons stay disabled after a video has been requested.
constexpr float VideoButtonsSeconds = 3;

// Shared by the availability check and the shown countdown, so that both measure the same wait.
int HeartsInterval() {
    return ads_analytics::UserSourceManager::Instance().ADGetHeartsInterval();
}

// Refresh comes through here every frame, so a node already in the wanted state is left alone. The
// node's own flag is compared, not its visibility, so a node under a hidden parent still gets the
// right state.
void SetActive(const NodeHandle& node, bool active) {
    if (node && node->IsActiveSelf() != active)
        node->SetActive(active);
}

void RefreshHud() {
    if (ui::TownHud* hud = ui::TownHud::Find()) {
        hud->RefreshHeart(false);
        hud->RefreshMenu();
    }
}

} // namespace

UINoMoreHearts::UINoMoreHearts() : UI("UINoMoreHearts", HudState::ShowRes, ShowType::Normal) {
    m_heartTime = Find<Label>("HeartTime");
    m_coinNum = Find<Label>("CoinNum");
    m_hint = Find<Label>("Hint");
    m_nextHeartTimeText = Find<Label>("NextHeartTimeText");
    m_mainBg = Find("MainBg");
    m_bottomBg = Find("BottomBg");
    m_fullHeartBtn = Find("FullHeartBtn");
    FillByCoin = Find("FillByCoin");
    FillByItem = Find("FillByItem");
    ItemNum = Find<Label>("ItemNum");
    FillByItemLabel = Find<Label>("FillByItemLabel");
    TitleLabel = Find<Label>("TitleLabel");
    HeartPlus = Find("HeartPlus");
    HeartFree = Find("HeartFree");
    ButtonGroup = Find("ButtonGroup");
    ADSGroup = Find("ADSGroup");
    ADSBtnEnable = Find("ADSBtnEnable");
    ADSBtnDisable = Find("ADSBtnDisable");
    ADSTime = Find<Label>("ADSTime");
    SetButttonEvent("FullHeartBtn", [this] { OnFullHeartBtn(); });
    SetButttonEvent("PlayBtn", [this] { OnPlayBtn(); });
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("ADSBtnEnable", [this] { OnVideo(); });

    SetLayout();
    level::Match3GameAreaBlurEffect::SetBlur(true);
    SetLabel(m_coinNum, std::to_string(ItemPrice(PurchasedItem::Item_Hearts)));
    // The choice between the item face and the coin face is made once, at opening; Refresh doesn't
    // revisit it.
    const int items = GameUserItemManager::Instance().GetItemCount(PurchasedItem::Item_AddOneHeart);
    SetActive(FillByCoin, items <= 0);
    SetActive(FillByItem, items > 0);
    if (items > 0) {
        const live::HeartManager& hearts = live::HeartManager::Instance();
        // No more items are used than hearts are missing. With 2 of 5 hearts and 4 items, min(3,
        // 4) gives "X3" as the cost, while ItemNum shows all 4 held.
        const int adds = std::min(hearts.MaxHeartCount() - hearts.HeartCount(), items);
        SetLabel(ItemNum, std::to_string(items));
        // What the refill costs: the items it uses, as the coin face shows its coins.
        if (const Handle<Label> cost = Find<Label>("ItemCost"))
            cost->SetText("X" + std::to_string(adds));
        SetLabel(FillByItemLabel, Localization::GetReplace("UINoMoreHeatButton",
                                                           {"<color=#ffff00>" + std::to_string(adds) + "</color>"}));
    }
    checkVideo();
}

void UINoMoreHearts::SetLabel(Handle<Label> label, const std::string& text) {
    if (label)
        label->SetText(text);
}

void UINoMoreHearts::OnUpdate() {
    Refresh();
}

// One label serves two countdowns: the rest of an unlimited period, or the time to the next heart.
// SetLayout has to follow, because it hides that label again in the full layout.
void UINoMoreHearts::Refresh() {
    const live::HeartManager& hearts = live::HeartManager::Instance();
    bool free = false;
    if (hearts.IsFreeHeart()) {
        if (m_heartTime) {
            m_heartTime->Owner().SetActive(true);
            m_heartTime->SetText(Util::GetTimeStrMS(hearts.FreeTimeSec()));
        }
        SetActive(HeartPlus, false);
        free = true;
    } else {
        if (m_heartTime) {
            m_heartTime->Owner().SetActive(!hearts.IsHeartFull());
            if (!hearts.IsHeartFull())
                m_heartTime->SetText(Util::GetTimeStrMS(hearts.NextHeartSec()));
        }
        SetActive(HeartPlus, true);
    }
    SetActive(HeartFree, free);
    SetLayout();
    SetTimer();
}

// With countdown false the heart time is hidden here; with true its visibility is left to Refresh.
// A null caption keeps the old text, which can't be seen because the only layout passing null also
// hides that label.
void UINoMoreHearts::ApplyLayout(const char* title, bool buttons, bool countdown, const char* caption,
                                 const char* hint) {
    SetLabel(TitleLabel, Localization::Get(title));
    SetActive(ButtonGroup, buttons);
    SetActive(m_fullHeartBtn, buttons);
    if (m_heartTime && !countdown)
        m_heartTime->Owner().SetActive(false);
    if (m_nextHeartTimeText) {
        m_nextHeartTimeText->Owner().SetActive(countdown);
        if (caption)
            m_nextHeartTimeText->SetText(Localization::Get(caption));
    }
    SetLabel(m_hint, Localization::Get(hint));
}

void UINoMoreHearts::NoHeartLayout() {
    ApplyLayout("UINomoreHeatTitle", true, true, "UINoMoreHeatHint1", "UINoMoreHeatHint2");
}

void UINoMoreHearts::FullHeartLayout() {
    ApplyLayout("UINomoreHeatTitleFull", false, false, nullptr, "UINoMoreHeartsHint");
}

void UINoMoreHearts::FreeHeartLayout() {
    ApplyLayout("UINomoreHeatTitleFree", false, true, "UINoMoreHeatFreeLeftTime", "UINoMoreHeatHintFree");
}

// The unlimited period is tested first, so it wins even when the hearts are full as well.
void UINoMoreHearts::SetLayout() {
    const live::HeartManager& hearts = live::HeartManager::Instance();
    if (hearts.IsFreeHeart())
        FreeHeartLayout();
    else if (hearts.IsHeartFull())
        FullHeartLayout();
    else
        NoHeartLayout();
}

// Heart items go before coins: if at least one is held, the coin price isn't touched. The count is
// read afresh rather than taken from the labels filled at opening.
void UINoMoreHearts::OnFullHeartBtn() {
    SetCloseTrigger("move_out_play");
    live::HeartManager& hearts = live::HeartManager::Instance();
    GameUserItemManager& items = GameUserItemManager::Instance();
    const int owned = items.GetItemCount(PurchasedItem::Item_AddOneHeart);
    if (owned > 0) {
        const int adds = std::min(hearts.MaxHeartCount() - hearts.HeartCount(), owned);
        hearts.AddHeart(adds);
        items.UseItem(PurchasedItem::Item_AddOneHeart, adds);
        OnBackKey();
        return;
    }
    const int price = ItemPrice(PurchasedItem::Item_Hearts);
    if (!PaymentManager::Instance().ConsumeCoins(price)) {
        ShowNoMoney();
        return;
    }
    // Unlike the item path, this passes the whole maximum and not the gap: at 2 of 5 hearts it
    // asks for 5, not 3.
    hearts.AddHeart(hearts.MaxHeartCount());
    RefreshHud();
    OnBackKey();
    Analytics::ConsumeCoins(price, "Item_Hearts", "Item_Hearts");
    Analytics::UseItem(PurchasedItem::Item_Hearts, 1, "UseItem", "UseItem");
    Analytics::TD_BuyItem(PurchasedItem::Item_Hearts, 1, price);
    Analytics::Subscription_ABTest_BuyHeart();
}

void UINoMoreHearts::ShowNoMoney() {
    ui::UIManager::Instance().Push(std::make_shared<live::UIStore>("NoMoreHeart"));
}

bool UINoMoreHearts::checkADDayAvailable() const {
    return ADSDefine::DayAvailable(keys::GetHeartsTimes,
                                   ads_analytics::UserSourceManager::Instance().ADGetHeartsMaxPerDay());
}

bool UINoMoreHearts::checkADTimeAvailable() const {
    return ADSDefine::TimeAvailable(keys::GetHeartsTimeStamp, HeartsInterval());
}

void UINoMoreHearts::checkVideo() {
    // Both limits are handed over as callbacks, so the chooser decides whether and when each is
    // asked.
    const live::HeartsVideoButton button = live::ChooseHeartsVideoButton(
        ADSType::GetHearts, [this] { return checkADDayAvailable(); }, [this] { return checkADTimeAvailable(); });
    showVideoButton(button.showGroup, button.showEnable);
}

// Gives three outcomes: no video group, a button that can be pressed, or a disabled one with its
// countdown filled in at once instead of on the next frame.
void UINoMoreHearts::showVideoButton(bool showGroup, bool showEnable) {
    m_showGroup = showGroup;
    m_showEnable = showEnable;
    SetActive(ADSGroup, showGroup);
    if (!showGroup)
        return;
    SetActive(ADSBtnEnable, showEnable);
    SetActive(ADSBtnDisable, !showEnable);
    if (!showEnable)
        SetTimer();
}

void UINoMoreHearts::SetTimer() {
    if (!ADSTime)
        return;
    // Until writeADTime has stored a first time there is nothing to count from.
    if (core::DB::GetString(keys::GetHeartsTimeStamp).empty()) {
        ADSTime->SetText(Localization::Get("Empty"));
        return;
    }
    long long left = ADSDefine::SecondsToWait(keys::GetHeartsTimeStamp, HeartsInterval());
    if (left < 0) {
        if (!hasCheck) {
            // The flag must be set before the call: checkVideo leads through showVideoButton back
            // into SetTimer, where the wait is still over, and would otherwise recurse without
            // end. It also limits the check to one per expiry instead of one per frame.
            hasCheck = true;
            checkVideo();
        }
        // A value of 10 is shown as it is and 0 still counts as waiting; -1 sets off the check
        // above and is shown as 0.
        left = 0;
    } else {
        // Arms the check again for the next expiry, such as after OnVideo has stored a new time.
        hasCheck = false;
    }
    ADSTime->SetText(Util::GetTimeStrHMS(left));
}

void UINoMoreHearts::writeADTime() {
    core::DB::SetString(keys::GetHeartsTimeStamp, Util::ParseDateTimeToString(Util::Now()));
}

void UINoMoreHearts::writeADDay() {
    core::DB::SetInt(keys::GetHeartsTimes, core::DB::GetInt(keys::GetHeartsTimes) + 1);
}

void UINoMoreHearts::OnVideo() {
    Analytics::ADSAction(ADSType::GetHearts, ADSAction::ClickButton);
    writeADTime();
    writeADDay();
    if (!GameADS::HasADS())
        return;
    // The hearts are owed once the video has played, even if the window has gone by then.
    const auto self = std::static_pointer_cast<UINoMoreHearts>(shared_from_this());
    GameADS::ShowVideo([self] { self->onAfterVideo(); }, [self] { self->onVideoError(); });
    SetButtonsEnable(false);
    // During this time a second tap can't request another video.
    Timer::AddDelayFunc(VideoButtonsSeconds, Bind([this] { SetButtonsEnable(true); }));
}

void UINoMoreHearts::onAfterVideo() {
    Analytics::ADSAction(ADSType::GetHearts, ADSAction::ShowSuccess);
    live::HeartManager& hearts = live::HeartManager::Instance();
    hearts.AddHeart(hearts.MaxHeartCount());
    RefreshHud();
    // The callback keeps this object alive after its window has closed. Pop names no window, so
    // calling it then could close a different one.
    if (!IsReleased())
        OnBackKey();
}

// A failed video pays the same hearts by taking the success path, so it is also reported to
// analytics as ShowSuccess.
void UINoMoreHearts::onVideoError() {
    Debug::LogError("播放视频失败，但还是奖励体力！");
    onAfterVideo();
}

void UINoMoreHearts::OnPlayBtn() {
    ui::UIManager::Instance().Pop();
}

void UINoMoreHearts::OnBackKey() {
    ui::UIManager::Instance().Pop();
}

} // namespace levelui
