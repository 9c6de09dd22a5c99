#include "services/backend/Backend.h"

#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Files.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "services/backend/CloudApi.h"
#include "services/backend/ContentServer.h"
#include "services/backend/Listener.h"
#include "services/backend/Switchboard.h"
#include "services/backend/ThirdParties.h"

#include <httplib.h>

namespace services {

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr const char* Loopback = "127.0.0.1";
// 4 << 20 is 4 * 1,048,576, or 4,194,304 bytes.
constexpr size_t LargestBody = 4 << 20;

class LoopbackServer : public Listener {
public:
    explicit LoopbackServer(std::chrono::milliseconds requestTime) : Listener({.request = requestTime}) {
        // The library's own choice would let two servers share one port.
        set_socket_options([](int socket) {
            const int yes = 1;
            // Lets a port be bound again while closed connections of an earlier run linger on it,
            // which Bind needs when it asks for the last port.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
        set_payload_max_length(LargestBody);
    }

    // The library leaves room for five waiting connections; a sixth would stall for a second.
    void WidenBacklog() { ::listen(svr_sock_, SOMAXCONN); }
};

HttpRequest Convert(HttpMethod method, const httplib::Request& received) {
    HttpRequest request{.method = method, .url = received.target, .body = received.body};
    for (const auto& [name, value] : received.headers) {
        // The library adds the two ends of the connection as if they were headers.
        if (!name.starts_with("REMOTE_") && !name.starts_with("LOCAL_"))
            request.headers.Set(name, value);
    }
    return request;
}

void Write(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    response.set_content(reply.body, reply.contentType);
}

void WriteHalf(const Reply& reply, httplib::Response& response) {
    response.status = reply.status;
    // Announcing one byte more than the body has makes even an empty reply fall short. A body of
    // 10 bytes is announced as 11 and 5 are sent; an empty one is announced as 1 and none is sent.
    // Returning false then makes the library drop the connection. The body is copied into the
    // lambda because it runs after this function has returned.
    response.set_content_provider(reply.body.size() + 1, reply.contentType,
                                  [body = reply.body](size_t, size_t, httplib::DataSink& sink) {
                                      sink.write(body.data(), body.size() / 2);
                                      return false;
                                  });
}

// The size limit only sees bodies that state their length and are not compressed.
httplib::Server::HandlerResponse RefuseUnmeasuredBody(const httplib::Request& request, httplib::Response& response) {
    // GET and DELETE commonly come without a body, so they may leave the length out. A POST or PUT
    // without one is refused here, before the library reads the body.
    const bool needsLength = request.method != "GET" && request.method != "DELETE";
    if (!request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding") &&
        (!needsLength || request.has_header("Content-Length")))
        return httplib::Server::HandlerResponse::Unhandled;
    Write(Reply::Refusal(Status::LengthRequired, "A body must be plain and state its length."), response);
    return httplib::Server::HandlerResponse::Handled;
}

// Gives the library's own refusals a reason like all the others.
void ExplainRefusal(const httplib::Request&, httplib::Response& response) {
    // The library calls this for replies that the backend wrote itself too, whenever their status
    // is an error. Those already have a content type, and their body must stay as it is.
    if (response.has_header("Content-Type"))
        return;
    const auto status = static_cast<Status>(response.status);
    Write(Reply::Refusal(status, status == Status::TooLarge ? "The body is too large." : "The request is malformed."),
          response);
}

} // namespace

class Backend::Server {
public:
    explicit Server(const BackendOptions& options);
    ~Server();

    const std::string& Url() const { return m_url; }
    Switchboard& Switches() { return m_switches; }

private:
    int Bind(const BackendOptions& options);
    void AddRoutes();
    void Handle(HttpRequest request, httplib::Response& response);
    Reply Answer(const HttpRequest& request);

