/*
 * Turns the JSON documents that clients send into stored accounts, and stored accounts back into
 * documents. Read, Update and Delete resolve the name in the request through Find, and the two
 * that write first pass RequireOwn, which compares the found id with the caller's. Fields that
 * belong to the server are dropped on the way in, and DocumentOf puts the account's real values
 * back under the names of the dialect spoken. Logging in takes two calls, FindLogin and then
 * LogIn, with the password check between them.
 */
#include "services/backend/AccountApi.h"

#include "engine/platform/WallClock.h"
#include "engine/util/Numbers.h"
#include "services/backend/ServerCode.h"

namespace services {

using namespace engine;

namespace {

// The game's MailDomainSuffix setting has to agree.
constexpr std::string_view MailSuffix = "@players.quessel.invalid";
constexpr std::string_view ByNumber = "EMAIL:";
constexpr std::string_view ByLoginName = "LOGIN_NAME:";
constexpr size_t LongestLoginName = 256;

// The Kii dialect sends whole documents back, so these are dropped rather than refused. The challenge room is where
// the server counts the player, so only joining a room moves it.
constexpr std::array ServerFields = {"_id",       "userID", "numid",     "emailAddress",   "password",
                                     "loginName", "_time",  "CheatUser", "ChallengeRoomId"};

// All accounts share one password, so a login name or a device id is as good as a key to one.
constexpr std::array PrivateFields = {"AntiIndulgenceName", "AntiIndulgenceID", "loginName", "UsedDeviceID"};

// Works on its own copy, so the document passed in keeps all its fields. A key that the object
// lacks is simply passed over.
Json Without(Json document, std::span<const char* const> keys) {
    for (const char* key : keys)
        document.erase(key);
    return document;
}

} // namespace

Reply AccountApi::Register(const PasswordHash& password) {
    const Json document = m_call.Document();
    // The arguments are worked out before AddAccount runs, so a name that is too long or taken
    // throws and no account is made. The login name is left out of the free fields because the
    // account holds it separately.
    const Account account = m_store.AddAccount(FreeLoginName(document), password, Without(document, ServerFields),
                                               m_call.Speaks() == Dialect::Kii);
    return Reply::Of(DocumentOf(account), Status::Created);
}

std::optional<Account> AccountApi::FindLogin() {
    return m_store.AccountWithName(RequireText(m_call.Document(), "username"));
}

Reply AccountApi::LogIn(const Account& account) {
    // It may have gone while its password was checked.
    if (!m_store.AccountWithId(account.id))
        throw Refused(Status::BadRequest, "The account or the password is wrong.");
    Json reply = {{"id", account.id}, {"access_token", m_store.IssueToken(account)}};
    AddTime(reply);
    return Reply::Of(reply);
}

Reply AccountApi::Read(const Account& caller, const std::string& name) {
    const Account account = Find(caller, name);
    Json document = DocumentOf(account);
    if (name == "me")
        AddTime(document);
    // Ids are compared, not the name asked for: players who read their own account by id or login
    // name still get the private fields.
    return Reply::Of(account.id == caller.id ? document : Without(document, PrivateFields));
}

Reply AccountApi::Update(Account caller, const std::string& name) {
    RequireOwn(caller, name);
    const Json changes = m_call.Document();
    // FreeLoginName would find the caller's own account under an unchanged name and refuse it as
    // taken, so only a different name is checked.
    if (changes.contains("loginName") && changes["loginName"] != caller.loginName)
        caller.loginName = FreeLoginName(changes);
    // Merges and never removes: stored {"a":1,"b":2} with the change {"b":3} becomes
    // {"a":1,"b":3}. The caller is a copy, so nothing lasts until Save.
    caller.fields.update(Without(changes, ServerFields));
    m_store.Save(caller);
    return {};
}

Reply AccountApi::Delete(const Account& caller, const std::string& name) {
    RequireOwn(caller, name);
    // The room is left first, while the account is still in the store.
    ServerCode(m_store, caller).LeaveChallengeRoom();
    m_store.Remove(caller);
    return {};
}

Account AccountApi::Find(const Account& caller, const std::string& name) {
    std::optional<Account> account;
    if (name == "me")
        account = caller;
    else if (name.starts_with(ByLoginName))
        account = m_store.AccountWithName(name.substr(ByLoginName.size()));
    else if (name.starts_with(ByNumber))
        account =
            m_store.AccountWithNumber(TryParseLong(name.substr(0, name.find('@')).substr(ByNumber.size())).value_or(0));
    else
        account = m_store.AccountWithId(name);
    if (!account)
        throw Refused(Status::NotFound, "There is no such account.");
    return *account;
}

// A name that matches nobody is refused by Find as not found, before ownership is compared.
void AccountApi::RequireOwn(const Account& caller, const std::string& name) {
    if (Find(caller, name).id != caller.id)
        throw Refused(Status::Forbidden, "That is another player's account.");
}

std::string AccountApi::FreeLoginName(const Json& document) {
    std::string name = RequireText(document, "loginName");
    // The length is counted in bytes: 256 pass, 257 are refused before the store is asked.
    if (name.size() > LongestLoginName)
        throw Refused(Status::BadRequest, "The login name is too long.");
    if (m_store.AccountWithName(name))
        throw Refused(Status::Conflict, "The login name is taken.");
    return name;
}

Json AccountApi::DocumentOf(const Account& account) const {
    Json document = account.fields;
    // Set after the free fields are copied, here and below, so the account's own values win over a
    // field of the same name.
    document["loginName"] = account.loginName;
    if (m_call.Speaks() == Dialect::Kii) {
        document["userID"] = account.id;
        document["emailAddress"] = fmt::format("{}{}", account.number, MailSuffix);
    } else {
        document["_id"] = account.id;
        document["numid"] = account.number;
    }
    return document;
}

// The Kii dialect reads the clock from the Date header instead.
void AccountApi::AddTime(Json& document) const {
    if (m_call.Speaks() == Dialect::Ombrix)
        document["_time"] = WallClock::UtcNow().ToString("yyyy-MM-ddTHH:mm:ss.fffZ");
}

} // namespace services
