/*
 * Runs the small windows that open around the pass menu, with the round, the hearts and the
 * cool-down read from ConsencutivePassManager. All but the start window close through BackToMenu,
 * which pops whatever is on top, so it must be called while the closing window is the top one. The
 * refill window sells full hearts for coins or gives them for a video, and either way StartRound
 * comes before the close. The video button depends on a count and a time stamp in DB: OnVideo
 * writes both, the two check functions and the countdown read them.
 */
#include "live/consecutive_pass/windows/ConsencutivePassSideWindows.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/PaymentManager.h"
#include "core/text/Localization.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"
#include "live/StoredKeys.h"
#include "live/common/windows/HeartsVideoOffer.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/store/UIStore.h"
#include "ui/windows/UIManager.h"

namespace live {

using ads_analytics::ADSAction;
using ads_analytics::ADSType;
using ads_analytics::Analytics;
using ads_analytics::GameADS;
using core::DB;
using core::Util;

namespace {

ConsencutivePassManager& Pass() {
    return ConsencutivePassManager::Instance();
}

// Closes the window on top and gives the menu back its HUD.
void BackToMenu() {
    ui::UIManager::Instance().Pop();
    UIConsencutivePass_Manager::Instance().BackToConsencutivePassMenu();
}

void Report(ADSAction action) {
    Analytics::ADSAction(ADSType::ConsencutivePass_GetHearts, action, "");
}

} // namespace

// The start of a round

std::string UIConsencutivePassStart::LeftTimeText() const {
    return Util::GetTimeStrHMS(Pass().GetLeftTime());
}

// The round is marked as seen when the window closes, so IsFirstOpen stops offering it from then
// on.
void UIConsencutivePassStart::OnClosing() {
    Pass().SetFirstOpenMark();
}

void UIConsencutivePassStart::GoOn() {
    UIConsencutivePass_Manager::Instance().PushConsencutivePass(true);
}

// The finish

UIConsencutivePassFinish::UIConsencutivePassFinish()
    : UI("UIConsencutivePassFinish", HudState::Hide, ShowType::Normal) {
    SetScale();
    SetButttonEvent("SubmitBtn", [this] { OnBackKey(); });
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
}

// Two layers go here: BackToMenu pops this window, then PopConsencutivePass takes the menu away
// behind the loading curtain. Both buttons lead here, so neither leaves the player on the menu of
// a finished run.
void UIConsencutivePassFinish::OnBackKey() {
    BackToMenu();
    UIConsencutivePass_Manager::Instance().PopConsencutivePass(true);
}

// The hearts explained

UIConsencutivePass_HeartDetail::UIConsencutivePass_HeartDetail()
    : UI("UIConsencutivePass_HeartDetail", HudState::NotChange, ShowType::Normal) {
    SetScale();
    atlas = LoadUIAtlas("UIConsencutivePass_Menu");
    const int hearts = Pass().GetHeartCount();
    // With 2 hearts left, Heart0 and Heart1 get Spirit and Heart2 gets Spirit_Gray. The row is
    // drawn once and does not follow later changes.
    for (int i = 0; i < ConsencutivePassManager::TotalHeart; ++i) {
        if (const engine::Handle<engine::Image> heart = Find<engine::Image>("Heart" + std::to_string(i));
            heart && atlas)
            heart->SetSprite(atlas->Find(i < hearts ? "Spirit" : "Spirit_Gray"));
    }
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
}

void UIConsencutivePass_HeartDetail::OnBackKey() {
    BackToMenu();
}

// The time explained

UIConsencutivePass_TimeDetail::UIConsencutivePass_TimeDetail()
    : UI("UIConsencutivePass_TimeDetail", HudState::NotChange, ShowType::Normal) {
    SetScale();
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
}

void UIConsencutivePass_TimeDetail::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    m_shown = true;
}

