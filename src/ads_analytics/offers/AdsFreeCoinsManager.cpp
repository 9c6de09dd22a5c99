/*
 * Runs an offer that is either open or closed and keeps that state in stored keys, with one clock
 * restarted at each change. CanShowBtn drives it by polling IsOpen, which closes an expired offer
 * and opens a new one when checkVideo agrees. ShowVideo leads through onAfterVideo to the reward
 * window, whose credit callback closes the offer. The bundle comes from configured text, which is
 * parsed again when it differs from the text last read.
 */
#include "ads_analytics/offers/AdsFreeCoinsManager.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/GameADS.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/offers/OfferVideo.h"
#include "ads_analytics/offers/RewardWindow.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "engine/util/Strings.h"
#include "ui/hud/TownHud.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

// When the offer opened or, while it is closed, when it closed.
// TryShowButton has been reported, and ShowButton has yet to follow.
constexpr int FallbackCoins = 300;

void Report(ADSAction action) {
    Analytics::ADSAction(ADSType::FreeCoins, action);
}

int64_t PastSeconds() {
    const std::string stored = DB::GetString(keys::DB_StartTime);
    const DateTime start = IsBlank(stored) ? DateTime() : Util::ParseStringToDateTime(stored);
    return (GlobalVars::TimeNow() - start).WholeSeconds();
}

// The key is needed besides the time, because the same clock also measures the rest after closing.
bool CheckTimeOpen() {
    return DB::HasKey(keys::DB_IsOpen) && PastSeconds() < FirebaseConfig::Instance().AdsFreeCoinsActivityTime;
}

bool CheckTimeAvailable() {
    // The comparison is strict: with a rest of 600 seconds, the offer is still unavailable at 600
    // and available at 601.
    return CheckTimeOpen() || PastSeconds() > FirebaseConfig::Instance().AdsFreeCoinsCDTime;
}

bool checkADUserAvailable() {
    if (GameADS::IsOpenDebug())
        return true;
    const FirebaseConfig& config = FirebaseConfig::Instance();
    return GlobalVars::Instance().CurStageNum >= config.AdsFreeCoinsUnLockLevel && CheckTimeAvailable() &&
           std::ranges::count(config.AdsFreeCoinsBackToMapTimes, DB::GetInt(keys::DB_BackToMapTimes)) > 0;
}

bool checkVideo() {
    if (!GameADS::HasADS())
        return false;
    const bool eligible = checkADUserAvailable();
    // The button is polled, so a stored mark limits this report to one until ShowButton follows,
    // even across a relaunch.
    if (eligible && !DB::HasKey(keys::AdsFreeCoins_TryShow)) {
        Report(ADSAction::TryShowButton);
        DB::SetInt(keys::AdsFreeCoins_TryShow, 1);
    }
    const bool ready = GameADS::CanShowPlayVideoButton();
    if (!eligible || !ready)
        return false;
    Report(ADSAction::ShowButton);
    DB::DeleteKey(keys::AdsFreeCoins_TryShow);
    return true;
}

void RestartClock() {
    DB::SetString(keys::DB_StartTime, Util::ParseDateTimeToString(GlobalVars::TimeNow()));
}

void Open() {
    RestartClock();
    DB::SetInt(keys::DB_IsOpen, 1);
}

void Close() {
    // IsOpen calls this at every poll while the offer is closed. Without the early return, each
    // poll would restart the clock and the rest would never end.
    if (!DB::HasKey(keys::DB_IsOpen))
        return;
    // The rest counts from the moment the expiry is noticed. If the offer lasts 300 seconds and
    // the next poll comes at 500, the rest starts at 500.
    RestartClock();
    DB::DeleteKey(keys::DB_IsOpen);
}

} // namespace

AdsFreeCoinsManager::AdsFreeCoinsManager() {
    LoadConfig_GameRewards();
}

void AdsFreeCoinsManager::LoadConfig_GameRewards() {
    // Stored before parsing, so an unreadable text is tried and logged once and not at every
    // refresh. When parsing throws, m_GameRewards keeps its earlier bundle, or stays empty and
    // Rewards falls back to coins.
    m_rewardText = FirebaseConfig::Instance().AdsFreeCoinsRewardItems;
    try {
        m_GameRewards = CapsConfig::TranslateStrToRewards(m_rewardText);
    } catch (const std::exception& error) {
        Debug::LogErrorFormat("AdsFreeCoinsManager: 广告免费金币配置表错误: LoadConfig_GameRewards: {}", error.what());
    }
}

void AdsFreeCoinsManager::RefreshRewards() {
    if (FirebaseConfig::Instance().AdsFreeCoinsRewardItems != m_rewardText)
        LoadConfig_GameRewards();
}

bool AdsFreeCoinsManager::CanShowBtn() {
    RefreshRewards();
    // IsOpen changes stored state and stands last, so while no video is ready this call neither
    // opens nor closes the offer.
    return GameADS::HasADS() && GameADS::CanShowPlayVideoButton() && IsOpen();
}

bool AdsFreeCoinsManager::IsOpen() {
    if (CheckTimeOpen())
        return true;
    Close();
    if (!checkVideo())
        return false;
    Open();
    return true;
}

int AdsFreeCoinsManager::GetLeftTime() const {
    // Meaningful only while the offer is open: Close restarts the same clock, and the result would
    // then count down from the full activity time again.
    const int64_t left = FirebaseConfig::Instance().AdsFreeCoinsActivityTime - PastSeconds();
    return static_cast<int>(std::clamp<int64_t>(left, 0, std::numeric_limits<int>::max()));
}

int AdsFreeCoinsManager::GetRewardCoins() const {
    const GameRewards rewards = Rewards();
    const auto coins = std::ranges::find(rewards.Items, GameRewardType::Gold, &GameRewards::RewardValue::Type);
    return coins != rewards.Items.end() ? coins->Value : FallbackCoins;
}

GameRewards AdsFreeCoinsManager::Rewards() const {
    return m_GameRewards.value_or(GameRewards{{{.Type = GameRewardType::Gold, .Value = FallbackCoins}}});
}

void AdsFreeCoinsManager::ShowVideo() {
    Report(ADSAction::ClickButton);
    if (GameADS::HasADS())
        ShowOfferVideo([this] { onAfterVideo(); });
    else
        Debug::Log("播放广告失败，没有接入SDK");
}

void AdsFreeCoinsManager::onAfterVideo() {
    // The configured text may have changed while the video played; the payout uses the newer one.
    RefreshRewards();
    CountOfferVideo(ADSType::FreeCoins, keys::AdsFreeCoins_Today);
    // Closed in the frame that credits the coins, so that a kill during the flight cannot leave it open to pay again.
    RewardWindow::Get().ShowFreeCoins(
        Rewards(),
        [] {
            if (ui::TownHud* hud = ui::TownHud::Find())
                hud->RefreshMenu(false);
        },
        [] { Close(); });
}

void AdsFreeCoinsManager::SetBackToMap() {
    DB::SetInt(keys::DB_BackToMapTimes, DB::GetInt(keys::DB_BackToMapTimes) + 1);
}

void AdsFreeCoinsManager::ResetBackToMap() {
    DB::DeleteKey(keys::DB_BackToMapTimes);
}

void AdsFreeCoinsManager::NewDay() {
    // The clock and the open key are left alone, so a running offer or rest carries over into the
    // new day.
    ResetBackToMap();
    DB::DeleteKey(keys::AdsFreeCoins_Today);
}

} // namespace ads_analytics
