/*
 * Drives LocalAdMediation through scripted and hand-played ads and checks the events it raises,
 * first directly and then through GameADS with a MAX_Android back end on top. The fixture builds a
 * start scene, wires its mediation into the SDK and steps frames by hand, so answers arrive at
 * points the test chooses. A test subscribes, starts the service, loads a unit, shows it, lets
 * frames pass and compares the recorded list. The order counts: a load before the start fails, and
 * so does a show with nothing loaded.
 */
#include "services/ads/LocalAdMediation.h"

#include "ads_analytics/GameADS.h"
#include "ads_analytics/ads/MAX_Android.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/base/ThreadManager.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/util/Json.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "services/ads/HouseAd.h"
#include "support/EngineTest.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace services {
namespace {

using namespace ads_analytics;
using Outcome = LocalAdMediation::Outcome;

// The window roots of the start scene, the packed layouts, and the mediation with every event written down.
class LocalAdMediationTest : public test::EngineTest {
protected:
    // The default member initialisers have run before this body, so mediation already exists when
    // it is wired on the last line.
    LocalAdMediationTest() {
        engine::Scene::Load("Roots", engine::Template(engine::Json::parse(R"({"children": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "UGUIRootUI", "tag": "UGUIRootUI",
             "components": [{"type": "AnchoredRect"}, {"type": "Canvas", "camera": "Camera"}],
             "children": [{"name": "UIRoot"}, {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})")));
        content::GameBundleManager::LoadPackagedBundles();
        ui::UIManager::Create();
        AdMediationSdk::Wire(mediation);
    }

    // Subscribes to each pair of format and event, so that an event no test expects also lands in
    // the list and fails the comparison. An entry reads like "Rewarded:Hidden". The subscriptions
    // belong to the current mediation object; a test that puts another in its place has to
    // subscribe anew.
    void Listen() {
        for (const AdFormat format : engine::EnumValues<AdFormat>()) {
            for (const AdEvent event : engine::EnumValues<AdEvent>()) {
                mediation->Subscribe(format, event, [this, format, event](const std::string&, const std::string&) {
                    events.push_back(engine::EnumName(format) + ":" + engine::EnumName(event));
                });
            }
        }
    }

    // The key goes in before Initialize, because a service with an empty key does not start. The
    // step gives the start time to finish.
    void Start() {
        mediation->SetSdkKey("key");
        mediation->Initialize();
        Step();
    }

    // Frames as the application runs them: the engine's, then the answers of the services.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            core::ThreadManager::Update();
        }
    }
    // Counts 60 frames to the second and cuts off the fraction: 1 second is 60 turns, and less
    // than a sixtieth runs none.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60)); }

    // Steps once after asking, which is enough for the answer to arrive. Tests that look at the
    // state before the answer call the mediation themselves.
    void Load(AdFormat format) {
        mediation->Load(format, Unit(format));
        Step();
    }

    static std::string Unit(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

    std::shared_ptr<LocalAdMediation> mediation = std::make_shared<LocalAdMediation>();
    // In order of arrival. Tests clear it after loading, so that "Loaded" does not stand in front
    // of the events they compare.
    std::vector<std::string> events;
};

TEST_F(LocalAdMediationTest, EachScriptedOutcomeRaisesTheEventsOfTheRealService) {
    Listen();
    Start();
    struct Case {
        AdFormat format;
        Outcome outcome;
        std::vector<std::string> events;
    };
    // CloseEarly differs from Watch only in the missing RewardReceived: the revenue is paid for
    // the display, not for watching to the end. An interstitial has no reward even when watched. A
    // failed display raises one event, with no Hidden after it.
    const std::vector<Case> cases = {
        {AdFormat::Rewarded,
         Outcome::Watch,
         {"Rewarded:Displayed", "Rewarded:RevenuePaid", "Rewarded:RewardReceived", "Rewarded:Hidden"}},
        {AdFormat::Rewarded, Outcome::CloseEarly, {"Rewarded:Displayed", "Rewarded:RevenuePaid", "Rewarded:Hidden"}},
        {AdFormat::Rewarded, Outcome::FailToDisplay, {"Rewarded:DisplayFailed"}},
        {AdFormat::Interstitial,
         Outcome::Watch,
         {"Interstitial:Displayed", "Interstitial:RevenuePaid", "Interstitial:Hidden"}},
        {AdFormat::Interstitial, Outcome::FailToDisplay, {"Interstitial:DisplayFailed"}},
    };
    for (const Case& test : cases) {
        Load(test.format);
        ASSERT_TRUE(mediation->IsReady(test.format, Unit(test.format)));
        events.clear();
        mediation->ScriptShow(test.format, test.outcome);
        mediation->Show(test.format, Unit(test.format));
        EXPECT_TRUE(events.empty()) << "never inside the call";
        // One second more than the rewarded countdown leaves time for the ad to close itself; the
        // other cases simply wait longer than they need.
        StepSeconds(HouseAd::Seconds::Rewarded + 1);
        EXPECT_EQ(events, test.events) << engine::EnumName(test.format) << " " << static_cast<int>(test.outcome);
        EXPECT_FALSE(mediation->Showing());
        EXPECT_FALSE(mediation->IsReady(test.format, Unit(test.format))) << "a shown ad is used up";
    }
}

TEST_F(LocalAdMediationTest, LoadsAnswerLaterAndCanBeScriptedToFail) {
    Listen();
    mediation->Load(AdFormat::Rewarded, "rewarded");
    Step();
    EXPECT_THAT(events, testing::ElementsAre("Rewarded:LoadFailed")) << "nothing loads before the start";

    Start();
    events.clear();
    // The script covers one load: a later load succeeds without another call to ScriptLoad.
    mediation->ScriptLoad(AdFormat::Rewarded, false);
    mediation->Load(AdFormat::Rewarded, "rewarded");
    // Four loads are asked for, two in this frame and two on frames of their own, but only two
    // events are expected. Some loads therefore bring no event, and callers must not count on one
    // answer per call.
    mediation->Load(AdFormat::Rewarded, "rewarded");
    EXPECT_TRUE(events.empty());
    Step();
    Load(AdFormat::Rewarded);
    Load(AdFormat::Rewarded);
    EXPECT_THAT(events, testing::ElementsAre("Rewarded:LoadFailed", "Rewarded:Loaded"));
    EXPECT_TRUE(mediation->IsReady(AdFormat::Rewarded, "rewarded"));
    // Being ready belongs to the unit as well as to the format.
    EXPECT_FALSE(mediation->IsReady(AdFormat::Rewarded, "another unit"));

    events.clear();
    mediation->Show(AdFormat::Interstitial, "interstitial");
    Step();
    EXPECT_THAT(events, testing::ElementsAre("Interstitial:DisplayFailed"));
}

TEST_F(LocalAdMediationTest, ThePlayerEarnsTheRewardOnlyByWaitingOutTheCountdown) {
    Listen();
    Start();
    // No outcome is scripted here, so the test plays the ad by hand. The first pass closes it
    // after about a second, the second waits out the countdown first.
    for (const bool waits : {false, true}) {
        Load(AdFormat::Rewarded);
        events.clear();
        mediation->Show(AdFormat::Rewarded, "rewarded");
        StepSeconds(1);
        // Holding the pointer keeps the object alive past its closing, so that IsReleased can
        // still be asked at the end.
        const std::shared_ptr<HouseAd> ad = mediation->Showing();
        ASSERT_TRUE(ad);
        EXPECT_TRUE(ad->Child("AdLabel").IsActiveInHierarchy());
        EXPECT_EQ(ad->Child<engine::Label>("Countdown/Num").Text(), "4");
        ad->Child<engine::Button>("Poster").Click();
        if (waits)
            StepSeconds(HouseAd::Seconds::Rewarded);
        EXPECT_EQ(ad->Child("Done").IsActiveSelf(), waits);
        ad->Child<engine::Button>("CloseBtn").Click();
        StepSeconds(1);
        std::vector<std::string> expected = {"Rewarded:Displayed", "Rewarded:RevenuePaid", "Rewarded:Clicked"};
        if (waits)
            expected.push_back("Rewarded:RewardReceived");
        // Hidden comes last, after the reward, so a listener that settles the matter on Hidden
        // already knows whether the reward was earned.
        expected.push_back("Rewarded:Hidden");
        EXPECT_EQ(events, expected);
        EXPECT_TRUE(ad->IsReleased());
    }
}

TEST_F(LocalAdMediationTest, TheBackKeyClosesTheAdAndReachesNothingBeneath) {
    Listen();
    Start();
    Load(AdFormat::Rewarded);
    events.clear();
    mediation->Show(AdFormat::Rewarded, "rewarded");
    StepSeconds(1);
    ASSERT_TRUE(mediation->Showing());
    EXPECT_TRUE(core::GlobalVars::Instance().LockBackButton);

    // The press and the release fall on different frames, so the engine sees the key go down and
    // come up again.
    engine::Input::InjectKey(engine::Key::Escape, true);
    Step();
    engine::Input::InjectKey(engine::Key::Escape, false);
    StepSeconds(1);
    EXPECT_FALSE(mediation->Showing());
    EXPECT_THAT(events, testing::ElementsAre("Rewarded:Displayed", "Rewarded:RevenuePaid", "Rewarded:Hidden"));
    EXPECT_FALSE(core::GlobalVars::Instance().LockBackButton);
}

TEST_F(LocalAdMediationTest, ANewServiceWaitsToAnnounceItselfUntilItMay) {
    bool may = false;
    // The predicate reads the local flag by reference, so the test can open the gate later. The
    // fixture wired the object replaced here, hence the second Wire.
    mediation = std::make_shared<LocalAdMediation>([&may] { return may; });
    AdMediationSdk::Wire(mediation);
    int announced = 0;
    mediation->OnInitialized([&announced](ConsentDialogState state) {
        EXPECT_EQ(state, ConsentDialogState::DoesNotApply);
        ++announced;
    });
    mediation->SetSdkKey("key");
    mediation->Initialize();
    // Calling Initialize twice must not announce twice: the count ends at 1.
    mediation->Initialize();
    Step(5);
    EXPECT_EQ(announced, 0);
    may = true;
    Step(2);
    EXPECT_EQ(announced, 1);

    LocalAdMediation keyless;
    keyless.OnInitialized([&announced](ConsentDialogState) { ++announced; });
    keyless.SetSdkKey("");
    keyless.Initialize();
    Step(2);
    EXPECT_EQ(announced, 1) << "without its key the service does not start";
}

// Through the game's own back end: what the windows of the game see of a video.
class HouseAdBackEndTest : public LocalAdMediationTest {
protected:
    // Nothing here calls Start or Load: Init brings the service up through the back end, and after
    // three frames a video is ready to play.
    HouseAdBackEndTest() {
        core::GlobalVars::Instance().UseMusic = true;
        backEnd = engine::Node::Create("GlobalObject")->Add<MAX_Android>();
        backEnd->Init();
        Step(3);
    }

    engine::Handle<MAX_Android> backEnd;
    int rewards = 0;
    int errors = 0;
};

TEST_F(HouseAdBackEndTest, AWatchedVideoPaysOnceAndTheSoundComesBack) {
    ASSERT_TRUE(GameADS::CanPlayVideo());
    mediation->ScriptShow(AdFormat::Rewarded, Outcome::Watch);
    GameADS::ShowVideo([this] { ++rewards; }, [this] { ++errors; });
    Step(2);
    EXPECT_TRUE(engine::Audio::IsPaused());
    StepSeconds(HouseAd::Seconds::Rewarded + 1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(engine::Audio::IsPaused());
    EXPECT_TRUE(GameADS::CanPlayVideo()) << "the next one is loaded at once";
}

TEST_F(HouseAdBackEndTest, AnAdClosedEarlyOrNotShownPaysNothingAndLeavesTheSoundOn) {
    mediation->ScriptShow(AdFormat::Rewarded, Outcome::CloseEarly);
    GameADS::ShowVideo([this] { ++rewards; }, [this] { ++errors; });
    StepSeconds(2);
    // Closing early is neither a reward nor an error, so neither callback runs. The counters only
    // go up, so a sum of zero means that both are zero.
    EXPECT_EQ(rewards + errors, 0);
    EXPECT_FALSE(engine::Audio::IsPaused());

    // A shown ad is used up; these frames let the next one load before it is asked for.
    Step(2);
    mediation->ScriptShow(AdFormat::Rewarded, Outcome::FailToDisplay);
    GameADS::ShowVideo([this] { ++rewards; }, [this] { ++errors; });
    StepSeconds(1);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(engine::Audio::IsPaused());

    Step(2);
    ASSERT_TRUE(GameADS::CanPlayInsert());
    int closed = 0;
    mediation->ScriptShow(AdFormat::Interstitial, Outcome::CloseEarly);
    // The interstitial's callback reports that it is over rather than that it was watched, so it
    // runs once even for an ad closed early.
    GameADS::ShowInterstitialAd([&closed] { ++closed; });
    StepSeconds(1);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(engine::Audio::IsPaused());
    EXPECT_EQ(rewards, 0);
}

} // namespace
} // namespace services
