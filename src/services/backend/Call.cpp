/*
 * Turns a raw HTTP request into the parts its handlers ask for, and their answers into JSON
 * replies. The constructor splits the address once into decoded path segments and a query that
 * stays encoded until a parameter is looked up; form fields are likewise decoded on demand from
 * the body. Malformed input leaves through a thrown Refused, so handlers can chain these calls
 * without checking results. A Call keeps a reference to its request, which must therefore outlive
 * it.
 */
#include "services/backend/Call.h"

#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace services {

using namespace engine;

namespace {

constexpr int DeepestDocument = 64;

// Decodes "a%2Fb" to "a/b". An escape needs exactly two hex digits: "%4" at the end fails on its
// length, and "%4G" because the conversion stops before the second character.
std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const std::string_view digits = text.substr(i + 1, 2);
        uint8_t byte = 0;
        if (digits.size() != 2 || std::from_chars(digits.begin(), digits.end(), byte, 16).ptr != digits.end())
            throw Refused(Status::BadRequest, "The request holds a malformed escape.");
        decoded += static_cast<char>(byte);
        i += digits.size();
    }
    return decoded;
}

// The first pair with the name wins, and names are compared as sent, without decoding. A pair
// without "=" never matches.
std::string FieldOf(std::string_view form, std::string_view name) {
    for (const std::string& pair : Split(form, '&')) {
        if (pair.starts_with(std::string(name) + "="))
            return PercentDecode(Replace(pair.substr(name.size() + 1), "+", " "));
    }
    return {};
}

[[noreturn]] void RefuseMember(const std::string& key, std::string_view type) {
    throw Refused(Status::BadRequest, fmt::format("\"{}\" must be {}.", key, type));
}

} // namespace

Reply Reply::Of(const Json& document, Status status) {
    // Text that is not valid UTF-8 gets replacement characters here; the default handler would
    // throw in the middle of a reply.
    return {.status = ToInt(status), .body = document.dump(-1, ' ', false, Json::error_handler_t::replace)};
}

Reply Reply::Refusal(Status status, std::string_view reason) {
    return Of({{"error", reason}}, status);
}

Call::Call(const HttpRequest& request, std::string serverUrl) : m_request(request), m_serverUrl(std::move(serverUrl)) {
    const size_t question = request.url.find('?');
    if (question != std::string::npos)
        m_query = request.url.substr(question + 1);
    // Split before decoding, so that an escaped slash stays inside its segment: "a%2Fb/c" gives
    // "a/b" and "c".
    for (const std::string& segment : Split(request.url.substr(0, question), '/', EmptyParts::Drop))
        m_path.push_back(PercentDecode(segment));
}

bool Call::Matches(HttpMethod method, std::string_view pattern, size_t from) const {
    const std::vector<std::string> wanted = Split(pattern, '/', EmptyParts::Drop);
    // The lengths are compared first because std::equal takes only the start of the path and would
    // otherwise run past its end.
    return method == Method() && m_path.size() == from + wanted.size() &&
           std::equal(wanted.begin(), wanted.end(), m_path.begin() + from,
                      [](const std::string& want, const std::string& have) { return want == "*" || want == have; });
}

std::string Call::Parameter(std::string_view name) const {
    return FieldOf(m_query, name);
}

std::string Call::FormField(std::string_view name) const {
    return FieldOf(Body(), name);
}

Json Call::Document() const {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        if (depth > DeepestDocument)
            throw Refused(Status::BadRequest, "The body is nested too deeply.");
        return true;
    };
    // With exceptions off, a syntax error gives a discarded value, which is no object and so is
    // refused just below. The depth limit throws from inside the parser, before a deep document is
    // built up.
    Json document = Json::parse(Body(), limitDepth, false);
    if (!document.is_object())
        throw Refused(Status::BadRequest, "The body must be a JSON object.");
    return document;
}

std::string Call::Token() const {
    if (Speaks() == Dialect::Ombrix)
        return Header("ombrix-token");
    constexpr std::string_view Scheme = "Bearer ";
    const std::string authorization = Header("Authorization");
    return authorization.starts_with(Scheme) ? authorization.substr(Scheme.size()) : std::string();
}

const Json& Member(const Json& object, const std::string& key) {
    // Static, because callers receive a reference that has to stay valid after the return.
    static const Json absent;
    const auto found = object.find(key);
    return found == object.end() ? absent : *found;
}

std::string RequireText(const Json& object, const std::string& key) {
    const Json& value = Member(object, key);
    // The type is tested first, as get_ref throws a library error on anything but a string.
    if (!value.is_string() || value.get_ref<const std::string&>().empty())
        RefuseMember(key, "a text that is not empty");
    return value.get<std::string>();
}

int64_t RequireNumber(const Json& object, const std::string& key) {
    const Json& value = Member(object, key);
    // A number written as 3.0 is parsed as floating point and is refused too.
    if (!value.is_number_integer())
        RefuseMember(key, "a whole number");
    return value.get<int64_t>();
}

const Json& RequireList(const Json& object, const std::string& key) {
    const Json& value = Member(object, key);
    if (!value.is_array())
        RefuseMember(key, "a list");
    return value;
}

} // namespace services
