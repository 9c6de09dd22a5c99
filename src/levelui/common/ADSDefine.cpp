#include "levelui/common/ADSDefine.h"

#include "core/base/DB.h"
#include "core/helpers/Util.h"
#include "levelui/common/StageKind.h"

#include <array>
#include <cstring>
#include <utility>

namespace levelui {

using core::DB;
using core::Util;

namespace {

constexpr std::array<std::pair<const char*, const char*>, 8> Twins{{
    {ADSDefine::GetItemTimes, ADSDefine::GetItemTimes_ConsencutivePass},
    {ADSDefine::GetItemTimeStamp, ADSDefine::GetItemTimeStamp_ConsencutivePass},
    {ADSDefine::GetItemRetryTimes, ADSDefine::GetItemRetryTimes_ConsencutivePass},
    {ADSDefine::GetStepsTimes, ADSDefine::GetStepsTimes_ConsencutivePass},
    {ADSDefine::GetStepsTimeStamp, ADSDefine::GetStepsTimeStamp_ConsencutivePass},
    {ADSDefine::FailInCurrentLevel, ADSDefine::FailInCurrentLevel_ConsencutivePass},
    {ADSDefine::GetHeartsTimes, ADSDefine::ConsencutivePass_GetHeartsTimes},
    {ADSDefine::GetHeartsTimeStamp, ADSDefine::ConsencutivePass_GetHeartsTimeStamp},
}};

} // namespace

const char* ADSDefine::Key(const char* plain) {
    if (!StageKind::IsConsencutivePass())
        return plain;
    for (const auto& [key, twin] : Twins)
        if (std::strcmp(key, plain) == 0)
            return twin;
    return plain;
}

bool ADSDefine::DayAvailable(std::string_view countKey, int maxPerDay) {
    return DB::GetInt(countKey) < maxPerDay;
}

long long ADSDefine::SecondsToWait(std::string_view stampKey, int intervalSeconds) {
    const std::string stamp = DB::GetString(stampKey);
    if (stamp.empty())
        return -static_cast<long long>(intervalSeconds);
    try {
        const long long passed = (Util::Now() - Util::ParseStringToDateTime(stamp)).WholeSeconds();
        return intervalSeconds - passed;
    } catch (const std::exception&) {
        // A damaged time counts as none, as if the video had never been watched.
        return -static_cast<long long>(intervalSeconds);
    }
}

bool ADSDefine::TimeAvailable(std::string_view stampKey, int intervalSeconds) {
    if (DB::GetString(stampKey).empty())
        return true;
    return SecondsToWait(stampKey, intervalSeconds) < 0;
}

void ADSDefine::WritePress(std::string_view countKey, std::string_view stampKey) {
    DB::SetString(stampKey, Util::ParseDateTimeToString(Util::Now()));
    DB::SetInt(countKey, DB::GetInt(countKey) + 1);
}

void ADSDefine::ClearDailyCounters() {
    for (const char* key : {GetHeartsTimes, ConsencutivePass_GetHeartsTimes, GetItemTimes_ConsencutivePass,
                            GetStepsTimes_ConsencutivePass})
        DB::SetInt(key, 0);
}

} // namespace levelui
