/*
 * Holds the request, the gathered reply and the libcurl handles of one transfer. It waits until
 * Start, is under way while m_multi is set, and has ended once m_result is set. libcurl is given
 * the object's address, so it can be neither copied nor moved.
 */
#pragma once

#include "engine/net/HttpClient.h"
#include "engine/net/ResponseCache.h"

#include <curl/curl.h>

#include <memory>

namespace engine {

// One request on its way through libcurl. Only the HTTP client uses it.
class HttpTransfer {
public:
    struct Options {
        bool keepAlive = true;
        // False when the client keeps the time itself.
        bool timed = true;
    };

    explicit HttpTransfer(HttpRequest request) : m_request(std::move(request)) {}
    // The easy handle must leave the multi handle before m_easy is cleaned up.
    ~HttpTransfer() { Detach(); }

    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    static HttpTransfer& Of(CURL* easy);

    // Ends at once with a result when the request is malformed or cannot be added.
    void Start(CURLM* multi, Options options);
    // Takes libcurl's verdict.
    void Finish(CURLcode code);
    void Fail(HttpOutcome outcome, std::string error);

    const HttpRequest& Request() const { return m_request; }
    // Nothing until it has ended.
    const std::optional<HttpResult>& Result() const { return m_result; }
    bool IsWaitingToStart() const { return !m_multi && !m_result; }
    bool IsLoopback() const;
    HttpClient::Progress Progress() const;

private:
    static size_t OnHeaderLine(char* data, size_t size, size_t count, void* transfer);
    static size_t OnBodyBytes(char* data, size_t size, size_t count, void* transfer);

    void SetConnectionOptions(Options options);
    void SetMethod();
    void SetHeaders();
    void AddHeaderLine(const std::string& line);
    void UseCache();
    bool HasConnected() const;
    void Detach();

    HttpRequest m_request;
    // Filled by the callbacks until Finish moves it into m_result.
    HttpResponse m_response;
    std::optional<ResponseCache::Entry> m_cached;
    std::optional<HttpResult> m_result;

    CURLM* m_multi = nullptr;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headerLines{nullptr, &curl_slist_free_all};
    // Declared last so that it is destroyed first, before the header lines and the body it points
    // to.
    std::unique_ptr<CURL, void (*)(CURL*)> m_easy{nullptr, &curl_easy_cleanup};
};

} // namespace engine