    // The HTTP server is declared after the three parts that its handlers call, so it is built
    // after them and destroyed before them.
    CloudApi m_cloud;
    ContentServer m_content;
    Switchboard m_switches;
    LoopbackServer m_http;
    std::string m_url;
};

Backend::Server::Server(const BackendOptions& options)
    : m_cloud(options), m_content(options.contentFolder), m_http(options.requestTime) {
    m_url = fmt::format("http://{}:{}", Loopback, Bind(options));
    // Needs the socket that Bind has just opened. Calling listen on it again replaces the backlog.
    m_http.WidenBacklog();
    AddRoutes();
    // Comes last because requests are handled on other threads from here on, and those read the
    // address and the routes without a lock.
    m_http.Start();
}

Backend::Server::~Server() {
    // Requests struck by Silence or Late are held in the switchboard. Closing it first lets their
    // handlers go on, so that stopping the server does not wait for them.
    m_switches.Close();
    m_http.Stop();
}

// Published pictures are known by their whole address, so the port should outlast a run.
int Backend::Server::Bind(const BackendOptions& options) {
    // A port that was asked for is taken or the start fails: there is no fallback, and the port
    // file is neither read nor written.
    if (options.port != 0) {
        if (!m_http.bind_to_port(Loopback, options.port))
            throw std::runtime_error(fmt::format("Port {} is not available.", options.port));
        return options.port;
    }
    const fs::path portFile = options.dataFolder / "port";
    // A missing file, or one that holds no number, gives 0, which counts as having no last port.
    const int lastPort = TryParseInt(TryReadFile(portFile).value_or("")).value_or(0);
    // Only 1 to 65535 is tried. A stored 0 or 70000, or a port that is in use, leads on to a free
    // one.
    if (lastPort > 0 && lastPort <= UINT16_MAX && m_http.bind_to_port(Loopback, lastPort))
        return lastPort;
    const int port = m_http.bind_to_any_port(Loopback);
    if (port <= 0)
        throw std::runtime_error("No loopback port is available.");
    // Reached only when a new port was picked, so that the next run tries this one first.
    WriteFile(portFile, ToText(port));
    return port;
}

void Backend::Server::AddRoutes() {
    const auto handler = [this](HttpMethod method) -> httplib::Server::Handler {
        return [this, method](const httplib::Request& request, httplib::Response& response) {
            Handle(Convert(method, request), response);
        };
    };
    // The pattern takes any path, so telling paths apart is left to Answer.
    m_http.Get(".*", handler(HttpMethod::Get));
    m_http.Post(".*", handler(HttpMethod::Post));
    m_http.Put(".*", handler(HttpMethod::Put));
    m_http.Delete(".*", handler(HttpMethod::Delete));
    m_http.set_pre_routing_handler(RefuseUnmeasuredBody);
    // The cast picks the overload for handlers that return nothing.
    m_http.set_error_handler(httplib::Server::Handler(ExplainRefusal));
}

void Backend::Server::Handle(HttpRequest request, httplib::Response& response) {
    // Set before faults are considered, so a faulted reply carries the wall clock's time as well.
    response.set_header("Date", WallClock::UtcNow().ToHttpDate());
    const std::optional<BackendFault> fault = m_switches.Pass(request);
    if (!fault)
        return Write(Answer(request), response);

    switch (fault->kind) {
    case BackendFault::Kind::Answer:
        return Write({.status = fault->status, .body = fault->body}, response);
    // The work is done in full and its changes stay, although the client sees a broken reply.
    case BackendFault::Kind::Truncate:
        return WriteHalf(Answer(request), response);
    // The waiting was done inside Pass. What is left is an empty reply cut short, so the client
    // gets no byte of a body.
    case BackendFault::Kind::Silence:
        return WriteHalf({}, response);
    case BackendFault::Kind::Late:
        return Write(Answer(request), response);
    }
}

Reply Backend::Server::Answer(const HttpRequest& request) {
    try {
        // Built inside the try, so whatever it throws becomes a reply as well.
        const Call call(request, m_url);
        if (call.Matches(HttpMethod::Get, ""))
            return {.body = R"({"server":"quessel"})"};
        if (CloudApi::Serves(call))
            return m_cloud.Answer(call);
        if (ContentServer::Serves(call))
            return m_content.Answer(call);
        // Takes whatever the two checks above did not claim, so it has to stay last.
        return AnswerForThirdParty(call);
    } catch (const Refused& refused) {
        // A refusal keeps its own status and words. Other exceptions are told to the log in detail
        // and to the client only as a server failure.
        return Reply::Refusal(refused.status, refused.what());
    } catch (const std::exception& error) {
        Log::Error("The backend failed to answer: {}", error.what());
        return Reply::Refusal(Status::InternalError, "The server failed.");
    }
}

BackendOptions BackendOptions::InGame(const fs::path& package, const fs::path& profile) {
    BackendOptions options = Shipped(package, profile / "backend");
    if (const std::string seed = engine::Settings::Text("BackendSeed"); !seed.empty())
        options.seedFile = seed;
    // Replaces the default of 100,000 that Shipped leaves in place. A setting of 0 throws here,
    // before a server is built.
    options.passwordRounds = engine::Settings::Number("BackendPasswordRounds");
    if (options.passwordRounds < 1)
        throw std::runtime_error("BackendPasswordRounds must be 1 or more");
    return options;
}

Backend::Backend(const BackendOptions& options) : m_server(std::make_unique<Server>(options)) {}

// Defined here, where Server is a complete type; the unique_ptr could not destroy it from the
// header.
Backend::~Backend() = default;

const std::string& Backend::Url() const {
    return m_server->Url();
}

void Backend::AddFault(BackendFault fault) {
    m_server->Switches().AddFault(std::move(fault));
}

void Backend::ClearFaults() {
    m_server->Switches().ClearFaults();
}

void Backend::RecordRequests() {
    m_server->Switches().RecordRequests();
}

std::vector<HttpRequest> Backend::TakeRequests() {
    return m_server->Switches().TakeRequests();
}

} // namespace services
