#include "services/backend/Listener.h"

#include "engine/util/Log.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string>
#include <system_error>

namespace services {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long a read or write may wait without a place in the slow share, for a client between two of its writes.
constexpr milliseconds Grace{5};

// Set as a reply refuses its request, on the thread that serves the connection. A refusal can come before the
// request's body is read (one that does not state its length, one too large, a head that does not parse), and what is
// left of the body must never be read as the next request.
thread_local bool t_refused = false;

// True when the socket is ready for the events, or has failed or been closed, within the time.
bool Poll(int socket, short events, milliseconds time) {
    const Clock::time_point end = Clock::now() + time;
    for (;;) {
        pollfd entry{.fd = socket, .events = events, .revents = 0};
        const auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
        const int ready = ::poll(&entry, 1, static_cast<int>(std::max<milliseconds::rep>(left.count(), 0)));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

void Describe(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// One connection, read and written within its deadlines.
class Connection final : public httplib::Stream {
public:
    Connection(int socket, Clock::time_point accepted, const ListenerLimits& limits, Listener::SlowShare& slow)
        : m_socket(socket), m_readDeadline(accepted + limits.request), m_requestTime(limits.request),
          m_replyTime(limits.reply), m_slow(slow) {}

    bool is_readable() const override { return m_taken < m_received.size() || Wait(POLLIN, m_readDeadline); }
    bool is_writable() const override { return Wait(POLLOUT, WriteDeadline()); }

    // The library reads the request's head a byte at a time: it is taken from what one receive brought, rather than a
    // wait and a receive for every byte.
    ssize_t read(char* data, size_t size) override {
        if (m_taken == m_received.size()) {
            if (!is_readable())
                return -1;
            // What is asked for beyond a buffer's worth goes straight to the caller.
            if (size >= ReceiveSize)
                return Receive(data, size);
            m_received.resize(ReceiveSize);
            const ssize_t got = Receive(m_received.data(), m_received.size());
            m_received.resize(static_cast<size_t>(std::max<ssize_t>(got, 0)));
            m_taken = 0;
            if (got <= 0)
                return got;
        }
        const size_t taken = std::min(size, m_received.size() - m_taken);
        std::copy_n(m_received.data() + m_taken, taken, data);
        m_taken += taken;
        return static_cast<ssize_t>(taken);
    }

    ssize_t write(const char* data, size_t size) override {
        if (!is_writable())
            return -1;
        ssize_t sent = 0;
        do
            sent = ::send(m_socket, data, size, MSG_NOSIGNAL);
        while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            Describe(address, ip, port);
    }

    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            Describe(address, ip, port);
    }

    socket_t socket() const override { return m_socket; }

    // True once the client has begun another request, waited for as a slow client's bytes are.
    bool AwaitNext(Clock::time_point deadline) const { return m_taken < m_received.size() || Wait(POLLIN, deadline); }

    // The next request's deadlines count from its first byte.
    void Renew() {
        m_readDeadline = Clock::now() + m_requestTime;
        m_writeDeadline.reset();
    }

private:
    static constexpr size_t ReceiveSize = 4096;

    ssize_t Receive(char* data, size_t size) const {
        ssize_t got = 0;
        do
            got = ::recv(m_socket, data, size, 0);
        while (got < 0 && errno == EINTR);
        return got;
    }

    // The reply's time starts with its first byte: the work before it has no deadline.
    Clock::time_point WriteDeadline() const {
        if (!m_writeDeadline)
            m_writeDeadline = Clock::now() + m_replyTime;
        return *m_writeDeadline;
    }

    // A wait needs a place in the slow share; without one the connection has a short grace and is then given up, so
    // that a crowd of slow clients costs the others next to nothing.
    bool Wait(short events, Clock::time_point deadline) const {
        const auto left = [&] {
            return std::max(milliseconds(0), std::chrono::duration_cast<milliseconds>(deadline - Clock::now()));
        };
        if (Poll(m_socket, events, milliseconds(0)))
            return true;
        if (!m_slow.TryTake())
            return Poll(m_socket, events, std::min(Grace, left()));
        const bool ready = Poll(m_socket, events, left());
        m_slow.Give();
        return ready;
    }

    const int m_socket;
    Clock::time_point m_readDeadline;
    const milliseconds m_requestTime;
    const milliseconds m_replyTime;
    mutable std::optional<Clock::time_point> m_writeDeadline;
    Listener::SlowShare& m_slow;
    // Received and not yet read.
    std::string m_received;
    size_t m_taken = 0;
};

} // namespace

bool Listener::SlowShare::TryTake() {
    const std::lock_guard lock(m_mutex);
    if (m_used >= m_limit)
        return false;
    ++m_used;
    return true;
}

void Listener::SlowShare::Give() {
    const std::lock_guard lock(m_mutex);
    --m_used;
}

Listener::Listener(ListenerLimits limits) : m_limits(limits), m_slow(std::max(1, limits.workers / 2)) {
    // What a reply tells the client of how long and how often its connection is kept.
    set_keep_alive_timeout(limits.idle.count());
    set_keep_alive_max_count(limits.requestsPerConnection);
    // Called for every reply just before its head is written, the library's own refusals too.
    set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
        t_refused = response.status >= 400;
        if (t_refused) {
            response.headers.erase("Keep-Alive");
            response.headers.erase("Connection");
            response.set_header("Connection", "close");
        }
    });
}

