/*
 * Reports a player's milestones, ad views and ad clicks to two outside services. The attribution
 * sink's events share one helper that writes a log line and sends a name with a single parameter.
 * The social sink sends through its static method, which asks the service on each call whether it
 * has started and otherwise drops the event.
 */
#include "ads_analytics/sinks/MilestoneSinks.h"

#include "core/base/Debug.h"
#include "engine/util/Numbers.h"

namespace ads_analytics {

using core::Debug;

namespace {

void SendInAppEvent(Text occasion, Text name, const EventParameter& value) {
    Debug::LogFormat("AnalyticsAppsFlyer: {}", occasion);
    InstallAttributionSdk::Get().SendEvent(name, {value});
}

} // namespace

void AnalyticsAppsFlyer::FirstLaunch() {
    SendInAppEvent("RegistrationComplete", "af_complete_registration", {"af_registration_method", "registration"});
}

void AnalyticsAppsFlyer::StageComplete8() {
    SendInAppEvent("StageComplete8", "af_tutorial_completion", {"af_success", "success"});
}

// Stage 20 arrives here too, through the override in the class: it logs "StageComplete20" and
// sends af_level as the text "20".
void AnalyticsAppsFlyer::StageComplete(int stage) {
    SendInAppEvent(fmt::format("StageComplete{}", stage), "af_level_achieved", {"af_level", engine::ToText(stage)});
}

void AnalyticsAppsFlyer::af_ad_view() {
    SendInAppEvent("af_ad_view", "af_ad_view", {"afadview", "true"});
}

void AnalyticsAppsFlyer::af_ad_click() {
    SendInAppEvent("af_ad_click", "af_ad_click", {"afadclick", "true"});
}

void AnalyticsAppsFlyer::AddStep() {
    SendInAppEvent("AddStep", "AddStep", {"AddStep", "true"});
}

void AnalyticsFacebook::LogAppEvent(Text name, std::optional<float> valueToSum, const EventParameters& parameters) {
    if (SocialEventsSdk::Get().IsInitialized())
        SocialEventsSdk::Get().LogAppEvent(name, valueToSum, parameters);
}

void AnalyticsFacebook::StageComplete8() {
    // Logged before the service is asked, so the line appears even when the event is then dropped.
    Debug::Log("AnalyticsFacebook: CompletedTutorial");
    LogAppEvent("fb_mobile_tutorial_completion");
}

void AnalyticsFacebook::StageComplete20() {
    Debug::Log("AnalyticsFacebook: AchievedLevel");
    LogAppEvent("fb_mobile_level_achieved");
}

} // namespace ads_analytics
