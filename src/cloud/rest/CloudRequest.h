#pragma once

#include "cloud/rest/CloudFields.h"
#include "cloud/rest/CloudRequestState.h"
#include "cloud/rest/ServerHeads.h"

#include <functional>

namespace cloud {

// The road that every cloud operation takes: an address, the headers of its kind, a body, and a handler that is told
// how it ended. Nothing is ever retried.
class CloudRequest {
public:
    using Handler = std::function<void(const CloudRequestState&)>;

    CloudRequest(engine::HttpMethod method, std::string url, IServerHead::Setter setHead,
                 const HeadParameters& parameters, std::string body = {});

    void SetHeader(std::string name, std::string value) { m_request.headers.Set(std::move(name), std::move(value)); }
    // What the handler throws is logged and goes no further.
    void Send(Handler handler);

private:
    engine::HttpRequest m_request;
};

// The address of something of the application: "{base}/api/apps/{id}/{path}".
std::string AppAddress(const HeadParameters& parameters, std::string_view path);

enum class Secrecy { Public, Secret };

// The reply as a JSON object. The error for one that is not quotes it, unless it may hold a token or a real name.
CloudFields ParseReply(const CloudRequestState& state, Secrecy secrecy);

} // namespace cloud
