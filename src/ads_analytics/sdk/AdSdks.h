#pragma once

#include "core/Ports.h"

// The outside services that show advertisements. Their events come on the main thread, and never inside a call.
namespace ads_analytics {

NAMED_ENUM(AdFormat, Rewarded, Interstitial);
NAMED_ENUM(AdEvent, Loaded, LoadFailed, Displayed, Clicked, RevenuePaid, Hidden, DisplayFailed, RewardReceived);
NAMED_ENUM(ConsentDialogState, Unknown, Applies, DoesNotApply);

// Finds an ad among several networks and shows it. Unwired, it never becomes ready.
class AdMediationSdk : public core::Port<AdMediationSdk> {
public:
    using InitHandler = std::function<void(ConsentDialogState)>;
    // `detail` describes the error, or the ad that could not be displayed.
    using AdHandler = std::function<void(const std::string& unitId, const std::string& detail)>;

    virtual void OnInitialized(InitHandler) {}
    virtual void SetSdkKey(const std::string& /*key*/) {}
    virtual void Initialize() {}
    virtual void EnableVerboseLogging() {}
    virtual void ShowMediationDebugger() {}

    virtual void Subscribe(AdFormat, AdEvent, AdHandler) {}
    virtual bool IsReady(AdFormat, const std::string& /*unitId*/) { return false; }
    virtual void Load(AdFormat, const std::string& /*unitId*/) {}
    virtual void Show(AdFormat, const std::string& /*unitId*/) {}
};

// The way to classes of the Android side, by their names. They answer with messages to a named scene object.
class NativeClasses : public core::Port<NativeClasses> {
public:
    virtual bool IsAndroid() { return false; }
    // A reference that can be passed as an argument.
    virtual std::optional<std::string> CurrentActivity() { return std::nullopt; }

    // Both throw when the class is missing or fails. A call gives its result as text, if it has one.
    virtual void Bind(const std::string& /*className*/) {}
    virtual std::optional<std::string> CallStatic(const std::string& /*className*/, const std::string& /*method*/,
                                                  const std::vector<std::string>& /*arguments*/) {
        return std::nullopt;
    }
};

} // namespace ads_analytics
