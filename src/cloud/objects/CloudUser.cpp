/*
 * Holds an account's fields and runs the requests that register, log in, refresh, update and
 * delete it. Login is a chain: ReadLoginReply stores the id and token, and a refresh then uses
 * them to fetch the account's fields, whereas LoginWithToken gets the fields in one step. Both
 * measure how far the server's clock is from the device's, which ServerTime relies on, and both
 * ask for the file server's parameters. Fetched fields pass through TakeFromServer, so that Update
 * can send just the differences in the change-only dialect.
 */
#include "cloud/objects/CloudUser.h"

#include "cloud/objects/CloudFileBucket.h"
#include "cloud/rest/CloudInitializing.h"
#include "cloud/rest/CloudLog.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/util/Codec.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace cloud {

using namespace engine;

namespace {

// These fields survive every ClearCustomerData; a field missing from this list is treated as game
// data.
constexpr std::string_view BuiltInFields[] = {"userID",       "_id",
                                              "numid",        "internalUserID",
                                              "loginName",    "country",
                                              "emailAddress", "emailAddressVerified",
                                              "phoneNumber",  "phoneNumberVerified",
                                              "disabled",     "createdAt",
                                              "modifiedAt",   "passwordChangedAt",
                                              "_disabled",    "_hasPassword",
                                              "displayName"};
// These survive a partial clear, such as the one during login, but not a full one.
constexpr std::string_view JoinFields[] = {"JoinVersion", "JoinConfigVersion", "ChannelName"};

const std::string& MailSuffix() {
    return Settings::Text("MailDomainSuffix");
}

// "Mon, 02 Mar 2026 17:00:00 GMT+0800", where "GMT" may be left out and the offset may hold a colon.
DateTime ParseWithOffset(const std::string& text) {
    // The text must contain a plus sign; GMT2Local checks for "+0" before it calls this.
    const size_t plus = text.find('+');
    const int offset = ParseInt(Replace(text.substr(plus), ":", ""));
    const std::string local(Trim(Replace(text.substr(0, plus), "GMT", "")));
    // "+0530" is five hours and thirty minutes.
    const int hours = offset / 100;
    const int minutes = offset % 100;
    // Taking the offset away gives universal time: 17:00 at +0800 becomes 09:00. The added "GMT"
    // tells the parser not to read the text as the device's local time.
    return DateTime::Parse(local + " GMT").AddHours(-hours).AddMinutes(-minutes);
}

} // namespace

CloudUser::CloudUser() {
    const CloudInitializing* endpoint = CloudInitializing::Find();
    // Without an endpoint, or in offline mode, HeadPars keeps its default values.
    if (endpoint && !core::GameEnviroment::Instance().OffLineMode)
        HeadPars = endpoint->Parameters();
}

std::string CloudUser::DisplayName() const {
    const auto name = Get<std::string>("displayName");
    return name == "User0" ? "User" : name;
}

// In the Kii dialect the number is stored with a mail suffix: were the suffix "@mail", "42@mail"
// would give 42. An empty field gives 0, which RefreshRequest takes to mean that there is no
// number.
int64_t CloudUser::NumberId() const {
    auto number = Get<std::string>(NumberKey());
    if (SpeaksKii() && number.ends_with(MailSuffix()))
        number.resize(number.size() - MailSuffix().size());
    return number.empty() ? 0 : ParseLong(number);
}

void CloudUser::SetNumberId(int64_t number) {
    Set(NumberKey(), SpeaksKii() ? CloudValue(ToText(number) + MailSuffix()) : CloudValue(number));
}

DateTime CloudUser::LoginTime() const {
    // The field is parsed on first use and the result kept; SetLoginTime replaces both together.
    if (!m_loginTime && Has("LoginTime"))
        m_loginTime = Get<DateTime>("LoginTime");
    return m_loginTime.value_or(DateTime());
}

void CloudUser::SetLoginTime(DateTime time) {
    m_loginTime = time;
    Set("LoginTime", time.ToString());
}

DateTime CloudUser::ServerTime() const {
    // The span dates from the last login, so a later change of the device's clock shifts this
    // result by as much.
    return WallClock::UtcNow() + m_serverTimeSpan;
}

