/*
 * Turns a request and its HTTP result into the flat record that cloud handlers read, and drops the
 * request from the shared error map once its handler returns without throwing.
 */
#include "cloud/rest/CloudRequestState.h"

#include "cloud/rest/CloudInitializing.h"

namespace cloud {

using namespace engine;

CloudRequestState::CloudRequestState(const HttpRequest& request, const HttpResult& result)
    : State(result.outcome), Url(request.url), Method(EnumName(request.method)) {
    const CloudInitializing& endpoint = CloudInitializing::Instance();
    if (endpoint.IsDebug)
        RequestData = request.body;
    // Without a response this returns before the log call, with DataText and Date left empty.
    if (!result.response) {
        ResponseCode = NoReplyCode;
        ResponseSuccess = false;
        Message = "can't connect server!";
        return;
    }
    ResponseCode = result.response->status;
    Message = result.response->statusText;
    DataText = result.response->body;
    Date = result.response->headers.Find("date").value_or("");
    ResponseSuccess = result.response->IsSuccess();
    endpoint.Log(*this);
}

void CloudRequestState::OnSuccess(const HttpRequest& request) {
    m_errorMap.erase(HashCode(request));
}

void CloudRequestState::OnError(const HttpRequest&) {}

std::size_t CloudRequestState::HashCode(const HttpRequest& request) {
    // Method, address and body together make the identity, so two posts to one address with
    // different bodies are hashed as different texts.
    return std::hash<std::string>{}(std::string(EnumName(request.method)) + ' ' + request.url + '\n' + request.body);
}

} // namespace cloud
