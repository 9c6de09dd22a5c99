/*
 * Carries a Facebook login from the SDK's dialog to the game's login manager. Authorize opens the
 * dialog, OnFacebookLogin stores the token and user id in the shared session and asks for profile
 * and picture, and GetMyInfoCallback fills in the user data and moves the login on to its next
 * state. Failures of the login go through OnError, which sets the Failed state. The session lasts
 * for the run, while the DB keeps the id, a login mark and an expiry date between runs. The SDK
 * callbacks capture the adapter, so it must outlive them.
 */
#include "account/social/SocialLoginAdapter.h"

#include "account/StoredKeys.h"
#include "account/login/CloudLoginManager.h"
#include "account/social/SocialLoginManager.h"
#include "account/social/SocialPlatform.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/reporting/GA.h"
#include "cloud/rest/CloudInitializing.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/util/Json.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"

#include <nlohmann/json.hpp>

namespace account {

using namespace engine;
using ads_analytics::Analytics;
using core::DB;
using core::Debug;

namespace {

// What goes under the FBToken key is this mark and not the token, which stays in the session.
// HasLogin merely asks whether the key exists.
constexpr const char* LoginMark = "1";
constexpr int TokenDays = 45;
// A tick is 100 nanoseconds: 86,400 seconds times 10,000,000.
constexpr int64_t TicksPerDay = int64_t{864'000'000'000};

// The token and the id of the current login, for the run.
struct FacebookSession {
    std::string token;
    // Read from the DB when the session is first created, which the adapter's constructor brings
    // about. The token has no stored copy and starts empty.
    std::string id = DB::GetString(keys::FBID);
};

FacebookSession& Session() {
    return Singletons::Get<FacebookSession>();
}

// A friend list comes from outside: a member of another type reads as empty text.
std::string TextOf(const nlohmann::json& entry, const char* name) {
    const auto found = entry.find(name);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

SocialLoginManager& Manager() {
    return SocialLoginManager::Instance();
}

} // namespace

FBLoginAdapter::FBLoginAdapter() {
    Session();
}

// The result ends in a slash in either case, because callers append straight to it, as in userId +
// "/picture".
std::string FBLoginAdapter::APIUrl() {
    const std::string& configured = Settings::Text("SocialApiUrl");
    if (!configured.empty())
        return configured.ends_with('/') ? configured : configured + "/";
    const cloud::CloudInitializing* endpoint = cloud::CloudInitializing::Find();
    return (endpoint ? endpoint->Url : std::string()) + "/social/v10.0/";
}

// Adds its own question mark, so the address passed in must not have a query yet.
std::string FBLoginAdapter::FetchForm(const std::string& headUrl) {
    return headUrl + "?access_token=" + Session().token;
}

void FBLoginAdapter::Authorize(int) {
    SocialSdk::Get().LogInWithReadPermissions(
        {"public_profile"}, [this](const SocialSdk::LoginResult& result) { OnFacebookLogin(result); });
}

void FBLoginAdapter::OnFacebookLogin(const SocialSdk::LoginResult& result) {
    if (result.cancelled) {
        Analytics::Event2("SocialLogin", "SDKAuthorizedCancel");
        // A cancelled login is reported as failed first; the network check that follows feeds
        // analytics and does not touch the login state.
        OnError("用户取消");
        CheckNetwork();
        return;
    }
    if (!result.error.empty()) {
        Analytics::Event2("SocialLogin", "SDKAuthorizedError");
        Debug::LogError("FB登陆失败：" + result.error);
        OnError(result.error);
        return;
    }
    const std::optional<SocialSdk::AccessToken> token = SocialSdk::Get().CurrentAccessToken();
    if (!token) {
        Debug::Log("CurrentAccessToken is null");
        OnError("CurrentAccessToken is null");
        return;
    }
    if (core::GameEnviroment::Instance().EnableGA)
        ads_analytics::GA::AddDesignEvent("SocialLogin:SDKAuthorized");
    Analytics::Event2("SocialLogin", "SDKAuthorized");
    // Set before the requests go out, since GetMyInfoCallback falls back on the session's id if
    // the SDK has no token by then.
    Session().token = token->text;
    Session().id = token->userId;
    SocialSdk::Get().GraphGet("me?fields=id,name", [this](const SocialSdk::GraphResult& reply) {
        if (reply.error.empty())
            GetMyInfoCallback(reply.rawText);
        else
            // An answer without a profile ends the login, which would otherwise wait for ever.
            OnError(reply.error);
    });
    // Independent of the profile request: a missing picture is logged in ProfilePhotoCallback and
    // leaves the login state alone.
    SocialSdk::Get().GraphGet("/me/picture",
                              [this](const SocialSdk::GraphResult& reply) { ProfilePhotoCallback(reply); });
}

// Tells analytics whether the network could be reached at all.
void FBLoginAdapter::CheckNetwork() {
    Analytics::Event2("SocialLogin", "Net Check Start");
    HttpClient::Send({.url = APIUrl()}, [](const HttpRequest&, const HttpResult& result) {
        bool answered = false;
        // The bare API address is requested without a token, so a refusal is the expected answer:
        // status 400 with an "error" member shows that the API was reached. Any other reply counts
        // as a network error, even a 200.
        if (result.response && result.response->status == 400) {
            const nlohmann::json body = nlohmann::json::parse(result.response->body, nullptr, false);
            answered = body.is_object() && body.contains("error");
        }
        Analytics::Event2("SocialLogin", answered ? "Net Check End" : "Net Check Error");
    });
}

void FBLoginAdapter::GetMyInfoCallback(const std::string& json) {
    if (json.empty())
        return OnError("个人数据为null");
    const nlohmann::json profile = nlohmann::json::parse(json, nullptr, false);
    if (profile.is_discarded() || !profile.is_object())
        return OnError("个人数据为null");
    Analytics::Event2("SocialLogin", "Authorized");
    const std::optional<SocialSdk::AccessToken> token = SocialSdk::Get().CurrentAccessToken();
    const std::string userId = token ? token->userId : Session().id;
    Debug::Log("fbid:" + userId);
    DB::SetString(keys::FBID, userId);
    const auto name = profile.find("name");
    const std::string nickName =
        name != profile.end() && name->is_string() ? name->get<std::string>() : std::string("Anon FB Player");
    // The user data is filled in before the state changes, so that it is in place when the next
    // login stage begins.
    Manager().FillUserData(nickName, userId, APIUrl() + userId + "/picture");
    Manager().ChangeSDKState(SocialLoginState::LoginingToKii, "no define");
}

void FBLoginAdapter::ProfilePhotoCallback(const SocialSdk::GraphResult& result) {
    if (!result.error.empty() || !result.picture) {
        SocialLoginManager::DebugPrint("获取头像失败！");
        return;
    }
    CloudLoginManager::Instance().SetMyHeadImg(result.picture);
    SocialLoginManager::DebugPrint("获取头像成功！");
}

void FBLoginAdapter::OnError(const std::string& reason) {
    Manager().ChangeSDKState(SocialLoginState::Failed, "FBLoginAdapter: " + reason);
}

// The stored expiry date is left behind, but HasSocialToken still turns false because the session
// token is cleared.
void FBLoginAdapter::CancelAuthorize() {
    try {
        SocialLoginManager::DebugPrint("登出FB");
        Debug::Log("-------------------Cancel Login FB-----------------------");
        if (SocialSdk::Get().IsLoggedIn())
            SocialSdk::Get().LogOut();
        DB::DeleteKey(keys::FBID);
        DB::DeleteKey(keys::FBToken);
        Session().token.clear();
        Session().id.clear();
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
}

std::string FBLoginAdapter::GetSocialLoginID() const {
    return DB::GetString(keys::FBID);
}

// Takes the id from the session, so it belongs after a successful login. The expiry is stored as
// ticks in decimal text, 45 days from now, and IsTokenTimeOut parses it back.
void FBLoginAdapter::SaveAuthorizeState() {
    DB::SetString(keys::FBToken, LoginMark);
    DB::SetString(keys::FBID, Session().id);
    const int64_t expiry = (core::GlobalVars::TimeNow() + TimeSpan::FromSeconds(TokenDays * 86400.0)).Ticks();
    DB::SetString(keys::FBTokenTimeOutDate, std::to_string(expiry));
}

bool FBLoginAdapter::HasLogin() const {
    return DB::HasKey(keys::FBToken);
}

// Keeps the stored login in members so that LoadData can write it back later. LoadData writes
// whatever they hold, so SaveData has to come first; the expiry date is not part of the copy.
void FBLoginAdapter::SaveData() {
    Save_Token = DB::GetString(keys::FBToken);
    Save_ID = DB::GetString(keys::FBID);
}

void FBLoginAdapter::LoadData() {
    DB::SetString(keys::FBToken, Save_Token);
    DB::SetString(keys::FBID, Save_ID);
}

void FBLoginAdapter::OnInitComplete() {
    Debug::Log("[facebook]  Inited");
}

void FBLoginAdapter::OnHideUnity(bool) {
    Debug::Log("[facebook]  changto another activity");
}

bool FBLoginAdapter::IsTokenTimeOut() {
    const std::string stored = DB::GetString(keys::FBTokenTimeOutDate);
    const std::optional<int64_t> ticks = TryParseLong(stored);
    if (!ticks)
        return false;
    // The division drops part days, so less than one full day left already counts as expired: 25
    // hours gives 1 and is still valid, 23 hours gives 0 and is not. A missing or unreadable date
    // counts as not expired.
    return (*ticks - core::GlobalVars::TimeNow().Ticks()) / TicksPerDay <= 0;
}

// The session token is set by a login in this run, so after a restart this is false until the
// player logs in again, whatever the stored date says.
bool FBLoginAdapter::HasSocialToken() const {
    return !IsTokenTimeOut() && !Session().token.empty();
}

void FBLoginAdapter::RequestFriendsInsideGame(std::function<void(const std::vector<SocialUser>&)> callback) {
    SocialSdk::Get().GraphGet("me/friends", [callback](const SocialSdk::GraphResult& reply) {
        // On an error the callback is not run and the previous friend list stays. A reply that
        // cannot be parsed does replace it, with an empty list.
        if (!reply.error.empty()) {
            Debug::LogError(reply.error);
            return;
        }
        Debug::Log(reply.rawText);
        SocialDatas::Instance().FriendsInsideGameList = GetFriends(reply.rawText);
        Invoke(callback, SocialDatas::Instance().FriendsInsideGameList);
    });
}

std::vector<SocialUser> FBLoginAdapter::GetFriends(const std::string& text) {
    std::vector<SocialUser> friends;
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object() || !document.contains("data") || !document["data"].is_array())
        return friends;
    for (const nlohmann::json& entry : document["data"]) {
        if (!entry.is_object())
            continue;
        SocialUser user{.Name = TextOf(entry, "name"), .Id = TextOf(entry, "id")};
        const nlohmann::json* url = nullptr;
        // Each level is checked before it is indexed, because operator[] on a const json object
        // requires the key to exist.
        if (entry.contains("picture") && entry["picture"].is_object() && entry["picture"].contains("data") &&
            entry["picture"]["data"].is_object() && entry["picture"]["data"].contains("url"))
            url = &entry["picture"]["data"]["url"];
        if (url && url->is_string()) {
            user.ImgUrl = url->get<std::string>();
            // The callback is empty because nothing here waits for the picture; the call just
            // starts the download.
            CloudLoginManager::Instance().DownLoadHead(user.ImgUrl, CloudLoginManager::PictureCallback());
        }
        // A friend without a usable picture address is still listed, with ImgUrl left empty.
        friends.push_back(std::move(user));
    }
    return friends;
}

} // namespace account
