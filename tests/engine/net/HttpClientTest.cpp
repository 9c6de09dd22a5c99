/*
 * Runs the HTTP client, its response cache and the web requests built on it against a small server
 * on the loopback interface. The server's thread answers connections in the order they arrive, so
 * the order of a test's requests decides which reply each one gets. The fixture collects results
 * as their handlers run, which happens during a frame and not inside the call that sends. Except
 * where a test relaunches in real time, frames run in lockstep, and a single frame is enough to
 * bring a scripted reply.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/ResponseCache.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Host.h"
#include "engine/platform/WallClock.h"
#include "support/EngineTest.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <thread>

namespace engine {
namespace {

using testing::HasSubstr;

// Answers each connection with the next of some literal replies. Once they run out it stays silent.
class ScriptedServer {
public:
    explicit ScriptedServer(std::vector<std::string> replies = {}) {
        // The port stays zero, so the system picks a free one; getsockname then reads it back for
        // the address that tests use.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
        listen(m_socket, SOMAXCONN);
        getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size);
        host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
        // The thread works on its own copy of the replies. After the last one it ends, but the
        // socket goes on listening: further clients can still connect and simply hear nothing.
        m_thread = std::thread([this, replies] {
            for (const std::string& reply : replies)
                Answer(reply);
        });
    }

    ~ScriptedServer() {
        // The thread must be joined before the members go, since destroying a joinable std::thread
        // terminates the process.
        Stop();
        close(m_socket);
    }

    std::string Url(std::string_view path = "/") const { return fmt::format("http://{}{}", host, path); }

    // Gives the heads of the requests that were answered.
    const std::vector<std::string>& Stop() {
        // Shutting the socket down wakes a thread that still waits in accept, which would
        // otherwise block the join. The heads are read only after the join, so they need no lock.
        // A test may call this before the destructor does; the second call finds nothing to join.
        shutdown(m_socket, SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        return m_heads;
    }

    std::string host;

private:
    void Answer(const std::string& reply) {
        const int connection = accept(m_socket, nullptr, nullptr);
        std::string head;
        // Reads up to the blank line that ends the head, or until the client closes. A request's
        // body is not read.
        for (char byte = 0; !head.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;)
            head += byte;
        m_heads.push_back(head);
        // With MSG_NOSIGNAL, a client that has already hung up causes an error here instead of a
        // SIGPIPE that would end the test process.
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }

    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    std::vector<std::string> m_heads;
    std::thread m_thread;
};

// Extra headers go in as they are, so each must bring its own line ending.
std::string Answer(std::string_view status, std::string_view body, std::string_view headers = {}) {
    return fmt::format("HTTP/1.1 {}\r\nConnection: close\r\n{}Content-Length: {}\r\n\r\n{}", status, headers,
                       body.size(), body);
}

class HttpClientTest : public test::EngineTest {
protected:
    Token Send(HttpRequest request) {
        return HttpClient::Send(std::move(request),
                                [this](const HttpRequest&, const HttpResult& result) { results.push_back(result); });
    }

    HttpResult Fetch(HttpRequest request) {
        const size_t before = results.size();
        // The token is dropped here, which does not cancel the request.
        Send(std::move(request));
        EXPECT_EQ(results.size(), before) << "it ended inside Send";
        RunFrames();
        // If no result came within the frame, at() throws and the test fails, rather than reading
        // past the end.
        return results.at(before);
    }

    std::vector<HttpResult> results;
};

TEST_F(HttpClientTest, SendsOnlyTheGivenHeadersAndReadsTheReply) {
    ScriptedServer server({Answer("409 Already There", "no", "X-Thing: 7\r\n")});
    const HttpResult result = Fetch({HttpMethod::Put, server.Url("/a/../b"), {{"token", ""}, {"app", "x"}}});

    // Comparing the whole head proves that the client adds no headers of its own beyond Host and
    // Content-Length, keeps the dots in the path and sends an empty value as a bare "token:".
    EXPECT_EQ(server.Stop().at(0),
              "PUT /a/../b HTTP/1.1\r\nHost: " + server.host + "\r\ntoken:\r\napp: x\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(result.outcome, HttpOutcome::Finished);
    EXPECT_EQ(result.response.value().status, 409);
    EXPECT_EQ(result.response->statusText, "Already There");
    EXPECT_EQ(result.response->headers.Find("x-thing"), "7");
    EXPECT_EQ(result.response->body, "no");
}

TEST_F(HttpClientTest, AnythingShortOfAWholeReplyIsAnError) {
    // The first reply closes the connection without a byte, the second promises 9 bytes and
    // delivers 4. The remaining requests have no scripted reply: they fail on a line break inside
    // a header value, a scheme other than HTTP, or an address without a host.
    ScriptedServer server({"", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf"});
    const HttpRequest requests[] = {{.url = server.Url()},
                                    {.url = server.Url()},
                                    {.url = server.Url(), .headers = {{"token", "a\r\nEvil: 1"}}},
                                    {.url = "file:///etc/hostname"},
                                    {.url = "ftp://" + server.host},
                                    {.url = "/api/apps"}};
    for (const HttpRequest& request : requests) {
        const HttpResult result = Fetch(request);
        EXPECT_EQ(result.outcome, HttpOutcome::Error) << request.url;
        EXPECT_FALSE(result.response);
        EXPECT_NE(result.error, "");
    }
}

TEST_F(HttpClientTest, FollowsARedirectOnlyWithoutHeaders) {
    const std::string redirect = Answer("302 Found", "", "Location: /there\r\n");
    // The first request uses up two replies, the redirect and its target. The second has a header,
    // so it stops at the third reply and reports the 302 itself.
    ScriptedServer server({redirect, Answer("200 OK", "here"), redirect});
    EXPECT_EQ(Fetch({.url = server.Url()}).response.value().body, "here");
    EXPECT_EQ(Fetch({.url = server.Url(), .headers = {{"token", "t"}}}).response.value().status, 302);
}

TEST_F(HttpClientTest, ASilentServerTimesOutByTheFrameClockInLockstep) {
    ScriptedServer server;
    // Nothing will ever answer, so a short patience keeps the many lockstep frames below from each
    // waiting long in real time.
    HttpClient::SetLockstepPatience(0.01f);
    Send({.url = server.Url(), .timeoutSeconds = 5});
    const Token endless = Send({.url = server.Url(), .timeoutSeconds = 0});

    RunSeconds(4.9f);
    EXPECT_TRUE(results.empty());
    // 4.9 + 0.2 = 5.1 seconds is past the limit of 5. The other request has a timeout of 0, which
    // means no limit, so it goes on until it is aborted.
    RunSeconds(0.2f);
    HttpClient::Abort(endless);
    RunFrames(2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].outcome, HttpOutcome::TimedOut);
    EXPECT_EQ(results[1].outcome, HttpOutcome::Aborted);
}

TEST_F(HttpClientTest, InRealTimeFramesGoOnWhileItWaits) {
    options.lockstep = false;
    // The changed option takes effect with the relaunch, so this comes before any request is made.
    Relaunch();
    ScriptedServer answering({Answer("200 OK", "yes")});
    ScriptedServer silent;
    const auto reply = WebRequest::Get(answering.Url());
    const auto timedOut = WebRequest::Get(silent.Url(), 0.05f);
    while (!reply->IsDone() || !timedOut->IsDone()) {
        RunFrames();
        // Frames no longer wait for the network here, so the loop lets real time pass for the
        // reply and for the 0.05 second timeout.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(reply->Data(), "yes");
    EXPECT_TRUE(timedOut->IsNetworkError());
}

TEST_F(HttpClientTest, AThrowingHandlerDoesNotKeepLaterRepliesBack) {
    // A request without an address ends in an error, which is enough to get its handler called.
    // Both results come in the one frame that Fetch runs, the throwing handler's first.
    HttpClient::Send({}, [](const HttpRequest&, const HttpResult&) { throw std::runtime_error("boom"); });
    EXPECT_EQ(Fetch({}).outcome, HttpOutcome::Error);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("boom")));
}

TEST_F(HttpClientTest, CachesPicturesByTagButNoAddressWithAQuery) {
    const std::string tagged = Answer("200 OK", "pixels\nmore", "ETag: \"v1\"\r\n");
    ScriptedServer server({tagged, Answer("304 Not Modified", ""), tagged, tagged});
    Fetch({.url = server.Url("/head"), .cacheable = true});
    // The server answers 304 with an empty body, so the text must come from the cache; its line
    // break shows that a stored body is read back whole.
    EXPECT_EQ(Fetch({.url = server.Url("/head"), .cacheable = true}).response.value().body, "pixels\nmore");
    // Both of these replies carry a tag as well. The first is not stored because of the query in
    // its address, the second because the request is not marked cacheable.
    Fetch({.url = server.Url("/head?access_token=t"), .cacheable = true});
    Fetch({.url = server.Url("/api")});

    EXPECT_THAT(server.Stop().at(1), HasSubstr("If-None-Match: \"v1\""));
    EXPECT_FALSE(ResponseCache::Find(server.Url("/head?access_token=t")));
    EXPECT_FALSE(ResponseCache::Find(server.Url("/api")));
}

TEST_F(HttpClientTest, TheCacheIsTrimmedByAgeAndThenBySize) {
    for (const char* url : {"old", "middle", "new"}) {
        WallClock::Advance(TimeSpan::FromDays(4));
        ResponseCache::Store(url, {.status = 200, .headers = {{"ETag", "t"}}, .body = std::string(1000, 'x')});
    }
    // The entries are now 8, 4 and 0 days old. Their 3000 bytes of bodies fit into 5000, so only
    // age removes one.
    ResponseCache::Trim(TimeSpan::FromDays(7), 5000);
    EXPECT_FALSE(ResponseCache::Find("old"));
    EXPECT_TRUE(ResponseCache::Find("middle"));
    // The remaining two are young enough, but 2000 bytes exceed 1500, and the older goes first.
    ResponseCache::Trim(TimeSpan::FromDays(7), 1500);
    EXPECT_FALSE(ResponseCache::Find("middle"));
    EXPECT_TRUE(ResponseCache::Find("new"));
}

TEST_F(HttpClientTest, WebRequestsTreatFilesAndAddressesAlike) {
    ScriptedServer server({Answer("200 OK", "bytes"), Answer("404 Not Found", "")});
    const std::filesystem::path file = Host::ProfileFolder() / "file";
    WriteFile(file, "bytes");
    // The server replies in turn, so the request for the 200 has to be made before the one for the
    // 404.
    const std::array found = {WebRequest::Get(server.Url()), WebRequest::ForFile(file)};
    const std::array missing = {WebRequest::Get(server.Url()), WebRequest::ForFile(file.string() + "2")};
    int completions = 0;
    for (const auto& request : found) {
        EXPECT_FALSE(request->IsDone());
        request->OnCompleted([&] { ++completions; });
    }
    // Nobody keeps these two requests, so they are gone at the end of the statement and their
    // handlers must not run. They come last so as not to take a reply from the requests above.
    WebRequest::Get(server.Url())->OnCompleted([] { FAIL() << "a dropped request completed"; });
    WebRequest::ForFile(file)->OnCompleted([] { FAIL() << "a dropped read completed"; });
    RunFrames(2);

    EXPECT_EQ(completions, 2);
    for (const auto& request : found) {
        EXPECT_FALSE(request->HasError());
        EXPECT_EQ(request->Data(), "bytes");
        EXPECT_EQ(request->DownloadedBytes(), 5u);
    }
    for (const auto& request : missing) {
        EXPECT_TRUE(request->IsHttpError());
        // A missing file reports the same status line as a server would, so callers need not tell
        // the two apart.
        EXPECT_EQ(request->Error(), "HTTP/1.1 404 Not Found");
    }
}

} // namespace
} // namespace engine
