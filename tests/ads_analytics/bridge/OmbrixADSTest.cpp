/*
 * Drives the ad bridge from its connectivity probe to the paying callback, with a LocalAdPlugin
 * standing in for the native side and a loopback backend answering the probe. Requests come out as
 * recorded plug-in calls, and answers go back in as pipe-separated text. A test lets the plug-in
 * answer by itself after Start, or calls StartSilent and feeds the answers through Message. Frames
 * have to be stepped before results are read, since the timers and the main-thread queue move on
 * inside Step. The two later fixtures build on the first and exercise the adapter and the device
 * test screen above the same bridge.
 */
#include "ads_analytics/bridge/OmbrixADS.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/ads/OmbrixAdapter.h"
#include "ads_analytics/ads/UIADSTest.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "cloud/ServerFlag.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/ThreadManager.h"
#include "core/base/Timer.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Time.h"
#include "engine/util/Json.h"
#include "engine/widgets/OverlayText.h"
#include "services/ads/LocalAdPlugin.h"
#include "services/backend/Backend.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

namespace ads_analytics {
namespace {

using core::DB;
using testing::HasSubstr;

// The bridge on a device that reaches a loopback server, with two networks in the environment's ad list.
class OmbrixADSTest : public test::EngineTest {
protected:
    // The plug-in, the ad list and the probe addresses are in place before a test body first
    // touches Bridge(), so Init finds them whenever it is called. Admob gets no interstitial ids
    // on purpose: several expectations below depend on applovin being the sole network with an
    // Insert ad.
    OmbrixADSTest() {
        NativeClasses::Wire(plugin);
        plugin->SetAndroid(true);
        DB::SetInt(core::keys::GameDebugLog, 1);
        cloud::ServerFlag::Create();
        core::GameEnviroment::Instance().AdsPlatform = {
            {.platform = AdPlatform::applovin, .insertIds = {"i1"}, .videoIds = {"v1", "v2"}},
            {.platform = AdPlatform::admob, .appId = "mob", .appKey = "key", .videoIds = {"m1"}},
        };
        // Both probe addresses lead to the same backend, so a single fault on "GET /" makes the
        // two probes fail together.
        engine::Settings::Set("AdProbeUrl1", backend.Url());
        engine::Settings::Set("AdProbeUrl2", backend.Url());
    }

    // Runs the engine frame first, then the timers, then the work queued for the main thread.
    // Something queued during a frame or by a timer can therefore finish within the same round.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            core::Timer::Update();
            core::ThreadManager::Update();
        }
    }

    // Counts 60 frames to the second and cuts off any fraction of a frame, so 2 seconds are 120
    // rounds of Step.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60)); }

    OmbrixADS& Bridge() { return *OmbrixADS::Instance(); }

    // Probes, starts and lets the plug-in answer until it falls silent.
    void Start() {
        // Init does not finish the start by itself: the probe's reply and the plug-in's answers
        // arrive over the following frames, for which two seconds are allowed.
        Bridge().Init();
        StepSeconds(2);
    }

    // The start passes its networks as JSON text in the second argument of the plug-in's Init.
    // With fewer arguments, at() throws and the test fails here instead of reading past the end.
    static engine::Json StartDocument(const services::LocalAdPlugin::Call& call) {
        return engine::Json::parse(call.arguments.at(1));
    }

    // Sends one answer as the native side would and steps two frames, so that work it queues has
    // run before the caller checks anything.
    void Message(const std::string& method, const std::string& text) {
        plugin->Send(method, text);
        Step(2);
    }

    // A bridge whose plug-in is bound and answers only what a test sends.
    void StartSilent() {
        // Has to come before Start, or the plug-in would answer the Init call itself and the
        // states would no longer be the test's to choose.
        plugin->SetAutoAnswer(false);
        Start();
        // The network's start has to be answered first, because that answer sets off its loads. In
        // the ad answers the fields are network, ad type, code and ad id, with 2 for videos and 0
        // for interstitials. Afterwards v1 and i1 are loaded, v2 is still being requested and
        // admob has not answered.
        Message("InitCallback", "applovin|10000");
        Message("AdCallback", "applovin|2|10002|v1");
        Message("AdCallback", "applovin|0|10002|i1");
    }

