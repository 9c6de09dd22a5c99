#include "content/DownloadManager.h"

#include "content/Ports.h"
#include "content/files/BundleDownloadManager.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Time.h"

namespace content {

using namespace engine;
using namespace core;

namespace {

constexpr std::string_view TestServerKey = "IsTestServer";
constexpr std::string_view CloseCheckKey = "IsCloseDownloadCheck";
constexpr std::string_view PauseKey = "IsPauseDownload";
constexpr const char* ForcedKeyPrefix = "IsDownloading_";
constexpr const char* ShippedGroup = "Chapter1_2";

void StoreSwitch(std::string_view key, bool on) {
    if (on)
        DB::SetInt(key, 1);
    else
        DB::DeleteKey(key);
}

bool IsPrologue(int chapter) {
    return chapter >= MissionProgress::FirstPrologueChapter;
}

int ChapterBucket() {
    const int chapter = MissionProgress::Get().CurrentChapter();
    if (chapter <= 1 && MissionProgress::Get().MajorProgress() <= 1)
        return 0;
    return chapter <= 4 ? 4 : chapter <= 8 ? 8 : 12;
}

int MissBucket(int miss) {
    return miss == 0 ? 0 : miss < 10 ? 10 : miss < 100 ? 100 : 1000;
}

} // namespace

void DownloadManager::InitData() {
    m_isTestServer = DB::HasKey(TestServerKey);
    m_isCloseDownloadCheck = DB::HasKey(CloseCheckKey);
    m_isPauseDownload = DB::HasKey(PauseKey);
    m_fileDownload.SetPaused(m_isPauseDownload);
    m_groupList = FileAssetManager::GetDownloadGroup();
    if (m_groupList.size() != DOWNLOAD_CHAPTER.size())
        Debug::LogError("group list & download chapter not match");
}

void DownloadManager::CheckDownload(const std::string& trigger) {
    CheckChapterLock();
    if (m_isCloseDownloadCheck)
        return;
    if (!isForceDownloading) {
        m_forceDownloadType = trigger;
        CheckForceDownLoad();
        if (!isForceDownloading)
            CheckSilentDownLoad();
    }
    DeliveryScreens::Get().RefreshMenu();
}

void DownloadManager::CheckChapterLock() {
    if (isForceDownloading)
        return;
    MissionProgress& missions = MissionProgress::Get();
    const int group = FirstIncompleteGroup(missions.CurrentChapter());
    missions.SetResourceLimitChapter(group == NoGroup ? MissionProgress::NoChapterLimit
                                                      : DOWNLOAD_CHAPTER.at(group) - 1);
}

bool DownloadManager::CheckReloadMap() {
    if (!std::exchange(m_needReloadMap, false))
        return false;
    MissionProgress::Get().SetResourceLimitChapter(MissionProgress::NoChapterLimit);
    DeliveryScreens::Get().CheckReloadMapAfterDownload();
    return true;
}

int DownloadManager::GetForceDownloadGroup() const {
    const int chapter = MissionProgress::Get().CurrentChapter();
    return IsPrologue(chapter) ? NoGroup : FirstIncompleteGroup(chapter);
}

int DownloadManager::GetSilentDownloadGroup() const {
    const int chapter = MissionProgress::Get().CurrentChapter();
    return IsPrologue(chapter) ? NoGroup : FirstIncompleteGroup(chapter + 1);
}

std::string DownloadManager::GetBundleGroup(int chapter) {
    const auto reached =
        std::upper_bound(DOWNLOAD_CHAPTER.begin(), DOWNLOAD_CHAPTER.end(), chapter) - DOWNLOAD_CHAPTER.begin();
    return IsPrologue(chapter) || reached == 0 ? ShippedGroup : GROUP_LIST.at(reached - 1);
}

bool DownloadManager::GetForceDownloadProgress(int& current, int& total) const {
    m_fileDownload.GetDownloadProgress(current, total);
    return false;
}

void DownloadManager::GetSilentDownloadProgress(int& current, int& total) const {
    m_fileDownload.GetDownloadProgress(current, total);
    current = total - BundleDownloadManager::Instance().CheckFileDownloadByTag(m_silentDownloadingGroup);
}

std::string DownloadManager::GetProgressDebug() const {
    return fmt::format("正在下载：{}(重试次数:{})", m_downloadingGroup, m_retryAttemptForce);
}

std::string DownloadManager::GetSilentProgressDebug() const {
    return fmt::format("{}(重试次数:{})", m_silentDownloadingGroup, m_retryAttemptForce);
}

void DownloadManager::SetIsTestServer(bool on) {
    m_isTestServer = on;
    StoreSwitch(TestServerKey, on);
}

void DownloadManager::SetIsCloseDownloadCheck(bool on) {
    m_isCloseDownloadCheck = on;
    StoreSwitch(CloseCheckKey, on);
}

void DownloadManager::SetIsPauseDownload(bool on) {
    m_isPauseDownload = on;
    m_fileDownload.SetPaused(on);
    StoreSwitch(PauseKey, on);
}

void DownloadManager::_Debug(const std::string& text) {
    const std::string line = "GameDownloadManager: " + text;
    Debug::Log(line);
    if (GameEnviroment::Instance().OpenDevModeOnMobile)
        DeliveryScreens::Get().ShowTips(line);
}

void DownloadManager::_DebugError(const std::string& text) {
    Debug::LogError("GameDownloadManager: " + text);
}

int DownloadManager::FirstIncompleteGroup(int chapter) const {
    for (int i = 0; i < std::min(Count(m_groupList), Count(DOWNLOAD_CHAPTER)); ++i) {
        if (chapter >= DOWNLOAD_CHAPTER[i] &&
            BundleDownloadManager::Instance().CheckFileDownloadByTag(m_groupList[i]) > 0)
            return i;
    }
    return NoGroup;
}

void DownloadManager::CheckForceDownLoad() {
    if (const int group = GetForceDownloadGroup(); group != NoGroup) {
        StartForceDownload(m_groupList.at(group));
    } else if (std::exchange(isForceDownloading, false)) {
        m_needReloadMap = true;
        BundleDownloadManager::Instance().RemoveUnusedFile();
    }
    DeliveryScreens::Get().RefreshMenu();
}

void DownloadManager::StartForceDownload(const std::string& group) {
    if (std::exchange(m_downloadingGroup, group) == group)
        ++m_retryAttemptForce;
    isForceDownloading = true;
    const int miss = BundleDownloadManager::Instance().CheckFileDownloadByTag(group);
    const bool isCleared = BundleDownloadManager::Instance().IsGroupClear(group, miss);

    m_fileDownload.StartDownload(group, [this] { OnForceDownLoadFinish(); });
    _Debug("开始强制下载：" + group + ": " + m_forceDownloadType);
    m_downloadStartTime = Time::Now();
    if (!DB::HasKey(ForcedKeyPrefix + group)) {
        DeliveryReports::Get().DownloadForceStart_DR(group, StartLabel(miss, isCleared));
        DB::SetInt(ForcedKeyPrefix + group, 1);
    }
    CheckDownloadTag(group);
}

std::string DownloadManager::StartLabel(int miss, bool isCleared) const {
    if (m_forceDownloadType != "NormalLogin")
        return m_forceDownloadType;
    if (isCleared)
        return "LoginGroupClear";
    if (DB::HasKey("VersionUpdateFormLowBundleVersion"))
        return "UpdateLowBundleVersion";
    return fmt::format("LoginC{}M{}", ChapterBucket(), MissBucket(miss));
}

void DownloadManager::OnForceDownLoadFinish() {
    const float seconds = Time::Now() - m_downloadStartTime;
    const int failures = m_fileDownload.GetFailedTimes();
    _Debug(fmt::format("强制下载完成：{}，用时：{}，失败次数：{}", m_downloadingGroup, seconds, failures));
    DeliveryReports::Get().DownloadForceTime(m_downloadingGroup, seconds);
    DeliveryReports::Get().DownloadForceFailed(m_downloadingGroup, failures);
    DB::DeleteKey(ForcedKeyPrefix + m_downloadingGroup);
    CheckForceDownLoad();
}

bool DownloadManager::CheckSilentDownLoad() {
    hasSilentDownload = false;
    if (isForceDownloading)
        return false;
    const int index = GetSilentDownloadGroup();
    m_silentDownloadingGroup = index == NoGroup ? "" : m_groupList.at(index);
    if (index == NoGroup)
        return false;

    hasSilentDownload = true;
    m_fileDownload.StartDownload(m_silentDownloadingGroup, [this] { OnSilentDownLoadFinish(); });
    _Debug("开始静默下载：" + m_silentDownloadingGroup);
    m_downloadStartTime = Time::Now();
    DeliveryReports::Get().DownloadSilentStart(m_silentDownloadingGroup, false);
    CheckDownloadTag(m_silentDownloadingGroup);
    return true;
}

void DownloadManager::OnSilentDownLoadFinish() {
    const float seconds = Time::Now() - m_downloadStartTime;
    const int failures = m_fileDownload.GetFailedTimes();
    _Debug(fmt::format("静默下载完成：{}，用时：{}，失败次数：{}", m_silentDownloadingGroup, seconds, failures));
    DeliveryReports::Get().DownloadSilentTime(m_silentDownloadingGroup, seconds);
    DeliveryReports::Get().DownloadSilentFailed(m_silentDownloadingGroup, failures);
    if (!CheckSilentDownLoad())
        BundleDownloadManager::Instance().RemoveUnusedFile();
}

void DownloadManager::CheckDownloadTag(const std::string& group) {
    const std::string tag = "DownloadTag" + group;
    const bool isRepeat = DB::HasKey(tag);
    const int count = DB::GetInt(tag) + 1;
    DB::SetInt(tag, count);
    if (isRepeat)
        DeliveryReports::Get().DownloadTag(tag, count);
}

} // namespace content
