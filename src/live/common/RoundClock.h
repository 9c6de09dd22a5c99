#pragma once

#include "engine/util/DateTime.h"

#include <cstdint>
#include <limits>

namespace live {

// Where a moment lies in a schedule of rounds. The default is "no round".
struct Round {
    int id = -1;
    // Seconds left of the open part; zero or less in the closed part.
    int leftTime = std::numeric_limits<int>::min();
};

// Cuts the time since an origin into equal rounds, each of which begins with its open part.
struct RoundClock {
    engine::DateTime origin;
    int totalTime;
    int openTime;

    // No round at or before the origin.
    Round At(engine::DateTime now) const;
    // The end of the round's open part in seconds after the origin. Saved games name their round by it.
    int64_t EndMarker(int roundID) const;
};

// Whole seconds since 0001-01-01, the form in which the passes and the piggy bank store times.
int64_t ToStoredSeconds(engine::DateTime time);
// Takes any count, also one that no date has.
double SecondsUntil(int64_t storedSeconds, engine::DateTime now);

// A developer's key that keeps the weekly challenges open.

} // namespace live