    // The folder is declared before the backend because the backend's initialiser reads its path.
    // Members are destroyed in reverse, so the backend also goes before its folder does.
    engine::TemporaryFolder backendData;
    services::Backend backend{services::BackendOptions{.dataFolder = backendData.Path()}};
    std::shared_ptr<services::LocalAdPlugin> plugin = std::make_shared<services::LocalAdPlugin>();
};

TEST_F(OmbrixADSTest, StartsOnceAfterTheProbeAndLoadsWhatEachNetworkStarts) {
    Start();
    ASSERT_EQ(plugin->CallsOf("Init").size(), 1);
    // The fallback text would come back if the key had never been written, so this checks that the
    // start stored the key as well as what it holds.
    EXPECT_EQ(DB::GetString(ads_analytics::keys::Ombrix_AdsPriority, "absent"), "");
    // Comparing the dumped text pins the order of the members too. Applovin has no app id or key
    // and sends null for both, while admob has no interstitial ids and leaves the "insert" member
    // out altogether.
    EXPECT_EQ(StartDocument(plugin->CallsOf("Init").front()).dump(),
              R"([{"appid":null,"appkey":null,"sdk":"applovin","debug":"","deviceId":"","insert":["i1"],)"
              R"("video":["v1","v2"]},{"appid":"mob","appkey":"key","sdk":"admob","debug":"","deviceId":"",)"
              R"("video":["m1"]}])");
    // Three videos are v1 and v2 of applovin plus m1 of admob; the one interstitial is i1.
    EXPECT_EQ(plugin->CallsOf("LoadVideo").size(), 3);
    EXPECT_EQ(plugin->CallsOf("LoadInterstitial").size(), 1);
    EXPECT_TRUE(Bridge().HasInited(AdPlatform::admob));
    EXPECT_TRUE(Bridge().FindState(AdType::Video, AdState::Loaded, "v2"));
    EXPECT_FALSE(Bridge().FindState(AdType::Video, AdState::None));
    // Both networks have a loaded video here, so the order of the list decides and the first one
    // wins.
    EXPECT_EQ(Bridge().GetPriority(AdType::Video), AdPlatform::applovin);
}

TEST_F(OmbrixADSTest, WithoutAReplyOf200TheBridgeNeverStarts) {
    backend.AddFault({.match = "GET /", .status = 503, .times = services::BackendFault::Always});
    Start();
    // The key is written in the course of a successful start, so its absence shows that the start
    // was not even entered after the failed probe.
    EXPECT_FALSE(DB::HasKey(ads_analytics::keys::Ombrix_AdsPriority));
    EXPECT_TRUE(plugin->Calls().empty());
    EXPECT_EQ(Bridge().GetPriority(AdType::Video), AdPlatform::none);
}

TEST_F(OmbrixADSTest, TheServersOrderOfNetworksDecides) {
    // A bar separates the flags, a comma separates a flag's name from its value, and dashes
    // separate the networks within the order. The debug value is found on the second network's
    // entry as well, so it is not tied to the first.
    cloud::ServerFlag::Instance().LoadServerFlag("AdsPriority,admob-applovin|AdsDebug,verbose");
    Start();
    const engine::Json document = StartDocument(plugin->CallsOf("Init").front());
    EXPECT_EQ(document[0]["sdk"], "admob");
    EXPECT_EQ(document[1]["debug"], "verbose");
    EXPECT_EQ(DB::GetString(ads_analytics::keys::Ombrix_AdsPriority), "admob-applovin");
    EXPECT_EQ(Bridge().GetPriority(AdType::Video), AdPlatform::admob);
}

TEST_F(OmbrixADSTest, AnUnknownNameInTheServersOrderKeepsTheRegisteredOne) {
    cloud::ServerFlag::Instance().LoadServerFlag("AdsPriority,admob-max-applovin");
    Start();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("ombrix ads server Priority error!")));
    // One name that cannot be placed rejects the whole order, not just its own entry: admob stood
    // first in the text, yet applovin leads again. The start still goes ahead with both networks.
    EXPECT_EQ(Bridge().SdkList(), (std::vector{AdPlatform::applovin, AdPlatform::admob}));
    EXPECT_EQ(plugin->CallsOf("Init").size(), 1);
}

