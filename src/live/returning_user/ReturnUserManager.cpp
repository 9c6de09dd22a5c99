/*
 * Decides once a run whether a player coming back after a long absence is owed a gift, from the
 * later login day of the device record and the cloud record. A yes is kept in memory and as a
 * stored key, so it survives a restart until SetGetRewardMark deletes the key. The goods
 * themselves are parsed from the remote configuration, anew at each GetGameRewards.
 */
#include "live/returning_user/ReturnUserManager.h"

#include "ads_analytics/Analytics.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/util/Strings.h"
#include "live/StoredKeys.h"

#include <optional>

namespace live {

using namespace core;
using ads_analytics::Analytics;

namespace {

std::optional<engine::DateTime> LoginDayOf(const LocalUser* user) {
    if (!user || engine::IsBlank(user->LastLoginDay))
        return std::nullopt;
    try {
        return Util::ParseStringToDateTime(user->LastLoginDay);
    } catch (const std::exception& error) {
        Debug::LogWarning(std::string("ReturnUserManager: unreadable login day: ") + error.what());
        return std::nullopt;
    }
}

// The gift was decided and not yet credited. The login day that decided it is written over at once, so without this
// a kill before the gift arrives would lose it.

} // namespace

void ReturnUserManager::LoadConfig_GameRewards() {
    // Cleared first, so that a table that fails to parse leaves an empty reward instead of the
    // previous one.
    m_GameRewards = {};
    try {
        m_GameRewards = CapsConfig::TranslateStrToRewards(FirebaseConfig::Instance().ReturnUserRewardItems);
    } catch (const std::exception& error) {
        Debug::LogError(std::string("ReturnUserManager: 回归用户配置表错误: LoadConfig_GameRewards: ") + error.what());
    }
}

void ReturnUserManager::SyncLoad() {
    // Set before any work, so the early returns below also use up this run's check.
    if (std::exchange(HasCheck, true))
        return;
    // A gift left over from an earlier run stands even when neither login day can be read.
    if (DB::HasKey(keys::ReturnUser_RewardOwed))
        HasReward = true;
    const engine::DateTime now = GlobalVars::TimeNow();
    const std::optional<engine::DateTime> local = LoginDayOf(&LocalUser::Current());
    std::optional<engine::DateTime> server = LoginDayOf(LocalUser::FindServer());
    if (!local && !server)
        return;
    // A cloud day in the future must not hide a long absence here.
    if (server && *server > now)
        server = now;
    engine::DateTime last = local ? *local : *server;
    if (local && server)
        last = std::max(*local, *server);

    const int days = (now - last).Days();
    const int configDays = FirebaseConfig::Instance().ReturnUserDays;
    // The limit itself is not enough: with 7 configured, 7 days away give nothing and 8 give the
    // gift.
    if (days <= configDays)
        return;
    if (!HasReward)
        Analytics::ReturnUser_Debug(days, configDays, "1", now.ToString());
    HasReward = true;
    DB::SetInt(keys::ReturnUser_RewardOwed, 1);
}

const GameRewards& ReturnUserManager::GetGameRewards() {
    LoadConfig_GameRewards();
    return m_GameRewards;
}

void ReturnUserManager::SetGetRewardMark() {
    HasGotReward = true;
    DB::DeleteKey(keys::ReturnUser_RewardOwed);
    Analytics::ReturnUser_GetReward();
}

} // namespace live
