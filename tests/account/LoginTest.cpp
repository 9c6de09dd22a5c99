/*
 * Drives the cloud login end to end against the loopback backend: registering a device, logging in
 * by the stored token, uploading the save and fetching avatars. Many tests log in once, relaunch
 * the client on the same profile, change one thing on the device or in the backend's answers, and
 * log in again. They check the login state together with the stored keys, because a failed login
 * and a rejected one differ mainly in what they leave stored.
 */
#include "account/AccountTest.h"
#include "account/StoredKeys.h"
#include "account/social/SocialHeadTexture.h"
#include "core/StoredKeys.h"
#include "engine/scene/Node.h"
#include "engine/widgets/RawImage.h"

namespace account {
namespace {

using core::DB;
using core::LocalUser;
using testing::ElementsAre;

// Stage 7 is set on the device, uploaded, and read back after the relaunch from the cloud record
// and from the server copy of the user.
TEST_F(AccountTest, FirstLaunchRegistersAndTheNextLogsInByToken) {
    LocalUser::Current().CurStage = 7;
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    EXPECT_EQ(Login().CurrLoginFlow(), KiiLoginFlow::EndLogin);
    EXPECT_EQ(Login().Account(), core::DeviceID::Instance().Get());
    EXPECT_FALSE(DB::GetString(core::keys::kiitoken).empty());
    EXPECT_TRUE(DB::HasKey(account::keys::EnterGameDay));
    // Kept to show that the token login lands on the same account.
    const std::string account = DB::GetString(core::keys::CloudAccount);

    bool uploaded = false;
    Login().UploadUserData([&] { uploaded = true; }, nullptr);
    Settle();
    EXPECT_TRUE(uploaded);

    RelaunchClient();
    // Recording starts after the relaunch, since the first launch does send a password login.
    backend->RecordRequests();
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    EXPECT_EQ(Login().Account(), account);
    EXPECT_EQ(Login().CurrentUser()->AvailabeStage(), 7);
    for (const engine::HttpRequest& request : backend->TakeRequests())
        EXPECT_EQ(request.url.find("oauth2/token"), std::string::npos) << "a token login sends no password";
    EXPECT_EQ(LocalUser::Server().CurStage, 7);
}

// The second StartLogin comes before a frame has run, so the first is still under way. A second
// pass would double both counts.
TEST_F(AccountTest, ALoginUnderWayIsNotStartedAgain) {
    backend->RecordRequests();
    StartLogin();
    StartLogin();
    Settle();
    EXPECT_EQ(Login().CurrLoginState(), KiiLoginState::LoginSuccess);
    int registrations = 0;
    int logins = 0;
    for (const engine::HttpRequest& request : backend->TakeRequests()) {
        // The comparison yields 0 or 1. The address is matched whole, so that requests below it,
        // such as users/me, are not counted as registrations.
        registrations += request.method == engine::HttpMethod::Post && request.url == "/api/apps/quessel/users";
        logins += request.url.find("oauth2/token") != std::string::npos;
    }
    EXPECT_EQ(registrations, 1);
    EXPECT_EQ(logins, 1);
}

// Without its token the client has to register the device again, but the backend still holds the
// account from the first login, so it must fall back to logging in.
TEST_F(AccountTest, AnExistingAccountIsLoggedIntoWhenRegisteringFinds409) {
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    DB::DeleteKey(core::keys::kiitoken);
    RelaunchClient();
    EXPECT_TRUE(cloud::CloudInitializing::Instance().Token.empty());
    EXPECT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
}

// Only a server that turns the token down costs the player the stored name; no answer at all keeps everything.
TEST_F(AccountTest, ATokenLoginLogsOutOnlyWhenTheServerRejectsTheToken) {
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    DB::SetString(core::keys::DisplayName, "Ada");

    RelaunchClient();
    // The server goes after the relaunch, because StartClient reads the address from the backend
    // and needs one to exist.
    backend.reset();
    EXPECT_EQ(LogInAndSettle(), KiiLoginState::LoginFailed);
    EXPECT_FALSE(DB::GetString(core::keys::kiitoken).empty());
    EXPECT_EQ(DB::GetString(core::keys::DisplayName), "Ada");
    TakeErrors();

    // The new backend works on the same data folder, so the account is still known to it. The
    // relaunch that follows hands the client its address.
    backend.emplace(services::BackendOptions{.dataFolder = m_data.Path(), .passwordRounds = 10});
    RelaunchClient();
    // A status of 200 with an unreadable body counts as a failure, not as a rejection, so the
    // stored name stays.
    Answer("GET /api/apps/quessel/users/me", 200, "nonsense");
    EXPECT_EQ(LogInAndSettle(), KiiLoginState::LoginFailed);
    EXPECT_EQ(DB::GetString(core::keys::DisplayName), "Ada");
    TakeErrors();

    // An account whose fields are not what they should be ends the login too, so that a later one may start.
    RelaunchClient();
    Answer("GET /api/apps/quessel/users/me", 200, R"({"_id":"someone","AvailabeStage":"many","numid":"x"})");
    EXPECT_EQ(LogInAndSettle(), KiiLoginState::LoginFailed);
    EXPECT_EQ(DB::GetString(core::keys::DisplayName), "Ada");
    // The text "x" leaves the number at 0.
    EXPECT_EQ(Login().CurrentUser()->NumberId(), 0);
    backend->ClearFaults();
    // The retry runs in the same session, without a relaunch, so it succeeds only if the failed
    // login no longer counts as under way.
    Login().RetryAutoLogin();
    Settle();
    EXPECT_EQ(Login().CurrLoginState(), KiiLoginState::LoginSuccess);
    TakeErrors();

    RelaunchClient();
    // The 401 is the rejection: the state falls back to UnLogin, and the token goes both from the
    // store and from memory.
    Answer("GET /api/apps/quessel/users/me", 401);
    EXPECT_EQ(LogInAndSettle(), KiiLoginState::UnLogin);
    EXPECT_EQ(Login().CurrLoginFlow(), KiiLoginFlow::None);
    EXPECT_FALSE(DB::HasKey(core::keys::kiitoken));
    EXPECT_FALSE(DB::HasKey(core::keys::DisplayName));
    EXPECT_TRUE(cloud::CloudInitializing::Instance().Token.empty());
    TakeErrors();
}

TEST_F(AccountTest, NoticesPrecedeTheStoredSuccessAndUploadsWaitForIt) {
    std::vector<std::string> seen;
    Login().OnLoginStateChange.Subscribe([&](KiiLoginState state) {
        // Sets the announced state beside the one that can be read at that moment, which shows
        // whether the notice came before the change was stored.
        seen.push_back(engine::EnumName(state) + " while " + engine::EnumName(Login().CurrLoginState()));
        // During the login the state still reads Logining here, so the upload is refused, and its
        // callback runs inside this call. That puts "refused" between the two success entries.
        if (state == KiiLoginState::LoginSuccess)
            Login().UploadUserData(nullptr, [&] { seen.emplace_back("refused"); });
    });
    Login().AfterLoginSuccess.Subscribe([&] { seen.push_back("after " + engine::EnumName(Login().CurrLoginState())); });
    LogInAndSettle();
    EXPECT_THAT(seen,
                ElementsAre("Logining while Logining", "LoginSuccess while Logining", "refused", "after LoginSuccess"));

    // The same state is announced again, and now reads as stored, so the upload goes ahead.
    seen.clear();
    Login().ChangeLoginState(KiiLoginState::LoginSuccess);
    // The single entry also shows that the upload was not refused and that AfterLoginSuccess is
    // not raised by a repeated announcement.
    EXPECT_THAT(seen, ElementsAre("LoginSuccess while LoginSuccess"));
}

TEST_F(AccountTest, UploadsAreRefusedDuringAnotherAndOverANewerClientsSave) {
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    int refused = 0;
    // No frame runs between the two calls, so the first upload is still going and the second is
    // turned away at once.
    Login().UploadUserData();
    Login().UploadUserData(nullptr, [&] { ++refused; });
    EXPECT_EQ(refused, 1);
    Settle();
    EXPECT_FALSE(Login().IsUploadingUserData);

    // 10200 is above the client's 10113, so uploading would overwrite progress saved by a newer
    // client.
    Login().CurrentUser()->Set("Version", std::string("10200"));
    Login().UploadUserData(nullptr, [&] { ++refused; });
    EXPECT_EQ(refused, 2);
    // A refusal must not leave the flag set, or it would look like an upload that is still
    // running.
    EXPECT_FALSE(Login().IsUploadingUserData);

    // A version that is no number may come from any client, so the save is left alone too.
    Login().CurrentUser()->Set("Version", std::string("1.2.x"));
    EXPECT_NO_THROW(Login().UploadUserData(nullptr, [&] { ++refused; }));
    EXPECT_EQ(refused, 3);
    EXPECT_FALSE(Login().IsUploadingUserData);
}

// The 500 answer, unlike the 409 of an existing account, must not lead on to a password login.
TEST_F(AccountTest, ATimedOutRegistrationFailsWithoutALogin) {
    Answer("POST /api/apps/quessel/users", 500);
    backend->RecordRequests();
    EXPECT_EQ(LogInAndSettle(), KiiLoginState::LoginFailed);
    for (const engine::HttpRequest& request : backend->TakeRequests())
        EXPECT_EQ(request.url.find("oauth2/token"), std::string::npos);
    TakeErrors();

    // A login that is not under way refuses and sends nothing, though it records where it got to.
    Login().Login("somebody", "secret", nullptr);
    EXPECT_EQ(Login().CurrLoginFlow(), KiiLoginFlow::TryLoginAccount);
    EXPECT_EQ(Login().CurrLoginState(), KiiLoginState::LoginFailed);
}

// The cloud holds stage 120 from the first session while the relaunched device stands at 100, so
// the login reports newer progress and names both numbers.
TEST_F(AccountTest, HigherCloudProgressIsAnnouncedAndRenamingChangesTheRecord) {
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    LocalUser::Current().CurStage = 120;
    Login().UploadUserData();
    Settle();

    RelaunchClient();
    LocalUser::Current().CurStage = 100;
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    EXPECT_TRUE(Login().GetNewProgress);
    EXPECT_THAT(Login().GetNewProgressMsg, testing::AllOf(testing::HasSubstr("120"), testing::HasSubstr("100")));

    EXPECT_FALSE(Login().ChangeName(""));
    // The name reaches the device's user and the store within the call; no frames are run before
    // the checks.
    EXPECT_TRUE(Login().ChangeName("Ada"));
    EXPECT_EQ(LocalUser::Current().DisplayName, "Ada");
    EXPECT_EQ(DB::GetString(core::keys::DisplayName), "Ada");
    EXPECT_EQ(Login().CurrentUser()->UserType(), cloud::KiiUserType::NameChangedUser);
}

// What counts is the scheme at the start, in either case. An "http" further on in a file or ftp
// address does not help.
TEST_F(AccountTest, OnlyWebAddressesAreFetchedAsAvatars) {
    for (const auto& [address, expected] :
         std::vector<std::pair<std::string, bool>>{{"https://example.test/a.png", true},
                                                   {"HTTP://example.test/a.png", true},
                                                   {"file:///etc/passwd?http", false},
                                                   {"ftp://example.test/http.png", false},
                                                   {"3", false}}) {
        EXPECT_EQ(CloudLoginManager::IsWebAddress(address), expected) << address;
    }
    bool answered = false;
    Login().DownLoadHead("file:///etc/http", [&](const CloudLoginManager::Picture& picture) {
        answered = true;
        EXPECT_EQ(picture, nullptr);
    });
    // The refusal is answered inside the call with a null picture, so no Settle is needed.
    EXPECT_TRUE(answered);
}

TEST_F(AccountTest, AnAvatarIsFetchedOnceAndAFailureLetsTheNextRequestTryAgain) {
    const std::string address = backend->Url() + "/social/v10.0/42/picture?access_token=t";
    int answers = 0;
    const auto count = [&](const CloudLoginManager::Picture& picture) {
        ++answers;
        EXPECT_NE(picture, nullptr);
    };
    Login().DownLoadHead(address, count);
    // Asked for while the first download is under way, this request gets no answer of its own:
    // after settling the count is 1, not 2.
    Login().DownLoadHead(address, count);
    Settle(10);
    EXPECT_EQ(answers, 1);
    // The picture is now cached and is handed over within the call, which raises the count without
    // another frame.
    Login().DownLoadHead(address, count);
    EXPECT_EQ(answers, 2);

    const std::string missing = backend->Url() + "/social/v10.0/42/nothing";
    int failures = 0;
    // Counts null pictures. A failure that stayed marked as under way would swallow the second
    // request and leave the count at 1.
    Login().DownLoadHead(missing, [&](const CloudLoginManager::Picture& picture) { failures += picture ? 0 : 1; });
    Settle(10);
    Login().DownLoadHead(missing, [&](const CloudLoginManager::Picture& picture) { failures += picture ? 0 : 1; });
    Settle(10);
    EXPECT_EQ(failures, 2);
}

// A widget that goes before its picture arrives still leaves the picture in the cache for the next one.
TEST_F(AccountTest, AHeadFetchedForAVanishedWidgetServesTheNext) {
    // The smallest widget that can take a head: a root with the component, and a child whose
    // RawImage receives the picture.
    const auto widget = [] {
        const engine::NodeHandle root = engine::Node::Create("Head");
        const engine::NodeHandle picture = engine::Node::Create("Picture", root);
        picture->Add<engine::RawImage>();
        const engine::Handle<SocialHeadTexture> head = root->Add<SocialHeadTexture>();
        head->Head = picture;
        return head;
    };
    const std::string address = backend->Url() + "/social/v10.0/9/picture?access_token=t";
    const engine::Handle<SocialHeadTexture> first = widget();
    Login().DownLoadHead(address, first);
    // Destroyed before a frame has run, so the reply finds its widget gone.
    first->Owner().Destroy();
    Settle(10);

    const engine::Handle<SocialHeadTexture> second = widget();
    // Nothing is settled after this, so the texture can only come from the cache.
    Login().DownLoadHead(address, second);
    EXPECT_NE(second->Head->Get<engine::RawImage>()->GetTexture(), nullptr);
}

} // namespace
} // namespace account
