#pragma once

#include "cloud/objects/CloudDocument.h"
#include "cloud/rest/CloudRequest.h"
#include "engine/util/Event.h"

namespace cloud {

class CloudBucket;

// One account on the backend. Logging in also measures how far the server's clock is from the device's.
// Make it with std::make_shared: its requests keep it alive. Texts that are absent read as empty.
class CloudUser : public CloudDocument, public std::enable_shared_from_this<CloudUser> {
public:
    using Callback = std::function<void(const std::shared_ptr<CloudUser>& user, const CloudRequestState&)>;
    // A failed login has no user, and no state either when a reply could not be read.
    using LoginCallback =
        std::function<void(const std::shared_ptr<CloudUser>& user, const std::optional<CloudRequestState>&)>;

    CloudUser();

    std::string UserId() const { return Get<std::string>(IdKey()); }
    void SetUserId(const std::string& id) { Set(IdKey(), id); }
    std::string Account() const { return Get<std::string>("loginName"); }
    void SetAccount(const std::string& account) { Set("loginName", account); }
    std::string Passward() const { return Get<std::string>("password"); }
    void SetPassward(const std::string& password) { Set("password", password); }
    std::string DisplayName() const;
    void SetDisplayName(const std::string& name) { Set("displayName", name); }
    int64_t NumberId() const;
    void SetNumberId(int64_t number);
    engine::DateTime LoginTime() const;
    void SetLoginTime(engine::DateTime time);

    // Universal time. Before a login it is the device's.
    engine::DateTime ServerTime() const;

    // The status is 409 when the login name is taken.
    void Register(std::function<void(int status, const CloudRequestState&)> callback);
    // Gives the endpoint the new token and reads the account afresh. Throws without a password.
    void Login(LoginCallback callback);
    // With the token that the endpoint had when this user was made.
    void LoginWithToken(LoginCallback callback);
    // By id, number or login name; throws without any. The user is handed back even after a failure.
    void Refresh(Callback callback);
    // Throws without an id. When there is nothing to send, the callback has run when this returns.
    void Update(Callback callback);
    // Calls back only on success.
    void Delete(engine::Action callback);

    void LoadFrom(const CloudFields& document) { TakeFromServer(document); }
    void LoadFrom(const CloudUser& other);
    // Forgets the game's own fields, here only.
    void ClearCustomerData(bool clearFull);

    CloudBucket CreateBucket(const std::string& name);

    // Reads a Date header as universal time; the present time when it cannot.
    static engine::DateTime GMT2Local(const std::string& text);

    HeadParameters HeadPars;

private:
    CloudServerType Dialect() const override { return HeadPars.ServerType; }
    bool SpeaksKii() const { return Dialect() == CloudServerType::Kii; }
    std::string IdKey() const { return SpeaksKii() ? "userID" : "_id"; }
    std::string NumberKey() const { return SpeaksKii() ? "emailAddress" : "numid"; }

    CloudRequest RefreshRequest() const;
    void ReadLoginReply(const CloudRequestState& state);
    void ReadTokenLoginReply(const CloudRequestState& state);
    void ReadRefreshReply(const CloudRequestState& state);
    void MeasureServerClock(CloudFields& reply, const CloudRequestState& state);
    void SendLoginStep(CloudRequest request, void (CloudUser::*read)(const CloudRequestState&), LoginCallback callback);

    engine::TimeSpan m_serverTimeSpan;
    mutable std::optional<engine::DateTime> m_loginTime;
};

} // namespace cloud
