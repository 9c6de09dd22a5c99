/*
 * Formats the client's version and packs version texts into one comparable number.
 */
#include "core/config/BuildVersion.h"

#include "core/base/Debug.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

std::string BuildVersion::androidVersion() {
    return fmt::format("{}.{}.{}", Major, Minor, Patch);
}

std::string BuildVersion::gaVersionPrefix() {
    // The patch is padded to two digits, so 5 would give "1.105.".
    return fmt::format("{}.{}{:02}.", Major, Minor, Patch);
}

int BuildVersion::GetLastBundleVersionNum(std::string_view version) {
    const std::vector<std::string> parts = Split(version, '.');
    if (parts.size() != 3)
        return clientVersionNumber;
    try {
        // Two decimal digits each for minor and patch: "1.1.13" gives 10000 + 100 + 13 = 10113.
        return ParseInt(parts[0]) * 10000 + ParseInt(parts[1]) * 100 + ParseInt(parts[2]);
    } catch (const FormatError& error) {
        Debug::LogError(error.what());
        return clientVersionNumber;
    }
}

} // namespace core
