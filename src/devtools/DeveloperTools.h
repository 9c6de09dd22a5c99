#pragma once

namespace devtools {

// The gate of every developer tool: only a developer build reaches them, and the panel only in developer mode.
class DeveloperTools {
public:
    // The "DeveloperBuild" setting.
    static bool IsDeveloperBuild();
    // A developer build with developer mode on.
    static bool Reachable();
};

} // namespace devtools