TEST_F(OmbrixADSTest, AServerOrderWithoutNamesClosesTheAds) {
    // A lone dash splits into no names. Unlike an unknown name, this does not fall back to the
    // registered order: the list ends up empty and the plug-in is not called at all.
    cloud::ServerFlag::Instance().LoadServerFlag("AdsPriority,-");
    Start();
    EXPECT_TRUE(Bridge().SdkList().empty());
    EXPECT_TRUE(plugin->Calls().empty());
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("ombrix ads is not open!")));
}

TEST_F(OmbrixADSTest, WithoutAnActivityThePlugInStaysUnbound) {
    // The probe succeeds in this case, so the bridge gets as far as binding the plug-in and stops
    // there for want of an activity.
    plugin->SetActivity(std::nullopt);
    Start();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("OmbrixAds Init Error! currentActivity = null")));
    EXPECT_FALSE(Bridge().IsPluginBound());
}

TEST_F(OmbrixADSTest, AVideoPaysOnceWhenItClosesAndCountsInBothRules) {
    Start();
    int paid = 0;
    // With a blank id the bridge picks the ad by priority, which gives applovin's v1. The close is
    // then counted under that id and under "noneVideo", and once more in the overall ViewVideoAd.
    Bridge().ShowVideoAd({}, [&paid] { ++paid; });
    StepSeconds(1);
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::ViewVideoAd), 1);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::PopCount.With("v1")), 1);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::PopCount.With("noneVideo")), 1);
    // The plug-in loads again after a show.
    EXPECT_TRUE(Bridge().FindState(AdType::Video, AdState::Loaded, "v1"));
}

TEST_F(OmbrixADSTest, AVideoClosedEarlyWithoutARewardPaysNothing) {
    StartSilent();
    int paid = 0;
    Bridge().ShowVideoAd("v1", [&paid] { ++paid; });
    ASSERT_EQ(plugin->CallsOf("ShowRewardVideo").back().arguments, (std::vector<std::string>{"applovin", "v1"}));
    Message("AdCallback", "applovin|2|10004|v1");
    // Ten seconds stay below the fifteen after which a close pays even though no reward was
    // reported.
    StepSeconds(10);
    Message("AdCallback", "applovin|2|10005|v1");
    EXPECT_EQ(paid, 0);
    // The early close marks the ad as cancelled but keeps the callback, since the payment further
    // down reaches the same lambda without a new ShowVideoAd.
    EXPECT_EQ(Bridge().FindParameter(AdPlatform::applovin, AdType::Video)->GetState("v1"), AdState::Cancel);

    // A later close of the same show pays once it has played for 15 seconds.
    Message("AdCallback", "applovin|2|10004|v1");
    StepSeconds(16);
    Message("AdCallback", "applovin|2|10005|v1");
    EXPECT_EQ(paid, 1);
    // Answers about ids that the bridge did not ask to show are dropped.
    Message("AdCallback", "applovin|2|10005|v2");
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::PopCount.With("v2")), 0);
}

TEST_F(OmbrixADSTest, AnInterstitialCallsBackWhenItStartsPlaying) {
    StartSilent();
    int played = 0;
    Bridge().ShowInterstitialAd({}, [&played] { ++played; });
    Message("AdCallback", "applovin|0|10004|i1");
    // The repeated start of play must not call back again: the first one uses the callback up, so
    // the count stays at 1.
    Message("AdCallback", "applovin|0|10004|i1");
    EXPECT_EQ(played, 1);
}

