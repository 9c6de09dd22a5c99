/*
 * Converts between moments, round numbers and the whole-second counts that saved games hold.
 */
#include "live/common/RoundClock.h"

#include "engine/util/Numbers.h"

namespace live {

using engine::TimeSpan;

Round RoundClock::At(engine::DateTime now) const {
    const TimeSpan elapsed = now - origin;
    if (elapsed.Ticks() <= 0)
        return {};
    const int64_t seconds = elapsed.WholeSeconds();
    // With a totalTime of 100 and an openTime of 60, second 250 is in round 2 with 60 - 50 = 10
    // seconds left; second 270 gives -10, the closed part.
    return {static_cast<int>(seconds / totalTime), openTime - static_cast<int>(seconds % totalTime)};
}

int64_t RoundClock::EndMarker(int roundID) const {
    // Saved games hold the marker as the 32-bit sum wrapped it.
    return engine::WrappingAdd(engine::WrappingMultiply(roundID, totalTime), openTime);
}

int64_t ToStoredSeconds(engine::DateTime time) {
    return time.Ticks() / TimeSpan::TicksPerSecond;
}

double SecondsUntil(int64_t storedSeconds, engine::DateTime now) {
    // The subtraction is done in doubles, so an extreme stored count cannot overflow, and the
    // fraction of a second is kept.
    return static_cast<double>(storedSeconds) - static_cast<double>(now.Ticks()) / TimeSpan::TicksPerSecond;
}

} // namespace live
