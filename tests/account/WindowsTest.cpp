/*
 * Drives the account windows through their buttons and text fields and checks what they show,
 * store and send. AccountWindowsTest puts the scene roots, the window manager and the tips overlay
 * on top of AccountTest; a test then pushes a window, acts on its child nodes by path and lets
 * RunWindows step the frames until the effect is due. Closing windows, timers and server answers
 * are given such steps before they are checked. Managers such as DeviceInfo, PaymentManager and
 * AntiIndulgenceManager are created in the tests that need them.
 */
#include "account/AccountTest.h"
#include "account/real_name/AntiIndulgenceManager.h"
#include "account/social/SocialHeadTexture.h"
#include "account/social/SocialPlatform.h"
#include "account/windows/UIPrivacyPolicy.h"
#include "account/windows/names/UIChangeName.h"
#include "account/windows/settings/SupportMail.h"
#include "account/windows/settings/UIRewardCode.h"
#include "account/windows/settings/UISetting.h"
#include "ads_analytics/offers/PrivacyPolicyManager.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/device/DeviceInfo.h"
#include "core/player/PaymentManager.h"
#include "core/text/FilterWord.h"
#include "core/text/Localization.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/util/Strings.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/TextInput.h"
#include "support/Fixtures.h"
#include "ui/overlays/UITips.h"
#include "ui/overlays/UIWait.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowHost.h"

#include <nlohmann/json.hpp>

namespace account {
namespace {

using namespace engine;
using namespace ui;
using ui::UIManager;

// Supplies the real tips window, so that the text a player would see can be read back from the
// scene by Tip().
struct Overlays : ui::WindowHost {
    std::shared_ptr<ui::TipsWindow> CreateTips() override { return std::make_shared<UITips>(); }
};

// The account windows on their real layouts, over a logged-in player.
class AccountWindowsTest : public AccountTest {
protected:
    // The bundles and the bare root nodes are in place before the window manager is created over
    // them, and the host that makes the tips window is wired last among the window parts.
    AccountWindowsTest() {
        content::GameBundleManager::LoadPackagedBundles();
        Scene::Load("Roots", Template(Json::parse(test::BareWindowRoots)));
        UIManager::Create();
        ui::WindowHost::Wire(std::make_shared<Overlays>());
        core::FilterWord::Create();
    }

    static UIManager& Windows() { return UIManager::Instance(); }

    // As the application does, the windows are stepped after each frame.
    void RunWindows(float seconds) {
        // Sixty steps make a second and a fraction of a step is cut off, so 0.5 gives 30 steps.
        // Within a step the frame comes first, then the windows, then the work queued for the main
        // thread, then the timer.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            RunFrames();
            Windows().Update();
            core::ThreadManager::Update();
            core::Timer::Update();
        }
    }

