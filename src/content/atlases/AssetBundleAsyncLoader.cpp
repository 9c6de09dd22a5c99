/*
 * Carries each request through four stages, waiting to be opened, opening, waiting for its atlas
 * and loading it, by moving one Request from list to list. Requests advance only inside Update, so
 * it has to be called repeatedly until IsRequestClear, and loadFinish runs from within it.
 */
#include "content/atlases/AssetBundleAsyncLoader.h"

#include "core/base/Debug.h"
#include "engine/assets/Bundle.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/util/Checked.h"

namespace content {

using namespace engine;

namespace {

// Of each kind of load.

template <class Request>
Request TakeFirst(std::deque<Request>& queue) {
    Request request = std::move(queue.front());
    queue.pop_front();
    return request;
}

template <class Request>
Request TakeAt(std::vector<Request>& list, int index) {
    Request request = std::move(list[index]);
    list.erase(list.begin() + index);
    return request;
}

} // namespace

void AssetBundleAsyncLoader::LoadBundleAsync(std::string path, Callback loadFinish) {
    m_waitingLoadBundleRequest.push_back({std::move(path), std::move(loadFinish)});
}

void AssetBundleAsyncLoader::Update() {
    // A file found open by the second step can start its atlas in the same pass, while the slot it
    // frees is filled in the next.
    StartBundleLoads();
    CollectBundles();
    StartAtlasLoads();
    CollectAtlases();
}

bool AssetBundleAsyncLoader::IsRequestClear() const {
    return m_waitingLoadBundleRequest.empty() && m_activeLoadBundleRequest.empty() &&
           m_waitingLoadAssetRequest.empty() && m_activeLoadAssetRequest.empty();
}

void AssetBundleAsyncLoader::StartBundleLoads() {
    // With a limit of 5 and seven paths queued, five are opened now and two wait.
    while (!m_waitingLoadBundleRequest.empty() && m_activeLoadBundleRequest.size() < activeQuestCount) {
        Request& request = m_activeLoadBundleRequest.emplace_back(TakeFirst(m_waitingLoadBundleRequest));
        request.loadBundleRequest = Bundle::OpenAsync(request.path);
    }
}

void AssetBundleAsyncLoader::CollectBundles() {
    // From the back, because TakeAt erases: with 1 and 3 done, taking 3 first leaves index 1
    // valid.
    for (int i = Count(m_activeLoadBundleRequest) - 1; i >= 0; --i) {
        if (m_activeLoadBundleRequest[i].loadBundleRequest->IsDone()) {
            Request& request = m_waitingLoadAssetRequest.emplace_back(TakeAt(m_activeLoadBundleRequest, i));
            request.loadedBundle = request.loadBundleRequest->result;
        }
    }
}

void AssetBundleAsyncLoader::StartAtlasLoads() {
    while (!m_waitingLoadAssetRequest.empty() && m_activeLoadAssetRequest.size() < activeQuestCount) {
        Request request = TakeFirst(m_waitingLoadAssetRequest);
        // A file that did not open counts as one without assets: its callback gets nulls, and no
        // slot is used.
        const auto paths = request.loadedBundle ? request.loadedBundle->AssetPaths() : std::vector<std::string>();
        if (paths.empty()) {
            if (request.loadedBundle)
                core::Debug::LogError("地图bundle没有图集：" + request.path);
            Invoke(request.loadFinish, nullptr, nullptr);
            continue;
        }
        request.loadSpriteAtlasRequest = request.loadedBundle->LoadAsync<SpriteAtlas>(paths.front());
        m_activeLoadAssetRequest.push_back(std::move(request));
    }
}

void AssetBundleAsyncLoader::CollectAtlases() {
    for (int i = Count(m_activeLoadAssetRequest) - 1; i >= 0; --i) {
        if (m_activeLoadAssetRequest[i].loadSpriteAtlasRequest->IsDone()) {
            // Out of the list before the callback runs, so that IsRequestClear no longer counts it
            // there.
            const Request request = TakeAt(m_activeLoadAssetRequest, i);
            Invoke(request.loadFinish, request.loadedBundle, request.loadSpriteAtlasRequest->result);
        }
    }
}

} // namespace content
