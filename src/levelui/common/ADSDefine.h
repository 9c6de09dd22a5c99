#pragma once

#include "core/base/StoredKey.h"

namespace levelui {

// The level windows' and the hearts window's counts of their rewarded-video offers. Each key has a twin for the stages
// of the consecutive pass; Key picks the one of the stage being played.
class ADSDefine {
public:
    // The plain key, or its twin inside a consecutive-pass stage.
    static const core::StoredKey& Key(const core::StoredKey& plain);
    static const core::StoredKey& GetFailInCurrentLevel();

    // A daily limit passes while the count under the key is below it.
    static bool DayAvailable(const core::StoredKey& countKey, int maxPerDay);
    // An interval passes when no time is stored, or when more whole seconds than it have gone by since.
    static bool TimeAvailable(const core::StoredKey& stampKey, int intervalSeconds);
    // Seconds still to wait; negative once the interval has passed. Without a stored time, the negated interval.
    static long long SecondsToWait(const core::StoredKey& stampKey, int intervalSeconds);
    // What a press of a video button writes, before the video plays: now, and one more in the count.
    static void WritePress(const core::StoredKey& countKey, const core::StoredKey& stampKey);

    // The counters that feed daily limits although nothing else resets them; run by the new-day refresh.
    static void ClearDailyCounters();
};

} // namespace levelui
