/*
 * Fetches the groups of chapter files as the player advances. CheckDownload first updates the
 * chapter limit, then looks for a forced group, and turns to a silent one only when nothing is
 * forced. Each finished download looks for the next group of its own sort, so a chain runs on
 * until no group is due. The last forced one leaves a mark that CheckReloadMap later takes up.
 * Forced and silent downloads share one FileDownload and one start time.
 */
#include "content/DownloadManager.h"

#include "content/ContentServers.h"
#include "content/Ports.h"
#include "content/StoredKeys.h"
#include "content/files/BundleDownloadManager.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Time.h"

namespace content {

using namespace engine;
using namespace core;

namespace {

constexpr const char* ShippedGroup = "Chapter1_2";

// InitData asks only whether the key exists, so switching off has to delete it; a stored 0 would
// read as on.
void StoreSwitch(const StoredKey& key, bool on) {
    if (on)
        DB::SetInt(key, 1);
    else
        DB::DeleteKey(key);
}

// Prologue chapters have the highest numbers and would pass the thresholds below them, so callers
// test for them separately.
bool IsPrologue(int chapter) {
    return chapter >= MissionProgress::FirstPrologueChapter;
}

// Rounds the chapter up for the report: 6 gives 8, and everything above 8 gives 12. Zero stands
// for a player who has hardly begun.
int ChapterBucket() {
    const int chapter = MissionProgress::Get().CurrentChapter();
    if (chapter <= 1 && MissionProgress::Get().MajorProgress() <= 1)
        return 0;
    return chapter <= 4 ? 4 : chapter <= 8 ? 8 : 12;
}

// Rounds the number of missing files up: 7 gives 10, 10 gives 100, and 100 or more gives 1000.
int MissBucket(int miss) {
    return miss == 0 ? 0 : miss < 10 ? 10 : miss < 100 ? 100 : 1000;
}

} // namespace

std::string DownloadManager::BundleDownloadURL() {
    return ContentServers::ReleaseRoot();
}

std::string DownloadManager::BundleDownloadURL_Test() {
    return ContentServers::TestRoot();
}

void DownloadManager::InitData() {
    _isTestServer = DB::HasKey(keys::IsTestServer);
    _isCloseDownloadCheck = DB::HasKey(keys::IsCloseDownloadCheck);
    _isPauseDownload = DB::HasKey(keys::IsPauseDownload);
    fileDownload.SetPaused(_isPauseDownload);
    // Matched with DOWNLOAD_CHAPTER by index, so both need the same length and order. A mismatch
    // is logged, and FirstIncompleteGroup stays within the shorter one.
    groupList = FileAssetManager::GetDownloadGroup();
    if (groupList.size() != DOWNLOAD_CHAPTER.size())
        Debug::LogError("group list & download chapter not match");
}

void DownloadManager::CheckDownload(const std::string& trigger) {
    CheckChapterLock();
    if (_isCloseDownloadCheck)
        return;
    if (!isForceDownloading) {
        // Set only while nothing is forced, so that a later check cannot change the label of a
        // running download.
        forceDownloadType = trigger;
        CheckForceDownLoad();
        // Asked again because CheckForceDownLoad may just have started one.
        if (!isForceDownloading)
            CheckSilentDownLoad();
    }
    DeliveryScreens::Get().RefreshMenu();
}

// Stops the player one chapter before the threshold of the missing group: for the group with
// threshold 5 the limit is chapter 4. The limit stays as it is while a forced download runs.
void DownloadManager::CheckChapterLock() {
    if (isForceDownloading)
        return;
    MissionProgress& missions = MissionProgress::Get();
    const int group = FirstIncompleteGroup(missions.CurrentChapter());
    missions.SetResourceLimitChapter(group == NoGroup ? MissionProgress::NoChapterLimit
                                                      : DOWNLOAD_CHAPTER.at(group) - 1);
}

bool DownloadManager::CheckReloadMap() {
    // Clears the mark as it reads it, so a second call does nothing.
    if (!std::exchange(needReloadMap, false))
        return false;
    MissionProgress::Get().SetResourceLimitChapter(MissionProgress::NoChapterLimit);
    DeliveryScreens::Get().CheckReloadMapAfterDownload();
    return true;
}

int DownloadManager::GetForceDownloadGroup() const {
    const int chapter = MissionProgress::Get().CurrentChapter();
    return IsPrologue(chapter) ? NoGroup : FirstIncompleteGroup(chapter);
}

// Looks one chapter ahead: at chapter 8 the group with threshold 9 is already due.
int DownloadManager::GetSilentDownloadGroup() const {
    const int chapter = MissionProgress::Get().CurrentChapter();
    return IsPrologue(chapter) ? NoGroup : FirstIncompleteGroup(chapter + 1);
}

// Counts the thresholds reached and takes the last of them. Chapter 10 has passed 2, 5 and 9,
// which gives the third group, "Chapter10_12"; chapter 1 has passed none and gets the shipped
// group.
std::string DownloadManager::GetBundleGroup(int chapter) {
    const auto reached =
        std::upper_bound(DOWNLOAD_CHAPTER.begin(), DOWNLOAD_CHAPTER.end(), chapter) - DOWNLOAD_CHAPTER.begin();
    return IsPrologue(chapter) || reached == 0 ? ShippedGroup : GROUP_LIST.at(reached - 1);
}

bool DownloadManager::GetForceDownloadProgress(int& current, int& total) const {
    fileDownload.GetDownloadProgress(current, total);
    return false;
}

void DownloadManager::GetSilentDownloadProgress(int& current, int& total) const {
    fileDownload.GetDownloadProgress(current, total);
    // Replaces the count just read by total minus missing: 40 files with 15 missing gives 25.
    current = total - BundleDownloadManager::Instance().CheckFileDownloadByTag(silentDownloadingGroup);
}

std::string DownloadManager::GetProgressDebug() const {
    return fmt::format("正在下载：{}(重试次数:{})", downloadingGroup, retryAttemptForce);
}

std::string DownloadManager::GetSilentProgressDebug() const {
    return fmt::format("{}(重试次数:{})", silentDownloadingGroup, retryAttemptForce);
}

void DownloadManager::SetIsTestServer(bool on) {
    _isTestServer = on;
    StoreSwitch(keys::IsTestServer, on);
}

void DownloadManager::SetIsCloseDownloadCheck(bool on) {
    _isCloseDownloadCheck = on;
    StoreSwitch(keys::IsCloseDownloadCheck, on);
}

void DownloadManager::SetIsPauseDownload(bool on) {
    _isPauseDownload = on;
    fileDownload.SetPaused(on);
    StoreSwitch(keys::IsPauseDownload, on);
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

// Goes through the list from the front, so the earliest gap is filled first. At chapter 10 the
// first three groups are candidates, and a complete one is passed over.
int DownloadManager::FirstIncompleteGroup(int chapter) const {
    for (int i = 0; i < std::min(Count(groupList), Count(DOWNLOAD_CHAPTER)); ++i) {
        if (chapter >= DOWNLOAD_CHAPTER[i] &&
            BundleDownloadManager::Instance().CheckFileDownloadByTag(groupList[i]) > 0)
            return i;
    }
    return NoGroup;
}

void DownloadManager::CheckForceDownLoad() {
    if (const int group = GetForceDownloadGroup(); group != NoGroup) {
        // Also reached when a download has ended with files still missing; the same group then
        // starts again.
        StartForceDownload(group);
    } else if (std::exchange(isForceDownloading, false)) {
        // Only when a forced download was running until now; a check that finds nothing to do must
        // not cause a reload of the map.
        needReloadMap = true;
        BundleDownloadManager::Instance().RemoveUnusedFile();
    }
    DeliveryScreens::Get().RefreshMenu();
}

void DownloadManager::StartForceDownload(int index) {
    const std::string& group = groupList.at(index);
    if (std::exchange(downloadingGroup, group) == group)
        ++retryAttemptForce;
    downloadingGroupIndex = index;
    isForceDownloading = true;
    // Counted before the download starts, as the label tells how much was missing then.
    const int miss = BundleDownloadManager::Instance().CheckFileDownloadByTag(group);
    downloadMiss = miss;
    const bool isCleared = BundleDownloadManager::Instance().IsGroupClear(group, miss);

    fileDownload.StartDownload(group, [this] { OnForceDownLoadFinish(); });
    _Debug("开始强制下载：" + group + ": " + forceDownloadType);
    downloadStartTime = Time::Now();
    // The stored key marks a download that has begun but not finished. A retry, or a start after
    // the game was closed midway, is therefore not reported as a new one.
    if (!DB::HasKey(keys::IsDownloading_.With(group))) {
        DeliveryReports::Get().DownloadForceStart_DR(group, StartLabel(miss, isCleared));
        DB::SetInt(keys::IsDownloading_.With(group), 1);
    }
    CheckDownloadTag(group);
}

// Only a normal login is broken down further; other triggers are reported as they are. At chapter
// 6 with 42 missing files the label is "LoginC8M100".
std::string DownloadManager::StartLabel(int miss, bool isCleared) const {
    if (forceDownloadType != "NormalLogin")
        return forceDownloadType;
    if (isCleared)
        return "LoginGroupClear";
    if (DB::HasKey(core::keys::VersionUpdateFormLowBundleVersion))
        return "UpdateLowBundleVersion";
    return fmt::format("LoginC{}M{}", ChapterBucket(), MissBucket(miss));
}

void DownloadManager::OnForceDownLoadFinish() {
    const float seconds = Time::Now() - downloadStartTime;
    const int failures = fileDownload.GetFailedTimes();
    _Debug(fmt::format("强制下载完成：{}，用时：{}，失败次数：{}", downloadingGroup, seconds, failures));
    DeliveryReports::Get().DownloadForceTime(downloadingGroup, seconds);
    DeliveryReports::Get().DownloadForceFailed(downloadingGroup, failures);
    DB::DeleteKey(keys::IsDownloading_.With(downloadingGroup));
    // Comes last, because it may start another group and overwrite the name and start time that
    // the reports above use.
    CheckForceDownLoad();
}

// Returns true when it has started a download. A forced one takes precedence.
bool DownloadManager::CheckSilentDownLoad() {
    hasSilentDownload = false;
    if (isForceDownloading)
        return false;
    silentDownloadingGroupIndex = GetSilentDownloadGroup();
    silentDownloadingGroup = silentDownloadingGroupIndex == NoGroup ? "" : groupList.at(silentDownloadingGroupIndex);
    if (silentDownloadingGroupIndex == NoGroup)
        return false;

    hasSilentDownload = true;
    fileDownload.StartDownload(silentDownloadingGroup, [this] { OnSilentDownLoadFinish(); });
    _Debug("开始静默下载：" + silentDownloadingGroup);
    downloadStartTime = Time::Now();
    DeliveryReports::Get().DownloadSilentStart(silentDownloadingGroup, silentDownloadWiFi);
    CheckDownloadTag(silentDownloadingGroup);
    return true;
}

void DownloadManager::OnSilentDownLoadFinish() {
    const float seconds = Time::Now() - downloadStartTime;
    const int failures = fileDownload.GetFailedTimes();
    _Debug(fmt::format("静默下载完成：{}，用时：{}，失败次数：{}", silentDownloadingGroup, seconds, failures));
    DeliveryReports::Get().DownloadSilentTime(silentDownloadingGroup, seconds);
    DeliveryReports::Get().DownloadSilentFailed(silentDownloadingGroup, failures);
    // Cleans up once no further silent group has been started.
    if (!CheckSilentDownLoad())
        BundleDownloadManager::Instance().RemoveUnusedFile();
}

// Counts the starts of a group across sessions. The first is only stored; the second is reported
// with a count of 2, and so on.
void DownloadManager::CheckDownloadTag(const std::string& group) {
    const KeyName tag = keys::DownloadTag.With(group);
    const bool isRepeat = DB::HasKey(tag);
    const int count = DB::GetInt(tag) + 1;
    DB::SetInt(tag, count);
    if (isRepeat)
        DeliveryReports::Get().DownloadTag(std::string(tag.Text()), count);
}

} // namespace content