Listener::~Listener() {
    Stop();
}

// Workers are started as connections need them, up to the limit: most runs have one client, which waits on each of
// its requests.
void Listener::Start() {
    {
        const std::lock_guard lock(m_mutex);
        AddWorker();
    }
    m_acceptor = std::thread([this] { Accept(); });
}

// A worker that the system refuses to start is done without while there are others: the connections wait their turn.
void Listener::AddWorker() {
    if (static_cast<int>(m_workers.size()) >= m_limits.workers)
        return;
    try {
        m_workers.emplace_back([this] { Work(); });
    } catch (const std::system_error& error) {
        if (m_workers.empty())
            throw;
        engine::Log::Warning("The backend serves with {} workers, as another could not be started: {}",
                             m_workers.size(), error.what());
    }
}

void Listener::Stop() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_stopping)
            return;
        m_stopping = true;
        // Wakes the connections that wait on their clients.
        for (const int socket : m_serving)
            ::shutdown(socket, SHUT_RDWR);
    }
    m_wake.notify_all();
    if (svr_sock_ != INVALID_SOCKET)
        ::shutdown(svr_sock_, SHUT_RDWR);
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (std::thread& worker : m_workers)
        worker.join();
    m_workers.clear();
    for (const auto& [socket, accepted] : m_waiting)
        ::close(socket);
    m_waiting.clear();
    if (const socket_t listening = svr_sock_.exchange(INVALID_SOCKET); listening != INVALID_SOCKET)
        ::close(listening);
}

// New connections wait here, costing no worker, until their first bytes come; one whose client says nothing before
// its request's deadline is closed unserved.
void Listener::Accept() {
    const int flags = fcntl(svr_sock_, F_GETFL);
    fcntl(svr_sock_, F_SETFL, flags | O_NONBLOCK);
    std::vector<std::pair<int, Clock::time_point>> quiet;
    std::vector<pollfd> entries;
    for (;;) {
        const Clock::time_point now = Clock::now();
        entries.assign(1, pollfd{.fd = svr_sock_, .events = POLLIN, .revents = 0});
        milliseconds wait{1000};
        for (const auto& [socket, accepted] : quiet) {
            entries.push_back({.fd = socket, .events = POLLIN, .revents = 0});
            const auto left = std::chrono::duration_cast<milliseconds>(accepted + m_limits.request - now);
            wait = std::clamp(left + milliseconds(1), milliseconds(0), wait);
        }
        const int ready = ::poll(entries.data(), entries.size(), static_cast<int>(wait.count()));
        if (ready < 0 && errno != EINTR)
            std::this_thread::sleep_for(milliseconds(10));

        const std::lock_guard lock(m_mutex);
        if (m_stopping) {
            for (const auto& [socket, accepted] : quiet)
                ::close(socket);
            return;
        }
        // Those with bytes to read, or that have gone, go to the workers; the others wait on until their deadline.
        const Clock::time_point later = Clock::now();
        size_t kept = 0;
        for (size_t i = 0; i < quiet.size(); ++i) {
            const auto [socket, accepted] = quiet[i];
            if (ready > 0 && entries[i + 1].revents != 0) {
                m_waiting.emplace_back(socket, accepted);
                if (m_waiting.size() > m_idle)
                    AddWorker();
                m_wake.notify_one();
            } else if (later >= accepted + m_limits.request) {
                ::close(socket);
            } else {
                quiet[kept++] = quiet[i];
            }
        }
        quiet.resize(kept);
        for (;;) {
            const int socket = ::accept4(svr_sock_, nullptr, nullptr, SOCK_CLOEXEC);
            if (socket < 0) {
                // Out of descriptors: give the connections being served a moment to close theirs.
                if (errno == EMFILE || errno == ENFILE)
                    std::this_thread::sleep_for(milliseconds(10));
                break;
            }
            const int yes = 1;
            setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
            quiet.emplace_back(socket, Clock::now());
        }
    }
}

void Listener::Work() {
    for (;;) {
        std::pair<int, Clock::time_point> next;
        {
            std::unique_lock lock(m_mutex);
            ++m_idle;
            m_wake.wait(lock, [this] { return m_stopping || !m_waiting.empty(); });
            --m_idle;
            if (m_stopping)
                return;
            next = m_waiting.front();
            m_waiting.pop_front();
            m_serving.insert(next.first);
        }
        Serve(next.first, next.second);
        const std::lock_guard lock(m_mutex);
        m_serving.erase(next.first);
        ::shutdown(next.first, SHUT_RDWR);
        ::close(next.first);
    }
}

// The connection stays for the client's next request unless it asked otherwise, has had its share of them, or was
// refused.
void Listener::Serve(int socket, Clock::time_point accepted) {
    Connection connection(socket, accepted, m_limits, m_slow);
    for (size_t served = 1;; ++served) {
        const bool last = served >= keep_alive_max_count_;
        bool closed = false;
        t_refused = false;
        if (!process_request(connection, last, closed, nullptr) || closed || last || t_refused)
            return;
        if (!connection.AwaitNext(Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_)))
            return;
        connection.Renew();
    }
}

} // namespace services