void CloudUser::Register(std::function<void(int, const CloudRequestState&)> callback) {
    CloudRequest(HttpMethod::Post, AppAddress(HeadPars, "users"), &IServerHead::SetRegisterHead, HeadPars, ToJson())
        .Send([callback](const CloudRequestState& state) { Invoke(callback, state.ResponseCode, state); });
}

void CloudUser::Login(LoginCallback callback) {
    m_clientdata.Require("password");
    const CloudFields body = {{"username", Account()}, {"password", Passward()}};
    const CloudRequest request(HttpMethod::Post, HeadPars.Url + "/api/oauth2/token", &IServerHead::SetLoginHead,
                               HeadPars, body.ToJson());
    // The second request can only be built in this callback, since it needs the id and token that
    // ReadLoginReply stores. If the first step fails, the chain ends here with a null user.
    SendLoginStep(request, &CloudUser::ReadLoginReply, [callback](const auto& user, const auto& state) {
        if (user)
            user->SendLoginStep(user->RefreshRequest(), &CloudUser::ReadRefreshReply, callback);
        else
            Invoke(callback, nullptr, state);
    });
}

void CloudUser::LoginWithToken(LoginCallback callback) {
    SendLoginStep({HttpMethod::Get, AppAddress(HeadPars, "users/me"), &IServerHead::SetLoginTokenHead, HeadPars},
                  &CloudUser::ReadTokenLoginReply, std::move(callback));
}

// Unlike other operations, a login calls back even when it cannot read the reply: the game waits for its end.
void CloudUser::SendLoginStep(CloudRequest request, void (CloudUser::*read)(const CloudRequestState&),
                              LoginCallback callback) {
    // There are three endings: a failed request gives a null user with its state, an unreadable
    // reply gives a null user with no state, and success gives both.
    request.Send([self = shared_from_this(), read, callback](const CloudRequestState& state) {
        if (!state.IsFinishedSuccess())
            Invoke(callback, nullptr, state);
        else if (CloudLog::Attempt([&] { std::invoke(read, self, state); }))
            Invoke(callback, self, state);
        else
            Invoke(callback, nullptr, std::nullopt);
    });
}

void CloudUser::ReadLoginReply(const CloudRequestState& state) {
    CloudFields reply = ParseReply(state, Secrecy::Secret);
    reply.Require("id");
    reply.Require("access_token");
    SetUserId(reply.Get<std::string>("id"));
    MeasureServerClock(reply, state);
    // The token goes to the shared endpoint as well, because users made later copy their
    // parameters from there. It must be set before the file server query, which makes a new bucket
    // that keeps the token of that moment.
    CloudInitializing::Instance().Token = HeadPars.Token = reply.Get<std::string>("access_token");
    CloudFileBucket::LoadFileServerInfo();
    // Drops game data left from before the login, and the password with it, so that the refresh
    // which follows fills in this account's own fields.
    ClearCustomerData(false);
}

void CloudUser::ReadTokenLoginReply(const CloudRequestState& state) {
    CloudFields reply = ParseReply(state, Secrecy::Secret);
    reply.Require(IdKey());
    // Must come before the merge: outside the Kii dialect it takes "_time" out of the reply, which
    // would otherwise become a field of the account.
    MeasureServerClock(reply, state);
    TakeFromServer(reply);
    CloudFileBucket::LoadFileServerInfo();
}

// Some other object must not pass for an account without progress, which the device would then overwrite.
void CloudUser::ReadRefreshReply(const CloudRequestState& state) {
    const CloudFields reply = ParseReply(state, Secrecy::Secret);
    reply.Require(IdKey());
    // Otherwise the password would stay among the fields and go out with a later Update.
    m_clientdata.Remove({"password"});
    TakeFromServer(reply);
}

// If the server says 12:00:05 while the device reads 12:00:00, the span is five seconds. Kii
// replies give the time in the state's Date, others in "_time"; without "_time" the clocks are
// taken to agree.
void CloudUser::MeasureServerClock(CloudFields& reply, const CloudRequestState& state) {
    const DateTime now = WallClock::UtcNow();
    if (SpeaksKii()) {
        m_serverTimeSpan = GMT2Local(state.Date) - now;
        return;
    }
    m_serverTimeSpan = reply.Has("_time") ? reply.Get<DateTime>("_time") - now : TimeSpan();
    reply.Remove({"_time"});
}