TEST_F(OmbrixADSTest, OnlyTheAskedIdCountsWhenANetworkIsChosen) {
    plugin->SetAutoAnswer(false);
    Start();
    Message("InitCallback", "applovin|10000");
    // Loads the second id alone and leaves v1 without an answer, which is what separates asking by
    // blank id from asking by name in the checks below.
    Message("AdCallback", "applovin|2|10002|v2");
    // An empty id stands for the first id only, so the loaded second one is not seen.
    EXPECT_EQ(Bridge().GetPriority(AdType::Video), AdPlatform::none);
    EXPECT_EQ(Bridge().GetPriority(AdType::Video, "v2"), AdPlatform::applovin);
    EXPECT_FALSE(Bridge().FindState(AdType::Video, AdState::Loaded));
    EXPECT_TRUE(Bridge().FindState(AdType::Video, AdState::Loaded, "v2"));
    // An id that no network lists matches no state at all; it is not treated as an ad in state
    // None. In the same way admob, having no interstitials, cannot match in the line after.
    EXPECT_FALSE(Bridge().FindState(AdType::Video, AdState::None, "nothing"));
    EXPECT_FALSE(Bridge().FindState(AdPlatform::admob, AdType::Insert, AdState::Loaded));

    // The test path shows the network's ad without an id, so its answers are not the bridge's show.
    Message("AdCallback", "applovin|2|10002|v1");
    // Clearing the record first means that the call read back below can only come from TestAD. It
    // has a single argument, the network, where a normal show also names the id.
    plugin->ClearCalls();
    EXPECT_TRUE(Bridge().TestAD(AdPlatform::applovin, AdType::Video));
    EXPECT_EQ(plugin->CallsOf("ShowRewardVideo").back().arguments, (std::vector<std::string>{"applovin"}));
    Message("AdCallback", "applovin|2|10005|v1");
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::PopCount.With("v1")), 0);
    // Had the close been taken for one of the bridge's own shows, v1 would have left Loaded and
    // its count would have gone up.
    EXPECT_EQ(Bridge().FindParameter(AdPlatform::applovin, AdType::Video)->GetState("v1"), AdState::Loaded);
}

TEST_F(OmbrixADSTest, EachAnswerIsReportedByNetworkAndTypeAndVideoErrorsAtMostEveryFiveMinutes) {
    // Keeps the names and drops the parameters. It has to be wired before the start, because the
    // InitStart events are sent while the bridge starts.
    struct EngineEvents : EngineAnalyticsSdk {
        void CustomEvent(std::string_view name, const EventParameters&) override { names.emplace_back(name); }
        std::vector<std::string> names;
    };
    const auto events = std::make_shared<EngineEvents>();
    EngineAnalyticsSdk::Wire(events);
    StartSilent();
    // Both networks report the start of their initialisation, although the test answers for
    // applovin alone.
    EXPECT_THAT(events->names, testing::ElementsAre("OmbrixNewAds:applovin:InitStart", "OmbrixNewAds:admob:InitStart"));

    events->names.clear();
    Bridge().ShowVideoAd("v1", [] {});
    // The four codes match the four names below one for one: played, clicked, rewarded, closed. A
    // close is reported as Cancel_Video even when the reward came before it.
    for (const char* code : {"10004", "10003", "10007", "10005"})
        Message("AdCallback", std::string("applovin|2|") + code + "|v1");
    EXPECT_THAT(events->names,
                testing::ElementsAre("OmbrixNewAds:applovin:Played_Video", "OmbrixNewAds:applovin:Clicked_Video",
                                     "OmbrixNewAds:applovin:Reward_Video", "OmbrixNewAds:applovin:Cancel_Video"));

    events->names.clear();
    Message("AdCallback", "applovin|0|10006|i1");
    Message("AdCallback", "applovin|0|10006|i1");
    // The two interstitial errors above are both reported, as the limit covers videos alone. The
    // first video error comes after more than 300 seconds and goes through; the second follows 100
    // seconds later and is dropped, so four messages leave three names.
    RunSeconds(301);
    Message("AdCallback", "applovin|2|10006|v2");
    RunSeconds(100);
    Message("AdCallback", "applovin|2|10006|v2");
    EXPECT_THAT(events->names,
                testing::ElementsAre("OmbrixNewAds:applovin:Error_Insert", "OmbrixNewAds:applovin:Error_Insert",
                                     "OmbrixNewAds:applovin:Error_Video"));
}

TEST_F(OmbrixADSTest, TheRuleOfAnIdIsLookedUpInTheOrderTheNetworksWereRegistered) {
    OmbrixADS& bridge = Bridge();
    // SetAppId fixes the order of the networks: vungle comes first here although fb receives its
    // ids earlier. The blank id therefore finds w1 and not f1. Init is not called, so the
    // environment's own networks take no part.
    bridge.SetAppId(AdPlatform::vungle, "");
    bridge.SetAppId(AdPlatform::fb, "");
    bridge.SetAdvertisementId(AdPlatform::fb, AdType::Video, {"f1"});
    bridge.SetAdvertisementId(AdPlatform::vungle, AdType::Insert, {"w1"});
    ASSERT_TRUE(bridge.GetAdsRule({}));
    EXPECT_EQ(bridge.GetAdsRule({})->AdId(), "w1");
    EXPECT_FALSE(bridge.GetAdsRule("nobody"));
}

