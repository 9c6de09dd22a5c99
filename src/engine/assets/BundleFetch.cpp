/*
 * Makes sure that the cache holds a bundle with the wanted hash, downloading it if need be. Start
 * either queues an empty job for an intact copy or sends a request, whose completion runs Received
 * and then Finish. Failures are kept as text in m_error, which OpenBundle checks before it opens
 * the cached file.
 */
#include "engine/assets/BundleFetch.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/net/WebRequest.h"
#include "engine/storage/Files.h"
#include "engine/util/Codec.h"

namespace engine {

namespace {

bool HasIntactCopy(const std::string& address, const std::string& hash) {
    const auto file = BundleCache::FileOf(address, hash);
    const std::optional<std::string> bytes = file ? TryReadFile(*file) : std::nullopt;
    // Hashes the whole file again, so a damaged copy is downloaded anew.
    return bytes && Md5Hex(*bytes) == hash;
}

} // namespace

std::shared_ptr<BundleFetch> BundleFetch::Start(const std::string& address, const std::string& hash) {
    auto fetch = std::make_shared<BundleFetch>();
    fetch->m_address = address;
    fetch->m_hash = hash;
    if (HasIntactCopy(address, hash)) {
        // The empty job finishes the fetch in a later Dispatch, leaving the caller time to set a
        // completion.
        AsyncLoads::Queue(fetch, [] {});
        return fetch;
    }
    fetch->m_request = WebRequest::Get(address);
    // The fetch owns the request, so a strong pointer here would form a cycle. Once locked, it
    // keeps the fetch alive through Finish, even if the completion drops the last other pointer.
    fetch->m_request->OnCompleted([weak = std::weak_ptr(fetch)] {
        if (const std::shared_ptr<BundleFetch> self = weak.lock()) {
            self->Received();
            self->Finish();
        }
    });
    return fetch;
}

uint64_t BundleFetch::DownloadedBytes() const {
    return m_request ? m_request->DownloadedBytes() : 0;
}

std::shared_ptr<Bundle> BundleFetch::OpenBundle() const {
    const auto file = BundleCache::FileOf(m_address, m_hash);
    return IsDone() && !HasError() && file ? Bundle::Open(*file) : nullptr;
}

void BundleFetch::Received() {
    m_responseCode = m_request->ResponseCode();
    if (m_request->HasError()) {
        m_error = m_request->Error();
        return;
    }
    const std::string bytes = m_request->TakeData();
    if (Md5Hex(bytes) != m_hash) {
        m_error = "The bundle does not have its manifest's hash";
        return;
    }
    // A failed write becomes an error of the fetch, so that Finish still runs.
    try {
        BundleCache::Store(m_address, m_hash, bytes);
    } catch (const std::exception& error) {
        m_error = error.what();
    }
}

} // namespace engine
