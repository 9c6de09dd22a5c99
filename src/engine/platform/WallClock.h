#pragma once

#include "engine/util/DateTime.h"

namespace engine {

// The date and time of day: the system's in play, a virtual one that runs with the frames in tests.
// Any thread may read it.
class WallClock {
public:
    static DateTime UtcNow();
    // Local time.
    static DateTime Now() { return ToLocal(UtcNow()); }

    static DateTime ToLocal(DateTime universal);
    static DateTime ToUniversal(DateTime local);

    // From now on the clock is virtual and moves only by Advance.
    static void SetVirtual(DateTime universal, TimeSpan zoneOffset = {});
    static void UseSystem();
    // Does nothing to the system clock.
    static void Advance(TimeSpan span);
};

} // namespace engine
