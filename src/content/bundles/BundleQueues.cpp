// The queues, and the part of GameBundleManager that fills and works them.
#include "content/bundles/BundleQueues.h"

#include "content/bundles/BundleLog.h"
#include "content/bundles/BundleVersions.h"
#include "core/config/GameEnviroment.h"
#include "engine/assets/BundleCache.h"
#include "engine/platform/Time.h"

namespace content {

using namespace engine;
using Queue = BundleQueues::Queue;
using State = BundleRequest::State;

namespace {

// This holds for each queue by itself, so a frame may update five loading requests and five
// downloads.
constexpr int MostUpdatesPerFrame = 5;

bool IsEditorMode() {
    return core::GameEnviroment::Instance().IsEditorMode;
}

bool AnyDownloading(const Queue& queue) {
    return std::any_of(queue.begin(), queue.end(), std::mem_fn(&BundleRequest::IsDownloading));
}

// Callbacks change the queue: what they add waits for the next frame, and what they remove is passed over.
void Work(const Queue& queue, const Queue& snapshot) {
    int updated = 0;
    for (const std::shared_ptr<BundleRequest>& request : snapshot) {
        // Only updated requests count, not those passed over. With eight open requests the first
        // five are worked in each frame, and the sixth gets its turn once one of them completes or
        // leaves the queue.
        if (updated == MostUpdatesPerFrame)
            return;
        if (request->IsComplete() || !Contains(queue, request))
            continue;
        // The request is sent here, on its first turn, and not when it is queued. The limit above
        // therefore also holds back how many start.
        if (!request->HasSendRequest())
            request->SendRequest();
        request->Update();
        ++updated;
    }
}

} // namespace

bool BundleQueues::Has(const Queue& queue, const std::string& bundleName) {
    return std::any_of(queue.begin(), queue.end(),
                       [&bundleName](const auto& request) { return request->GetBundleName() == bundleName; });
}

void BundleQueues::Remove(Queue& queue, const std::string& bundleName) {
    // The name is copied because callers pass a reference to the name inside a request, which may
    // be destroyed while the queue is being erased.
    std::erase_if(queue, [name = bundleName](const auto& request) { return request->GetBundleName() == name; });
}

float BundleQueues::Progress(const Queue& queue) {
    float sum = 0;
    // Every request weighs the same whatever its size: progress of 1, 0.5 and 0 gives 0.5.
    for (const std::shared_ptr<BundleRequest>& request : queue)
        sum += request->GetProgress();
    return queue.empty() ? 0 : sum / static_cast<float>(queue.size());
}

Queue& BundleQueues::QueueOf(const BundleRequest& request) {
    // All states but Download share the loading queue, so a request that turns from Local to
    // RemoteLoad stays where it is.
    return request.GetState() == State::Download ? m_downloadingRequests : m_loadingRequests;
}

bool BundleQueues::IsUnderWay(const Queue& queue, const std::string& bundleName) const {
    const auto isOpen = [&](const auto& request) {
        return request->GetBundleName() == bundleName && !request->IsComplete();
    };
    return std::any_of(queue.begin(), queue.end(), isOpen) || Has(m_errorRequests, bundleName);
}

std::shared_ptr<BundleRequest> GameBundleManager::Bundle(const std::string& bundleName, bool loadAble) {
    // A finished request still in the queue also blocks its name. A failed one must therefore be
    // removed before its bundle can be asked for again.
    if (BundleQueues::Has(BundleQueues::Instance().m_loadingRequests, bundleName)) {
        LogBundleError("Bundle:" + bundleName + " 已在请求队列!");
        return EmptyRequest();
    }
    if (LoadedHash(bundleName))
        return EmptyRequest();

    struct Source {
        State state;
        bool isOpen;
        BundleVersion& list;
    };

    BundleVersions& versions = BundleVersions::Instance();
    // The order is the priority, and the first open list that knows the bundle wins. A bundle in
    // both the force and the local list is taken from the force list.
    const Source sources[] = {
        {State::Force, NeedForceBundle(), versions.m_forceBundlesVersions},
        {State::Upgrade, NeedUpgradeBundle() && AgreeUpgrade(), versions.m_upgradeBundlesVersions},
        {State::CacheLoad, true, versions.m_cacheBundleVersions},
        {State::Local, true, versions.m_localBundleVersions},
    };
    for (const Source& source : sources) {
        // A closed source is passed over without a search, even if its list has the bundle.
        if (const BundleVersionItem* item = source.isOpen ? source.list.Find(bundleName) : nullptr)
            return BundleRequest::Enqueue(bundleName, item->url, item->hash128, source.state, loadAble);
    }
    LogBundleError("BundleVersionItem is null:" + bundleName);
    return EmptyRequest();
}

std::shared_ptr<IBundleRequestAction> GameBundleManager::DownloadBundle(const std::string& bundleName) {
    const BundleQueues& queues = BundleQueues::Instance();
    const BundleVersionItem* local = BundleVersions::Instance().m_localBundleVersions.Find(bundleName);
    const std::string address = BundleVersions::Instance().ReleaseAddress(bundleName);
    const bool isQueued = BundleQueues::Has(queues.m_loadingRequests, bundleName) ||
                          BundleQueues::Has(queues.m_downloadingRequests, bundleName);
    // The test for a missing local entry must stand before the cache check, which reads its hash.
    if (isQueued || LoadedHash(bundleName) || !local || ExistInLocal(bundleName) ||
        BundleCache::IsCached(address, local->hash128))
        return EmptyRequest();
    LogBundle("PreloadBundle:" + bundleName + " hash:" + local->hash128);
    // The Download state sends it to the queue of its own and ends it once the bundle is cached,
    // without opening or registering it.
    return BundleRequest::Enqueue(bundleName, address, local->hash128, State::Download, false);
}

std::shared_ptr<BundleRequest> GameBundleManager::EmptyRequest() {
    return BundleQueues::Instance().emptyRequest;
}

void GameBundleManager::Update() {
    BundleQueues& queues = BundleQueues::Instance();
    Queue& downloads = queues.m_downloadingRequests;
    // This copy is made before the loading queue is worked, so a download added by a callback
    // there waits for the next frame too.
    const Queue earlierDownloads = downloads;
    Work(queues.m_loadingRequests, Queue(queues.m_loadingRequests));
    Work(downloads, earlierDownloads);
    // Finished downloads are dropped together, not one by one, so that they keep counting in the
    // average until the last is done. Failed ones are still held by the error queue.
    if (std::all_of(downloads.begin(), downloads.end(), std::mem_fn(&BundleRequest::IsComplete)))
        downloads.clear();

    // The error queue is emptied first, so a failure noted during a retry is kept for the next
    // frame.
    for (const std::shared_ptr<BundleRequest>& failed : std::exchange(queues.m_errorRequests, {})) {
        // The failed request goes before the retry, since Bundle refuses a name that is still
        // queued, and a later removal by name would take the new request with it.
        BundleQueues::Remove(queues.QueueOf(*failed), failed->GetBundleName());
        failed->OnErrorRetry();
    }
}

void GameBundleManager::ClearLoadRequest() {
    Queue& queue = BundleQueues::Instance().m_loadingRequests;
    // The average reaches 1 only when no request lags behind, so one unfinished request is enough
    // to keep the whole queue. In editor mode it is emptied regardless.
    if (IsEditorMode() || queue.empty() || GetLoadingProgress() == 1)
        queue.clear();
    else
        LogBundleError("Clear request error! Trying to clear when some request is working!");
}

float GameBundleManager::GetLoadingProgress() {
    BundleQueues& queues = BundleQueues::Instance();
    if (!IsEditorMode())
        return BundleQueues::Progress(queues.m_loadingRequests);
    const float elapsed = Time::Now() - queues.mockStart;
    // With a mock of 10 seconds, 4 elapsed seconds give 0.4. Without a mock the length is zero,
    // and the answer is 1 with no division.
    return elapsed < queues.mockSeconds ? elapsed / queues.mockSeconds : 1;
}

bool GameBundleManager::IsRemoteLoading() {
    return AnyDownloading(BundleQueues::Instance().m_loadingRequests);
}

bool GameBundleManager::IsDownloading() {
    return AnyDownloading(BundleQueues::Instance().m_downloadingRequests);
}

void GameBundleManager::MockLongTimeLoading(float seconds) {
    BundleQueues::Instance().mockStart = Time::Now();
    BundleQueues::Instance().mockSeconds = seconds;
}

void GameBundleManager::RegisterPreDownloadRule(PreDownloadRule rule) {
    BundleQueues::Instance().preDownloadRules.push_back(std::move(rule));
}

void GameBundleManager::StartPreDownload() {
    // The rules are copied because one of them may register another while it runs.
    for (const PreDownloadRule& rule : std::vector(BundleQueues::Instance().preDownloadRules)) {
        const auto [isDue, bundles] = rule();
        if (!isDue || bundles.empty())
            continue;
        // The rule has been asked by now, so its conditions can be tried in the editor without any
        // download.
        if (IsEditorMode()) {
            LogBundle("mock preload in editor");
            continue;
        }
        for (const std::string& name : bundles)
            DownloadBundle(name)->Load();
    }
}

Event<BundleRequest&>& GameBundleManager::OnLoadBundleComplete() {
    return BundleQueues::Instance().onLoadBundleComplete;
}

Event<IBundleRequestState&, Action>& GameBundleManager::OnErrorHappen() {
    return BundleQueues::Instance().onErrorHappen;
}

Event<BundleRequest&, float>& GameBundleManager::OnBundleProgressChange() {
    return BundleQueues::Instance().onBundleProgressChange;
}

Event<IBundleRequestState&, Action>& GameBundleManager::OnBeforeDownload() {
    return BundleQueues::Instance().onBeforeDownload;
}

} // namespace content
