#pragma once

#include "engine/net/Http.h"
#include "engine/util/Json.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace services {

enum class Status {
    Ok = 200,
    Created = 201,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    Conflict = 409,
    LengthRequired = 411,
    TooLarge = 413,
    InternalError = 500,
};

// Thrown from any depth to turn a request down. Whatever the request had changed is undone.
struct Refused : std::runtime_error {
    Refused(Status status, const std::string& reason) : std::runtime_error(reason), status(status) {}

    Status status;
};

struct Reply {
    static Reply Of(const engine::Json& document, Status status = Status::Ok);
    // {"error": reason}
    static Reply Refusal(Status status, std::string_view reason);

    int status = 200;
    std::string body = "{}";
    std::string contentType = "application/json";
};

enum class Dialect { Ombrix, Kii };

// One request, taken apart for the code that answers it.
class Call {
public:
    Call(const engine::HttpRequest& request, std::string serverUrl);

    engine::HttpMethod Method() const { return m_request.method; }
    const std::string& ServerUrl() const { return m_serverUrl; }
    // The decoded segments, without empty ones.
    const std::vector<std::string>& Path() const { return m_path; }
    // Compares the path, from a segment on, with a pattern in which "*" stands for any one segment.
    bool Matches(engine::HttpMethod method, std::string_view pattern, size_t from = 0) const;

    // These give the empty text for what is absent.
    std::string Header(std::string_view name) const { return m_request.headers.Find(name).value_or(""); }
    std::string Parameter(std::string_view name) const;
    std::string FormField(std::string_view name) const;

    const std::string& Body() const { return m_request.body; }
    // Refuses a body that is not a JSON object of modest depth.
    engine::Json Document() const;

    Dialect Speaks() const { return Header("x-kii-appid").empty() ? Dialect::Ombrix : Dialect::Kii; }
    std::string Token() const;

private:
    const engine::HttpRequest& m_request;
    std::string m_serverUrl;
    std::vector<std::string> m_path;
    std::string m_query;
};

// Members that a request must have; one that is absent or of another type is refused.
std::string RequireText(const engine::Json& object, const std::string& key);
int64_t RequireNumber(const engine::Json& object, const std::string& key);
const engine::Json& RequireList(const engine::Json& object, const std::string& key);

// Null when it is absent.
const engine::Json& Member(const engine::Json& object, const std::string& key);

} // namespace services
