/*
 * Posts a call to a named server function and hands its JSON reply to the callback, or no document
 * when the request failed. The headers use the values copied at construction, the address those of
 * the endpoint at the time of the call.
 */
#include "cloud/rest/CloudServerCodeEntry.h"

#include "cloud/rest/CloudInitializing.h"
#include "engine/util/Codec.h"
#include "engine/util/Event.h"

namespace cloud {

using namespace engine;

CloudServerCodeEntry::CloudServerCodeEntry() : HeadPars(CloudInitializing::Instance().Parameters()) {}

void CloudServerCodeEntry::Execute(const std::string& name, const std::optional<CloudFields>& parameters,
                                   Callback callback) const {
    const std::string url =
        AppAddress(CloudInitializing::Instance().Parameters(), "server-code/versions/current/" + PercentEncode(name));
    CloudRequest(HttpMethod::Post, url, &IServerHead::SetServerEndPointHead, HeadPars,
                 parameters ? parameters->ToJson() : std::string())
        .Send([callback](const CloudRequestState& state) {
            // Parsing comes before the callback, so a successful reply that is not a JSON object
            // throws into Send, which logs it, and the callback is not called.
            if (state.ResponseSuccess)
                Invoke(callback, ParseReply(state, Secrecy::Secret), state);
            else
                Invoke(callback, std::nullopt, state);
        });
}

} // namespace cloud
