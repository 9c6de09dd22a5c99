#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace services {

struct ListenerLimits {
    // A request must have arrived whole within this of its connection, and its reply have gone within this of its
    // first byte.
    std::chrono::milliseconds request{10'000};
    std::chrono::milliseconds reply{30'000};
    // How long a connection is kept for its client's next request, and for how many requests in all. The wait is a
    // slow client's: without a place in the slow share it is cut short.
    std::chrono::seconds idle{1};
    size_t requestsPerConnection = 100;
    int workers = 16;
};

// The library's server with a loop of its own in place of the library's: each connection is served within
// deadlines, and connections whose bytes are slow in coming, or that wait between their requests, may hold only half
// of the workers, so that a slow or stuck client costs itself and not the others. Bind first, then Start; Stop, or
// the destructor, ends every connection. It sets the post-routing handler itself: a reply that refuses its request
// closes the connection.
class Listener : public httplib::Server {
public:
    explicit Listener(ListenerLimits limits);
    ~Listener() override;

    void Start();
    void Stop();

    // How many connections are waiting on a slow client at the moment, and how many may.
    class SlowShare {
    public:
        explicit SlowShare(int limit) : m_limit(limit) {}
        bool TryTake();
        void Give();

    private:
        std::mutex m_mutex;
        int m_used = 0;
        const int m_limit;
    };

private:
    void Accept();
    // Under the mutex.
    void AddWorker();
    void Work();
    void Serve(int socket, std::chrono::steady_clock::time_point accepted);

    const ListenerLimits m_limits;
    SlowShare m_slow;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::pair<int, std::chrono::steady_clock::time_point>> m_waiting;
    std::set<int> m_serving;
    // Workers waiting for a connection.
    size_t m_idle = 0;
    bool m_stopping = false;
    std::thread m_acceptor;
    std::vector<std::thread> m_workers;
};

} // namespace services
