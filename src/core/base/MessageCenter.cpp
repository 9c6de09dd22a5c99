/*
 * Keeps listeners in two maps by message name and calls those under a name when SendMessage is
 * given it. AddListener returns a token, which RemoveListener needs together with the name.
 */
#include "core/base/MessageCenter.h"

namespace core {

using namespace engine;

namespace {

template <class Map>
void Remove(Map& listeners, std::string_view name, Token token) {
    if (const auto found = listeners.find(name); found != listeners.end())
        std::erase_if(found->second, [token](const auto& listener) { return listener.token == token; });
}

// A copy, since a handler may add or remove listeners of its own name.
template <class Map>
auto ListenersOf(const Map& listeners, std::string_view name) {
    const auto found = listeners.find(name);
    return found == listeners.end() ? typename Map::mapped_type() : found->second;
}

} // namespace

Token MessageCenter::AddListener(std::string_view name, Handler handler) {
    dictMessage[std::string(name)].push_back({++m_lastToken, std::move(handler)});
    return m_lastToken;
}

Token MessageCenter::AddListener(std::string_view name, Action handler) {
    dictMessageNoParam[std::string(name)].push_back({++m_lastToken, std::move(handler)});
    return m_lastToken;
}

void MessageCenter::RemoveListener(std::string_view name, Token token) {
    Remove(dictMessage, name, token);
    // Both maps draw tokens from one counter, so a token does not match a listener in each of
    // them.
    Remove(dictMessageNoParam, name, token);
}

void MessageCenter::SendMessage(std::string_view name, const Arguments& args) {
    for (const auto& listener : ListenersOf(dictMessage, name))
        listener.handler(args);
    // Copied only after the first loop has run, so changes its handlers make to this list already
    // count for the same message.
    for (const auto& listener : ListenersOf(dictMessageNoParam, name))
        listener.handler();
}

void MessageCenter::ClearMessage() {
    // m_lastToken is not reset, so a token from before does not match a later listener.
    dictMessage.clear();
    dictMessageNoParam.clear();
}

} // namespace core
