#pragma once

#include "services/backend/Backend.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace services {

// The backend's fault switches and its record of requests. Any thread may use it.
class Switchboard {
public:
    void AddFault(BackendFault fault);
    void ClearFaults();
    // Lets go of every request that is being kept waiting, now and from now on.
    void Close();

    void RecordRequests();
    std::vector<engine::HttpRequest> TakeRequests();

    // Notes a request and gives the fault that strikes it. For Silence it returns when the silence is over.
    std::optional<BackendFault> Pass(const engine::HttpRequest& request);

private:
    std::mutex m_mutex;
    std::condition_variable m_released;
    std::vector<BackendFault> m_faults;
    int m_clearings = 0;
    bool m_closed = false;
    bool m_recording = false;
    std::vector<engine::HttpRequest> m_requests;
};

} // namespace services
