#pragma once

#include "content/files/FileAssetManager.h"

#include <mutex>

namespace content {

// The record of the loose files that the profile holds. The download worker and the main thread share it.
class LocalFiles {
public:
    static constexpr const char* LOCAL_FILES = "local_files.txt";

    LocalFiles() { Init(); }

    // Reads the record anew.
    void Init();

    void AddOrModify(const FileInfo& file);
    void AddOrModify(const std::vector<FileInfo>& files);
    // Writes the changes: by appending, as long as they are only new paths. With createMissing, a missing file is
    // written even when there is nothing new, since its presence marks the build as unpacked.
    void Refresh(bool createMissing = false);

    FileMap GetFilesMap() const;
    bool IsExistFile(const std::string& path) const;
    // Those that the profile lacks, or has in another version.
    std::vector<FileInfo> GetUnDownloadFiles(const std::vector<FileInfo>& files) const;

    // Deletes the files that this build no longer has.
    void RemmoveUnusedFiles();
    void Delete();

private:
    mutable std::recursive_mutex m_mutex;
    FileMap m_files;
    std::vector<FileInfo> m_addFiles;
    bool m_needRefreshFile = false;
};

} // namespace content
