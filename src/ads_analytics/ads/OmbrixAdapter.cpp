/*
 * Forwards the game's ad requests to the plug-in bridge, which holds the ad states, the rules and
 * the native side. Init hands the bridge every network with its ids, starts it and subscribes to
 * its events; after that, readiness questions become FindState lookups and shows are passed on
 * with their callbacks. The adapter keeps no ad state of its own. The moment of the last ad is
 * written both when a video is requested and when the bridge reports a cancel.
 */
#include "ads_analytics/ads/OmbrixAdapter.h"

#include "ads_analytics/bridge/OmbrixADS.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Time.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

// Looks the bridge up on each call, so no reference to it is kept between calls. A missing bridge
// throws here, which is why the callers use the result without a null test.
OmbrixADS& Bridge() {
    const Handle<OmbrixADS> bridge = OmbrixADS::Instance();
    if (!bridge)
        throw std::logic_error("the ad plug-in bridge is gone");
    return *bridge;
}

} // namespace

void OmbrixAdapter::Init() {
    AdsAdapter::Init();
    Debug::Log("Ombrix Ads Start Init");
    OmbrixADS& bridge = Bridge();
    // All networks and ids are registered before CheckInternetReachability, so the bridge already
    // knows them when it starts. Call Init once per adapter: a second call would bind and
    // subscribe the three handlers again.
    for (const GameEnviroment::AdParameters& entry : GameEnviroment::Instance().AdsPlatform) {
        bridge.SetAppId(entry.platform, entry.appId, entry.appKey, entry.openRule);
        bridge.SetAdvertisementId(entry.platform, AdType::Insert, entry.insertIds, entry.openRule);
        bridge.SetAdvertisementId(entry.platform, AdType::Video, entry.videoIds, entry.openRule);
        bridge.SetAdvertisementId(entry.platform, AdType::Native, entry.naviteIds, entry.openRule);
        bridge.SetAdvertisementId(entry.platform, AdType::Banner, entry.bannerIds, entry.openRule);
    }
    bridge.CheckInternetReachability();
    bridge.OnClick.Subscribe(m_lifetime.Bind(
        [this](AdPlatform network, AdType type, const std::string& id) { Instance_OnClick(network, type, id); }));
    bridge.OnCancel.Subscribe(m_lifetime.Bind(
        [this](AdPlatform network, AdType type, const std::string& id) { Instance_OnCancel(network, type, id); }));
    bridge.OnInitGdpr.Subscribe(m_lifetime.Bind([this](AdPlatform network) { OnInitGdpr(network); }));
}

bool OmbrixAdapter::DoCanPlayVideo(const std::string& id) {
    return Bridge().FindState(AdType::Video, AdState::Loaded, id);
}

bool OmbrixAdapter::IsInsertADReady(const std::string& id) {
    return Bridge().FindState(AdType::Insert, AdState::Loaded, id);
}

bool OmbrixAdapter::DoIsGiftAdAvailable(const std::string& id) {
    return Bridge().FindState(AdType::Video, AdState::Loaded, id);
}

bool OmbrixAdapter::GetNativeAdLoaded() {
    return Bridge().FindState(AdType::Native, AdState::Loaded);
}

void OmbrixAdapter::ShowVideo(Action callBack, const std::string& id) {
    // Stamped at the request, before the outcome is known. Instance_OnCancel moves the time
    // forward to the closing of the ad.
    SetLastTime(Time::Now());
    Bridge().ShowVideoAd(id, std::move(callBack));
}

void OmbrixAdapter::ShowGiftAd(Action callBack, const std::string& id) {
    ShowVideo(std::move(callBack), id);
}

// Takes no time stamp of its own; for an interstitial that is left to Instance_OnCancel.
bool OmbrixAdapter::ShowInsertAD(const std::string& id) {
    Bridge().ShowInterstitialAd(id);
    return true;
}

void OmbrixAdapter::ShowBanner(const std::string& /*id*/) {
    // The bridge shows no banners; asking only makes sure that it exists.
    Bridge();
}

void OmbrixAdapter::HideBanner() {
    if (!GameEnviroment::Instance().HoldingBannerInGame)
        Bridge().HideBannerAd();
}

void OmbrixAdapter::ShowNativeAD() {
    Bridge().ShowNativeAd();
}

void OmbrixAdapter::HideNativeAD() {
    Bridge().HideNativeAd();
}

void OmbrixAdapter::SendAcceptGdpr() {
    Bridge().SendAcceptGdpr();
}

bool OmbrixAdapter::TestAD(AdPlatform network, AdType type) {
    return Bridge().TestAD(network, type);
}

std::optional<int> OmbrixAdapter::FindAdData(const std::string& id, const std::string& datakey) {
    const std::shared_ptr<AdsRule> rule = Bridge().GetAdsRule(id);
    if (!rule)
        return std::nullopt;
    const auto value = rule->GetData<int>(datakey);
    // GetData answers 0 both for a missing value and for a configured 0, so both become "no value"
    // here; a configured 5 comes back as 5.
    return value == 0 ? std::nullopt : std::optional(value);
}

void OmbrixAdapter::PingAD() {
    OmbrixADS& bridge = Bridge();
    for (const GameEnviroment::AdParameters& entry : GameEnviroment::Instance().AdsPlatform) {
        for (const auto& [ids, label] :
             {std::pair{&entry.insertIds, "Ping InsertAd:"}, std::pair{&entry.videoIds, "Ping VideoAd:"}}) {
            for (const std::string& id : *ids) {
                // ConditionMatch is more than a query: a failing rule overwrites ADS_Event_Reason,
                // and reading a count on a new day resets the stored one.
                if (const std::shared_ptr<AdsRule> rule = bridge.GetAdsRule(id))
                    Debug::Log(label + id + " " + EnumName(rule->ConditionMatch()));
            }
        }
    }
}

void OmbrixAdapter::OnInitGdpr(AdPlatform /*network*/) {
    Debug::Log("OmbrixAds OnInitGdpr:PopGdprWindow");
}

void OmbrixAdapter::Instance_OnCancel(AdPlatform /*network*/, AdType type, const std::string& /*id*/) {
    if (type != AdType::Insert && type != AdType::Video)
        return;
    // The time goes to the adapter installed at this moment, which need not be the one that
    // subscribed. Nothing happens while none is installed.
    if (const std::shared_ptr<IAdsAdapter>& installed = GlobalVars::Instance().Ads)
        installed->SetLastTime(Time::Now());
}

void OmbrixAdapter::Instance_OnClick(AdPlatform /*network*/, AdType /*type*/, const std::string& /*id*/) {}

} // namespace ads_analytics
