#pragma once

#include "services/backend/Call.h"
#include "services/backend/Store.h"

namespace services {

// Answers one request about accounts. A `name` is "me", an id, "EMAIL:" and a number, or "LOGIN_NAME:" and a name.
class AccountApi {
public:
    AccountApi(Store& store, const Call& call) : m_store(store), m_call(call) {}

    // The password has been hashed beforehand.
    Reply Register(const PasswordHash& password);
    // A login is found, then its password checked apart from the store, and only then given a token.
    std::optional<Account> FindLogin();
    Reply LogIn(const Account& account);
    Reply Read(const Account& caller, const std::string& name);
    Reply Update(Account caller, const std::string& name);
    Reply Delete(const Account& caller, const std::string& name);

private:
    Account Find(const Account& caller, const std::string& name);
    void RequireOwn(const Account& caller, const std::string& name);
    std::string FreeLoginName(const engine::Json& document);
    engine::Json DocumentOf(const Account& account) const;
    void AddTime(engine::Json& document) const;

    Store& m_store;
    const Call& m_call;
};

} // namespace services
