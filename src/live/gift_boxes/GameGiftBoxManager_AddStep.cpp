/*
 * Holds a single box and decides when to offer it. CheckShow hands two conditions to OfferWindow:
 * CheckOnSale for opening a new window, and a separate coin limit for one that is already running.
 * The window object is rebuilt on each call from the current configuration, while its progress
 * lives in the stored keys.
 */
#include "live/gift_boxes/GameGiftBoxManager_AddStep.h"

#include "core/GlobalVars.h"
#include "core/config/FirebaseConfig.h"
#include "core/player/LocalUser.h"
#include "live/StoredKeys.h"
#include "live/common/LiveSupport.h"
#include "live/gift_boxes/GiftBoxConfigs.h"
#include "live/gift_boxes/OfferWindow.h"

namespace live {

namespace {

constexpr FeatureLog Log("GameGiftBoxManager_AddStep");

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

OfferWindow Window() {
    // OfferWindow keeps the keys and the log by reference, so they must outlive it. The final true
    // also logs the ordinary steps.
    return {keys::DBGiftBox_AddStep_StartTime,
            keys::DBGiftBox_AddStep_NextTime,
            Config().GiftBoxAddStep_ActivityTime,
            Config().GiftBoxAddStep_CDTime,
            Log,
            true};
}

int Coins() {
    return core::LocalUser::Current().Coins;
}

} // namespace

GameGiftBoxManager_AddStep::GameGiftBoxManager_AddStep() {
    // If loading fails the member stays empty, and both checks answer false.
    if (std::optional<GameGiftBox> box = LoadGiftBox(ConfigPath, Log))
        m_giftBox = std::move(*box);
}

void GameGiftBoxManager_AddStep::LoadReward(GameGiftBox box) {
    m_giftBox = std::move(box);
    // The rewards are parsed from the text again, replacing those the caller may have set.
    m_giftBox->Load();
}

bool GameGiftBoxManager_AddStep::CheckOnSale() const {
    if (!m_giftBox)
        return false;
    const int stage = core::GlobalVars::Instance().CurStageNum;
    // The minimum itself is still refused: with a minimum of 10, stage 11 is the first to pass.
    if (stage <= Config().GiftBoxAddStep_Level_Min) {
        Log.Debug("关卡不满足条件：" + std::to_string(stage) +
                  " <= " + std::to_string(Config().GiftBoxAddStep_Level_Min));
        return false;
    }
    // Here too the limit is excluded: a maximum of 100 admits at most 99 coins.
    if (Coins() >= Config().GiftBoxAddStep_Coin_Max) {
        Log.Debug("当前金币数不满足条件：" + std::to_string(Coins()) +
                  " >= " + std::to_string(Config().GiftBoxAddStep_Coin_Max));
        return false;
    }
    // One is added to the recorded failures, so a threshold of 3 is met by a recorded 2.
    const int failures = FailuresInCurrentLevel() + 1;
    if (failures >= Config().GiftBoxAddStep_FailedTimes)
        return true;
    Log.Debug("失败次数不满足条件：" + std::to_string(failures) + " < " +
              std::to_string(Config().GiftBoxAddStep_FailedTimes));
    return false;
}

bool GameGiftBoxManager_AddStep::CheckShow() {
    if (!m_giftBox)
        return false;
    // This skips the stored window entirely, so neither a start nor a cool-down is written.
    if (IsGiftBoxDebugOpen()) {
        Log.Debug("Debug无条件开启礼包");
        return true;
    }
    return Window().Check(
        [this] { return CheckOnSale(); },
        [] {
            // Stage and failures are not tested again once the offer runs. Too many coins only
            // hide it: its time goes on, and it shows again if the coins drop below the limit in
            // time.
            const int limit = Config().GiftBoxAddStep_Coin_Max_OnSale;
            if (Coins() < limit) {
                Log.Debug("开启情况下，金币满足展示条件：" + std::to_string(Coins()) + " < " + std::to_string(limit));
                return true;
            }
            Log.Debug("开启情况下，金币不满足展示条件：" + std::to_string(Coins()) + " >= " + std::to_string(limit));
            return false;
        });
}

int GameGiftBoxManager_AddStep::GetLeftTime() const {
    if (IsGiftBoxDebugOpen())
        return 7200;
    return Window().LeftTime();
}

void GameGiftBoxManager_AddStep::Close() {
    Window().Close();
}

} // namespace live
