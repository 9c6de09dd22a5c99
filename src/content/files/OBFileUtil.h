#pragma once

#include "engine/util/Event.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

// Files by their paths in the profile or, for the "StreamingAssets" ones, in the package. Text is UTF-8, as it is
// everywhere. Any thread may use it. Writing throws std::system_error, also for a path that leads out of the profile.
class OBFileUtil {
public:
    // The profile; asked afresh each time, since tests move it between runs.
    static std::filesystem::path persistentDataPath();

    static std::optional<std::string> LoadFile(const std::string& path);
    static std::optional<std::string> LoadFileUTF8(const std::string& path);
    static bool IsExistFile(const std::string& path);

    static void WriteFile(const std::string& path, std::string_view bytes);
    static void WriteFileUTF8(const std::string& path, std::string_view text) { WriteFile(path, text); }
    // Main thread only, where `finish` runs too, unless the write failed.
    static void WriteFileAsync(std::string path, std::string bytes, engine::Action finish);
    static void AppendFile(const std::string& path, std::string_view bytes);
    static void AppendFileUTF8(const std::string& path, std::string_view text) { AppendFile(path, text); }
    static void DeleteFileOrDir(const std::string& path);

    static bool FileExistStreamingAssets(const std::string& path);
    static std::optional<std::string> LoadFileStreamingAssets(const std::string& path);
    // Empty when it cannot be read.
    static std::string LoadFileUTF8StreamingAssets(const std::string& path);
};

} // namespace content
