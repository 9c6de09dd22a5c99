/*
 * Moves the daily reward cycle on and keeps its two values, the day and today's claimed flag, in
 * step between the player record and the local store. The date check reopens or restarts the cycle
 * from the last login day, the availability check gates the offer, and a claim sets the flag and
 * advances the day.
 */
#include "live/daily_reward/DailyRewardManager.h"

#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/util/Strings.h"

namespace live {

using namespace core;

namespace {

void SetDay(int day) {
    LocalUser::Current().DailyRewardDay = day;
    DB::SetInt(core::keys::DailyRewardDay, day);
}

void SetToday(int claimed) {
    LocalUser::Current().DailyGetRewardToday = claimed;
    DB::SetInt(core::keys::DailyGetRewardToday, claimed);
}

} // namespace

void DailyRewardManager::CheckDailyRewardDate() {
    LocalUser& user = LocalUser::Current();
    // With no login day recorded, the cycle starts at day 0, unclaimed, and neither the login day
    // nor an upload is written here.
    if (engine::Trim(user.LastLoginDay).empty()) {
        SetDay(0);
        SetToday(0);
        return;
    }
    int64_t gap = 0;
    try {
        const engine::DateTime last = Util::ParseStringToDateTime(user.LastLoginDay);
        gap = (GlobalVars::TimeNow().Date() - last.Date()).Days();
    } catch (const std::exception& error) {
        // A login day that cannot be read is treated like a missed one, so the cycle starts again.
        Debug::LogWarning(std::string("DailyRewardManager: unreadable login day: ") + error.what());
        gap = 2;
    }
    // A gap of 1 keeps the day and reopens the claim; 3 also goes back to day 0. A gap of 0, or a
    // negative one after the clock is set back, changes nothing.
    if (gap > 1)
        SetDay(0);
    else if (gap != 1)
        return;
    SetToday(0);
    if (GlobalVars::Instance().InitFinished) {
        user.LastLoginDay = Util::ParseDateTimeToString(GlobalVars::TimeNow());
        DB::SetString(core::keys::ADSLastLoginDay, user.LastLoginDay);
    }
    LocalUser::UploadUserData();
}

int DailyRewardManager::CheckDailyRewardAvailable() const {
    if (LocalUser::Current().CurStage < FirebaseConfig::Instance().DailyRewardsUnlockLevel)
        return -1;
    if (DB::GetInt(core::keys::DailyGetRewardToday) > 0)
        return -1;
    return DB::HasKey(core::keys::DailyRewardDay) ? DB::GetInt(core::keys::DailyRewardDay) : -1;
}

void DailyRewardManager::SaveGetDailyReward() {
    if (DB::GetInt(core::keys::DailyGetRewardToday) > 0)
        return;
    SetToday(1);
    int day = LocalUser::Current().DailyRewardDay + 1;
    // Day 5 moves to 6, and day 6 gives 7, which wraps to 0.
    if (day > DayCount - 1)
        day = 0;
    SetDay(day);
    LocalUser::UploadUserData();
}

} // namespace live
