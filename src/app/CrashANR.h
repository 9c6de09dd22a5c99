#pragma once

namespace app {

// The makers' Android helper that keeps the platform's preference writes from stalling the game. Off Android there is
// nothing to call.
class CrashANR {
public:
    static constexpr const char* HelperClass = "com.ombrix.crashanr.SpHelper";

    static void TrySolveSpANR();
};

} // namespace app