TEST_F(OmbrixADSTest, LoadsAreAskedAgainOnlyAfterThirtySeconds) {
    StartSilent();
    plugin->ClearCalls();
    // The start asked for v2 a moment ago, and v1 is loaded.
    Bridge().LoadAd(AdPlatform::applovin, AdType::Video);
    EXPECT_TRUE(plugin->CallsOf("LoadVideo").empty());
    // Moves the wall clock without running a frame, so the thirty seconds are measured on that
    // clock and not in frames. Of the two requests that follow, the first asks for v2 and starts
    // the wait anew, which silences the second. The loaded v1 is not asked for at either.
    engine::WallClock::SetVirtual(engine::WallClock::UtcNow() + engine::TimeSpan::FromSeconds(31));
    Bridge().LoadAd(AdPlatform::applovin, AdType::Video);
    Bridge().LoadAd(AdPlatform::applovin, AdType::Video);
    ASSERT_EQ(plugin->CallsOf("LoadVideo").size(), 1);
    EXPECT_EQ(plugin->CallsOf("LoadVideo").front().arguments, (std::vector<std::string>{"applovin", "v2"}));
}

TEST_F(OmbrixADSTest, ClicksAreCountedFromTheFirstOn) {
    StartSilent();
    Bridge().ShowVideoAd("v1");
    Message("AdCallback", "applovin|2|10003|v1");
    // The two counters do not start alike: one click leaves 2 in FireBaseAdClick and 1 in ClickAD.
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::FireBaseAdClick), 2);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::ClickAD), 1);
    const int64_t firstClick = DB::GetLong(ads_analytics::keys::FirstClickTime);
    EXPECT_NE(firstClick, 0);
    // Lets time pass so that the second click has a later moment to offer; the stored time of the
    // first click has to survive it.
    StepSeconds(5);
    Message("AdCallback", "applovin|2|10003|v1");
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::FireBaseAdClick), 3);
    EXPECT_EQ(DB::GetLong(ads_analytics::keys::FirstClickTime), firstClick);
}

TEST_F(OmbrixADSTest, AdRevenueIsReportedAsAPurchaseEveryTenCents) {
    StartSilent();
    // The third part between the bars is split at its dashes into seven fields, of which the first
    // is the amount.
    const std::string report = "x|y|0.06-US-applovin-unit-REWARDED-menu-creative";
    Bridge().AdRevenueCallback(report);
    EXPECT_FLOAT_EQ(DB::GetFloat(ads_analytics::keys::ApplovinRevenue), 0.06f);
    Bridge().AdRevenueCallback(report);
    // Two reports make 0.12, which passes the 0.10 needed for a purchase. The running sum then
    // drops to 0 and the 0.02 above the limit is not carried over, while the total keeps the full
    // 0.12.
    EXPECT_FLOAT_EQ(DB::GetFloat(ads_analytics::keys::ApplovinRevenue), 0);
    EXPECT_FLOAT_EQ(DB::GetFloat(ads_analytics::keys::ApplovinRevenueTotal), 0.12f);

    Bridge().AdRevenueCallback("x|y|much-US-applovin-unit-REWARDED-menu-creative");
    EXPECT_FLOAT_EQ(DB::GetFloat(ads_analytics::keys::ApplovinRevenueTotal), 0.12f);
    Bridge().AdRevenueCallback("x|y|0.5-US-applovin-unit-REWARDED-menu");
    // There is one error for two bad reports: an amount that is not a number is passed over
    // silently, and a report one field short is logged together with its text. Neither changes the
    // total.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("x|y|0.5-US-applovin-unit-REWARDED-menu:")));
    EXPECT_FLOAT_EQ(DB::GetFloat(ads_analytics::keys::ApplovinRevenueTotal), 0.12f);
}

