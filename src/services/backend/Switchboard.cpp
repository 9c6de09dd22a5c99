/*
 * Decides which requests are struck by a fault. A request goes through Pass, which may record it,
 * picks the first fault that matches and, for Silence and Late, holds the calling thread until
 * ClearFaults or Close wakes it. One mutex guards all the state.
 */
#include "services/backend/Switchboard.h"

#include "engine/util/Strings.h"

#include <algorithm>

namespace services {

using namespace engine;

void Switchboard::AddFault(BackendFault fault) {
    const std::lock_guard lock(m_mutex);
    m_faults.push_back(std::move(fault));
}

void Switchboard::ClearFaults() {
    const std::lock_guard lock(m_mutex);
    m_faults.clear();
    ++m_clearings;
    m_released.notify_all();
}

void Switchboard::Close() {
    const std::lock_guard lock(m_mutex);
    m_closed = true;
    m_released.notify_all();
}

void Switchboard::RecordRequests() {
    const std::lock_guard lock(m_mutex);
    m_recording = true;
}

std::vector<HttpRequest> Switchboard::TakeRequests() {
    const std::lock_guard lock(m_mutex);
    // Leaves an empty list behind; recording goes on.
    return std::exchange(m_requests, {});
}

std::optional<BackendFault> Switchboard::Pass(const HttpRequest& request) {
    std::unique_lock lock(m_mutex);
    if (m_recording)
        m_requests.push_back(request);

    const std::string line = ToUpper(EnumName(request.method)) + " " + request.url;
    const auto found = std::find_if(m_faults.begin(), m_faults.end(), [&](const BackendFault& fault) {
        // A fault whose times have run down to 0 stays in the list but no longer matches.
        return fault.times != 0 && HasText(line, fault.match);
    });
    if (found == m_faults.end())
        return std::nullopt;
    if (found->times != BackendFault::Always)
        --found->times;

    // Copied because the wait gives up the mutex, and ClearFaults may then empty the list under
    // the iterator.
    const BackendFault fault = *found;
    if (fault.kind == BackendFault::Kind::Silence || fault.kind == BackendFault::Kind::Late)
        m_released.wait(lock, [this, clearings = m_clearings] { return m_closed || m_clearings != clearings; });
    return fault;
}

} // namespace services
