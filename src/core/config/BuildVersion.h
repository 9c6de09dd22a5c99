#pragma once

#include <string>
#include <string_view>

namespace core {

// The versions of the client and of its content.
class BuildVersion {
public:
    static constexpr int Major = 1;
    static constexpr int Minor = 1;
    static constexpr int Patch = 13;
    // Keep 10113 unless the cloud data may go: the first run after any change of this number, from a number up to
    // 30002, wipes the player's cloud account once (CloudConnect's repair).
    static constexpr int clientVersionNumber = Major * 10000 + Minor * 100 + Patch;

    // Names the release folder on the bundle server.
    static constexpr std::string_view CurrentBundleVersion = "1.1.7";
    static constexpr std::string_view LastBundleVersion{};

    // "1.1.13".
    static std::string androidVersion();
    // "1.113.".
    static std::string gaVersionPrefix();
    // This client's number, unless the text is a version of three parts.
    static int GetLastBundleVersionNum(std::string_view version = LastBundleVersion);
};

} // namespace core
