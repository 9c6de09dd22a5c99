/*
 * Downloads the missing files of one group, with the main thread and a worker passing requests to
 * each other through two slots. Update sends requests and puts one finished reply at a time into
 * finishedRequest; WorkerStep takes it, checks it and stores it. A file that fails there returns
 * through md5CheckFailedRequest and is sent again after a wait. When the last file is stored, the
 * worker queues Finish on the main thread, which ends the run and calls the finish action.
 */
#include "content/files/FileDownload.h"

#include "content/ContentServers.h"
#include "content/DownloadManager.h"
#include "content/GameBundleManager.h"
#include "content/Ports.h"
#include "content/files/BundleDownloadManager.h"
#include "content/files/MD5CheckErrors.h"
#include "content/files/OBFileUtil.h"
#include "core/base/Debug.h"
#include "core/base/ThreadManager.h"
#include "core/config/GameEnviroment.h"
#include "core/helpers/MD5.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Host.h"
#include "engine/platform/Time.h"
#include "engine/util/Strings.h"

namespace content {

using namespace engine;
using namespace core;

namespace {

constexpr float RequestTimeout = 30;
constexpr float RetryWait = 2;
constexpr std::chrono::milliseconds WorkerPoll{2};
constexpr std::chrono::milliseconds PausedPoll{10};

} // namespace

bool FileDownload::Slot::IsEmpty() const {
    const std::lock_guard lock(m_mutex);
    return !m_request;
}

void FileDownload::Slot::Put(DownloadRequest request) {
    const std::lock_guard lock(m_mutex);
    // This overwrites what is there, so the caller has to see the slot empty first. That is enough
    // because each slot is filled by one side only: between the look and the Put, the other side
    // can only empty it.
    m_request = std::move(request);
}

std::optional<FileDownload::DownloadRequest> FileDownload::Slot::Take() {
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_request, std::nullopt);
}

void FileDownload::StartDownload(const std::string& group, Action finish) {
    if (downloadInfo) {
        if (downloadInfo->group == group)
            downloadInfo->finish = std::move(finish);
        else
            Debug::LogError("下载线程已开启");
        return;
    }
    failedTimes = 0;
    files = BundleDownloadManager::Instance().GetFileDownloadList(group);
    currentIndex = 0;
    finishCount = 0;
    if (files.empty())
        return;
    // Stays set until Finish. As long as it is set, files isn't changed, which lets the worker
    // read it without a lock.
    downloadInfo = DownloadingInfo{group, std::move(finish)};
    StartWorker();
    m_updateAction = FrameActions::Get().AddUpdateAction(m_lifetime.Bind([this] { Update(); }));
}

void FileDownload::Update() {
    // One new request a frame, up to REQUEST_MAX. Refused files are added below without regard to
    // that limit, so the list can exceed it for a while.
    if (activeRequests.size() < REQUEST_MAX && currentIndex < files.size())
        Send(activeRequests.emplace_back(DownloadRequest{files[currentIndex++]}));
    // The file starts over with no webRequest and a wait of zero, so RetryFailures sends it later;
    // the refused data is dropped.
    if (std::optional<DownloadRequest> refused = md5CheckFailedRequest.Take())
        activeRequests.push_back({refused->fileInfo});
    // While the worker hasn't taken the previous file, finished replies simply stay in
    // activeRequests.
    if (finishedRequest.IsEmpty())
        HandOverOneFile();
    RetryFailures();
    // Without a worker thread the checking happens here, at most one file a frame.
    if (Host::IsLockstep())
        WorkerStep();
}

void FileDownload::GetDownloadProgress(int& current, int& total) const {
    current = finishCount;
    total = Count(files);
}

std::string FileDownload::GetDownloadPath() {
    const DownloadManager* manager = DownloadManager::Find();
    std::string root = DownloadManager::BundleDownloadURL();
    // The local host setting goes before the test server, and without a DownloadManager the normal
    // address is used. Send puts the file's path straight behind the result, without adding a
    // slash.
    if (GameEnviroment::Instance().DebugBundle == EDebugBundle::LocalHost)
        root = GameBundleManager::BundleDownloadURL_Test_LocalHost();
    else if (manager && manager->IsTestServer())
        root = DownloadManager::BundleDownloadURL_Test();
    return ContentServers::VersionFolder(Replace(root, "\\", "/"));
}

std::string FileDownload::GetIP(const WebRequest&) {
    return {};
}

