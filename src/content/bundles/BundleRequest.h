#pragma once

#include "engine/assets/AsyncLoad.h"

#include <optional>
#include <string>

namespace engine {
class Bundle;
class BundleFetch;
} // namespace engine

namespace content {

class BundleVersion;
struct BundleInfo;

// What the callbacks of a request can ask it.
class IBundleRequestState {
public:
    // Where the bundle comes from. Download only fills the cache.
    enum class State { CacheLoad, Upgrade, Local, RemoteLoad, Force, Download };
    // The caller's own mark; the loader's is the number of the part.
    using Tag = std::optional<int>;

    virtual ~IBundleRequestState() = default;

    virtual float GetProgress() const = 0;
    virtual Tag GetTag() const = 0;
    virtual State GetState() const = 0;
    virtual const std::string& GetBundleName() const = 0;
    virtual bool IsComplete() const = 0;
    // It uses the network, or did.
    virtual bool IsDownloading() const = 0;
    virtual uint64_t GetSize() const = 0;
    virtual uint64_t GetDownloadedSize() const = 0;
};

// How a caller sets a request up: chain the callbacks, then Load.
class IBundleRequestAction {
public:
    using Callback = std::function<void(IBundleRequestState&)>;

    virtual ~IBundleRequestAction() = default;

    // If it answers false at Load, the request is dropped.
    virtual IBundleRequestAction& OnCondition(std::function<bool()> condition) = 0;
    // Only on success. It and the tag, and nothing else, pass on to retries.
    virtual IBundleRequestAction& OnComplete(Callback callback) = 0;
    virtual IBundleRequestAction& OnStart(Callback callback) = 0;
    virtual IBundleRequestAction& OnProgressChange(Callback callback) = 0;
    virtual IBundleRequestAction& SetTag(IBundleRequestState::Tag tag) = 0;
    virtual void Update() = 0;
    virtual void Load() = 0;
};

// One try at getting one bundle from one source. When it fails, a new request takes its place: the same again, up to
// three times, or one for the next source when this one does not have the bundle.
class BundleRequest : public IBundleRequestAction,
                      public IBundleRequestState,
                      public std::enable_shared_from_this<BundleRequest> {
public:
    // Makes a request and puts it in its queue.
    static std::shared_ptr<BundleRequest> Enqueue(std::string bundleName, std::string url, std::string hash,
                                                  State state, bool loadAble);
    // In no queue. Without a name it is the empty request, which does nothing.
    explicit BundleRequest(std::string bundleName, bool loadAble = false);

    IBundleRequestAction& OnCondition(std::function<bool()> condition) override;
    IBundleRequestAction& OnComplete(Callback callback) override;
    IBundleRequestAction& OnStart(Callback callback) override;
    IBundleRequestAction& OnProgressChange(Callback callback) override;
    IBundleRequestAction& SetTag(Tag tag) override;
    void Update() override;
    void Load() override;

    float GetProgress() const override { return m_loadingProgress; }
    Tag GetTag() const override { return m_tag; }
    State GetState() const override { return m_state; }
    const std::string& GetBundleName() const override { return m_bundleName; }
    bool IsComplete() const override { return m_isWebComplete && m_callComplete; }
    bool IsDownloading() const override { return m_isDownloading; }
    uint64_t GetSize() const override;
    uint64_t GetDownloadedSize() const override { return m_downloadedSize; }

    bool IsLoadAble() const { return m_loadAble; }
    bool HasError() const;
    bool HasSendRequest() const { return m_hasSendRequest; }

    // For the manager.
    void SendRequest();
    void OnErrorRetry();

private:
    using Handler = void (BundleRequest::*)();

    template <class Value>
    IBundleRequestAction& Set(Value& field, Value value);

    void Fetch(Handler completed);
    void Await(engine::AsyncOperation& operation, Handler completed);
    void OnLocalLoad_Complete();
    void OnCacheLoad_Complete();
    void OnDownload_Completed();
    bool OnBundleRequestComplete(std::shared_ptr<engine::Bundle> bundle);
    void RecordUpgrade(BundleVersion& list, std::string_view label);

    void UpdateProgress();
    void HandleCompletion();

    void OnBundle404();
    void ChooseSourceAgain(BundleVersion& list);
    void FallBackOnRelease();
    void GiveUp();
    std::shared_ptr<BundleRequest> Successor(std::string url, std::string hash, State state, int retryCount) const;

    int m_retryCount = 0;
    std::string m_bundleName;
    std::string m_url;
    std::string m_hash;
    State m_state = State::CacheLoad;
    bool m_loadAble = false;
    Tag m_tag;
    const BundleInfo* m_bundleInfo = nullptr;

    // One of the two, while it is in flight.
    std::shared_ptr<engine::BundleFetch> m_fetch;
    std::shared_ptr<engine::AsyncLoad<engine::Bundle>> m_fileLoad;

    std::function<bool()> m_condition;
    Callback m_startCallback;
    Callback m_progressCallback;
    Callback m_completeCallback;

    float m_loadingProgress = 0;
    uint64_t m_downloadedSize = 0;
    bool m_hasLoad = false;
    bool m_hasSendRequest = false;
    bool m_isDownloading = false;
    // These three are set a step apart: the operation has ended, Update has seen that, Update has acted on it.
    bool m_isRequestComplete = false;
    bool m_isWebComplete = false;
    bool m_callComplete = false;
    bool m_errorHappened = false;
    bool m_is404 = false;
};

} // namespace content
