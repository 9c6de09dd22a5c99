#pragma once

#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "ads_analytics/sinks/AnalyticsSink.h"

// The sinks that hear only of the player's milestones.
namespace ads_analytics {

// For the install-attribution service, which also counts ad views, ad clicks and added moves.
class AnalyticsAppsFlyer : public IAnalyticsUserProgerss, public IAnalyticsADClick {
public:
    AnalyticsAppsFlyer() {
        isInit = true;
        Analytics::InitComplete<AnalyticsAppsFlyer>();
    }

    bool IsInit() const override { return isInit; }
    void FirstLaunch() override;
    void StageComplete8() override;
    void StageComplete20() override { StageComplete(20); }
    void StageComplete(int stage) override;

    void af_ad_view() override;
    void af_ad_click() override;
    void AddStep() override;

private:
    bool isInit = false;
};

// For the social network's app events.
class AnalyticsFacebook : public IAnalyticsUserProgerss {
public:
    // Dropped while the service has not started.
    static void LogAppEvent(Text name, std::optional<float> valueToSum = std::nullopt,
                            const EventParameters& parameters = {});

    bool IsInit() const override { return SocialEventsSdk::Get().IsInitialized(); }
    void StageComplete8() override;
    void StageComplete20() override;
};

// These three have no service in this build, and so are never ready.
class AnalyticsAdsforce : public IAnalyticsUserProgerss {
public:
    // The service's public key.
    static constexpr Text base64Str =
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAzI8D0md3iiZRIfc9csOKYdcsJBgDMCih0nvlgFUmPg5yu/uGZPDsOr"
        "DfpUC9gs0iWiSZ6jCBHI+p7HsmQ5yTsKfylS5hNUJV3CzyxMZahBqivRgVogZY1I/uAOszn9kyxxxIHyHMf3NbuCiIU+3tqmr5"
        "O91HZRyh8A0x4+CBTwARJTZ+EA0xnI9Wp4Qcp1B+M5C/nTj8jfs1M4EF/cRpi/cAEmKHM49TNrIT6r1M5+IUcY/HyPBo3hyAWJ"
        "WXh0l1taf3UwkB6Zd8Q4zCSv6HrBUp8IG3V74PiLQukPhwE/ArD59D9RFPklOpkmnHcAgGG2UbAqPPLNks7UEiNizBowIDAQAB";
};

class AnalyticsBDAutoTrack : public IAnalyticsUserProgerss {
public:
    static constexpr Text APP_ID = "100001";
    static constexpr Text APP_NAME = "qarn";
};

class AnalyticsLightGame : public IAnalyticsUserProgerss {};

} // namespace ads_analytics
