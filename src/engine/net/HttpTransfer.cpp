/*
 * Carries one request through libcurl, from the checks on its address and headers to a reply or an
 * error. Start builds the easy handle, looks for a cached entry and joins the caller's multi
 * handle; libcurl then feeds the two callbacks, which gather the reply in m_response. Finish or
 * Fail ends it by leaving the multi handle and setting m_result. The easy handle keeps raw
 * pointers to this object, its body and its header lines, so these must stay in place until then.
 */
#include "engine/net/HttpTransfer.h"

#include "engine/util/Strings.h"

#include <arpa/inet.h>

#include <algorithm>

namespace engine {

namespace {

// 536,870,912 bytes. A body that would grow beyond this ends the request in an error.
constexpr size_t LargestBody = size_t{512} << 20;
constexpr long MostRedirects = 5;
constexpr const char* Protocols = "http,https";
constexpr int NotModified = 304;

// Empty when the address cannot be parsed, for instance because it has no scheme. Start relies on
// this to reject it.
std::string HostOf(const std::string& address) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), &curl_url_cleanup);
    char* part = nullptr;
    if (curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) || curl_url_get(url.get(), CURLUPART_HOST, &part, 0))
        return {};
    const std::unique_ptr<char, void (*)(void*)> host(part, &curl_free);
    return ToLower(host.get());
}

// A line break would let a value add headers of its own.
bool HasLineBreak(const HttpHeaders::Field& field) {
    return (field.first + field.second).find_first_of("\r\n") != std::string::npos;
}

long Milliseconds(float seconds) {
    return std::lround(seconds * 1000);
}

// What follows the code in "HTTP/1.1 404 Not Found".
std::string StatusTextOf(std::string_view line) {
    // In that example the spaces are at 8 and 12, so the text starts at 13. "HTTP/2 200" has no
    // second space and gives an empty text.
    const size_t end = line.find(' ', line.find(' ') + 1);
    return end == std::string_view::npos ? std::string() : std::string(line.substr(end + 1));
}

} // namespace

HttpTransfer& HttpTransfer::Of(CURL* easy) {
    char* transfer = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &transfer);
    return *reinterpret_cast<HttpTransfer*>(transfer);
}

void HttpTransfer::Start(CURLM* multi, Options options) {
    const auto& fields = m_request.headers.Fields();
    if (HostOf(m_request.url).empty())
        return Fail(HttpOutcome::Error, "Malformed address");
    if (std::any_of(fields.begin(), fields.end(), HasLineBreak))
        return Fail(HttpOutcome::Error, "Malformed header");

    m_easy.reset(curl_easy_init());
    curl_easy_setopt(m_easy.get(), CURLOPT_PRIVATE, this);
    curl_easy_setopt(m_easy.get(), CURLOPT_HEADERFUNCTION, &OnHeaderLine);
    curl_easy_setopt(m_easy.get(), CURLOPT_HEADERDATA, this);
    curl_easy_setopt(m_easy.get(), CURLOPT_WRITEFUNCTION, &OnBodyBytes);
    curl_easy_setopt(m_easy.get(), CURLOPT_WRITEDATA, this);
    // The entry is held from here on, so a 304 can be answered even if the file is deleted
    // meanwhile.
    if (ResponseCache::Accepts(m_request))
        m_cached = ResponseCache::Find(m_request.url);
    SetConnectionOptions(options);
    SetMethod();
    SetHeaders();

    if (const CURLMcode code = curl_multi_add_handle(multi, m_easy.get()))
        return Fail(HttpOutcome::Error, curl_multi_strerror(code));
    // Set last, since Detach takes a non-null m_multi to mean that the handle has been added.
    m_multi = multi;
}

void HttpTransfer::SetConnectionOptions(Options options) {
    CURL* easy = m_easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, m_request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, Protocols);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, options.keepAlive ? 0L : 1L);
    if (IsLoopback())
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (options.timed) {
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(m_request.connectTimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(m_request.timeoutSeconds));
    }
    // Headers and bodies may hold tokens, which must not follow a redirect to some other host.
    if (m_request.method == HttpMethod::Get && m_request.headers.Fields().empty()) {
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, Protocols);
    }
}

