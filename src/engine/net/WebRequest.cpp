/*
 * Runs web and file requests behind one interface, both ending in Complete. Get hands the address
 * to HttpClient, whose handler passes the result on. ForFile starts a read on a worker and puts
 * its future in the shared FileReads list, which DispatchFileReads polls. Both paths hold the
 * request weakly, so they do not keep it alive for a caller who has dropped it.
 */
#include "engine/net/WebRequest.h"

#include "engine/net/HttpClient.h"
#include "engine/platform/Time.h"
#include "engine/platform/Workers.h"
#include "engine/storage/Files.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

#include <future>

namespace engine {

namespace {

struct FileRead {
    std::weak_ptr<WebRequest> request;
    std::future<HttpResult> result;
    std::optional<float> deadline;
};

struct FileReads {
    std::vector<FileRead> open;
};

// Runs on the worker, so it touches nothing but its argument. A missing file is a finished reply
// with 404; other system errors give no reply at all.
HttpResult ReadAsReply(const std::filesystem::path& file) {
    try {
        return {HttpOutcome::Finished, HttpResponse{.status = 200, .statusText = "OK", .body = ReadFile(file)}};
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::no_such_file_or_directory)
            return {HttpOutcome::Finished, HttpResponse{.status = 404, .statusText = "Not Found"}};
        return {HttpOutcome::Error, std::nullopt, error.what()};
    }
}

// Nothing while the read goes on.
std::optional<HttpResult> TakeResult(FileRead& read) {
    // Tested before the deadline, so a read that is ready counts even when it is late.
    if (read.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
        return read.result.get();
    if (read.deadline && Time::Real() >= *read.deadline)
        return HttpResult{HttpOutcome::TimedOut, std::nullopt, "Timeout was reached"};
    return std::nullopt;
}

} // namespace

std::shared_ptr<WebRequest> WebRequest::Get(std::string url, float timeoutSeconds) {
    std::shared_ptr<WebRequest> request(new WebRequest(url));
    request->m_transfer =
        HttpClient::Send({.url = std::move(url), .timeoutSeconds = timeoutSeconds},
                         [weak = std::weak_ptr(request)](const HttpRequest&, const HttpResult& result) {
                             if (const auto alive = weak.lock())
                                 alive->Complete(result);
                         });
    return request;
}

std::shared_ptr<WebRequest> WebRequest::ForFile(std::filesystem::path file, float timeoutSeconds) {
    std::shared_ptr<WebRequest> request(new WebRequest(file.string()));
    // Shared, because a packaged_task cannot be copied and the worker's lambda must own it. Its
    // future does not block when dropped, so an abandoned read holds nothing up.
    const auto task = std::make_shared<std::packaged_task<HttpResult()>>([file] { return ReadAsReply(file); });
    const auto deadline = timeoutSeconds > 0 ? std::optional(Time::Real() + timeoutSeconds) : std::nullopt;
    Singletons::Get<FileReads>().open.push_back({request, task->get_future(), deadline});
    Workers::Run([task] { (*task)(); });
    return request;
}

// The handler's weak pointer has expired by now, so the Aborted result goes nowhere.
WebRequest::~WebRequest() {
    if (!m_done)
        HttpClient::Abort(m_transfer);
}

float WebRequest::Progress() const {
    if (m_done)
        return 1;
    const HttpClient::Progress progress = HttpClient::ProgressOf(m_transfer);
    if (progress.expected == 0)
        return 0;
    return std::min(1.0f, static_cast<float>(progress.received) / static_cast<float>(progress.expected));
}

uint64_t WebRequest::DownloadedBytes() const {
    return m_done ? m_size : HttpClient::ProgressOf(m_transfer).received;
}

void WebRequest::Complete(HttpResult result) {
    m_done = true;
    m_error = std::move(result.error);
    if (result.response) {
        m_responseCode = result.response->status;
        m_data = std::move(result.response->body);
        // Kept apart from m_data, which TakeData may empty.
        m_size = m_data.size();
        if (IsHttpError())
            m_error = fmt::format("HTTP/1.1 {} {}", m_responseCode, result.response->statusText);
    }
    // Comes last, so that the callback sees the finished state.
    InvokeOnce(m_completed);
}

void WebRequest::DispatchFileReads() {
    FileReads* reads = Singletons::Find<FileReads>();
    if (!reads)
        return;
    // The list is swapped out first: a completion may start another read, which then joins the new
    // list instead of disturbing this loop.
    for (FileRead& read : std::exchange(reads->open, {})) {
        // Keeps the request alive while its own callback runs, even if that drops the caller's
        // last pointer.
        const std::shared_ptr<WebRequest> request = read.request.lock();
        if (!request)
            continue;
        Guarded([&] {
            if (std::optional<HttpResult> result = TakeResult(read))
                request->Complete(std::move(*result));
            else
                reads->open.push_back(std::move(read));
        });
    }
}

} // namespace engine