// Tries the id first, then the number, then the login name, and throws before anything is sent if
// all are missing. The "@" is restored after encoding, so a number goes out as "EMAIL:" and a
// plain mail address.
CloudRequest CloudUser::RefreshRequest() const {
    std::string name;
    if (!UserId().empty())
        name = PercentEncode(UserId());
    else if (NumberId() > 0)
        name = "EMAIL:" + Replace(PercentEncode(Get<std::string>(NumberKey())), "%40", "@");
    else if (!Account().empty())
        name = "LOGIN_NAME:" + PercentEncode(Account());
    else
        throw std::logic_error("A user needs an id, a number or a login name to be refreshed.");
    return {HttpMethod::Get, AppAddress(HeadPars, "users/" + name), &IServerHead::SetRefreshHead, HeadPars};
}

void CloudUser::Refresh(Callback callback) {
    RefreshRequest().Send([self = shared_from_this(), callback](const CloudRequestState& state) {
        if (state.IsFinishedSuccess())
            self->ReadRefreshReply(state);
        // The user is handed back after a failed request too, so the caller must look at the
        // state.
        Invoke(callback, self, state);
    });
}

void CloudUser::Update(Callback callback) {
    if (UserId().empty())
        throw std::logic_error("User not login!");
    CloudFields sent = m_clientdata;
    if (SendsOnlyChanges()) {
        sent = m_clientdata.ChangedFrom(m_serverdata);
        // The id is already in the address, and a new login time alone does not cause a request.
        sent.Remove({"_id", "LoginTime"});
        if (sent.IsEmpty())
            return Invoke(callback, shared_from_this(), CloudRequestState());
    }
    CloudRequest(HttpMethod::Post, AppAddress(HeadPars, "users/" + PercentEncode(UserId())),
                 &IServerHead::SetUpdateUserHead, HeadPars, sent.ToJson())
        .Send([self = shared_from_this(), sent, callback](const CloudRequestState& state) {
            // The reply's body is not read. Noting the sent copy lets fields changed in the
            // meantime go out with the next Update.
            if (state.ResponseSuccess)
                self->NoteOnServer(sent);
            Invoke(callback, state.ResponseSuccess ? self : nullptr, state);
        });
}

void CloudUser::Delete(Action callback) {
    CloudRequest(HttpMethod::Delete, AppAddress(HeadPars, "users/me"), &IServerHead::SetDeleteHead, HeadPars)
        .Send([callback](const CloudRequestState& state) {
            // A failure is silent: the callback runs only after the account has been deleted.
            if (state.ResponseSuccess)
                Invoke(callback);
        });
}

void CloudUser::LoadFrom(const CloudUser& other) {
    HeadPars = other.HeadPars;
    // The other user's fields count as known to the server, so an Update that sends only changes
    // will not repeat them.
    TakeFromServer(other.m_clientdata);
}

// Only the local fields are cleared, not the notes on what the server holds. "numid" always stays,
// while "JoinVersion" goes only when clearFull is true.
void CloudUser::ClearCustomerData(bool clearFull) {
    for (const std::string& key : m_clientdata.Keys()) {
        if (!Contains(BuiltInFields, key) && (clearFull || !Contains(JoinFields, key)))
            m_clientdata.Remove({key});
    }
}

CloudBucket CloudUser::CreateBucket(const std::string& name) {
    CloudBucket bucket(name, BucketScope::User);
    // The bucket shares ownership of the user and keeps it alive, so the user must itself be held
    // by a shared_ptr.
    bucket.BelongUser = shared_from_this();
    return bucket;
}

DateTime CloudUser::GMT2Local(const std::string& text) {
    try {
        return HasText(text, "+0") ? ParseWithOffset(text) : DateTime::Parse(text);
    } catch (const std::exception&) {
        // An unreadable date counts as the present moment, which leaves MeasureServerClock with a
        // span near zero instead of failing the login.
        return WallClock::UtcNow();
    }
}

} // namespace cloud
