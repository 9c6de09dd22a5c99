/*
 * Checks when an ad may be shown, by a network rule and an ad rule that each keep a count and a
 * time of the last show in the store. ConditionMatch consults both and leaves the reason of a
 * refusal in GlobalVars, where Reason reads it. Rules are either built in or remote; remote ones
 * are read through the plug-in and need StartUpltv first, or they answer defaults. The tests move
 * the virtual clock by hand, so intervals and the change of day are exact.
 */
#include "ads_analytics/bridge/AdsRule.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/bridge/OmbrixADS.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "engine/platform/WallClock.h"
#include "services/ads/LocalAdPlugin.h"
#include "support/EngineTest.h"

namespace ads_analytics {
namespace {

using core::DB;
using engine::DateTime;

// Rules on a local clock without a zone, with the plug-in's remote rules played locally.
class AdsRuleTest : public test::EngineTest {
protected:
    AdsRuleTest() {
        SetClock(DateTime(2026, 3, 2, 12, 0, 0));
        NativeClasses::Wire(plugin);
    }

    static void SetClock(DateTime local) { engine::WallClock::SetVirtual(local, {}); }

    static std::string Reason() { return core::GlobalVars::Instance().ADS_Event_Reason; }

    // A show as the bridge counts it when the ad closes.
    static void CountShow(SDKRule& network, AdsRule& ad) {
        // ReducePopCount adds one to the stored count. The network and the ad keep separate counts
        // and times, so a show has to be entered in both.
        network.ReducePopCount(ad.Type());
        network.SetPopTime(ad.Type());
        ad.SetPopTime();
        ad.ReducePopCount();
    }

    // Upltv on a device, reported started by the plug-in.
    void StartUpltv() {
        // The remote rules are asked for only after these steps: a device, an app id and the
        // report that the network has started.
        plugin->SetAndroid(true);
        OmbrixADS::Instance()->SetAppId(AdPlatform::upltv, "app");
        OmbrixADS::Instance()->InitCallback("upltv|9999");
    }

    std::shared_ptr<services::LocalAdPlugin> plugin = std::make_shared<services::LocalAdPlugin>();
};

TEST_F(AdsRuleTest, BuiltInLimitsLetEveryShowThroughAndCountIt) {
    const std::shared_ptr<SDKRule> network = RuleFactory::CreateSDKRule(AdPlatform::applovin);
    const std::shared_ptr<AdsRule> ad = RuleFactory::CreateADSRule(network, AdPlatform::applovin, AdType::Video, "v1");
    for (int show = 0; show < 3; ++show) {
        // The clock stands still during the loop, so the three shows share one moment and the
        // built-in rules evidently demand no interval.
        EXPECT_EQ(ad->ConditionMatch(), AdsRuleState::Success);
        CountShow(*network, *ad);
    }
    // The plain network rule keeps no network, so its keys are those of "none".
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::PopCount.With("noneVideo")), 3);
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::PopCount.With("v1")), 3);
    EXPECT_EQ(DB::GetLong(ads_analytics::keys::Time.With("v1")), DateTime(2026, 3, 2, 12, 0, 0).Ticks());
    EXPECT_EQ(ad->GetCD(), 0);
    SetClock(DateTime(2026, 3, 2, 12, 1, 30));
    // The value is the interval minus the seconds since the last show, 0 - 90 = -90, so it is not
    // cut off at zero once the ad is ready.
    EXPECT_EQ(ad->GetCD(), -90);
}

TEST_F(AdsRuleTest, PlainNetworkRulesOfOneFormatShareTheirCount) {
    const std::shared_ptr<SDKRule> admob = RuleFactory::CreateSDKRule(AdPlatform::admob);
    const std::shared_ptr<SDKRule> applovin = RuleFactory::CreateSDKRule(AdPlatform::applovin);
    admob->ReducePopCount(AdType::Insert);
    admob->SetPopTime(AdType::Insert);
    // Counted through one network and read through the other: both rules use the same key for
    // interstitials. Videos have a key of their own and stay at 0.
    EXPECT_EQ(applovin->getPopCount(AdType::Insert), 1);
    EXPECT_EQ(applovin->getPopCount(AdType::Video), 0);
}

