#pragma once

#include "engine/assets/AsyncLoad.h"

#include <string>

namespace engine {

class Bundle;
class WebRequest;

// Brings one version of a bundle into the bundle cache, from which it can then be opened. A version that is there
// already needs no network. Bytes that do not have the hash are a web error and are never stored. Dropping the last
// pointer cancels the fetch.
class BundleFetch : public AsyncOperation {
public:
    static std::shared_ptr<BundleFetch> Start(const std::string& address, const std::string& hash);

    uint64_t DownloadedBytes() const;
    int ResponseCode() const { return m_responseCode; }
    bool HasError() const { return !m_error.empty(); }
    const std::string& Error() const { return m_error; }

    // Null unless the fetch succeeded and the file is a bundle.
    std::shared_ptr<Bundle> OpenBundle() const;

private:
    void Received();

    std::string m_address;
    std::string m_hash;
    std::shared_ptr<WebRequest> m_request;
    int m_responseCode = 0;
    std::string m_error;
};

} // namespace engine
