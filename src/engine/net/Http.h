#pragma once

#include "engine/util/Enum.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

NAMED_ENUM(HttpMethod, Get, Post, Put, Delete);

// Finished means that a whole reply arrived, whatever its status.
NAMED_ENUM(HttpOutcome, Finished, Error, Aborted, ConnectionTimedOut, TimedOut);

// Header fields in their order. Names match in any case.
class HttpHeaders {
public:
    using Field = std::pair<std::string, std::string>;

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Field> fields) : m_fields(fields) {}

    // Replaces a field of that name. An empty value is a value.
    void Set(std::string name, std::string value);
    std::optional<std::string> Find(std::string_view name) const;

    const std::vector<Field>& Fields() const { return m_fields; }

private:
    std::vector<Field> m_fields;
};

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    // Only these are sent, besides what the protocol itself needs.
    HttpHeaders headers;
    std::string body;

    float connectTimeoutSeconds = 20;
    // For the whole exchange; zero sets no limit.
    float timeoutSeconds = 60;
    // Lets a GET use the response cache. Meant for pictures; an address with a query is never cached, as it may hold
    // a token.
    bool cacheable = false;
};

struct HttpResponse {
    int status = 0;
    std::string statusText;
    HttpHeaders headers;
    std::string body;

    bool IsSuccess() const { return (status >= 200 && status < 300) || status == 304; }
};

struct HttpResult {
    HttpOutcome outcome = HttpOutcome::Error;
    // There when the outcome is Finished, and only then.
    std::optional<HttpResponse> response;
    // Why there is no response.
    std::string error;
};

} // namespace engine
