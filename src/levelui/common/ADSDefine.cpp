/*
 * Keeps the count and the time of rewarded-video presses in the DB and answers from them whether
 * another press is allowed. Key swaps a plain key for its twin in a consecutive-pass stage; the
 * other methods use the key they are given, so the caller maps both count and stamp first.
 * WritePress stores what DayAvailable and TimeAvailable later read.
 */
#include "levelui/common/ADSDefine.h"

#include "board/StoredKeys.h"
#include "core/base/DB.h"
#include "core/helpers/Util.h"
#include "levelui/StoredKeys.h"
#include "levelui/common/StageKind.h"
#include "live/StoredKeys.h"

#include <array>
#include <utility>

namespace levelui {

using core::DB;
using core::Util;

namespace {

// Key compares addresses, not spellings, so the plain key passed to it must be the very object
// listed on the left here.
constexpr std::array<std::pair<const core::StoredKey*, const core::StoredKey*>, 8> Twins{{
    {&keys::GetItemTimes, &keys::GetItemTimes_ConsencutivePass},
    {&keys::GetItemTimeStamp, &keys::GetItemTimeStamp_ConsencutivePass},
    {&live::keys::GetItemRetryTimes, &live::keys::GetItemRetryTimes_ConsencutivePass},
    {&keys::GetStepsTimes, &keys::GetStepsTimes_ConsencutivePass},
    {&keys::GetStepsTimeStamp, &keys::GetStepsTimeStamp_ConsencutivePass},
    {&board::keys::FailInCurrentLevel, &board::keys::FailInCurrentLevel_ConsencutivePass},
    {&keys::GetHeartsTimes, &live::keys::ConsencutivePass_GetHeartsTimes},
    {&keys::GetHeartsTimeStamp, &live::keys::ConsencutivePass_GetHeartsTimeStamp},
}};

} // namespace

const core::StoredKey& ADSDefine::Key(const core::StoredKey& plain) {
    if (!StageKind::IsConsencutivePass())
        return plain;
    for (const auto& [key, twin] : Twins)
        if (key == &plain)
            return *twin;
    // A key without a twin is shared by both kinds of stage.
    return plain;
}

const core::StoredKey& ADSDefine::GetFailInCurrentLevel() {
    return Key(board::keys::FailInCurrentLevel);
}

bool ADSDefine::DayAvailable(const core::StoredKey& countKey, int maxPerDay) {
    return DB::GetInt(countKey) < maxPerDay;
}

long long ADSDefine::SecondsToWait(const core::StoredKey& stampKey, int intervalSeconds) {
    const std::string stamp = DB::GetString(stampKey);
    if (stamp.empty())
        return -static_cast<long long>(intervalSeconds);
    try {
        // With an interval of 60, 60 whole seconds passed give 0, which TimeAvailable still
        // refuses; 61 give -1 and open it.
        const long long passed = (Util::Now() - Util::ParseStringToDateTime(stamp)).WholeSeconds();
        return intervalSeconds - passed;
    } catch (const std::exception&) {
        // A damaged time counts as none, as if the video had never been watched.
        return -static_cast<long long>(intervalSeconds);
    }
}

bool ADSDefine::TimeAvailable(const core::StoredKey& stampKey, int intervalSeconds) {
    // Asked separately because an interval of 0 would make the wait 0, which is not below zero.
    if (DB::GetString(stampKey).empty())
        return true;
    return SecondsToWait(stampKey, intervalSeconds) < 0;
}

void ADSDefine::WritePress(const core::StoredKey& countKey, const core::StoredKey& stampKey) {
    DB::SetString(stampKey, Util::ParseDateTimeToString(Util::Now()));
    DB::SetInt(countKey, DB::GetInt(countKey) + 1);
}

// Only counts are zeroed: the stored times stay, so an interval still running holds across the
// reset.
void ADSDefine::ClearDailyCounters() {
    for (const core::StoredKey* key : {&keys::GetHeartsTimes, &live::keys::ConsencutivePass_GetHeartsTimes,
                                       &keys::GetItemTimes_ConsencutivePass, &keys::GetStepsTimes_ConsencutivePass})
        DB::SetInt(*key, 0);
}

} // namespace levelui
