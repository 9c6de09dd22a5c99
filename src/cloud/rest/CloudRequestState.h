#pragma once

#include "engine/net/Http.h"

namespace cloud {

// How a cloud request ended. Callers judge by ResponseSuccess.
struct CloudRequestState {
    static constexpr int NoReplyCode = -9999;

    // The success of an operation that had nothing to send.
    CloudRequestState() = default;
    CloudRequestState(const engine::HttpRequest& request, const engine::HttpResult& result);

    bool IsFinishedSuccess() const { return State == engine::HttpOutcome::Finished && ResponseSuccess; }

    std::optional<engine::HttpOutcome> State;
    int ResponseCode = 200;
    std::string Message;
    bool ResponseSuccess = true;
    std::string Url;
    std::string Method;
    // Only while the endpoint's IsDebug is set. Like DataText, it may hold secrets and is not for a log.
    std::string RequestData;
    std::string DataText;
    // The reply's Date header.
    std::string Date;
};

} // namespace cloud