// Closes by itself when the round's time is up, though not before the opening effect has ended.
// Clearing m_shown first keeps a further update from closing a second time.
void UIConsencutivePass_TimeDetail::OnUpdate() {
    const int left = Pass().GetLeftTime();
    if (left <= 0 && m_shown) {
        m_shown = false;
        OnBackKey();
        return;
    }
    SetChildText("HeartTime", Util::GetTimeStrHMS(left));
}

void UIConsencutivePass_TimeDetail::OnBackKey() {
    BackToMenu();
}

// The refill of the hearts

UINoMoreHearts_ConsencutivePass::UINoMoreHearts_ConsencutivePass()
    : UI("UINoMoreHearts_ConsencutivePass", HudState::NotChange, ShowType::Normal) {
    SetScale();
    const int price =
        core::GameUserItemManager::Instance().GetItemUnitPrice(core::PurchasedItem::ItemConsencutivePass_BuyHeart);
    SetChildText("CoinNum", std::to_string(price));
    SetButttonEvent("FullHeartBtn", [this] { OnFullHeartBtn(); });
    SetButttonEvent("CloseBtn", [this] { OnBackKey(); });
    SetButttonEvent("ADSBtnEnable", [this] { OnVideo(); });
    checkVideo();
}

void UINoMoreHearts_ConsencutivePass::OnShowEffectEnd() {
    UI::OnShowEffectEnd();
    m_shown = true;
}

void UINoMoreHearts_ConsencutivePass::OnBackKey() {
    BackToMenu();
}

// Asking for the cool-down also refills the hearts once it is over, so 0 means that this window
// has nothing left to offer. Before the opening effect has ended it only redraws, even at 0, and a
// later update closes it.
void UINoMoreHearts_ConsencutivePass::Refresh() {
    const int left = Pass().GetHeartCDTime();
    if (left > 0 || !m_shown) {
        SetChildText("HeartTime", Util::GetTimeStrHMS(left));
        SetTimer();
        return;
    }
    // The cool-down is over and the hearts are full again.
    m_shown = false;
    BackToMenu();
}

// The price is read again at the press, and the coins are taken before the hearts are given. If
// ConsumeCoins refuses, the store opens on top and StartRound is not reached.
void UINoMoreHearts_ConsencutivePass::OnFullHeartBtn() {
    SetCloseTrigger("move_out_play");
    const int price =
        core::GameUserItemManager::Instance().GetItemUnitPrice(core::PurchasedItem::ItemConsencutivePass_BuyHeart);
    if (!core::PaymentManager::Instance().ConsumeCoins(price)) {
        ShowNoMoney();
        return;
    }
    Analytics::ConsencutivePass_BuyHeart();
    Pass().StartRound();
    OnBackKey();
}

void UINoMoreHearts_ConsencutivePass::ShowNoMoney() {
    ui::UIManager::Instance().Push<UIStore>("NoMoreHeart");
}

// With a cap of 3, stored counts of 0, 1 and 2 pass and 3 does not.
bool UINoMoreHearts_ConsencutivePass::checkADDayAvailable() {
    return DB::GetInt(keys::ConsencutivePass_GetHeartsTimes) <
           core::FirebaseConfig::Instance().ConsencutivePass_ADGetHeartsMaxPerDay;
}

// Without a stamp there is nothing to wait for. Otherwise the age must exceed the interval: with
// an interval of 600, a stamp 600 seconds old still fails and one of 601 passes.
bool UINoMoreHearts_ConsencutivePass::checkADTimeAvailable() {
    if (!DB::HasKey(keys::ConsencutivePass_GetHeartsTimeStamp))
        return true;
    try {
        const engine::DateTime stamp =
            Util::ParseStringToDateTime(DB::GetString(keys::ConsencutivePass_GetHeartsTimeStamp));
        return (Util::Now() - stamp).TotalSeconds() >
               core::FirebaseConfig::Instance().ConsencutivePass_ADGetHeartsInterval;
    } catch (const std::exception&) {
        // A stamp that cannot be read holds no video back.
        return true;
    }
}

void UINoMoreHearts_ConsencutivePass::writeADTime() {
    DB::SetString(keys::ConsencutivePass_GetHeartsTimeStamp, Util::ParseDateTimeToString(Util::Now()));
}

