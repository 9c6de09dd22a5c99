#pragma once

#include "engine/net/Http.h"

#include <unordered_map>

namespace cloud {

// A request that failed and might be sent again. Nothing records one yet: the layer never retries.
struct CloudError {
    engine::HttpRequest Request;
    int RetryCount = 0;
};

// How a cloud request ended. Callers judge by ResponseSuccess.
struct CloudRequestState {
    static constexpr int NoReplyCode = -9999;

    // The success of an operation that had nothing to send.
    CloudRequestState() = default;
    CloudRequestState(const engine::HttpRequest& request, const engine::HttpResult& result);

    // Forgets a request once its handler is through with it.
    static void OnSuccess(const engine::HttpRequest& request);
    // Called when a handler threw. Failures are left to each caller.
    static void OnError(const engine::HttpRequest& request);
    static const std::unordered_map<std::size_t, CloudError>& ErrorMap() { return m_errorMap; }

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

private:
    static std::size_t HashCode(const engine::HttpRequest& request);

    // Main thread only, as every handler is.
    static inline std::unordered_map<std::size_t, CloudError> m_errorMap;
};

} // namespace cloud
