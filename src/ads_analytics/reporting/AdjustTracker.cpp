/*
 * Turns level wins, watched videos and ad earnings into events for the attribution service. The
 * level and video methods decide from the level number, or from counts and totals in DB, whether a
 * milestone is reached; if so, they look up the event's token in the settings and hand it to
 * Track, which sends it at once. The counts stay in DB, and the class itself holds no state.
 */
#include "ads_analytics/reporting/AdjustTracker.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scene.h"
#include "engine/util/Numbers.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

constexpr int LastTutorialLevel = 8;
constexpr int RevenueLevel = 40;
constexpr float RevenueThreshold = 0.2f;
constexpr int LastMilestone = 2001;

const std::string& TokenOf(std::string_view name) {
    return AdjustTracker::AdjustAndroid::Token(name);
}

// Empty for a level that is no milestone.
std::string MilestoneOf(int level) {
    if (level == LastTutorialLevel)
        return "endftue";
    if (level == 20)
        return "stage20";
    const bool isEarly = level == 31 || level == 41 || level == 51 || level == 71;
    // Takes 101, 201 and so on up to 2001. The lower bound keeps out level 1, whose remainder is
    // also 1.
    const bool opensHundred = level > 100 && level <= LastMilestone && level % 100 == 1;
    return isEarly || opensHundred ? fmt::format("level_{}", level) : "";
}

void CountVideo(const StoredKey& key, int milestone, std::string_view eventName) {
    const int count = DB::GetInt(key) + 1;
    DB::SetInt(key, count);
    // Equality sends the event once: with a milestone of 10 the tenth video reports it, and the
    // eleventh just raises the count to 11.
    if (count == milestone)
        AdjustTracker::Track(TokenOf(eventName));
}

} // namespace

const std::string& AdjustTracker::AdjustAndroid::Token(std::string_view field) {
    return Settings::Text(fmt::format("AdjustAndroid.{}", field));
}

const std::string& AdjustTracker::AdjustIOS::Token(std::string_view field) {
    return Settings::Text(fmt::format("AdjustIOS.{}", field));
}

void AdjustTracker::InitAdjust() {
    AttributionSdk::Get().Start(
        Scene::Find("GlobalObject"),
        {.appToken = TokenOf("APP_TOKEN"), .sandbox = GameEnviroment::Instance().OpenDevModeOnMobile});
}

void AdjustTracker::Track(const std::string& token) {
    AttributionSdk::Get().TrackEvent(token);
}

void AdjustTracker::TrackADS() {
    CountVideo(keys::Adjust_TrackADS, 10, "ads_v_count_10");
}

void AdjustTracker::TrackADSGameWin() {
    CountVideo(keys::Adjust_TrackADSGameWin, 15, "ads_v_count_gamewin_15");
}

void AdjustTracker::TrackLevel(int level) {
    TrackLevel40And20Cent(level);
    if (const std::string milestone = MilestoneOf(level); !milestone.empty())
        Track(TokenOf(milestone));
}

void AdjustTracker::TrackLevel40And20Cent(int) {
    // The stage comes from GlobalVars, not from the argument. The stored flag, set before sending,
    // lets the event go out once.
    if (DB::GetFloat(keys::ApplovinRevenueTotal) > RevenueThreshold &&
        GlobalVars::Instance().CurStageNum >= RevenueLevel && DB::GetInt(keys::Lv40And20Cent) == 0) {
        DB::SetInt(keys::Lv40And20Cent, 1);
        Track(TokenOf("lv40and20cent"));
    }
}

void AdjustTracker::TrackHighValueUser() {
    Track(TokenOf("highvalue"));
}

void AdjustTracker::TrackAdRevenue(const std::vector<std::string>& revenue) {
    // The list needs at least six entries, as at() throws on a missing one. Country and format (1
    // and 4) are not passed on, and an amount that is no number counts as 0.
    AttributionSdk::Get().TrackAdRevenue({.source = "applovin_max_sdk",
                                          .revenue = TryParseDouble(revenue.at(0)).value_or(0),
                                          .currency = "USD",
                                          .network = revenue.at(2),
                                          .adUnit = revenue.at(3),
                                          .placement = revenue.at(5)});
}

} // namespace ads_analytics
