#pragma once

#include "content/files/FileDownload.h"
#include "core/base/SingletonClass.h"

#include <array>

namespace content {

// Decides which group of chapter files is fetched when. From its threshold chapter on, a group that lacks files is
// forced: missions wait for it. A chapter earlier it is fetched silently. Groups go one at a time, in the list's order.
class DownloadManager : public core::Manager<DownloadManager> {
public:
    static constexpr std::array<int, 8> DOWNLOAD_CHAPTER = {2, 5, 9, 12, 14, 18, 20, 22};
    static constexpr std::array<const char*, DOWNLOAD_CHAPTER.size()> GROUP_LIST = {
        "Chapter3_5",   "Chapter6_9",   "Chapter10_12", "Chapter13_14",
        "Chapter15_16", "Chapter19_20", "Chapter21_22", "Chapter23_24"};
    static constexpr int MAX_CHAPTER = 23;
    static constexpr int NoGroup = -1;
    static constexpr const char* DuplicateError = "重复的单例:DownloadManager";

    DownloadManager() { InitData(); }

    // The roots of the group files on the release and the test server.
    static std::string BundleDownloadURL();
    static std::string BundleDownloadURL_Test();

    void InitData();

    // Starts whatever is due. The trigger, such as "NormalLogin", goes into the analytics.
    void CheckDownload(const std::string& trigger);
    void CheckChapterLock();
    void CheckChapterAndStageLock() { CheckChapterLock(); }
    bool CanPlayMission() const { return GetForceDownloadGroup() == NoGroup; }
    // Reloads the map, once, after the last forced download. True when it did.
    bool CheckReloadMap();

    int GetForceDownloadGroup() const;
    int GetSilentDownloadGroup() const;
    const std::string& GetForceDownloadGroupName() const { return downloadingGroup; }
    bool IsForceDownloading() const { return isForceDownloading; }
    bool IsSilentDownloading() const { return hasSilentDownload; }
    static std::string GetBundleGroup(int chapter);
    static const auto& GetAllBundleGroup() { return GROUP_LIST; }

    // In files. It always answers false.
    bool GetForceDownloadProgress(int& current, int& total) const;
    void GetSilentDownloadProgress(int& current, int& total) const;
    std::string GetProgressDebug() const;
    std::string GetSilentProgressDebug() const;

    void SetUserDataChanged() { m_userDataChanged = true; }
    bool IsUserDataChanged() const { return m_userDataChanged; }

    // The developers' switches, which are stored.
    bool IsTestServer() const { return _isTestServer; }
    void SetIsTestServer(bool on);
    bool IsCloseDownloadCheck() const { return _isCloseDownloadCheck; }
    void SetIsCloseDownloadCheck(bool on);
    bool IsPauseDownload() const { return _isPauseDownload; }
    void SetIsPauseDownload(bool on);

    static void _Debug(const std::string& text);
    static void _DebugError(const std::string& text);

    bool isForceDownloading = false;
    bool hasSilentDownload = false;

private:
    // The first group that lacks files, of those whose threshold that chapter has reached.
    int FirstIncompleteGroup(int chapter) const;

    void CheckForceDownLoad();
    void StartForceDownload(int index);
    std::string StartLabel(int miss, bool isCleared) const;
    void OnForceDownLoadFinish();
    bool CheckSilentDownLoad();
    void OnSilentDownLoadFinish();
    static void CheckDownloadTag(const std::string& group);

    std::vector<std::string> groupList;
    int retryAttemptForce = 0;
    // The forced group last started.
    std::string downloadingGroup;
    int downloadingGroupIndex = NoGroup;
    std::string silentDownloadingGroup;
    int silentDownloadingGroupIndex = NoGroup;
    // What the forced group lacked when it started.
    int downloadMiss = 0;
    FileDownload fileDownload;
    // The trigger of the check that started the forced download.
    std::string forceDownloadType;
    // Reported with each silent start; no download here waits for a wireless network.
    bool silentDownloadWiFi = false;
    float downloadStartTime = 0;
    bool needReloadMap = false;
    bool m_userDataChanged = false;
    bool _isTestServer = false;
    bool _isCloseDownloadCheck = false;
    bool _isPauseDownload = false;
};

} // namespace content
