#include "account/AccountTest.h"
#include "account/StoredKeys.h"
#include "account/social/SocialLoginAdapter.h"
#include "core/StoredKeys.h"
#include "engine/platform/Time.h"

namespace account {
namespace {

using core::DB;
using core::LocalUser;

// The social login through the local stand-in of the network, which always knows the same player.
class SocialLoginTest : public AccountTest {
protected:
    SocialLoginTest() { UseFacebook(); }

    // The type is stored first and the manager then made anew, so that it starts with Facebook as
    // its platform. References taken from Social() before this call are dead afterwards, and a
    // relaunch makes the call necessary again.
    void UseFacebook() {
        DB::SetInt(account::keys::LoginType.With(""), engine::ToInt(ESocialPlatform::Facebook));
        engine::Singletons::Destroy<SocialLoginManager>();
        SocialLoginManager::Create();
    }

    static SocialLoginManager& Social() { return SocialLoginManager::Instance(); }

    // Gathers success and failure in one list, so a match on a single entry also shows that no
    // second callback came.
    std::vector<std::string> LogInSocially() {
        std::vector<std::string> outcome;
        Social().Login([&] { outcome.emplace_back("success"); },
                       [&](const std::string& reason) { outcome.push_back(reason); }, ESocialPlatform::Facebook);
        Settle();
        return outcome;
    }

    // Acts as a second device: a fresh profile with nothing stored, against the same backend. The
    // profile has to be set before the relaunch that opens it.
    void SwitchProfile() {
        options.profile = m_secondProfile.Path();
        RelaunchClient();
        UseFacebook();
    }

