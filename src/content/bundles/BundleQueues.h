#pragma once

#include "content/GameBundleManager.h"
#include "content/bundles/BundleRequest.h"
#include "core/base/SingletonClass.h"

namespace content {

// The requests that GameBundleManager has in hand.
struct BundleQueues : core::SingletonClass<BundleQueues> {
    using Queue = std::vector<std::shared_ptr<BundleRequest>>;

    static bool Has(const Queue& queue, const std::string& bundleName);
    static void Remove(Queue& queue, const std::string& bundleName);
    // The average; zero for an empty queue.
    static float Progress(const Queue& queue);

    Queue& QueueOf(const BundleRequest& request);
    // A request of that queue for the bundle may yet complete, itself or through a retry.
    bool IsUnderWay(const Queue& queue, const std::string& bundleName) const;

    // Finished ones stay, and count in the progress, until the queue is emptied.
    Queue m_loadingRequests;
    Queue m_downloadingRequests;
    // Failed, and waiting for the decision about a retry.
    Queue m_errorRequests;
    std::shared_ptr<BundleRequest> emptyRequest = std::make_shared<BundleRequest>("");

    std::vector<GameBundleManager::PreDownloadRule> preDownloadRules;
    float mockStart = 0;
    float mockSeconds = 0;

    engine::Event<BundleRequest&> onLoadBundleComplete;
    engine::Event<IBundleRequestState&, engine::Action> onErrorHappen;
    engine::Event<BundleRequest&, float> onBundleProgressChange;
    engine::Event<IBundleRequestState&, engine::Action> onBeforeDownload;
};

} // namespace content
