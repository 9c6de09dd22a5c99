#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Downloaded bundles, kept in the profile under the last part of their name and their hash. `bundle` may be a name or
// a whole address. Storing and dropping throw when the disk refuses, and for a name or hash that is not plain.
class BundleCache {
public:
    static bool IsCached(std::string_view bundle, std::string_view hash);
    // Where that version is, or would be; nothing for a name or hash that is not plain.
    static std::optional<std::filesystem::path> FileOf(std::string_view bundle, std::string_view hash);

    static void Store(std::string_view bundle, std::string_view hash, std::string_view bytes);
    static void ClearOtherVersions(std::string_view bundle, std::string_view keptHash);
    static void ClearAllVersions(std::string_view bundle);
};

} // namespace engine
