#pragma once

#include "ads_analytics/ads/AdsAdapter.h"

#include <stdexcept>

namespace ads_analytics {

// The adapter that the game installs. Ads go through GameADS, so all that it does is hold the remove-ads entitlement;
// asking it for a banner or an interstitial is a mistake, and throws.
class TestAdsAdapter final : public AdsAdapter {
public:
    using AdsAdapter::ShowInsertAD;

    TestAdsAdapter();
    ~TestAdsAdapter() override;

    // The adapter constructed last, while it lives.
    static TestAdsAdapter* Instance();

    // Nothing sets it.
    bool canPlayVideo = false;

    bool DoCanPlayVideo(const std::string& /*id*/) override { return canPlayVideo; }
    bool HasBuyRemoveAds() const override { return m_hasRemoveAd; }
    void ShowVideo(engine::Action callBack, const std::string& /*id*/ = {}) override { engine::Invoke(callBack); }
    void ShowGiftAd(engine::Action /*callBack*/, const std::string& /*id*/ = {}) override {}
    bool GetNativeAdLoaded() override { return true; }
    float LastTime() const override { return 0; }

    void ShowBanner(const std::string& /*id*/ = {}) override { NotImplemented(); }
    bool ShowInsertAD(bool /*withInterval*/ = true, const std::string& /*id*/ = {}) override { NotImplemented(); }
    bool ShowInsertAD(const std::string& /*id*/) override { NotImplemented(); }
    void PingAD() override { NotImplemented(); }
    bool HasPopAdsInGameMode() const override { NotImplemented(); }
    void SetHasPopAdsInGameMode(bool /*popped*/) override { NotImplemented(); }

private:
    [[noreturn]] static void NotImplemented() { throw std::logic_error("the test ad adapter does not implement this"); }

    void UploadRecord() override;
};

} // namespace ads_analytics