TEST_F(OmbrixADSTest, MalformedMessagesAreLoggedAndChangeNothing) {
    StartSilent();
    const struct {
        const char* method;
        const char* text;
        // Says whether the message must leave exactly one error. The cases fail for different
        // reasons: a network that is not registered, a missing field, or an ad type that is not a
        // number.
        bool error;
    } cases[] = {
        {"InitCallback", "max|10000", true},
        {"InitCallback", "applovin", true},
        {"AdCallback", "applovin|video|10002|v2", true},
        {"AdCallback", "applovin|2|10002", true},
        {"AdCallback", "vungle|2|10002|v2", true},
        // A type without ids is only logged.
        {"AdCallback", "applovin|3|10002|n1", false},
    };
    for (const auto& message : cases) {
        Message(message.method, message.text);
        EXPECT_EQ(TakeErrors().size(), message.error ? 1 : 0) << message.text;
    }
    // Several cases carry the code that would mark v2 as loaded, so its unchanged state proves
    // that they were dropped before reaching it.
    EXPECT_EQ(Bridge().FindParameter(AdPlatform::applovin, AdType::Video)->GetState("v2"), AdState::Requesting);
    // The Chinese text says that applovin has initialised Native by itself, the trace left by the
    // case that is logged without an error.
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("sdk:applovin自动初始化了Native")));
}

TEST_F(OmbrixADSTest, ConsentIsSentOnceThePlayerHasGivenIt) {
    StartSilent();
    plugin->ClearCalls();
    // Without the stored consent this code passes without a call. Once AdsGdpr is 1, the same
    // message sends the consent, and it still starts no load.
    Message("InitCallback", "applovin|9999");
    EXPECT_TRUE(plugin->CallsOf("AcceptGdpr").empty());
    DB::SetInt(ads_analytics::keys::AdsGdpr, 1);
    Message("InitCallback", "applovin|9999");
    EXPECT_EQ(plugin->CallsOf("AcceptGdpr").size(), 1);
    EXPECT_TRUE(plugin->CallsOf("LoadVideo").empty());

    // In debug mode even a plain start goes the consent way and loads nothing.
    Bridge().openDebug = true;
    Message("InitCallback", "applovin|10000");
    // The consent set earlier still holds, so this start adds a second AcceptGdpr to the one
    // before. The network counts as started even though nothing was loaded for it.
    EXPECT_EQ(plugin->CallsOf("AcceptGdpr").size(), 2);
    EXPECT_TRUE(plugin->CallsOf("LoadVideo").empty());
    EXPECT_TRUE(Bridge().HasInited(AdPlatform::applovin));
    const auto& lines = engine::OverlayText::Lines();
    ASSERT_EQ(lines.size(), 1);
    // The red overlay text is Chinese for "unlimited ads".
    EXPECT_EQ(lines[0].text, "<color=red>无限广告</color>");
    EXPECT_EQ(lines[0].position, engine::Vec2(20, 20));
}

TEST_F(OmbrixADSTest, TheOfferWallCreditsOnlyWholePositiveCoins) {
    // Zero, a negative number and a word add nothing. The exact sum shows it, as counting the -3
    // would leave 22 in place of 25.
    for (const char* text : {"0", "-3", "x", "25"})
        Bridge().WallCallback(text);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::WallAddCoins), 25);
}

// The adapter over the bridge, installed as the game's adapter.
class OmbrixAdapterTest : public OmbrixADSTest {
protected:
    // The member's initialiser has run by the time this body does, so the game receives a finished
    // adapter. Init is left to the tests, because some need to prepare a fault before the probe
    // goes out.
    OmbrixAdapterTest() { core::GlobalVars::Instance().Ads = adapter; }

    std::shared_ptr<OmbrixAdapter> adapter = std::make_shared<OmbrixAdapter>();
};

TEST_F(OmbrixAdapterTest, WithoutTheInternetNothingIsReadyAndNothingShows) {
    backend.AddFault({.match = "GET /", .status = 503, .times = services::BackendFault::Always});
    adapter->Init();
    StepSeconds(2);
    EXPECT_FALSE(adapter->CanPlayVideo());
    EXPECT_FALSE(adapter->IsInsertADReady());
    EXPECT_FALSE(adapter->IsGiftAdAvailable());
    int paid = 0;
    adapter->ShowVideo([&paid] { ++paid; });
    // The time is stamped by the request itself, even when no video can be shown. No frame has run
    // in between, so it equals the current time.
    EXPECT_FLOAT_EQ(adapter->LastTime(), engine::Time::Now());
    // The interstitial's answer does not depend on the bridge.
    EXPECT_TRUE(adapter->ShowInsertAD("i1"));
    StepSeconds(1);
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(plugin->Calls().empty());
}

