/*
 * Keeps the list of loose files in memory and mirrors it in a text file, one line for each path.
 * AddOrModify changes only the memory; Refresh must follow to bring the file up to date, by
 * appending where it can and by rewriting where a line has changed or gone. Every public method
 * takes the mutex, which is recursive because some of them call each other while they hold it.
 */
#include "content/files/LocalFiles.h"

#include "content/files/OBFileUtil.h"

namespace content {

void LocalFiles::Init() {
    const std::lock_guard lock(m_mutex);
    const std::string text = OBFileUtil::LoadFileUTF8(LOCAL_FILES).value_or("");
    m_files = FileAssetManager::_FileListToMap(FileAssetManager::StringToFileList(text));
    m_addFiles.clear();
    // A line that was appended to a torn one would be lost with it.
    m_needRefreshFile = !text.empty() && text.back() != '\n';
}

void LocalFiles::AddOrModify(const FileInfo& file) {
    const std::lock_guard lock(m_mutex);
    // Appending would leave the old line of a known path in the file, so the whole file is written
    // again, even if the entry is unchanged.
    if (m_files.contains(file.path))
        m_needRefreshFile = true;
    else
        m_addFiles.push_back(file);
    m_files[file.path] = file;
}

void LocalFiles::AddOrModify(const std::vector<FileInfo>& files) {
    const std::lock_guard lock(m_mutex);
    for (const FileInfo& file : files)
        AddOrModify(file);
}

void LocalFiles::Refresh(bool createMissing) {
    const std::lock_guard lock(m_mutex);
    // If the write throws, these entries aren't lost: m_files still holds them, and the next call
    // writes it in full.
    const std::vector<FileInfo> added = std::exchange(m_addFiles, {});
    // It stays set if the writing fails, so that the next time makes up for it.
    const bool rewrite = std::exchange(m_needRefreshFile, true);
    std::string text;
    // A rewrite takes everything from m_files, so the added entries need no separate handling.
    if (rewrite || (createMissing && !OBFileUtil::IsExistFile(LOCAL_FILES))) {
        for (const auto& [path, file] : m_files)
            file.AppendStringBuilder(text);
        OBFileUtil::WriteFileUTF8(LOCAL_FILES, text);
    } else if (!added.empty()) {
        for (const FileInfo& file : added)
            file.AppendStringBuilder(text);
        OBFileUtil::AppendFileUTF8(LOCAL_FILES, text);
    }
    m_needRefreshFile = false;
}

FileMap LocalFiles::GetFilesMap() const {
    const std::lock_guard lock(m_mutex);
    return m_files;
}

bool LocalFiles::IsExistFile(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    return m_files.contains(path);
}

std::vector<FileInfo> LocalFiles::GetUnDownloadFiles(const std::vector<FileInfo>& files) const {
    const std::lock_guard lock(m_mutex);
    std::vector<FileInfo> wanted;
    std::copy_if(files.begin(), files.end(), std::back_inserter(wanted), [this](const FileInfo& file) {
        // Goes by the record alone and doesn't look at the disk. A path recorded with resMD5 "12"
        // is wanted when the manifest says "13", but not when it says "12".
        return !m_files.contains(file.path) || m_files.at(file.path).resMD5 != file.resMD5;
    });
    return wanted;
}

void LocalFiles::RemmoveUnusedFiles() {
    // Without the manifest every file would count as unused.
    if (!OBFileUtil::LoadFileStreamingAssets(FileAssetManager::ALL_FILES))
        return;
    const FileMap used = FileAssetManager::_FileListToMap(FileAssetManager::GetAllList());
    const std::lock_guard lock(m_mutex);
    // Loops over a copy, because entries are erased from m_files on the way.
    for (const auto& [path, file] : FileMap(m_files)) {
        if (!used.contains(path)) {
            OBFileUtil::DeleteFileOrDir(path);
            // Erased only after the deletion, so a file whose deletion throws stays in the record
            // and is tried again by a later call.
            m_files.erase(path);
            m_needRefreshFile = true;
        }
    }
    Refresh();
}

void LocalFiles::Delete() {
    const std::lock_guard lock(m_mutex);
    OBFileUtil::DeleteFileOrDir(LOCAL_FILES);
    // With the file gone this reads an empty text, which clears the entries and the pending
    // changes.
    Init();
}

} // namespace content
