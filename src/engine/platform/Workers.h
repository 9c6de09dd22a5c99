#pragma once

#include "engine/util/Event.h"

namespace engine {

// A few background threads. Jobs must own what they work on and hand results back through something locked; what a
// job throws is logged. At shutdown waiting jobs are dropped and running ones awaited, before any singleton goes.
class Workers {
public:
    // In lockstep the job has run when this returns.
    static void Run(Action job);

    static void Stop();
};

} // namespace engine
