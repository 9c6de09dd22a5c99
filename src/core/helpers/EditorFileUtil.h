#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace core {

// Whole files for the editors. Failures throw std::system_error.
class EditorFileUtil {
public:
    static int64_t FileLength(const std::filesystem::path& path);
    // Without its byte-order mark, unless that is all there is.
    static std::string LoadFromFile(const std::filesystem::path& path);
    // Nothing for a missing file.
    static std::optional<std::string> LoadDataFromFile(const std::filesystem::path& path);

    static void WriteIntoFile(const std::filesystem::path& path, std::string_view bytes);
    static void WriteFileUTF8(const std::filesystem::path& path, std::string_view text);
    // With a byte-order mark.
    static void WriteFileUTF8WithHeader(const std::filesystem::path& path, std::string_view text);
};

} // namespace core
