#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

using Action = std::function<void()>;

// Names one subscription. Zero is none.
using Token = int;

// Calls a callback if there is one. It works on a copy, so the callback may replace or clear itself.
template <class... Parameters, class... Args>
void Invoke(std::function<void(Parameters...)> callback, Args&&... args) {
    if (callback)
        callback(std::forward<Args>(args)...);
}

// Clears a callback and then calls it, if there was one.
template <class... Parameters, class... Args>
void InvokeOnce(std::function<void(Parameters...)>& callback, Args&&... args) {
    Invoke(std::exchange(callback, nullptr), std::forward<Args>(args)...);
}

// Handlers called in the order in which they subscribed. A call reaches those that were there when it began, so a
// handler may subscribe, unsubscribe or destroy the event.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Token Subscribe(Handler handler) {
        m_handlers.emplace_back(++m_lastToken, std::make_shared<Handler>(std::move(handler)));
        return m_lastToken;
    }

    void Unsubscribe(Token token) {
        std::erase_if(m_handlers, [token](const auto& entry) { return entry.first == token; });
    }

    void Clear() { m_handlers.clear(); }
    bool IsEmpty() const { return m_handlers.empty(); }

    void operator()(Args... args) const {
        const auto snapshot = m_handlers;
        for (const auto& entry : snapshot)
            (*entry.second)(args...);
    }

private:
    std::vector<std::pair<Token, std::shared_ptr<Handler>>> m_handlers;
    Token m_lastToken = 0;
};

// A member that lets callbacks outlive their owner safely: m_lifetime.Bind([this] { ... }) does nothing once the
// owner is gone or has called Renew.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    template <class Function>
    auto Bind(Function function) const {
        return [alive = Watch(), function = std::move(function)](auto&&... args) mutable {
            if (!alive.expired())
                function(std::forward<decltype(args)>(args)...);
        };
    }

    std::weak_ptr<const void> Watch() const { return m_alive; }

    // Cuts off everything that was bound so far.
    void Renew() { m_alive = std::make_shared<char>(); }

private:
    std::shared_ptr<char> m_alive = std::make_shared<char>();
};

} // namespace engine