    // Gives an empty string when the tips root or its text node is missing and also when the text
    // is hidden, so empty means that no tip can be seen.
    static std::string Tip() {
        const NodeHandle tips = Windows().GetUGUITipsRoot();
        const NodeHandle text = tips ? tips->FindDeep("Text") : nullptr;
        return text && text->IsActiveInHierarchy() ? text->Get<Label>()->Text() : std::string();
    }
};

TEST_F(AccountWindowsTest, TipsQueueFiveAndShowEachForThreeSeconds) {
    Windows().ShowTips("first");
    // Seven are offered to a queue that keeps five: numbers 6 and 7 are dropped without pushing
    // out the earlier ones.
    for (int i = 1; i <= 7; ++i)
        Windows().ShowTips("queued " + std::to_string(i), true);
    EXPECT_EQ(Tip(), "first");
    std::vector<std::string> shown;
    for (int i = 0; i < 7; ++i) {
        // Slightly longer than the three seconds of a tip, so each reading falls just after a
        // change. The surplus adds up to 7 x 0.05 = 0.35 s, too little to skip a tip.
        RunWindows(3.05f);
        shown.push_back(Tip());
    }
    EXPECT_THAT(shown, testing::ElementsAre("queued 1", "queued 2", "queued 3", "queued 4", "queued 5", "", ""));

    // Without the queue flag a tip does not wait: the second replaces the first at once.
    Windows().ShowTips("one");
    Windows().ShowTips("two");
    EXPECT_EQ(Tip(), "two");
}

TEST_F(AccountWindowsTest, AWaitTimesOutOnceAndClosesOnlyItself) {
    const auto wait = Windows().Push<UIWait>(2, "WaitUploadProgress");
    // With zero here the cancel button is still hidden after a second, so the only way out of this
    // window is its own time limit of 2 s, which the 1 + 1.5 s of steps exceed.
    wait->SetCancelDisplayTime(0);
    RunWindows(1);
    EXPECT_FALSE(wait->Child("CancelBtn").IsActiveSelf());
    RunWindows(1.5f);
    EXPECT_FALSE(Windows().HasUI(UIWait::Name));
}

// The older social base class with nothing behind it, its steps set by the test.
struct BarePlatform : SocialPlatform {
    using SocialPlatform::ChangeState;
};

TEST_F(AccountWindowsTest, AnOldPlatformsLogOutWaitsInAWindowThatItsNextStepCloses) {
    BarePlatform platform;
    // Without a cloud login nothing can be uploaded first, which a message says.
    platform.Logout(SocialPlatform::SocialLogOutState::LogOutWithUpload);
    EXPECT_FALSE(Windows().HasUI(UIWait::Name));
    // Clears away the message about the missing login, so that the wait window found below can
    // only come from the log-out step.
    Windows().CloseAll();
    RunWindows(0.5f);
    ASSERT_FALSE(Windows().HasUI());

    platform.ChangeState(SocialPlatform::SocialLoginingState::LogOut);
    ASSERT_TRUE(Windows().HasUI(UIWait::Name));
    EXPECT_EQ(Windows().GetTop()->Child<Label>("IntroduceLabel").Text(), core::Localization::Get("FacebookLogingout"));
    // One update carries the log-out on to UnLogin and asks the wait window to close; the half
    // second after it lets the closing finish.
    platform.Update();
    RunWindows(0.5f);
    EXPECT_FALSE(Windows().HasUI(UIWait::Name));
    EXPECT_EQ(platform.State(), SocialPlatform::SocialLoginingState::UnLogin);
}

TEST_F(AccountWindowsTest, NamesFollowTheLengthAndDefaultRules) {
    core::LocalUser::Current().DisplayName = "User42";
    const auto window = Windows().Push<UIChangeName>(UIChangeName::NameType::Player, nullptr, true);
    RunSeconds(1);
    TextInput& field = window->Child<TextInput>("NameTxt");
    Button& ok = window->Child<Button>("OKBtn");
    // The current name User42 is not offered for editing: the field starts empty, and an empty
    // field keeps the button disabled.
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(ok.IsInteractable());
    // The empty field asks for a name; the rule stands once, under it.
    EXPECT_EQ(window->Child<Label>("MessageLabel").Text(), "A name of 1 to 16 characters");
    EXPECT_EQ(window->Child<Label>("Placeholder").Text(), "Type a name");

    // The two sides of the upper limit: 17 characters disable the button, 16 enable it.
    field.SetText(std::string(17, 'a'));
    EXPECT_FALSE(ok.IsInteractable());
    field.SetText(std::string(16, 'a'));
    EXPECT_TRUE(ok.IsInteractable());

    // The length is fine, so the button can be clicked, and the refusal comes only then. The word
    // "user" is found in the middle of the name and in capitals, and the field is emptied for
    // another try.
    field.SetText("MyUSERname");
    ok.Click();
    EXPECT_EQ(field.Text(), "");
    EXPECT_EQ(window->Child<Label>("MessageLabel").Text(), core::Localization::Get("ChangeNameNoDefault"));

    field.SetText("Ada");
    ok.Click();
    RunWindows(1);
    // An accepted name goes into the record in memory and into the store, and the window closes
    // itself.
    EXPECT_EQ(core::LocalUser::Current().DisplayName, "Ada");
    EXPECT_EQ(core::DB::GetString(core::keys::DisplayName), "Ada");
    EXPECT_FALSE(Windows().HasUI());
}

TEST_F(AccountWindowsTest, TheRealNameWindowVerifiesWithTheServer) {
    AntiIndulgenceManager::Create();
    // Each row breaks one rule: a name of 17 characters, a number of 16 characters instead of 18,
    // a number of the right length whose last character is wrong, and at last a valid pair. The
    // rows share one manager and expect no authentication until then, so the valid pair has to
    // stay last.
    for (const auto& [name, number, tip, registered] :
         std::vector<std::tuple<std::string, std::string, std::string, bool>>{
             {std::string(17, 'a'), "11010519491231002X", "名字输入有误", false},
             {"张三", "1101051949123100", "身份证格式错误", false},
             {"张三", "110105194912310021", "实名认证失败： 错误码：2001, 身份证号码校验失败", false},
             {"张三", "11010519491231002X", "实名认证成功： 您可以登陆游戏了！", true},
         }) {
        AntiIndulgenceManager::Instance().ShowUI();
        RunSeconds(1);
        const std::shared_ptr<ui::UI> window = Windows().GetTop();
        ASSERT_TRUE(window);
        window->Child<TextInput>("NameTxt").SetText(name);
        window->Child<TextInput>("IDTxt").SetText(number);
        window->Child<Button>("OKBtn").Click();
        RunWindows(0.5f);
        EXPECT_EQ(Tip(), tip) << number;
        EXPECT_EQ(AntiIndulgenceManager::Instance().HasAuthentication(), registered);
        Windows().CloseAll();
        // Outlasts the three seconds of a tip, so the next row cannot read the tip of this one.
        RunWindows(3.5f);
    }
}

TEST_F(AccountWindowsTest, ThePrivacyNoticeOpensItsTwoPagesAndConsentsWhenLeft) {
    ads_analytics::PrivacyPolicyManager::Instance().ShowPrivacyPolicy();
    const auto window = Windows().Push<UIPrivacyPolicy>();
    RunWindows(1);
    window->Child<Button>("TermsBtn").Click();
    window->Child<Button>("PolicyBtn").Click();
    EXPECT_THAT(Host::OpenedAddresses(),
                testing::ElementsAre(Settings::Text("TermsUrl"), Settings::Text("PrivacyUrl")));
    // Leaving by the back key counts as consent; no button for accepting is pressed.
    Windows().OnBackKey();
    RunWindows(1);
    EXPECT_FALSE(Windows().HasUI());
    EXPECT_TRUE(ads_analytics::PrivacyPolicyManager::HasConsent());
}

TEST_F(AccountWindowsTest, ThreeTapsOnEachHiddenButtonInTurnOpenTheRewardCodes) {
    core::DeviceInfo::Create();
    const auto settings = Windows().Push<UISetting>();
    RunWindows(1);
    const auto tap = [&](const char* button, int times) {
        for (int i = 0; i < times; ++i)
            settings->Child<Button>(button).Click();
    };
    tap("RewardCodeBtn_1", 3);
    tap("RewardCodeBtn_2", 1);
    tap("RewardCodeBtn_1", 1);
    // Both buttons have had four taps by now, but the tap on the first one came after the second
    // had been started, which breaks the sequence. Only three and then three without a stray tap
    // in between open the window.
    tap("RewardCodeBtn_2", 3);
    EXPECT_FALSE(Windows().HasUI("UIRewardCode"));
    tap("RewardCodeBtn_1", 3);
    tap("RewardCodeBtn_2", 3);
    EXPECT_TRUE(Windows().HasUI("UIRewardCode"));
    RunWindows(1);

    // The support mail goes to the system's opener as one address.
    Windows().Pop();
    RunWindows(1);
    settings->Child<Button>("SupportBtn").Click();
    ASSERT_FALSE(Host::OpenedAddresses().empty());
    EXPECT_TRUE(Host::OpenedAddresses().back().starts_with("mailto:"));
}

TEST_F(AccountWindowsTest, ARewardCodePaysOnceAndTheHiddenWordNeedsNoServer) {
    core::PaymentManager::Create();
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    const auto window = Windows().Push<UIRewardCode>();
    RunWindows(1);
    // Types a code, confirms it and gives the server a second to answer. The returned text is the
    // result shown in the window, which stays open for the next code.
    const auto redeem = [&](const std::string& code) {
        window->Child<TextInput>("NameTxt").SetText(code);
        window->Child<Button>("OKBtn").Click();
        RunWindows(1);
        return window->Child<Label>("State").Text();
    };
    const int coins = core::LocalUser::Current().Coins;
    EXPECT_EQ(redeem("welcome"), "GetRewardSuccess");
    EXPECT_EQ(core::LocalUser::Current().Coins, coins + 500);
    // The same code in capitals counts as used, so codes are compared without regard to case and
    // the 500 coins are paid once.
    EXPECT_EQ(redeem("WELCOME"), "CodeHasBeenUsed");
    EXPECT_EQ(core::LocalUser::Current().Coins, coins + 500);
    EXPECT_EQ(redeem("NOSUCH"), "RewardCodeNotExist");

    // Recording starts after the real codes, so the empty list at the end speaks for the debug
    // code alone.
    backend->RecordRequests();
    redeem(Settings::Text("GiftBoxDebugCode"));
    EXPECT_TRUE(UIRewardCode::IsGiftBoxDebugOpen());
    // Entering the word a second time switches the debug mode off again, and capitals make no
    // difference.
    redeem(ToUpper(Settings::Text("GiftBoxDebugCode")));
    EXPECT_FALSE(UIRewardCode::IsGiftBoxDebugOpen());
    EXPECT_TRUE(backend->TakeRequests().empty());
}

TEST_F(AccountWindowsTest, TheSwitchesStoreOnlyAChangeAndALanguageIsChosenOnce) {
    core::DeviceInfo::Create();
    core::GlobalVars::Instance().UseMusic = true;
    const auto settings = Windows().Push<UISetting>();
    RunWindows(1);
    // Music is already on, so this tap changes nothing and must leave the key unwritten; the tap
    // on the other button is a real change and stores 0.
    settings->Child<Button>("MusicBtn/OnBtn").Click();
    EXPECT_FALSE(core::DB::HasKey(core::keys::Music));
    settings->Child<Button>("MusicBtn/OffBtn").Click();
    EXPECT_EQ(core::DB::GetInt(core::keys::Music), 0);
    EXPECT_FALSE(core::GlobalVars::Instance().UseMusic);
    EXPECT_TRUE(settings->Child("MusicBtn/OffBtn/sprite").IsActiveSelf());
    EXPECT_FALSE(settings->Child("MusicBtn/OnBtn/sprite").IsActiveSelf());
    // The chosen state is the whole face of its button, not a mark beside it.
    RunWindows(1);
    EXPECT_EQ(settings->Child<engine::AnchoredRect>("MusicBtn/OffBtn/sprite").WorldBounds(),
              settings->Child<engine::AnchoredRect>("MusicBtn/OffBtn").WorldBounds());
    settings->Child<Button>("SoundBtn/OnBtn").Click();
    EXPECT_EQ(core::DB::GetInt(core::keys::SFX), 1);

    settings->Child<Button>("ChangeLanguageBtn").Click();
    RunWindows(1);
    const std::shared_ptr<ui::UI> languages = Windows().GetTop();
    ASSERT_TRUE(languages);
    EXPECT_TRUE(languages->Child("EnglishBtn/icon/Mark").IsActiveSelf());
    // English already carries the mark, so choosing it stores nothing and leaves the window open
    // for the choice of German below.
    languages->Child<Button>("EnglishBtn").Click();
    EXPECT_FALSE(core::DB::HasKey(core::keys::CurLanguage));
    languages->Child<Button>("GermanBtn").Click();
    RunWindows(1);
    EXPECT_EQ(core::DB::GetInt(core::keys::CurLanguage), engine::ToInt(core::SystemLanguage::German));
    EXPECT_EQ(core::Localization::Language(), "German");
    // Choosing another language closes the settings as well as the language window.
    EXPECT_FALSE(Windows().HasUI());
    // The windows' own sounds belong to the theme, which may not have them yet.
    for (const std::string& line : TakeErrors())
        EXPECT_THAT(line, testing::HasSubstr("There is no sound"));
}

// With uploads stopped for the run nobody answers the upload, and the progress window must not wait for ever.
TEST_F(AccountWindowsTest, ASocialLoginThatCannotUploadShowsItsFailure) {
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    // Comes after the login has settled, so that only the upload belonging to the social login is
    // left without an answer.
    core::LocalUser::StopUpload();
    SocialLoginManager::Instance().SocialLogin("UISetting", false, ESocialPlatform::Facebook);
    RunWindows(1);
    const std::shared_ptr<ui::UI> window = Windows().GetTop();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetName(), "UISocialLoginConnect");
    // The waiting mask has given way to the failure group, which offers the retry.
    EXPECT_TRUE(window->Child("FailedGroup").IsActiveSelf());
    EXPECT_FALSE(window->Child("Mask").IsActiveSelf());