// It has a thread of its own, because it may wait for ever while the device is offline.
void FileDownload::StartWorker() {
    if (Host::IsLockstep())
        return;
    // What it uses must be there before it starts, and go only after it has stopped.
    MD5CheckErrors::Instance();
    ThreadManager::CheckInstance();
    Singletons::AtShutdown(m_lifetime.Bind([this] { m_worker = {}; }));
    m_worker = std::jthread([this](const std::stop_token& stop) { DoThread(stop); });
}

void FileDownload::Send(DownloadRequest& request) {
    request.webRequest = WebRequest::Get(GetDownloadPath() + request.fileInfo.path, RequestTimeout);
}

void FileDownload::HandOverOneFile() {
    for (auto request = activeRequests.begin(); request != activeRequests.end(); ++request) {
        if (!request->webRequest || !request->webRequest->IsDone())
            continue;
        // Leaves webRequest null, which is how RetryFailures recognizes a failed request.
        const std::shared_ptr<WebRequest> reply = std::exchange(request->webRequest, nullptr);
        if (reply->HasError()) {
            Debug::Log("下载失败" + request->fileInfo.path + ":" + reply->Error());
            request->errorRetryTime = 0;
            ++failedTimes;
            continue;
        }
        Debug::Log("下载成功" + request->fileInfo.path);
        request->downloadedData = reply->TakeData();
        finishedRequest.Put(std::move(*request));
        activeRequests.erase(request);
        // The erase has invalidated the iterator, so the loop must not go on.
        return;
    }
}

void FileDownload::RetryFailures() {
    for (DownloadRequest& request : activeRequests) {
        if (request.webRequest)
            continue;
        request.errorRetryTime += Time::Delta();
        // With frames of 0.5 seconds the wait reaches 2.0 in the fourth, which isn't yet more than
        // RetryWait; the fifth sends the request.
        if (request.errorRetryTime > RetryWait) {
            Debug::Log("重试下载" + request.fileInfo.path);
            Send(request);
        }
    }
}

void FileDownload::Finish() {
    // Assigning an empty jthread asks the old one to stop and joins it. From here on the main
    // thread has MD5CheckErrors and the state of the run to itself.
    m_worker = {};
    MD5CheckErrors::Instance().LogResult();
    FrameActions::Get().RemoveUpdateAction(std::exchange(m_updateAction, 0));
    // downloadInfo is emptied before the action runs, so the action may itself start the next
    // group.
    Invoke(std::exchange(downloadInfo, std::nullopt).value().finish);
}

void FileDownload::DoThread(const std::stop_token& stop) {
    while (finishCount < Count(files) && !stop.stop_requested()) {
        WorkerStep();
        std::this_thread::sleep_for(m_paused ? PausedPoll : WorkerPoll);
    }
}

void FileDownload::WorkerStep() {
    // A second refused file would overwrite the first in its slot, so nothing more is taken until
    // the main thread has fetched that one.
    if (m_paused || !md5CheckFailedRequest.IsEmpty())
        return;
    std::optional<DownloadRequest> request = finishedRequest.Take();
    if (!request)
        return;
    // Only stored files count. Of 3 files, the one that raises finishCount to 3 queues Finish,
    // however often others had to be repeated before.
    if (!VerifyAndStore(*request))
        md5CheckFailedRequest.Put(std::move(*request));
    else if (++finishCount == Count(files))
        ThreadManager::RunInMainThread(m_lifetime.Bind([this] { Finish(); }));
}

bool FileDownload::VerifyAndStore(const DownloadRequest& request) {
    const FileInfo& file = request.fileInfo;
    const std::string digest = MD5::GetDataMD5(request.downloadedData);
    if (digest != file.fileMD5) {
        MD5CheckErrors::Instance().CheckFailed(file.path, request.downloadedData.size(), digest);
        return false;
    }
    try {
        // The file goes before its record. If the program stops in between, the record still lacks
        // the new version and the file is fetched again; the other way round, it could name a file
        // that was never written.
        OBFileUtil::WriteFile(file.path, request.downloadedData);
        BundleDownloadManager::Instance().localFiles.AddOrModify(file);
        BundleDownloadManager::Instance().localFiles.Refresh();
    } catch (const std::exception& error) {
        // A failed write leads to a new download just like a wrong digest, but it counts neither
        // in failedTimes nor as a mismatch.
        BundleDownloadManager::_DebugError(error.what());
        return false;
    }
    MD5CheckErrors::Instance().CheckOK(file.path);
    return true;
}

} // namespace content
