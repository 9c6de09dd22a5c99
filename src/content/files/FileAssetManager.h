#pragma once

#include "engine/util/OrderedMap.h"

#include <optional>
#include <string>
#include <string_view>

namespace content {

// One loose file, as a line of a manifest or of the device's record has it: "path,resMD5,fileMD5".
struct FileInfo {
    // Nothing for a line without a comma; nor, after an error line, for a path that could lead out of the profile.
    static std::optional<FileInfo> Parse(std::string_view line);
    void AppendStringBuilder(std::string& text) const;

    bool operator==(const FileInfo&) const = default;

    // In the profile, and below the download address.
    std::string path;
    // Names the version of its content.
    std::string resMD5;
    // Of its bytes, in upper case.
    std::string fileMD5;
};

using FileMap = engine::OrderedMap<std::string, FileInfo>;

// The package's manifests of loose files, and whether those that belong in the profile have been copied there. A
// missing manifest reads as empty.
class FileAssetManager {
public:
    static constexpr const char* FILE_DIR = "bundleinfo";
    static constexpr const char* ALL_FILES = "bundleinfo/all_files.txt";
    static constexpr const char* STATIC_FILES = "bundleinfo/static_files.txt";
    static constexpr const char* UNPACK_FILES = "bundleinfo/unpack_files.txt";
    static constexpr const char* DOWNLOAD_GROUP_DIR = "bundleinfo/group";
    static constexpr const char* DOWNLOAD_GROUP_LIST = "bundleinfo/group_list.txt";

    static std::vector<FileInfo> GetUnpackList();
    static std::vector<FileInfo> GeStaticList();
    static std::vector<FileInfo> GetAllList();
    static std::vector<std::string> GetDownloadGroup();
    static std::vector<FileInfo> GetGroupFiles(const std::string& group);

    static std::vector<FileInfo> StringToFileList(std::string_view text);
    static std::vector<std::string> _StringToStringList(std::string_view text);
    static FileMap _FileListToMap(const std::vector<FileInfo>& files);

    static bool NeedUnpack();
    // Records the unpacked files, and this build as unpacked.
    static void UnpackFinish();
    static bool CheckUnpackByTag() { return !NeedUnpack(); }
    // The files of the unpack list that the profile lacks.
    static std::vector<std::string> CheckUnpack(int& total, int& miss);
    // With the flag, the next start unpacks again.
    static void DeleteUnpack(bool deleteFlag);
    static void ClearBufferBundles();
};

} // namespace content