    engine::TemporaryFolder m_secondProfile;
};

// The first device takes stage 12 and 400 coins to the social account. The second starts on a
// device account of its own, and its social login must move it to the existing one, where it finds
// the 12 and the 400.
TEST_F(SocialLoginTest, TheDeviceAccountBecomesTheSocialOneAndASecondDeviceTakesItsProgress) {
    LocalUser::Current().CurStage = 12;
    LocalUser::Current().Coins_Get = 400;
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    EXPECT_THAT(LogInSocially(), testing::ElementsAre("success"));
    EXPECT_EQ(Social().CurrentLoginState(), SocialLoginState::Success);
    const std::string socialId = engine::Settings::Text("SocialStandInId");
    EXPECT_EQ(Login().Account(), socialId);
    EXPECT_EQ(DB::GetString(core::keys::CloudAccount), socialId);
    EXPECT_EQ(LocalUser::Current().DisplayName, engine::Settings::Text("SocialStandInName"));
    EXPECT_TRUE(DB::HasKey(account::keys::FBToken));
    EXPECT_EQ(DB::GetString(account::keys::AdapterId.With("FBLoginAdapter")), socialId);
    // The network's portrait is published as the player's own, and the address that fetched it is nowhere kept.
    EXPECT_TRUE(Login().MyHeadImg());
    EXPECT_TRUE(CloudLoginManager::IsWebAddress(DB::GetString(account::keys::HeadUrl)));
    EXPECT_EQ(Login().CurrentUser()->HeadUrl(), DB::GetString(account::keys::HeadUrl));
    EXPECT_FALSE(DB::HasKey(account::keys::SocialHeadUrl));
    for (const std::string& line : LogLines())
        EXPECT_EQ(line.find("access_token"), std::string::npos) << line;
    // Gives what the login set off time to reach the backend before the client is replaced.
    Settle();

    SwitchProfile();
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    // Before the social login the second device is still on its own account; otherwise the later
    // match would prove nothing.
    EXPECT_NE(Login().Account(), socialId);
    EXPECT_THAT(LogInSocially(), testing::ElementsAre("success"));
    EXPECT_EQ(Login().Account(), socialId);
    ASSERT_EQ(Login().CurrLoginState(), KiiLoginState::LoginSuccess);
    EXPECT_EQ(LocalUser::Server().CurStage, 12);
    EXPECT_EQ(LocalUser::Server().Coins_Get, 400);
}

TEST_F(SocialLoginTest, AStoredLoginStartsInSuccessAndAFailureForgetsIt) {
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    ASSERT_THAT(LogInSocially(), testing::ElementsAre("success"));
    RelaunchClient();
    UseFacebook();
    // No login has run since the relaunch, so the state and the player's id come from what was
    // stored.
    EXPECT_EQ(Social().CurrentLoginState(), SocialLoginState::Success);
    EXPECT_TRUE(Social().HasLogined());
    EXPECT_EQ(Social().MyInfo().Id, engine::Settings::Text("SocialStandInId"));

    // A forgotten login starts afresh when it is asked for again.
    Social().CancelSDKLogin();
    EXPECT_FALSE(DB::HasKey(account::keys::FBToken));
    // The relaunch did not log in to the cloud, so that is done before the social login is asked
    // for again.
    StartLogin();
    Settle();
    EXPECT_THAT(LogInSocially(), testing::ElementsAre("success"));
    EXPECT_TRUE(DB::HasKey(account::keys::FBToken));
}

TEST_F(SocialLoginTest, AFailedCloudLoginEndsTheWaitAndLogsTheDeviceOut) {
    Social().FillUserData("Ada", "777", "");
    // Set by hand with no request under way, so the test itself decides when the cloud login
    // fails.
    Login().ChangeLoginState(KiiLoginState::Logining);
    std::vector<std::string> failures;
    Social().Login(
        nullptr, [&](const std::string& reason) { failures.push_back(reason); }, ESocialPlatform::Facebook);
    // Moves straight to the wait for the cloud. No frame has run since Login, which was called to
    // leave its failure callback with the manager.
    Social().ChangeSDKState(SocialLoginState::LoginingToKii);
    EXPECT_EQ(Social().CurrentLoginState(), SocialLoginState::LoginingToKii);

    // The announcement alone ends the wait: the callback gets its one reason, the social state
    // fails and the token is dropped, all before another frame.
    Login().ChangeLoginState(KiiLoginState::LoginFailed);
    EXPECT_THAT(failures, testing::ElementsAre("游戏服务器未知错误"));
    EXPECT_EQ(Social().CurrentLoginState(), SocialLoginState::Failed);
    EXPECT_EQ(Login().CurrLoginState(), KiiLoginState::LoginFailed);
    EXPECT_FALSE(DB::HasKey(account::keys::FBToken));

    // Failed gives way only to a new login.
    Social().ChangeSDKState(SocialLoginState::Success);
    EXPECT_EQ(Social().CurrentLoginState(), SocialLoginState::Failed);
    Settle(10);
    TakeErrors();
}

// In the foreground 6 and 3 real seconds make 9, which is still within the limit; another 1.5 make
// 10.5, which is past it. At half speed game time would have reached just 5.25, and counting the
// pause would have ended the wait far too early.
TEST_F(SocialLoginTest, TheWaitForTheCloudCountsRealSecondsInTheForeground) {
    Social().FillUserData("Ada", "777", "");
    Login().ChangeLoginState(KiiLoginState::Logining);
    std::vector<std::string> failures;
    Social().Login(
        nullptr, [&](const std::string& reason) { failures.push_back(reason); }, ESocialPlatform::Facebook);
    Social().ChangeSDKState(SocialLoginState::LoginingToKii);
    // Fixed steps, and so the manager's, stand still while the game is paused.
    const auto runFor = [&](float seconds, bool paused = false) {
        // Turns seconds into whole frames, rounded to the nearest.
        for (long i = 0; i < std::lround(seconds / engine::Runtime::FrameSeconds); ++i) {
            runtime->Frame();
            if (!paused)
                Social().Update();
        }
    };

    // A slowed game must not stretch the wait, nor a pause count towards it.
    engine::Time::SetScale(0.5f);
    runFor(6);
    // The manager hears of the pause before the runtime stops, and of the resume after it runs
    // again, so the 30 seconds lie wholly between the two calls.
    Social().OnPause();
    runtime->SetPaused(true);
    runFor(30, true);
    runtime->SetPaused(false);
    Social().OnResume();
    runFor(3);
    EXPECT_EQ(Social().CurrentLoginState(), SocialLoginState::LoginingToKii);
    EXPECT_TRUE(failures.empty());
    runFor(1.5f);
    EXPECT_THAT(failures, testing::ElementsAre("Wait login gameserver timeout"));
    EXPECT_EQ(Social().CurrentLoginState(), SocialLoginState::Failed);
    // The scale is not held by the fixture, so it is put back by hand.
    engine::Time::SetScale(1);
    TakeErrors();
}

// A network whose login goes through but whose profile answer is of no use.
class ProfilelessSdk : public SocialSdk {
public:
    explicit ProfilelessSdk(GraphResult profile) : m_profile(std::move(profile)) {}