TEST_F(OmbrixAdapterTest, ShowsGoThroughTheBridgeAndClosesStampTheAdapter) {
    adapter->Init();
    StepSeconds(2);
    ASSERT_TRUE(adapter->CanPlayVideo());
    int paid = 0;
    adapter->ShowVideo([&paid] { ++paid; });
    const float shownAt = adapter->LastTime();
    StepSeconds(1);
    EXPECT_EQ(paid, 1);
    EXPECT_GT(adapter->LastTime(), shownAt) << "the close stamps the time again";

    // While the banner is held in the game, HideBanner is swallowed by the adapter. Once released,
    // a single call reaches the plug-in twice, as many times as there are networks.
    core::GameEnviroment::Instance().HoldingBannerInGame = true;
    plugin->ClearCalls();
    adapter->HideBanner();
    EXPECT_TRUE(plugin->CallsOf("HideBanner").empty());
    core::GameEnviroment::Instance().HoldingBannerInGame = false;
    adapter->HideBanner();
    EXPECT_EQ(plugin->CallsOf("HideBanner").size(), 2);
    // The plain rules hold no remote values.
    EXPECT_EQ(adapter->GetAdData<int>("v1", 7, "maxTimes"), 7);
    EXPECT_EQ(adapter->GetAdData<int>("nobody", 3, "maxTimes"), 3);
}

TEST_F(OmbrixAdapterTest, AReplacedAdapterNoLongerHearsTheBridge) {
    adapter->Init();
    StepSeconds(2);
    // The successor is installed without Init, so it has not subscribed to the bridge. The old
    // adapter, which did subscribe, loses its place in the game first and then the fixture's own
    // reference.
    auto successor = std::make_shared<OmbrixAdapter>();
    core::GlobalVars::Instance().Ads = successor;
    adapter.reset();
    int paid = 0;
    Bridge().ShowVideoAd({}, [&paid] { ++paid; });
    StepSeconds(1);
    ASSERT_EQ(paid, 1);
    EXPECT_FLOAT_EQ(successor->LastTime(), 0) << "only the adapter that subscribed stamps its closes";
}

// The device test screen: two labels and a button, woken once they are in place.
class UIADSTestTest : public OmbrixADSTest {
protected:
    UIADSTestTest() {
        // Under an inactive host the screen does not wake when it is added, which leaves time to
        // set its labels and button. Activating the host in a test is what starts it.
        host->SetActive(false);
        const engine::NodeHandle node = engine::Node::Create("UIADSTest", host);
        screen = node->Add<UIADSTest>();
        screen->canPlay = engine::Node::Create("CanPlay", node)->Add<engine::Label>();
        screen->result = engine::Node::Create("Result", node)->Add<engine::Label>();
        screen->playButton = engine::Node::Create("Play", node)->Add<engine::Button>();
    }

    const engine::NodeHandle host = engine::Node::Create("Host");
    engine::Handle<UIADSTest> screen;
};

TEST_F(UIADSTestTest, WakingStartsTheBridgeAndTheButtonPlaysAVideo) {
    host->SetActive(true);
    StepSeconds(2);
    // The label reads "Status: can play", and after the video the result reads "Playback
    // finished!".
    EXPECT_EQ(screen->canPlay->Text(), "状态：可以播放");
    screen->playButton->Click();
    StepSeconds(1);
    EXPECT_EQ(screen->result->Text(), "播放完成！");
}

TEST_F(UIADSTestTest, WithoutTheInternetTheVideoStaysUnplayable) {
    backend.AddFault({.match = "GET /", .status = 503, .times = services::BackendFault::Always});
    host->SetActive(true);
    StepSeconds(2);
    // The label reads "Status: cannot play". Clicking anyway leaves the result blank, because the
    // request ends before the plug-in and nothing calls back.
    EXPECT_EQ(screen->canPlay->Text(), "状态：不能播放");
    screen->playButton->Click();
    StepSeconds(1);
    EXPECT_EQ(screen->result->Text(), "");
    EXPECT_TRUE(plugin->Calls().empty());
}

} // namespace
} // namespace ads_analytics
