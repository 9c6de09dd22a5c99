#pragma once

#include "ads_analytics/ads/IAdsAdapter.h"

namespace ads_analytics {

// The base of the adapters. It keeps the remove-ads entitlement and shows nothing; a subclass overrides the hooks.
class AdsAdapter : public IAdsAdapter {
public:
    using IAdsAdapter::ShowInsertAD;

    virtual void Init();
    // An ad-free period of 48 hours is running. Once seen, it counts for the rest of the run.
    bool IsRemoveAdByAds();

    bool CanPlayVideo(const std::string& id = {}) override { return DoCanPlayVideo(id); }
    bool ShowInsertAD(bool withInterval = true, const std::string& id = {}) override;
    bool IsGiftAdAvailable(const std::string& id = {}) override { return DoIsGiftAdAvailable(id); }
    void OnPause() override {}
    void OnResume() override {}

    bool HasBuyRemoveAds() const override { return m_hasRemoveAd || hasRemovedAdByWatchvideo; }
    void SetHasBuyRemoveAds(bool held) override;
    bool HasPopAdsInGameMode() const override { return m_hasPopAdsInGameMode; }
    void SetHasPopAdsInGameMode(bool popped) override { m_hasPopAdsInGameMode = popped; }
    float LastTime() const override { return m_lastTime; }
    void SetLastTime(float seconds) override { m_lastTime = seconds; }

    // The hooks
    virtual bool DoCanPlayVideo(const std::string& /*id*/) { return true; }
    void ShowVideo(engine::Action callBack, const std::string& id = {}) override;
    bool IsInsertADReady(const std::string& /*id*/ = {}) override { return true; }
    bool ShowInsertAD(const std::string& /*id*/) override { return true; }
    void ShowBanner(const std::string& /*id*/ = {}) override {}
    void HideBanner() override {}
    void SetLevel(int /*level*/) override {}
    void SetResumeAdOff(bool /*off*/) override {}
    bool DoIsGiftAdAvailable(const std::string& /*id*/ = {}) override { return true; }
    void ShowGiftAd(engine::Action callBack, const std::string& id = {}) override;
    bool GetNativeAdLoaded() override { return false; }
    void ShowNativeAD() override {}
    void HideNativeAD() override {}
    void SDKExit() override {}
    void SetHomeShowInterstitial(bool /*show*/) override {}
    void PingAD() override {}
    void SendAcceptGdpr() override {}

protected:
    void LoadEntitlement();
    // After the entitlement has been written into it.
    virtual void UploadRecord();

    bool m_hasRemoveAd = false;
    // Once a running ad-free period has been seen, it counts for the rest of the run.
    bool hasRemovedAdByWatchvideo = false;
    // A slot for subclasses; the base never uses it.
    engine::Action m_playVideoCallback;

private:
    bool m_hasPopAdsInGameMode = false;
    float m_lastTime = 0;
};

} // namespace ads_analytics
