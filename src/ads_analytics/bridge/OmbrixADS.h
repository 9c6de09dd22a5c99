#pragma once

#include "ads_analytics/bridge/AdPlatform.h"
#include "ads_analytics/bridge/AdsRule.h"
#include "core/base/ComponentSingleton.h"
#include "engine/util/Event.h"
#include "engine/util/OrderedMap.h"

#include <optional>
#include <string>
#include <vector>

namespace ads_analytics {

// The bridge to the makers' own ad plug-in on Android, which mediates several networks. It keeps each network's ad
// ids with their load state and show rules, starts the plug-in once the device has shown that it reaches the
// internet, and shows the first loaded ad in the server's order of networks. The plug-in answers with text messages
// to the scene object of this component.
class OmbrixADS : public core::MBSingleton<OmbrixADS> {
public:
    using AdPlatform = ads_analytics::AdPlatform;
    using AdType = ads_analytics::AdType;
    using AdState = ads_analytics::AdState;

    static constexpr std::string_view PluginClass = "com.ombrix.ads.ADManager";
    // First click on a rewarded video, and first rewarded video paid out.

    struct AdId {
        std::shared_ptr<AdsRule> Rule;
        AdState state = AdState::None;
        engine::DateTime requestStartTime;
        std::string id;
    };

    // The ids of one network and type, with what the current show needs.
    struct AdParameter {
        AdType type = AdType::Insert;
        int playCount = 0;
        std::vector<AdId> Ids;
        float errorCount = 0;
        float lastLoadedTime = 0;
        float startPlayTime = 0;
        bool isReward = false;
        float lastErrorTime = 0;
        std::string requestingInsertId;
        engine::Action insertCallback;
        std::string reuqestVideoId;
        std::string requestBannerId;
        std::string requestNativeId;
        engine::Action videoCallback;

        // An empty id stands for the first.
        AdId* Find(const std::string& id = {});
        AdState GetState(const std::string& id = {});
        engine::DateTime GetRequestTime(const std::string& id = {});
        void SetRequestTime(engine::DateTime time, const std::string& id = {});
        void SetAdState(AdState state, const std::string& id = {});
    };

    struct SdkParameter {
        AdPlatform platform = AdPlatform::none;
        std::optional<std::string> appid;
        std::optional<std::string> appkey;
        bool hasinit = false;
        std::shared_ptr<SDKRule> Rule;
    };

    using TypeMap = engine::OrderedMap<AdType, AdParameter>;

    // Registration: the first of a network, or of a network's type, stays.
    void SetAppId(AdPlatform platform, const std::string& appId, const std::string& appkey = {}, bool openRule = false);
    void SetAdvertisementId(AdPlatform platform, AdType type, const std::vector<std::string>& ids,
                            bool openRule = false);

    // The start waits for a reply from one of the probe addresses.
    void Init() { CheckInternetReachability(); }
    void CheckInternetReachability();
    void CheckInternetReachability(const std::string& url);

    bool HasInited(AdPlatform platform) const;
    // The network's record, when it has ad ids.
    SdkParameter* GetSDK(AdPlatform platform);
    AdPlatform GetPriority(AdType type, const std::string& id = {});
    // Some network's id is in that state, and its rule lets it show.
    bool FindState(AdType type, AdState state, const std::string& id = {});
    bool FindState(AdPlatform platform, AdType type, AdState state, const std::string& id = {});
    void LoadAd(AdPlatform platform, AdType type);

    // The video's callback runs when it closes after earning its reward; the interstitial's when it starts playing.
    void ShowVideoAd(const std::string& id = {}, engine::Action callback = nullptr, bool unused = false);
    void ShowInterstitialAd(const std::string& id = {}, engine::Action callback = nullptr);
    void ShowNativeAd();
    void HideNativeAd();
    void HideBannerAd();
    void ShowBannerAd(const std::string& /*id*/ = {}) {}
    bool TestAD(AdPlatform platform, AdType type);
    void ClearVedioAdCB(const std::string& id = {});
    std::shared_ptr<AdsRule> GetAdsRule(const std::string& id);

    void SendAcceptGdpr();
    void onPause();
    void onResume();
    void onDestory();
    void InitWall() {}
    bool CanShowWall() const { return false; }
    void ShowWall();
    void Dump();
    void ShowDebug();

    // The plug-in's messages, each a text of fields joined by "|".
    void InitCallback(const std::string& text);
    void AdCallback(const std::string& text);
    void AdRevenueCallback(const std::string& text);
    void ApplovinRevenueCallback(const std::string& text);
    void WallCallback(const std::string& text);

    // What the messages do, callable directly.
    void OnSdkInitSuccess(AdPlatform platform);
    void OnSdkInitFailed(AdPlatform platform);
    void OnSdkInitGDPR(AdPlatform platform);
    void OnAdLoaded(AdPlatform platform, AdType type, const std::string& id);
    void OnAdError(AdPlatform platform, AdType type, const std::string& id);
    void OnAdClick(AdPlatform platform, AdType type, const std::string& id);
    void OnAdPlayed(AdPlatform platform, AdType type, const std::string& id);
    void OnAdCancel(AdPlatform platform, AdType type, const std::string& id);
    void OnAdReward(AdPlatform platform, AdType type, const std::string& id);

    void Describe(engine::Fields& fields) override;

    bool openDebug = false;

    engine::Event<AdPlatform> OnInitSuccess;
    engine::Event<AdPlatform> OnInitError;
    engine::Event<AdPlatform> OnInitGdpr;
    engine::Event<AdPlatform, AdType, const std::string&> OnLoaded;
    engine::Event<AdPlatform, AdType, const std::string&> OnPlayed;
    engine::Event<AdPlatform, AdType, const std::string&> OnError;
    engine::Event<AdPlatform, AdType, const std::string&> OnCancel;
    engine::Event<AdPlatform, AdType, const std::string&> OnClick;
    engine::Event<AdPlatform, AdType, const std::string&> OnReward;

    const std::vector<AdPlatform>& SdkList() const { return m_sdklist; }
    bool IsPluginBound() const { return m_plugin; }
    // The ids of a network's type; null when it has none.
    AdParameter* FindParameter(AdPlatform platform, AdType type);

private:
    void Update() override;
    void StartPlugin();
    bool ApplyServerPriority(const std::string& priority);
    std::string StartDocument();
    // Skipped while the plug-in is not bound.
    void CallPlugin(std::string_view method, std::vector<std::string> arguments = {});
    SdkParameter* FindSdk(AdPlatform platform);

    std::vector<AdPlatform> m_sdklist;
    bool m_plugin = false;
    engine::OrderedMap<AdPlatform, SdkParameter> m_sdkParameters;
    engine::OrderedMap<AdPlatform, TypeMap> m_adParameters;
    std::string m_loaclPriority;
    bool isInternetOK = false;
    bool hasInit = false;
    bool hasCheck = false;
    // The offer-wall class; nothing binds one in this game.
    bool m_plugin_wall = false;
    engine::Lifetime m_lifetime;
};

// Hands a message of the Android side to the component of the scene object with that name. False when there is no
// such object, or it takes no message by that name.
bool DeliverNativeMessage(std::string_view objectName, std::string_view method, const std::string& text);

} // namespace ads_analytics
