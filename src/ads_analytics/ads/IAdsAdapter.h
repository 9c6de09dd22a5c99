#pragma once

#include "engine/util/Event.h"

#include <optional>
#include <string>

namespace ads_analytics {

// What the game expects of the ad adapter in GlobalVars.Ads. An empty id stands for the first ad of its kind.
class IAdsAdapter {
public:
    virtual ~IAdsAdapter() = default;

    virtual void ShowBanner(const std::string& id = {}) = 0;
    virtual void HideBanner() = 0;
    virtual void SetLevel(int level) = 0;

    virtual bool CanPlayVideo(const std::string& id = {}) = 0;
    virtual void ShowVideo(engine::Action callBack, const std::string& id = {}) = 0;

    virtual bool IsInsertADReady(const std::string& id = {}) = 0;
    // Asks the entitlement and the ad's readiness first, which the form without `withInterval` does not.
    virtual bool ShowInsertAD(bool withInterval = true, const std::string& id = {}) = 0;
    virtual bool ShowInsertAD(const std::string& id) = 0;
    // A literal would otherwise convert to `withInterval`.
    bool ShowInsertAD(const char* id) { return ShowInsertAD(std::string(id)); }
    virtual void SetResumeAdOff(bool off) = 0;

    virtual void ShowNativeAD() = 0;
    virtual void HideNativeAD() = 0;
    virtual bool IsGiftAdAvailable(const std::string& id = {}) = 0;
    virtual bool DoIsGiftAdAvailable(const std::string& id = {}) = 0;
    virtual void ShowGiftAd(engine::Action callBack, const std::string& id = {}) = 0;
    virtual bool GetNativeAdLoaded() = 0;

    virtual void SDKExit() = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;

    // The remove-ads entitlement. Granting it also stores it and uploads the player record.
    virtual bool HasBuyRemoveAds() const = 0;
    virtual void SetHasBuyRemoveAds(bool held) = 0;
    virtual bool HasPopAdsInGameMode() const = 0;
    virtual void SetHasPopAdsInGameMode(bool popped) = 0;
    // The engine time of the last video or gift-ad request.
    virtual float LastTime() const = 0;
    virtual void SetLastTime(float seconds) = 0;

    virtual void SetHomeShowInterstitial(bool show) = 0;
    virtual void PingAD() = 0;
    virtual void SendAcceptGdpr() = 0;

    // A number from the ad's remote configuration.
    template <class T>
    T GetAdData(const std::string& id, T defaultValue, const std::string& datakey = {}) {
        const std::optional<int> value = FindAdData(id, datakey);
        return value ? static_cast<T>(*value) : defaultValue;
    }

protected:
    virtual std::optional<int> FindAdData(const std::string& /*id*/, const std::string& /*datakey*/) {
        return std::nullopt;
    }
};

} // namespace ads_analytics
