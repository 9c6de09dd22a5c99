/*
 * Turns a method, address, header kind and body into an HTTP request, sends it and hands the
 * outcome to one handler. The constructor sets the headers through HeadLoader; Send wraps the
 * reply in a CloudRequestState, which handlers can pass to ParseReply for its JSON.
 */
#include "cloud/rest/CloudRequest.h"

#include "cloud/rest/CloudLog.h"
#include "engine/net/HttpClient.h"
#include "engine/util/Codec.h"
#include "engine/util/Numbers.h"

namespace cloud {

using namespace engine;

CloudRequest::CloudRequest(HttpMethod method, std::string url, IServerHead::Setter setHead,
                           const HeadParameters& parameters, std::string body)
    : m_request{.method = method, .url = std::move(url), .body = std::move(body)} {
    (HeadLoader::Instance().*setHead)(m_request, parameters);
}

void CloudRequest::Send(Handler handler) {
    HttpClient::Send(m_request, [handler = std::move(handler)](const HttpRequest& request, const HttpResult& result) {
        // The state is built inside the attempt too, so a throw from its constructor, or from
        // ParseReply in the handler, ends in OnError instead of leaving the client's callback.
        if (CloudLog::Attempt([&] { handler(CloudRequestState(request, result)); }))
            CloudRequestState::OnSuccess(request);
        else
            CloudRequestState::OnError(request);
    });
}

std::string AppAddress(const HeadParameters& parameters, std::string_view path) {
    return fmt::format("{}/api/apps/{}/{}", parameters.Url, PercentEncode(parameters.AppId), path);
}

CloudFields ParseReply(const CloudRequestState& state, Secrecy secrecy) {
    try {
        return CloudFields::Parse(state.DataText);
    } catch (const FormatError& error) {
        const std::string content = secrecy == Secrecy::Public ? state.DataText : "(withheld)";
        throw FormatError(fmt::format("{},content={}", error.what(), content));
    }
}

} // namespace cloud