    // The token is in place before the callback is queued, so whoever is called back can read it.
    // The callback waits for the main-thread queue, which Settle runs.
    void LogInWithReadPermissions(const std::vector<std::string>&, LoginCallback done) override {
        m_token = AccessToken{"token", "777"};
        core::ThreadManager::RunInMainThread([done] { done({}); });
    }
    bool IsLoggedIn() override { return m_token.has_value(); }
    void LogOut() override { m_token.reset(); }
    std::optional<AccessToken> CurrentAccessToken() override { return m_token; }
    void GraphGet(const std::string& path, GraphCallback done) override {
        // Paths starting with "me?" get the prepared profile; others, such as a portrait, get an
        // error.
        const GraphResult reply = path.starts_with("me?") ? m_profile : GraphResult{.error = "no picture"};
        // Captures by value, because both have to live on after this call returns.
        core::ThreadManager::RunInMainThread([done, reply] { done(reply); });
    }

private:
    GraphResult m_profile;
    std::optional<AccessToken> m_token;
};

// An error is passed on behind the adapter's name, while empty text, broken JSON and an array,
// which is valid JSON but no object, share one message.
TEST_F(SocialLoginTest, AProfileAnswerOfNoUseEndsTheLoginAsAFailure) {
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    const struct {
        SocialSdk::GraphResult profile;
        std::string reason;
    } cases[] = {
        {{.error = "graph refused"}, "FBLoginAdapter: graph refused"},
        {{.rawText = ""}, "FBLoginAdapter: 个人数据为null"},
        {{.rawText = "{not json"}, "FBLoginAdapter: 个人数据为null"},
        {{.rawText = "[1, 2]"}, "FBLoginAdapter: 个人数据为null"},
    };
    for (const auto& [profile, reason] : cases) {
        SocialSdk::Wire(std::make_shared<ProfilelessSdk>(profile));
        // Follows the wiring, so that the new manager is created with this case's network in
        // place.
        UseFacebook();
        EXPECT_THAT(LogInSocially(), testing::ElementsAre(reason)) << reason;
        EXPECT_EQ(Social().CurrentLoginState(), SocialLoginState::Failed);
        // The network login itself went through and gave a token, so failing on the profile has to
        // remove it again.
        EXPECT_FALSE(DB::HasKey(account::keys::FBToken));
    }
    TakeErrors();
}

// An object in place of the list gives no friends, nor does text that is not JSON. In the list of
// three the bare 3 is skipped, which leaves two.
TEST(SocialFriends, OnlyAListOfDataMakesFriends) {
    EXPECT_TRUE(FBLoginAdapter::GetFriends(R"({"data": {"id": "1"}})").empty());
    EXPECT_TRUE(FBLoginAdapter::GetFriends("not json").empty());
    const auto friends =
        FBLoginAdapter::GetFriends(R"({"data": [{"id": "1", "name": "Ada"}, 3, {"id": 7, "name": null}]})");
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(friends[0].Name, "Ada");
    // Members of another type read as empty rather than throwing out of the reply.
    EXPECT_EQ(friends[1].Id, "");
    EXPECT_EQ(friends[1].Name, "");
}

} // namespace
} // namespace account