void UINoMoreHearts_ConsencutivePass::writeADDay() {
    DB::SetInt(keys::ConsencutivePass_GetHeartsTimes, DB::GetInt(keys::ConsencutivePass_GetHeartsTimes) + 1);
}

// The enabled and disabled buttons get opposite states. Only the disabled one needs the countdown
// at once, which is why SetTimer is called for it.
void UINoMoreHearts_ConsencutivePass::showVideoButton(bool showGroup, bool showEnable) {
    const engine::NodeHandle group = Find("ADSGroup");
    if (group)
        group->SetActive(showGroup);
    if (!showGroup)
        return;
    if (const engine::NodeHandle enable = Find("ADSBtnEnable"))
        enable->SetActive(showEnable);
    if (const engine::NodeHandle disable = Find("ADSBtnDisable"))
        disable->SetActive(!showEnable);
    if (!showEnable)
        SetTimer();
}

void UINoMoreHearts_ConsencutivePass::checkVideo() {
    const HeartsVideoButton button =
        ChooseHeartsVideoButton(ADSType::ConsencutivePass_GetHearts, checkADDayAvailable, checkADTimeAvailable);
    showVideoButton(button.showGroup, button.showEnable);
}

// Writes the wait for the next video. With an interval of 600, a stamp 200 seconds old shows 400;
// one of 601 seconds gives -1, is shown as 0 and has the button checked again. Exactly 0 checks
// nothing yet, because checkADTimeAvailable wants more than the interval.
void UINoMoreHearts_ConsencutivePass::SetTimer() {
    if (!DB::HasKey(keys::ConsencutivePass_GetHeartsTimeStamp)) {
        SetChildText("ADSTime", core::Localization::Get("Empty"));
        return;
    }
    int seconds = 0;
    try {
        const engine::DateTime stamp =
            Util::ParseStringToDateTime(DB::GetString(keys::ConsencutivePass_GetHeartsTimeStamp));
        seconds = core::FirebaseConfig::Instance().ConsencutivePass_ADGetHeartsInterval -
                  static_cast<int>((Util::Now() - stamp).WholeSeconds());
    } catch (const std::exception&) {
        seconds = 0;
    }
    if (seconds < 0) {
        seconds = 0;
        // The flag goes up before checkVideo runs, because checkVideo can come back here through
        // showVideoButton. Raised later, a button that stays disabled, for example by the day's
        // cap, would make the two call each other without end.
        if (!std::exchange(hasCheck, true))
            checkVideo();
    } else if (seconds > 0) {
        hasCheck = false;
    }
    SetChildText("ADSTime", Util::GetTimeStrHMS(seconds));
}

void UINoMoreHearts_ConsencutivePass::OnVideo() {
    Report(ADSAction::ClickButton);
    // The stamp and the count are taken before the video plays, whatever comes of it.
    writeADTime();
    writeADDay();
    if (!GameADS::HasADS())
        return;
    // The hearts are refilled even when the window has gone by then.
    engine::Action close = Bind([this] { OnBackKey(); });
    // Both outcomes refill the hearts first and close the window after.
    GameADS::ShowVideo(
        [close] {
            onAfterVideo();
            close();
        },
        [close] {
            onVideoError();
            close();
        });
    // For 3 seconds no second press can start another video or spend coins on top of this one.
    SetButtonsEnable(false);
    core::Timer::AddDelayFunc(3, Bind([this] { SetButtonsEnable(true); }));
}

void UINoMoreHearts_ConsencutivePass::onAfterVideo() {
    Report(ADSAction::ShowSuccess);
    Pass().StartRound();
}

// A failed video is logged and then handled like a finished one: it refills the hearts and is
// reported as ShowSuccess.
void UINoMoreHearts_ConsencutivePass::onVideoError() {
    core::Debug::LogError("播放视频失败，但还是奖励体力！");
    onAfterVideo();
}

} // namespace live
