#pragma once

#include "content/files/LocalFiles.h"
#include "core/base/SingletonClass.h"

namespace content {

// Owns the record of the profile's loose files, and knows from it what each download group still lacks.
class BundleDownloadManager : public core::SingletonClass<BundleDownloadManager> {
public:
    std::vector<FileInfo> GetFileDownloadList(const std::string& group);
    // The number of files that the group lacks.
    int CheckFileDownloadByTag(const std::string& group);
    // Lacking that many, the profile has nothing of the group.
    bool IsGroupClear(const std::string& group, int miss) const;
    void RemoveUnusedFile() { localFiles.RemmoveUnusedFiles(); }

    static void TraceLoadError(const std::string& bundlePath);
    static void _Debug(const std::string& text);
    static void _DebugError(const std::string& text);

    LocalFiles localFiles;

private:
    // The groups' manifests, each read once.
    std::unordered_map<std::string, std::vector<FileInfo>> downloadFiles;
};

} // namespace content
