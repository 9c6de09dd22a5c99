/*
 * Works out which files of a download group are still to be fetched, by holding the group's
 * manifest against the record in localFiles. Manifests are cached, but the comparison is made anew
 * at each call, so the answer follows the record as files are added. IsGroupClear looks only at
 * the cache and is false until GetFileDownloadList or CheckFileDownloadByTag has run for the
 * group.
 */
#include "content/files/BundleDownloadManager.h"

#include "core/base/Debug.h"
#include "engine/util/Strings.h"

namespace content {

using namespace engine;

std::vector<FileInfo> BundleDownloadManager::GetFileDownloadList(const std::string& group) {
    if (!downloadFiles.contains(group))
        downloadFiles[group] = FileAssetManager::GetGroupFiles(group);
    return localFiles.GetUnDownloadFiles(downloadFiles.at(group));
}

int BundleDownloadManager::CheckFileDownloadByTag(const std::string& group) {
    return Count(GetFileDownloadList(group));
}

bool BundleDownloadManager::IsGroupClear(const std::string& group, int miss) const {
    return downloadFiles.contains(group) && Count(downloadFiles.at(group)) == miss;
}

void BundleDownloadManager::TraceLoadError(const std::string& bundlePath) {
    // For "a/b/c/d" this logs "c"; a path of fewer than three parts logs the fallback.
    const std::vector<std::string> parts = Split(bundlePath, '/');
    _Debug("读取错误: " + (parts.size() > 2 ? parts[2] : "Unknow"));
}

void BundleDownloadManager::_Debug(const std::string& text) {
    core::Debug::Log("BundleDownloadManager: " + text);
}

void BundleDownloadManager::_DebugError(const std::string& text) {
    core::Debug::LogError("BundleDownloadManager: " + text);
}

} // namespace content
