#pragma once

#include "content/files/FileAssetManager.h"
#include "engine/util/Event.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace engine {
class WebRequest;
} // namespace engine

namespace content {

// Fetches what one download group lacks. The main thread keeps a few requests in flight; a worker checks each file's
// digest, writes it and records it. Whatever goes wrong, the file is fetched again after a wait, without limit.
class FileDownload {
public:
    static constexpr size_t REQUEST_MAX = 5;

    // For the group that is running, this only replaces the finish action. For one that lacks nothing, that action is
    // never called.
    void StartDownload(const std::string& group, engine::Action finish);
    void Update();

    void GetDownloadProgress(int& current, int& total) const;
    int GetFailedTimes() const { return failedTimes; }
    static std::string GetDownloadPath();
    // Requests name no address of their server here: always empty.
    static std::string GetIP(const engine::WebRequest& webRequest);
    // Downloads are never made to fail on purpose: always false.
    static bool RandomDownloadFailSimulate() { return false; }

    // Holds the worker between files.
    void SetPaused(bool paused) { m_paused = paused; }

private:
    struct DownloadingInfo {
        std::string group;
        engine::Action finish;
    };

    struct DownloadRequest {
        FileInfo fileInfo;
        // Null while it waits for its retry.
        std::shared_ptr<engine::WebRequest> webRequest;
        std::string downloadedData;
        float errorRetryTime = 0;
    };

    // Passes one request at a time from one thread to the other.
    class Slot {
    public:
        bool IsEmpty() const;
        void Put(DownloadRequest request);
        std::optional<DownloadRequest> Take();

    private:
        mutable std::mutex m_mutex;
        std::optional<DownloadRequest> m_request;
    };

    void StartWorker();
    void Send(DownloadRequest& request);
    void HandOverOneFile();
    void RetryFailures();
    void Finish();

    void DoThread(const std::stop_token& stop);
    void WorkerStep();
    static bool VerifyAndStore(const DownloadRequest& request);

    std::optional<DownloadingInfo> downloadInfo;
    std::vector<FileInfo> files;
    size_t currentIndex = 0;
    std::vector<DownloadRequest> activeRequests;
    int failedTimes = 0;
    engine::Token m_updateAction = 0;

    Slot finishedRequest;
    Slot md5CheckFailedRequest;
    std::atomic<int> finishCount = 0;
    std::atomic<bool> m_paused = false;

    engine::Lifetime m_lifetime;
    std::jthread m_worker;
};

} // namespace content
