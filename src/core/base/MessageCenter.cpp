#include "core/base/MessageCenter.h"

namespace core {

using namespace engine;

Token MessageCenter::AddListener(std::string_view name, Handler handler) {
    return Add(name, true, std::move(handler));
}

Token MessageCenter::AddListener(std::string_view name, Action handler) {
    return Add(name, false, [handler = std::move(handler)](const Arguments&) { handler(); });
}

Token MessageCenter::Add(std::string_view name, bool takesArguments, Handler handler) {
    m_listeners[std::string(name)].push_back({++m_lastToken, takesArguments, std::move(handler)});
    return m_lastToken;
}

void MessageCenter::RemoveListener(std::string_view name, Token token) {
    if (const auto found = m_listeners.find(name); found != m_listeners.end())
        std::erase_if(found->second, [token](const Listener& listener) { return listener.token == token; });
}

void MessageCenter::SendMessage(std::string_view name, const Arguments& args) {
    const auto found = m_listeners.find(name);
    if (found == m_listeners.end())
        return;
    std::vector<Listener> listeners = found->second;
    std::stable_partition(listeners.begin(), listeners.end(),
                          [](const Listener& listener) { return listener.takesArguments; });
    for (const Listener& listener : listeners)
        listener.handler(args);
}

} // namespace core
