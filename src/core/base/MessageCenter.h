/*
 * Declares the message names and the bus that carries them from senders to listeners. A listener
 * registers a handler under a name and keeps the token to remove it; a sender passes the same name
 * with values wrapped in std::any. The handlers run before SendMessage returns, so nothing is
 * queued.
 */
#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Event.h"

#include <any>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// The bus compares text, so sender and listener must use the same spelling. It accepts other names
// too and does not check them against this list.
struct MessageName {
    static constexpr std::string_view ON_STAGE_NUMBER_CHANGE = "ON_STAGE_NUMBER_CHANGE";
    static constexpr std::string_view ON_STEPS_CHANGE = "ON_STEPS_CHANGE";
    static constexpr std::string_view ON_HEART_CHANGE = "ON_HEART_CHANGE";
    static constexpr std::string_view ON_MONEY_USE = "ON_MONEY_USE";
    static constexpr std::string_view ON_MONEY_ADD = "ON_MONEY_ADD";
    static constexpr std::string_view ON_COIN_USE = "ON_COIN_USE";
    static constexpr std::string_view ON_COIN_ADD = "ON_COIN_ADD";
    static constexpr std::string_view ON_FESTIVALCOIN_USE = "ON_FESTIVALCOIN_USE";
    static constexpr std::string_view ON_FESTIVALCOIN_ADD = "ON_FESTIVALCOIN_ADD";
    static constexpr std::string_view ON_USER_ITEM_CHANGE = "ON_USER_ITEM_CHANGE";
    static constexpr std::string_view ON_INSTALLDATA_GET = "ON_INSTALLDATA_GET";
    static constexpr std::string_view ON_LANGUAGE_CHANGE = "ON_LANGUAGE_CHANGE";
    static constexpr std::string_view ON_QUEST_TASK_CHANGE = "ON_QUEST_TASK_CHANGE";
    static constexpr std::string_view ON_VOLATILE_GIFT_REFRESH = "ON_VOLATILE_GIFT_REFRESH";
    static constexpr std::string_view ON_BUY_BATTLE_PASS = "ON_BUY_BATTLE_PASS";
    static constexpr std::string_view ON_NAME_CHANGE = "ON_NAME_CHANGE";
};

// A message bus keyed by name. A message reaches the listeners that take arguments before those that take none.
class MessageCenter : public SingletonClass<MessageCenter> {
public:
    using Arguments = std::vector<std::any>;
    using Handler = std::function<void(const Arguments&)>;

    engine::Token AddListener(std::string_view name, Handler handler);
    engine::Token AddListener(std::string_view name, engine::Action handler);
    void RemoveListener(std::string_view name, engine::Token token);
    // With no args given, handlers that take arguments still run and receive an empty vector, so
    // they must check the size before reading. std::any_cast needs the exact type that was sent:
    // an int cannot be read as a float.
    void SendMessage(std::string_view name, const Arguments& args = {});
    void ClearMessage();

private:
    template <class Callback>
    struct Listener {
        engine::Token token;
        Callback handler;
    };
    template <class Callback>
    using Listeners = std::map<std::string, std::vector<Listener<Callback>>, std::less<>>;

    Listeners<Handler> dictMessage;
    Listeners<engine::Action> dictMessageNoParam;
    // Raised before use, so the first token is 1.
    engine::Token m_lastToken = 0;
};

} // namespace core