    // Retrying reuses the window.
    window->Child<Button>("RetryBtn").Click();
    RunWindows(1);
    // Compares the pointers: it is the very same window object, not a second one of the same name.
    EXPECT_EQ(Windows().GetTop(), window);
    for (const std::string& line : TakeErrors())
        EXPECT_THAT(line, testing::HasSubstr("There is no sound"));
}

TEST_F(AccountWindowsTest, AHeadThatCannotBeFetchedShowsTheBuiltInOne) {
    const NodeHandle root = Node::Create("Head");
    const NodeHandle picture = Node::Create("Picture", root);
    picture->Add<RawImage>();
    const NodeHandle before = Node::Create("Default", root);
    before->Add<Image>();
    const Handle<SocialHeadTexture> head = root->Add<SocialHeadTexture>();
    head->Head = picture;
    head->BeforeLoadingImg = before;

    // The address is on the test server but leads to no picture, so the load fails within the half
    // second of steps.
    head->TryDisplayHead(backend->Url() + "/social/v10.0/9/nothing");
    RunWindows(0.5f);
    EXPECT_TRUE(before->IsActiveSelf());
    EXPECT_FALSE(picture->IsActiveSelf());
    // The Image was added without a sprite, so the one found here was put there by the head
    // component.
    EXPECT_NE(before->Get<Image>()->GetSprite(), nullptr);
}

TEST_F(AccountTest, TheSupportMailsRecordCannotReshapeItsAddress) {
    core::DeviceInfo::Create();
    // Holds a space, a line break, an equals sign and an ampersand, which would split the address
    // or add fields to the mail if they went in unencoded.
    core::LocalUser::Current().Items = "1|2&to=someone@else\nBcc: x";
    const std::string address = SupportMailAddress();
    EXPECT_TRUE(address.starts_with("mailto:" + Settings::Text("SupportMail") + "?subject=%5B"));
    EXPECT_EQ(address.find(' '), std::string::npos);
    EXPECT_EQ(address.find('\n'), std::string::npos);
    // The one ampersand left is the separator of the address itself; the one from Items must
    // appear in its encoded form. In the same way the %5B above is an encoded opening bracket.
    EXPECT_EQ(std::count(address.begin(), address.end(), '&'), 1);
}

} // namespace
} // namespace account