TEST_F(AdsRuleTest, AnAdRuleWithoutIdKeepsItsCountUnderTheNetworksName) {
    const std::shared_ptr<SDKRule> network = RuleFactory::CreateSDKRule(AdPlatform::upltv);
    const std::shared_ptr<AdsRule> ad = RuleFactory::CreateADSRule(network, AdPlatform::upltv, AdType::Insert);
    CountShow(*network, *ad);
    // One and not two, although the show was entered twice: the network's own count lies under a
    // different key.
    EXPECT_EQ(DB::GetInt(ads_analytics::keys::PopCount.With("upltv")), 1);
    EXPECT_TRUE(DB::HasKey(ads_analytics::keys::Time.With("upltv")));
}

TEST_F(AdsRuleTest, RemoteLimitsRefuseWithTheReasonOfTheRuleThatFailed) {
    StartUpltv();
    plugin->SetRemoteRules("global", R"({"interstitial": {"maxTimes": 5, "cdSeconds": 0}})");
    plugin->SetRemoteRules("u1", R"({"open": 1, "maxTimes": 2, "cdSeconds": 60})");
    // The final true chooses the remote rules; without it the factory makes the built-in ones.
    const std::shared_ptr<SDKRule> network = RuleFactory::CreateSDKRule(AdPlatform::upltv, {}, true);
    const std::shared_ptr<AdsRule> ad =
        RuleFactory::CreateADSRule(network, AdPlatform::upltv, AdType::Insert, "u1", true);
    EXPECT_EQ(network->getPopMaxcount(AdType::Insert), 5);
    EXPECT_EQ(ad->getPopSpace(), 60);

    EXPECT_EQ(ad->ConditionMatch(), AdsRuleState::Success);
    CountShow(*network, *ad);
    SetClock(DateTime(2026, 3, 2, 12, 0, 30));
    // Only 30 of the 60 seconds have passed. The ending _Sub in the reason marks a refusal by the
    // ad's own rule; the network's refusals come without it.
    EXPECT_EQ(ad->ConditionMatch(), AdsRuleState::SpaceError);
    EXPECT_EQ(Reason(), "SpaceErrot_Sub");
    SetClock(DateTime(2026, 3, 2, 12, 1, 30));
    // The second show uses up the ad's limit of 2. By 12:05 the interval is long over, so the
    // count alone refuses, while the network with its limit of 5 would still agree.
    CountShow(*network, *ad);
    SetClock(DateTime(2026, 3, 2, 12, 5, 0));
    EXPECT_EQ(ad->ConditionMatch(), AdsRuleState::LimitPopCount);
    EXPECT_EQ(Reason(), "LimitPopCount_Sub");

    // The count starts again on the next day, but the interval still counts real seconds.
    SetClock(DateTime(2026, 3, 2, 23, 59, 30));
    // A count other than zero, so that the zero read after midnight shows the daily restart.
    DB::SetInt(ads_analytics::keys::PopCount.With("u1"), 1);
    ad->SetPopTime();
    // 40 s after the last show, so 20 s are missing although the date has changed; at 00:00:31 it
    // is 61 s and the show is allowed.
    SetClock(DateTime(2026, 3, 3, 0, 0, 10));
    EXPECT_EQ(ad->popCount(), 0);
    EXPECT_EQ(ad->ConditionMatch(), AdsRuleState::SpaceError);
    SetClock(DateTime(2026, 3, 3, 0, 0, 31));
    EXPECT_EQ(ad->ConditionMatch(), AdsRuleState::Success);
}

