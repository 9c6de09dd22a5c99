/*
 * Takes the attribution data of the installation, classifies the player by it and starts the
 * analytics services in the right order. LoadInstallData stores media source and campaign, then
 * starts FireBaseDimension; Init_GA_TD follows at once if the campaign flags are already known, or
 * else after the flags have loaded. Init_GA_TD sets the user type and the dimensions, and only
 * then lets GA's queue drain. Apart from this, TrackUserAdsRevenue goes from advertising id to
 * HTTP request to reply, and adds up the earnings in DB.
 */
#include "ads_analytics/reporting/OmbrixTracker.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/reporting/FireBaseDimension.h"
#include "cloud/CloudFlag.h"
#include "core/AppPorts.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/util/Codec.h"
#include "engine/util/Json.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

namespace ads_analytics {

using namespace core;
using namespace engine;
using core::Installation;
using core::UserType;

namespace {

constexpr Text LogTag = "SDK Log";
constexpr Text Organic = "Organic";
constexpr Text NoAdvertisingId = "00000000-0000-0000-0000-000000000000";
constexpr float HighValueRevenue = 1;

struct State {
    bool hasInitGameAnalytics = false;
};

std::string Flag(const std::string& name) {
    return cloud::CloudFlag::Instance().GetStringFlag(name);
}

// A missing member, one that is not a string and a blank one all count as organic, so the stored
// source is never blank.
std::string TextOrOrganic(const Json& data, const char* member) {
    const auto found = data.find(member);
    if (found == data.end() || !found->is_string() || IsBlank(found->get<std::string>()))
        return std::string(Organic);
    return found->get<std::string>();
}

// Also, the first time on this device, under the name with "_Once".
void ReportStart(const std::string& name) {
    Analytics::DebugLog(name);
    // Each name gets its own key, so the "_Once" event is sent once for each name, not once in
    // total.
    const KeyName once = keys::Once.With(name);
    if (!DB::HasKey(once)) {
        DB::SetInt(once, 1);
        Analytics::DebugLog(std::string(once.Text()));
    }
}

// Compares the campaign with fragments from the cloud flags. When nothing matches, the user type
// stays as it was, and Init_GA_TD picks the first dimension from the media source if that type is
// Normal.
void ClassifyByCampaign(Installation& application) {
    const auto matches = [&application](const std::string& fragment) {
        // A blank flag must not match: empty text is found in every campaign name.
        return !IsBlank(fragment) && HasText(application.Campaign(), fragment);
    };
    const auto assign = [&application](Text dimension, UserType type) {
        GA::Dimension1(dimension);
        application.SetUserType(type);
    };

    const std::string roas = Flag("PurchaseCampaignRoas");
    const std::string action = Flag("PurchaseCampaignAction");
    // Both purchase flags are needed before any class is given, even a high-value one.
    if (IsBlank(roas) || IsBlank(action) || IsBlank(application.Campaign()))
        return;
    if (matches(roas) || matches(action))
        assign("Purchase", UserType::AdvertisePurchase);
    // Purchase takes precedence, also when the type was already set before this call. Without this
    // return a high-value match could replace it.
    if (application.IsUserType(UserType::AdvertisePurchase))
        return;
    if (matches(Flag("HighValueCampaignRoas")))
        assign("HighValueRoas", UserType::AdvertiseHighValueRoas);
    else if (matches(Flag("HighValueCampaignAction")))
        assign("HighValue", UserType::AdvertiseHighValueAction);
}

Text MediaSourceGroup(const std::string& mediaSource) {
    // The order matters, as the first fragment found wins. The entry from the settings comes
    // first, and "google" and "adwords" share a label.
    const std::pair<Text, Text> groups[] = {
        {Settings::Text("FirstMediaSource"), Settings::Text("FirstMediaSourceLabel")},
        {"facebook", "Facebook"},
        {"adwords", "Adwords"},
        {"google", "Adwords"},
        {"ironsource", "IronSource"},
        {"applovin", "Applovin"},
        {"vungle", "Vungle"},
        {"mopub", "Mopub"},
        {"chartboost", "Chartboost"},
    };
    const std::string source = ToLower(mediaSource);
    for (const auto& [fragment, label] : groups) {
        // The settings may give an empty fragment, which would match every source and hide the
        // groups below it.
        if (!fragment.empty() && HasText(source, fragment))
            return label;
    }
    return "Other";
}

// The reply is "amount,record id".
void CountRevenue(Text reply) {
    const std::vector<std::string> fields = Split(reply, ',');
    // The amount is left empty when there are fewer than two fields, so the check below returns
    // before it reads fields[1].
    const std::optional<float> amount = fields.size() >= 2 ? TryParseFloat(fields[0]) : std::nullopt;
    std::vector<std::string> counted = DB::GetStringArray(keys::UserAdsRevenue);
    // The record id guards against counting twice: a reply with an id already in the list changes
    // nothing.
    if (!amount || std::ranges::find(counted, fields[1]) != counted.end())
        return;
    counted.push_back(fields[1]);

    const float pending = DB::GetFloat(keys::OB_AdsRevenue);
    const float sum = *amount + std::max(pending, 0.0f);
    // Small amounts gather until they reach 1. With 0.3 pending, 0.4 makes 0.7, which is stored; a
    // further 0.4 makes 1.1, which is reported in full, and the pending sum starts again from 0.
    if (sum >= HighValueRevenue) {
        Analytics::HighValueUser("AdsRevenue", sum);
        Debug::LogFormat("ad Revenue:{}saveed!", fields[0]);
        DB::SetFloat(keys::OB_AdsRevenue, 0);
    } else {
        DB::SetFloat(keys::OB_AdsRevenue, pending + *amount);
    }
    // This total is not reset when the pending sum is reported.
    DB::SetFloat(keys::OB_AdsRevenueTotal, DB::GetFloat(keys::OB_AdsRevenueTotal) + *amount);
    DB::SetStringArray(keys::UserAdsRevenue, counted);
}

void OnRevenueReply(const HttpRequest&, const HttpResult& result) {
    Debug::Log("ad Revenue:HTTPRequest");
    if (!result.response || !result.response->IsSuccess())
        return;
    const Text body = Trim(result.response->body);
    GameDebug::Log("ADRevenue", fmt::format("ad Revenue:resp.IsSuccess:{}", body));
    // The text 404 can come in the body of a successful reply, so the status check above doesn't
    // catch it.
    if (body != "404")
        CountRevenue(body);
}

void RequestRevenue(const std::string& id, bool /*trackingAllowed*/, const std::string& /*error*/) {
    Debug::Log("ad Revenue:TrackUserAdsRevenue");
    if (IsBlank(id) || id == NoAdvertisingId)
        return;
    Debug::Log("ad Revenue:GlobalVars.AdId:" + id);
    const std::string& server = Settings::Text("AdRevenueUrl");
    if (server.empty())
        return;
    HttpRequest request;
    request.url = server + "/api/apps/velmora/roi/" + PercentEncode(id);
    HttpClient::Send(std::move(request), OnRevenueReply);
}

} // namespace

void OmbrixTracker::LoadInstallData(const std::string& conversionData) {
    GameDebug::Log(LogTag, "LoadInstallData");
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the next check covers bad JSON too.
    const Json data = Json::parse(conversionData, nullptr, false);
    if (!data.is_object())
        return;
    Installation& application = Installation::Instance();
    // Has to come before the services start, as both the user properties and the campaign check
    // read it.
    application.SetSource(TextOrOrganic(data, "media_source"), TextOrOrganic(data, "campaign"));

    const std::string roas = Flag("PurchaseCampaignRoas");
    GameDebug::Log(LogTag, "roasExtend: " + roas);
    // With the campaign flags known from an earlier run, there is no need to wait for them.
    if (!IsBlank(roas)) {
        GameDebug::Log(LogTag, "Init FireBase And GA_TD");
        FireBaseDimension::Init();
        Init_GA_TD();
        return;
    }
    ReportStart("Start_Init_FireBase");
    // The first dimension depends on the campaign flags, and a dimension keeps its first value, so
    // Init_GA_TD waits for them here.
    FireBaseDimension::Init([] {
        GameDebug::Log(LogTag, "FireBaseDimension CallBack");
        Init_GA_TD();
        ReportStart("Start_Init_GA_TD");
    });
}

void OmbrixTracker::Init_GA_TD() {
    Installation& application = Installation::Instance();
    GA::Init();
    ClassifyByCampaign(application);
    // Only for players whom the campaign left unclassified; the others have been given their first
    // dimension in ClassifyByCampaign.
    if (application.IsUserType(UserType::Normal))
        GA::Dimension1(application.Campaign() == Organic ? Organic : MediaSourceGroup(application.MediaSource()));
    GA::Dimension2(fmt::format("{}_{}", application.IsVersionNewUser() ? "New" : "Upgrade",
                               LocalUser::Current().ABTest == 0 ? "A" : "B"));
    GA::Dimension3(GetPlayDays());
    // Comes after the dimensions, so that queued events are not sent before these are set.
    GA::SetActive(true);
    if (application.IsFirstOpen())
        Analytics::FirstLaunch();
    Singletons::Get<State>().hasInitGameAnalytics = true;
}

bool OmbrixTracker::HasInit_GA_TD() {
    return Singletons::Get<State>().hasInitGameAnalytics;
}

std::string OmbrixTracker::GetPlayDays() {
    const auto days = static_cast<float>(Installation::Instance().PlayMinutes() / 60 / 24);
    int from = 0;
    for (const int to : {5, 10, 15, 20, 25, 30, 40, 50, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360}) {
        // The upper end belongs to the range: 5 days give "Day0-5", 7 give "Day5-10", and 400 pass
        // every bound and give "Day360".
        if (days <= static_cast<float>(to))
            return fmt::format("Day{}-{}", from, to);
        from = to;
    }
    return fmt::format("Day{}", from);
}

void OmbrixTracker::TrackUserAdsRevenue() {
    if (GameEnviroment::Instance().Channel != GameEnviroment::GameChannel::IOSPellun)
        AdvertisingIdSource::Get().Request(RequestRevenue);
}

} // namespace ads_analytics
