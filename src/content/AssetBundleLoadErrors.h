#pragma once

#include <string>

namespace content {

// Gathers the atlases that failed to load, so that a broken download costs one error line instead of hundreds.
class AssetBundleLoadErrors {
public:
    static void AddLoadFailed(const std::string& atlasPath);
    // Writes what has been gathered, if anything, and forgets it.
    static void Log(const std::string& position);
};

} // namespace content