TEST_F(AdsRuleTest, TheNetworksCapAndIntervalComeFirst) {
    StartUpltv();
    plugin->SetRemoteRules("global", R"({"rewardVideo": {"maxTimes": 1, "cdSeconds": 600}})");
    plugin->SetRemoteRules("u2", R"({"open": 1})");
    const std::shared_ptr<SDKRule> network = RuleFactory::CreateSDKRule(AdPlatform::upltv, {}, true);
    const std::shared_ptr<AdsRule> ad =
        RuleFactory::CreateADSRule(network, AdPlatform::upltv, AdType::Video, "u2", true);
    // Zero in the ad's own values falls back to the network's.
    EXPECT_EQ(ad->getPopMaxcount(), 1);
    SetClock(DateTime(2026, 3, 2, 23, 58, 0));
    CountShow(*network, *ad);
    // The single show of the day is used up and the interval is running as well; of the two the
    // count is reported.
    EXPECT_EQ(ad->ConditionMatch(), AdsRuleState::LimitPopCount);
    EXPECT_EQ(Reason(), "LimitPopCount");
    // The new day has cleared the count, but only 240 of the 600 seconds have passed, so now the
    // interval refuses.
    SetClock(DateTime(2026, 3, 3, 0, 2, 0));
    EXPECT_EQ(ad->ConditionMatch(), AdsRuleState::SpaceError);
    EXPECT_EQ(Reason(), "SpaceError");
}

TEST_F(AdsRuleTest, AnAdWithoutRemoteRulesIsClosedAndAskedAgain) {
    StartUpltv();
    const std::shared_ptr<SDKRule> network = RuleFactory::CreateSDKRule(AdPlatform::upltv, {}, true);
    const std::shared_ptr<AdsRule> ad =
        RuleFactory::CreateADSRule(network, AdPlatform::upltv, AdType::Video, "u3", true);
    EXPECT_EQ(ad->ConditionMatch(), AdsRuleState::NotOpen);
    EXPECT_EQ(Reason(), "NotOpen");
    const size_t asked = plugin->CallsOf("getAbtConfig").size();
    // An empty answer is not remembered: each call to Open asks the plug-in again, so rules that
    // arrive later open the same rule object without creating it anew.
    ad->Open();
    EXPECT_GT(plugin->CallsOf("getAbtConfig").size(), asked);

    plugin->SetRemoteRules("u3", R"({"open": 1, "maxTimes": 4})");
    EXPECT_TRUE(ad->Open());
    EXPECT_EQ(ad->GetData<int>("maxTimes"), 4);
}

TEST_F(AdsRuleTest, AFailedReadOpensTheAdWithDefaultsForTheRun) {
    StartUpltv();
    plugin->SetRemoteRules("bad", "{not json");
    const std::shared_ptr<SDKRule> network = RuleFactory::CreateSDKRule(AdPlatform::upltv, {}, true);
    const std::shared_ptr<AdsRule> ad =
        RuleFactory::CreateADSRule(network, AdPlatform::upltv, AdType::Video, "bad", true);
    EXPECT_TRUE(ad->Open());
    const size_t asked = plugin->CallsOf("getAbtConfig").size();
    // These rules would close the ad if they were read. The failed read has settled the answer, so
    // the plug-in is not asked again and the ad stays open.
    plugin->SetRemoteRules("bad", R"({"open": 0, "cdSeconds": 5})");
    EXPECT_TRUE(ad->Open());
    EXPECT_EQ(plugin->CallsOf("getAbtConfig").size(), asked);
}

TEST_F(AdsRuleTest, OffADeviceTheRemoteRulesAnswerTheirDefaults) {
    // StartUpltv is left out on purpose here, so the limits below are the defaults: 30 s and 9999
    // shows for the ad, 999999 for the network.
    const std::shared_ptr<SDKRule> network = RuleFactory::CreateSDKRule(AdPlatform::upltv, {}, true);
    const std::shared_ptr<AdsRule> ad =
        RuleFactory::CreateADSRule(network, AdPlatform::upltv, AdType::Video, "u4", true);
    EXPECT_TRUE(ad->Open());
    EXPECT_EQ(ad->getPopSpace(), 30);
    EXPECT_EQ(ad->getPopMaxcount(), 9999);
    EXPECT_EQ(network->getPopMaxcount(AdType::Video), 999999);
    // A single value that was never received reads as 0, unlike the limit above, which falls back
    // to its default.
    EXPECT_EQ(ad->GetData<int>("maxTimes"), 0);
    EXPECT_TRUE(plugin->Calls().empty());
}

} // namespace
} // namespace ads_analytics
