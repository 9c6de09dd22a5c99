#pragma once

#include "engine/util/Event.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

struct HttpResult;

// Fetches a web address or a local file for a caller that polls it or waits for its completion. It ends in a later
// dispatch of the frame, never inside the call that starts it. Dropping the last pointer cancels it. Main thread only.
class WebRequest {
public:
    // A GET of an http or https address. A time-out of zero sets no limit.
    static std::shared_ptr<WebRequest> Get(std::string url, float timeoutSeconds = 0);
    // Reads a file on a worker. It answers as a server would: 200, or 404 when there is no such file.
    static std::shared_ptr<WebRequest> ForFile(std::filesystem::path file, float timeoutSeconds = 0);

    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Called once, when IsDone has just become true.
    void OnCompleted(Action completed) { m_completed = std::move(completed); }

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_done; }
    // From 0 to 1.
    float Progress() const;
    uint64_t DownloadedBytes() const;

    // Zero until a whole reply has arrived.
    int ResponseCode() const { return m_responseCode; }
    // No whole reply: no connection, a cut, a time-out or an unreadable file.
    bool IsNetworkError() const { return m_done && m_responseCode == 0; }
    bool IsHttpError() const { return m_responseCode >= 400; }
    bool HasError() const { return IsNetworkError() || IsHttpError(); }
    // Empty unless HasError.
    const std::string& Error() const { return m_error; }

    const std::string& Data() const { return m_data; }
    std::string TakeData() { return std::move(m_data); }

    // Completes the file reads that have ended. The runtime calls it once a frame.
    static void DispatchFileReads();

private:
    explicit WebRequest(std::string url) : m_url(std::move(url)) {}

    void Complete(HttpResult result);

    std::string m_url;
    Token m_transfer = 0;
    Action m_completed;
    bool m_done = false;
    int m_responseCode = 0;
    uint64_t m_size = 0;
    std::string m_error;
    std::string m_data;
};

} // namespace engine
