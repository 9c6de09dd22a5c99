#pragma once

#include "ads_analytics/ads/AdsAdapter.h"
#include "ads_analytics/bridge/AdPlatform.h"

namespace ads_analytics {

// The ad adapter over the makers' own plug-in: readiness comes from the bridge's ad states, shows go through the
// bridge, and the networks and ids come from the environment's ad list. Installed in place of the test adapter, its
// Init registers them and starts the bridge.
class OmbrixAdapter final : public AdsAdapter {
public:
    using AdsAdapter::ShowInsertAD;

    void Init() override;

    bool DoCanPlayVideo(const std::string& id) override;
    void ShowVideo(engine::Action callBack, const std::string& id = {}) override;
    bool IsInsertADReady(const std::string& id = {}) override;
    // True whatever the bridge does with it.
    bool ShowInsertAD(const std::string& id) override;
    void ShowBanner(const std::string& id = {}) override;
    void HideBanner() override;
    bool DoIsGiftAdAvailable(const std::string& id = {}) override;
    void ShowGiftAd(engine::Action callBack, const std::string& id = {}) override;
    bool GetNativeAdLoaded() override;
    void ShowNativeAD() override;
    void HideNativeAD() override;
    void SDKExit() override {}
    // Logs what the rule of each id of the environment would answer now; loads and shows nothing.
    void PingAD() override;
    void SendAcceptGdpr() override;

    bool TestAD(AdPlatform network, AdType type);

    void OnInitGdpr(AdPlatform network);
    void Instance_OnCancel(AdPlatform network, AdType type, const std::string& id);
    void Instance_OnClick(AdPlatform network, AdType type, const std::string& id);

protected:
    std::optional<int> FindAdData(const std::string& id, const std::string& datakey) override;

private:
    // The bridge outlives any adapter, so its events must not reach one that was replaced.
    engine::Lifetime m_lifetime;
};

} // namespace ads_analytics
