#pragma once

#include <string_view>

namespace levelui {

// The stored keys in which the level windows and the hearts window count their rewarded-video offers. Each has a
// twin for the stages of the consecutive pass; Key picks the one of the stage being played.
class ADSDefine {
public:
    static constexpr const char* GetItemTimes = "GetItemTimes";
    static constexpr const char* GetItemTimeStamp = "GetItemTimeStamp";
    static constexpr const char* GetItemRetryTimes = "GetItemRetryTimes";
    static constexpr const char* GetStepsTimes = "GetStepsTimes";
    // Stored without the s, as it always was.
    static constexpr const char* GetStepsTimeStamp = "GetStepTimeStamp";
    static constexpr const char* FailInCurrentLevel = "FailInCurrentLevel";
    static constexpr const char* GetHeartsTimes = "GetHeartsTimes";
    static constexpr const char* GetHeartsTimeStamp = "GetHeartsTimeStamp";

    static constexpr const char* GetItemTimes_ConsencutivePass = "GetItemTimes_ConsencutivePass";
    static constexpr const char* GetItemTimeStamp_ConsencutivePass = "GetItemTimeStamp_ConsencutivePass";
    static constexpr const char* GetItemRetryTimes_ConsencutivePass = "GetItemRetryTimes_ConsencutivePass";
    static constexpr const char* GetStepsTimes_ConsencutivePass = "GetStepsTimes_ConsencutivePass";
    static constexpr const char* GetStepsTimeStamp_ConsencutivePass = "GetStepTimeStamp_ConsencutivePass";
    static constexpr const char* FailInCurrentLevel_ConsencutivePass = "FailInCurrentLevel_ConsencutivePass";
    static constexpr const char* ConsencutivePass_GetHeartsTimes = "ConsencutivePass_GetHeartsTimes";
    static constexpr const char* ConsencutivePass_GetHeartsTimeStamp = "ConsencutivePass_GetHeartsTimeStamp";

    // The time of the last interstitial, and the mark of a rewarded video watched during the current level.
    static constexpr const char* InsertTimeStamp = "InsertTimeStamp";
    static constexpr const char* RewardVideoShown = "RewardVideoShown";

    // The plain key, or its twin inside a consecutive-pass stage.
    static const char* Key(const char* plain);
    static const char* GetFailInCurrentLevel() { return Key(FailInCurrentLevel); }

    // A daily limit passes while the count under the key is below it.
    static bool DayAvailable(std::string_view countKey, int maxPerDay);
    // An interval passes when no time is stored, or when more whole seconds than it have gone by since.
    static bool TimeAvailable(std::string_view stampKey, int intervalSeconds);
    // Seconds still to wait; negative once the interval has passed. Without a stored time, the negated interval.
    static long long SecondsToWait(std::string_view stampKey, int intervalSeconds);
    // What a press of a video button writes, before the video plays: now, and one more in the count.
    static void WritePress(std::string_view countKey, std::string_view stampKey);

    // The counters that feed daily limits although nothing else resets them; run by the new-day refresh.
    static void ClearDailyCounters();
};

} // namespace levelui