void HttpTransfer::SetMethod() {
    const HttpMethod method = m_request.method;
    if (method == HttpMethod::Post || method == HttpMethod::Put) {
        // libcurl does not copy the body but reads it from m_request during the transfer. The
        // explicit size lets it contain zero bytes.
        curl_easy_setopt(m_easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        curl_easy_setopt(m_easy.get(), CURLOPT_POSTFIELDS, m_request.body.data());
    }
    // This replaces just the word in the request line: a PUT is otherwise sent like a POST, and a
    // DELETE like a GET, without a body.
    if (method == HttpMethod::Put || method == HttpMethod::Delete)
        curl_easy_setopt(m_easy.get(), CURLOPT_CUSTOMREQUEST, ToUpper(EnumName(method)).c_str());
}

// To libcurl, "Name;" is a header with an empty value and "Name:" one of its own that it should leave out.
void HttpTransfer::SetHeaders() {
    for (const auto& [name, value] : m_request.headers.Fields()) {
        std::string line = name;
        if (value.empty())
            line += ';';
        else
            line.append(": ").append(value);
        AddHeaderLine(line);
    }
    // libcurl would add these by itself, such as a form "Content-Type" on a POST. They go out only
    // if the caller set them.
    for (const std::string name : {"Accept", "Content-Type", "Expect"}) {
        if (!m_request.headers.Find(name))
            AddHeaderLine(name + ":");
    }
    if (m_cached)
        AddHeaderLine("If-None-Match: " + m_cached->tag);
    curl_easy_setopt(m_easy.get(), CURLOPT_HTTPHEADER, m_headerLines.get());
}

// The append returns the head of the list, which is the same pointer after the first line. Without
// the release, reset would free the list it is being given.
void HttpTransfer::AddHeaderLine(const std::string& line) {
    m_headerLines.reset(curl_slist_append(m_headerLines.release(), line.c_str()));
}

// A status line starts the reply afresh, so the headers of a redirect or an interim "100 Continue"
// do not mix with those of the final reply. The blank line at the end has no colon and is passed
// over.
size_t HttpTransfer::OnHeaderLine(char* data, size_t size, size_t count, void* transfer) {
    HttpResponse& response = static_cast<HttpTransfer*>(transfer)->m_response;
    const std::string_view line = Trim({data, size * count});
    if (line.starts_with("HTTP/"))
        response = {.statusText = StatusTextOf(line)};
    else if (const size_t colon = line.find(':'); colon != std::string_view::npos)
        response.headers.Set(std::string(line.substr(0, colon)), std::string(Trim(line.substr(colon + 1))));
    return size * count;
}

size_t HttpTransfer::OnBodyBytes(char* data, size_t size, size_t count, void* transfer) {
    std::string& body = static_cast<HttpTransfer*>(transfer)->m_response.body;
    // Taking fewer bytes than were offered makes libcurl stop, and Finish then gets an error code.
    if (body.size() + size * count > LargestBody)
        return 0;
    body.append(data, size * count);
    return size * count;
}

void HttpTransfer::Finish(CURLcode code) {
    // Once request bytes have been sent the server was too slow to answer; before that, the
    // connection was.
    if (code == CURLE_OPERATION_TIMEDOUT)
        return Fail(HasConnected() ? HttpOutcome::TimedOut : HttpOutcome::ConnectionTimedOut, curl_easy_strerror(code));
    if (code != CURLE_OK)
        return Fail(HttpOutcome::Error, curl_easy_strerror(code));

    long status = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    m_response.status = static_cast<int>(status);
    Detach();
    if (ResponseCache::Accepts(m_request))
        UseCache();
    m_result = HttpResult{HttpOutcome::Finished, std::move(m_response)};
}

// A 304 brings no body, so the stored one takes its place. Any other reply is offered to Store,
// which decides whether to keep it.
void HttpTransfer::UseCache() {
    if (m_cached && m_response.status == NotModified)
        m_response.body = std::move(m_cached->body);
    else
        ResponseCache::Store(m_request.url, m_response);
}

void HttpTransfer::Fail(HttpOutcome outcome, std::string error) {
    Detach();
    m_result = HttpResult{outcome, std::nullopt, std::move(error)};
}

bool HttpTransfer::IsLoopback() const {
    const std::string host = HostOf(m_request.url);
    in_addr address{};
    // The top byte decides: 0x7F000001 shifted right by 24 bits leaves 127. A host name fails to
    // parse here and is compared as text below.
    if (inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

// libcurl reports -1 for an unknown length, which becomes 0. After Finish the body has moved into
// m_result and is measured there; after a failure the part that arrived still counts.
HttpClient::Progress HttpTransfer::Progress() const {
    curl_off_t expected = 0;
    if (m_easy)
        curl_easy_getinfo(m_easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    const HttpResponse& response = m_result && m_result->response ? *m_result->response : m_response;
    return {response.body.size(), static_cast<uint64_t>(std::max<curl_off_t>(expected, 0))};
}

bool HttpTransfer::HasConnected() const {
    long sentBytes = 0;
    curl_easy_getinfo(m_easy.get(), CURLINFO_REQUEST_SIZE, &sentBytes);
    return sentBytes > 0;
}

// The exchange clears m_multi, so a second call, as from the destructor after Finish, does
// nothing.
void HttpTransfer::Detach() {
    if (m_multi)
        curl_multi_remove_handle(std::exchange(m_multi, nullptr), m_easy.get());
}

} // namespace engine
