#pragma once

#include "engine/util/Event.h"

#include <cstddef>
#include <functional>

namespace engine {

// A few background threads. Jobs must own what they work on and hand results back through something locked; what a
// job throws is logged. At shutdown waiting jobs are dropped and running ones awaited, before any singleton goes.
class Workers {
public:
    // In lockstep the job has run when this returns.
    static void Run(Action job);

    // Calls job(0) to job(count - 1) on no more threads than there are cores, and returns when all have run. The
    // jobs must share nothing that they change; what one throws is logged, and the others go on.
    static void SideBySide(size_t count, const std::function<void(size_t)>& job);

    static void Stop();
};

} // namespace engine
