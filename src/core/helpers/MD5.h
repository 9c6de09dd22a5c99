#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace core {

// Digests as upper-case hex, the way the manifests have them. Any thread may use it.
class MD5 {
public:
    static std::string GetDataMD5(std::string_view bytes);
    static std::string GetFileMD5(std::istream& stream);
    // Empty for a missing file.
    static std::string GetFileMD5(const std::filesystem::path& path);
    static std::string HexToString(std::string_view bytes);
};

} // namespace core
