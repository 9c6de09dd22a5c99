/*
 * Takes one bundle from its source to registration, or to a decision about its failure. Enqueue
 * places the request in its queue, Load settles the condition and the start callback, and the
 * frame update of GameBundleManager then sends it and keeps calling Update. The completion
 * handlers only note the outcome in flags, which later calls of Update turn into callbacks or an
 * entry in the error queue. A failed request is not used again: a new one takes over its complete
 * callback and tag.
 */
#include "content/bundles/BundleRequest.h"

#include "content/Ports.h"
#include "content/bundles/BundleLog.h"
#include "content/bundles/BundleQueues.h"
#include "content/bundles/BundleStructure.h"
#include "content/bundles/BundleVersions.h"
#include "core/config/GameEnviroment.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleFetch.h"
#include "engine/platform/Time.h"
#include "engine/util/Math.h"

namespace content {

using namespace engine;
using core::GameEnviroment;

namespace {

// Counted after the first try: a plain failure runs with the counts 0, 1, 2 and 3, four tries in
// all, before it is given up.
constexpr int MostRetries = 3;
constexpr int NotFound = 404;

} // namespace

std::shared_ptr<BundleRequest> BundleRequest::Enqueue(std::string bundleName, std::string url, std::string hash,
                                                      State state, bool loadAble) {
    auto request = std::make_shared<BundleRequest>(std::move(bundleName), loadAble);
    request->m_url = std::move(url);
    request->m_hash = std::move(hash);
    // The state must be set before the next line, because QueueOf chooses the queue by it.
    request->m_state = state;
    BundleQueues::Instance().QueueOf(*request).push_back(request);
    return request;
}

BundleRequest::BundleRequest(std::string bundleName, bool loadAble)
    : m_bundleName(std::move(bundleName)), m_loadAble(loadAble) {}

// The empty request is shared, and must not keep what its callers capture.
template <class Value>
IBundleRequestAction& BundleRequest::Set(Value& field, Value value) {
    if (!m_bundleName.empty())
        field = std::move(value);
    return *this;
}

IBundleRequestAction& BundleRequest::OnCondition(std::function<bool()> condition) {
    return Set(m_condition, std::move(condition));
}

IBundleRequestAction& BundleRequest::OnComplete(Callback callback) {
    return Set(m_completeCallback, std::move(callback));
}

IBundleRequestAction& BundleRequest::OnStart(Callback callback) {
    return Set(m_startCallback, std::move(callback));
}

IBundleRequestAction& BundleRequest::OnProgressChange(Callback callback) {
    return Set(m_progressCallback, std::move(callback));
}

IBundleRequestAction& BundleRequest::SetTag(Tag tag) {
    return Set(m_tag, tag);
}

uint64_t BundleRequest::GetSize() const {
    return m_bundleInfo ? m_bundleInfo->fileSize : 0;
}

bool BundleRequest::HasError() const {
    // False without a fetch, so a local file load never reports its failure here, nor does a
    // request whose fetch has been released.
    return m_fetch && m_fetch->HasError();
}

void BundleRequest::Load() {
    if (m_bundleName.empty() || std::exchange(m_hasLoad, true))
        return;
    // Leaving the queue, or a start callback that empties it, may drop the last other reference
    // while this method still runs.
    const std::shared_ptr<BundleRequest> keepAlive = shared_from_this();
    m_bundleInfo = BundleStructure::Instance().GetBundleInfo(m_bundleName);
    // Missing information does not stop the request. Its size counts as zero, and a local bundle
    // is then taken to be in the package.
    if (!m_bundleInfo)
        LogBundleError("BundleInfo is null:" + m_bundleName);
    // A refused request leaves the queue unsent, so its complete callback is not called.
    if (m_condition && !m_condition())
        BundleQueues::Remove(BundleQueues::Instance().QueueOf(*this), m_bundleName);
    else
        InvokeOnce(m_startCallback, *this);
}

void BundleRequest::SendRequest() {
    m_hasSendRequest = true;
    if (m_state == State::CacheLoad) {
        // The fetch is made either way, but it counts as a download only when the cache lacks this
        // version.
        m_isDownloading = !BundleCache::IsCached(m_url, m_hash);
        Fetch(&BundleRequest::OnCacheLoad_Complete);
        return;
    }

    // This is settled before the state changes below, since a local bundle that has to be fetched
    // is RemoteLoad by the time the event is raised.
    const bool isAnnounced = m_state == State::Download || m_state == State::Local;
    if (m_state == State::Download)
        LogBundle("PreloadBundle:" + m_bundleName + " hash:" + m_hash);
    if (m_state == State::Local) {
        const bool isShipped = !m_bundleInfo || m_bundleInfo->isInPackage ||
                               GameEnviroment::Instance().Channel == GameEnviroment::GameChannel::IOSPellun;
        if (isShipped) {
            m_url = GameBundleManager::GetBundlePath(m_bundleName);
            m_fileLoad = Bundle::OpenAsync(m_url);
            Await(*m_fileLoad, &BundleRequest::OnLocalLoad_Complete);
            return;
        }
        // From here on a missing file is judged as a failure of the server, which ends the request
        // instead of falling back on the release address once more.
        m_state = State::RemoteLoad;
        m_url = BundleVersions::Instance().ReleaseAddress(m_bundleName);
    }
    m_isDownloading = true;
    Fetch(&BundleRequest::OnDownload_Completed);
    // The fetch is already under way, so listeners get no action to run.
    if (isAnnounced)
        GameBundleManager::OnBeforeDownload()(*this, nullptr);
}

void BundleRequest::Fetch(Handler completed) {
    m_fetch = BundleFetch::Start(m_url, m_hash);
    Await(*m_fetch, completed);
}

void BundleRequest::Await(AsyncOperation& operation, Handler completed) {
    // The request owns the operation, so a strong pointer in its callback could keep both alive.
    // If the request is gone, the result is dropped.
    operation.OnCompleted([weak = weak_from_this(), completed] {
        if (const std::shared_ptr<BundleRequest> self = weak.lock()) {
            std::invoke(completed, *self);
            // Set after the handler, so that Update finds the error flags in their final form.
            self->m_isRequestComplete = true;
        }
    });
}

void BundleRequest::OnLocalLoad_Complete() {
    m_errorHappened = !OnBundleRequestComplete(m_fileLoad->result);
}

void BundleRequest::OnCacheLoad_Complete() {
    m_errorHappened = HasError();
    // A bundle that will not open leaves m_errorHappened false, but sets m_is404, which
    // HandleCompletion also takes as a failure.
    if (!m_errorHappened)
        OnBundleRequestComplete(m_fetch->OpenBundle());
}

void BundleRequest::OnDownload_Completed() {
    m_errorHappened = HasError();
    if (m_errorHappened)
        return;
    TidyBundleCache(m_bundleName, [this] { BundleCache::ClearOtherVersions(m_bundleName, m_hash); });
    BundleVersions& versions = BundleVersions::Instance();
    BundleVersion& cache = versions.m_cacheBundleVersions;
    // Older entries go first, so the list keeps one version per bundle.
    std::erase_if(cache.values, [this](const BundleVersionItem& item) { return item.bundle == m_bundleName; });
    cache.values.push_back({m_bundleName, m_hash, m_url});
    cache.Store();

    // A preload ends with the bundle in the cache and on the list. It is opened only when someone
    // asks for it later.
    if (m_state == State::Download) {
        LogBundle("JustDownload Completed:" + m_bundleName);
        return;
    }
    // An upgrade is recorded only after the bundle has opened, so a broken one does not replace
    // the local version.
    if (!OnBundleRequestComplete(m_fetch->OpenBundle()))
        return;
    if (m_state == State::Upgrade)
        RecordUpgrade(versions.m_upgradeBundlesVersions, "<color=green>donwload upgrade asset:");
    else if (m_state == State::Force)
        RecordUpgrade(versions.m_forceBundlesVersions, "<color=green>donwload force asset:");
    else
        LogBundle("<color=green>donwload release asset:" + m_bundleName + "</color> finished!");
}

bool BundleRequest::OnBundleRequestComplete(std::shared_ptr<Bundle> bundle) {
    if (bundle) {
        GameBundleManager::Register(m_bundleName, std::move(bundle), m_hash, m_loadAble);
        return true;
    }
    LogBundleError("local load error " + m_bundleName);
    // The cached copies are cleared so that the next fetch does not meet the same broken file.
    TidyBundleCache("", [this] { BundleCache::ClearAllVersions(m_bundleName); });
    // Together with the Local state this leads OnErrorRetry to the release address, whatever
    // source the bundle came from.
    m_is404 = true;
    m_state = State::Local;
    return false;
}

void BundleRequest::RecordUpgrade(BundleVersion& list, std::string_view logOpening) {
    DeliveryReports::Get().LevelHotFix_Finish(GameBundleManager::LocalBundleVersionNum());
    LogBundle(fmt::format("{}{}</color> finished!", logOpening, m_bundleName));
    // The hash moves from the pending list to the local one, so this version is no longer offered
    // as an upgrade. A bundle without a local entry gets none here.
    list.RemoveHash(m_hash);
    list.Store();
    BundleVersion& local = BundleVersions::Instance().m_localBundleVersions;
    if (BundleVersionItem* item = local.Find(m_bundleName))
        item->hash128 = m_hash;
    local.Store();
}

void BundleRequest::Update() {
    // Completion takes two calls: one shows the final progress, and a later one handles the
    // result.
    if (m_isWebComplete) {
        if (!std::exchange(m_callComplete, true))
            HandleCompletion();
        return;
    }
    UpdateProgress();
    if (m_isRequestComplete) {
        // Success sets exactly 1 even if the size is unknown, which a check for a fully loaded
        // queue relies on.
        m_loadingProgress = m_errorHappened ? 0 : 1;
        if (!m_errorHappened)
            m_downloadedSize = GetSize();
        m_isWebComplete = true;
    }
    GameBundleManager::OnBundleProgressChange()(*this, BundleQueues::Progress(BundleQueues::Instance().QueueOf(*this)));
    Invoke(m_progressCallback, *this);
}

void BundleRequest::UpdateProgress() {
    const auto size = static_cast<float>(GetSize());
    const auto counted = static_cast<float>(m_downloadedSize);
    float target = 0;
    if (m_fileLoad)
        target = m_fileLoad->Progress() * size;
    else if (m_fetch)
        target = static_cast<float>(m_fetch->DownloadedBytes());

    // A fetch moves only when new bytes have come and the known size is not yet reached. A file
    // load moves until it is at 1.
    const bool moves = m_fileLoad ? m_loadingProgress < 1 : counted < size && counted < target;
    // With a size of 1000, 200 bytes counted, 600 arrived and a frame of 0.5 seconds, the progress
    // is (200 + 400 * 0.5) / 1000 = 0.4. The clamp keeps a long frame from passing the target, and
    // a size of zero is never divided by.
    if (moves && size > 0)
        m_loadingProgress = (counted + (target - counted) * Clamp01(Time::Delta())) / size;
    m_downloadedSize = static_cast<uint64_t>(target);
}

void BundleRequest::HandleCompletion() {
    // The response code has to be read before the fetch is released below.
    if (m_state != State::Local && HasError() && m_fetch->ResponseCode() == NotFound)
        m_is404 = true;
    m_fetch = nullptr;
    m_fileLoad = nullptr;

    if (m_errorHappened || m_is404) {
        BundleQueues::Queue& errors = BundleQueues::Instance().m_errorRequests;
        // A request with the count 3 is still let in, so that OnErrorRetry can give it up. One
        // failure per bundle name is enough.
        if (m_retryCount <= MostRetries && !BundleQueues::Has(errors, m_bundleName))
            errors.push_back(shared_from_this());
    } else if (!GameEnviroment::Instance().IsEditorMode) {
        // The shared event comes before the request's own callback. In editor mode neither is
        // raised.
        GameBundleManager::OnLoadBundleComplete()(*this);
        InvokeOnce(m_completeCallback, *this);
    }
}

void BundleRequest::OnErrorRetry() {
    // A missing file is not asked for again at the same address, whatever tries are left.
    if (m_is404)
        OnBundle404();
    else if (m_retryCount < MostRetries)
        Successor(m_url, m_hash, m_state, m_retryCount + 1)->Load();
    else if (m_state != State::Download)
        GiveUp();
}

void BundleRequest::OnBundle404() {
    const std::string where = m_bundleName + " url:" + m_url;
    // Force and Upgrade choose another source and Local turns to the release address. The other
    // three only log, and their complete callback is not called.
    switch (m_state) {
    case State::CacheLoad:
        return LogBundleError("Cache load error! Cache not found bundle:" + where);
    case State::Upgrade:
        return ChooseSourceAgain(BundleVersions::Instance().m_upgradeBundlesVersions);
    case State::Force:
        return ChooseSourceAgain(BundleVersions::Instance().m_forceBundlesVersions);
    case State::Local:
        return FallBackOnRelease();
    case State::RemoteLoad:
        return LogBundleError("Remote load error! Server not found bundle:" + where);
    case State::Download:
        return LogBundleError("Download error! Server not found bundle:" + where);
    }
}

void BundleRequest::ChooseSourceAgain(BundleVersion& list) {
    // The hash must leave the list before Bundle searches again, or the same missing version would
    // be chosen. With it gone, an upgrade can fall through to the cached or the local version.
    list.RemoveHash(m_hash);
    list.Store();
    GameBundleManager::Bundle(m_bundleName, true)->OnComplete(m_completeCallback).SetTag(m_tag).Load();
}

void BundleRequest::FallBackOnRelease() {
    // A download that would not open has used up a try; otherwise it would be fetched for ever.
    const int retryCount = m_retryCount + (m_isDownloading ? 1 : 0);
    // A downloaded request with the count 3 comes to 4 here and is given up, while a packaged file
    // that failed at 0 goes on with 0.
    if (retryCount > MostRetries) {
        GiveUp();
        return;
    }
    BundleVersions& versions = BundleVersions::Instance();
    const std::string address = versions.ReleaseAddress(m_bundleName);
    LogBundle("Load from server：<color=green>" + address + "</color>");
    const BundleVersionItem* local = versions.m_localBundleVersions.Find(m_bundleName);
    // The release address goes with the local list's hash, as m_hash may belong to an upgrade. It
    // serves only when the bundle has no local entry.
    const auto request = Successor(address, local ? local->hash128 : m_hash, State::RemoteLoad, retryCount);
    // An event without listeners would leave Load uncalled, so it is called directly. Otherwise
    // the action keeps the request alive until the listener runs it.
    if (GameBundleManager::OnBeforeDownload().IsEmpty())
        request->Load();
    else
        GameBundleManager::OnBeforeDownload()(*request, [request] { request->Load(); });
}

void BundleRequest::GiveUp() {
    LogBundleError("auto retry faile!" + m_bundleName);
    GameBundleManager::OnErrorHappen()(*this, [] {});
}

std::shared_ptr<BundleRequest> BundleRequest::Successor(std::string url, std::string hash, State state,
                                                        int retryCount) const {
    // The failed request has left the queue by now, so the new one does not stand beside it. Its
    // condition, start and progress callbacks are not carried over.
    std::shared_ptr<BundleRequest> request = Enqueue(m_bundleName, std::move(url), std::move(hash), state, m_loadAble);
    request->m_retryCount = retryCount;
    request->OnComplete(m_completeCallback).SetTag(m_tag);
    return request;
}

} // namespace content
