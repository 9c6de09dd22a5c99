/*
 * Takes the Android side's text messages and turns them into state changes, events, analytics and
 * rewards. DeliverNativeMessage finds the handler by method name and the component by object name;
 * the ad handlers then split the text and call the matching On method. These methods work on the
 * same AdParameter records that the load and show calls fill, and OnAdCancel relies on the start
 * time and reward flag that OnAdPlayed and OnAdReward left there. A malformed start, ad or revenue
 * message throws inside its handler, which logs it together with the text.
 */
#include "ads_analytics/Analytics.h"
#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/bridge/OmbrixADS.h"
#include "ads_analytics/offers/PrivacyPolicyManager.h"
#include "ads_analytics/offers/WallManager.h"
#include "ads_analytics/reporting/AdjustTracker.h"
#include "ads_analytics/reporting/FireBaseDimension.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "engine/platform/Time.h"
#include "engine/scene/Scene.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

// Video errors are reported at most once in this many seconds.
constexpr float VideoErrorPause = 300;
// A video played this long pays even without a reward message; one closed later without paying is reported.
constexpr float PaidPlay = 15;
constexpr float UnpaidPlay = 20;
// Ad revenue is reported as a purchase once it reaches this many dollars.
constexpr float RevenueStep = 0.1f;

// Throws instead of returning a default, so that the handler's catch logs the whole message and no
// other network's record is touched.
AdPlatform NetworkOf(const std::string& text) {
    const std::optional<AdPlatform> platform = ParseAdPlatform(text);
    if (!platform)
        throw std::runtime_error("no ad network is called " + text);
    return *platform;
}

void CustomEvent(AdPlatform platform, std::string_view what, AdType type) {
    // The caller's text brings its own separators: ":Error_" gives "OmbrixNewAds:", the network,
    // ":Error_" and the type.
    EngineAnalyticsSdk::Get().CustomEvent(fmt::format("OmbrixNewAds:{}{}{}", EnumName(platform), what, EnumName(type)),
                                          {});
}

std::string Name(AdPlatform platform) {
    return EnumName(platform);
}

std::string Name(AdType type) {
    return EnumName(type);
}

// The messages that the Android side may send to the bridge's object.
using MessageHandler = void (OmbrixADS::*)(const std::string&);
// Both the dispatch table and the full list of what can be called from outside; a method not
// listed here is refused. The names must match the ones the Android side sends.
constexpr std::array<std::pair<std::string_view, MessageHandler>, 5> Messages = {{
    {"InitCallback", &OmbrixADS::InitCallback},
    {"AdCallback", &OmbrixADS::AdCallback},
    {"AdRevenueCallback", &OmbrixADS::AdRevenueCallback},
    {"ApplovinRevenueCallback", &OmbrixADS::ApplovinRevenueCallback},
    {"WallCallback", &OmbrixADS::WallCallback},
}};

} // namespace

bool DeliverNativeMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    const auto entry = std::ranges::find(Messages, method, &std::pair<std::string_view, MessageHandler>::first);
    if (entry == Messages.end())
        return false;
    for (const NodeHandle& root : Scene::Roots()) {
        // Only root nodes are searched. A root with the right name but without this component does
        // not end the search, so a later one of the same name can still take the message.
        if (root->Name() != objectName)
            continue;
        if (const Handle<OmbrixADS> bridge = root->Get<OmbrixADS>()) {
            (bridge.Get()->*entry->second)(text);
            return true;
        }
    }
    return false;
}

// The start messages

void OmbrixADS::InitCallback(const std::string& text) {
    Debug::Log(text);
    try {
        const std::vector<std::string> fields = Split(text, '|');
        // The first two fields are the network and the code; further ones are ignored, and so is a
        // code that none of the branches below knows.
        if (fields.size() < 2)
            throw std::runtime_error("the message has no code");
        const AdPlatform platform = NetworkOf(fields[0]);
        const std::string& code = fields[1];
        SdkParameter* sdk = FindSdk(platform);
        // hasinit is set before the handlers run, because GetPriority skips networks without it
        // and a subscriber to OnInitSuccess may ask for an ad at once.
        if (code == "10000") {
            if (sdk)
                sdk->hasinit = true;
            // In debug mode a successful start takes the consent path instead, so this message
            // loads no ads.
            if (!openDebug) {
                OnSdkInitSuccess(platform);
            } else {
                Debug::Log("OmbrixAds " + Name(platform) + " init gdpr!（openDebug）");
                OnSdkInitGDPR(platform);
            }
        } else if (code == "10001") {
            OnSdkInitFailed(platform);
        } else if (code == "9999") {
            // A network that asks for consent counts as started too.
            if (sdk)
                sdk->hasinit = true;
            OnSdkInitGDPR(platform);
        }
    } catch (const std::exception& error) {
        Debug::LogError(text + "   " + error.what());
    }
}

void OmbrixADS::OnSdkInitSuccess(AdPlatform platform) {
    Debug::Log(Name(platform) + " init success try load ads!");
    // LoadAd returns at once for a type without ids, so all four can be tried for any network.
    for (const AdType type : {AdType::Banner, AdType::Insert, AdType::Native, AdType::Video})
        LoadAd(platform, type);
    OnInitSuccess(platform);
}

void OmbrixADS::OnSdkInitFailed(AdPlatform platform) {
    // Takes the network out of GetPriority's choice; a later loaded message puts it back.
    if (SdkParameter* sdk = FindSdk(platform))
        sdk->hasinit = false;
    Debug::Log(Name(platform) + " init failed!");
    OnInitError(platform);
}

void OmbrixADS::OnSdkInitGDPR(AdPlatform platform) {
    Debug::Log("OmbrixAds " + Name(platform) + " init gdpr!");
    if (openDebug) {
        Debug::Log("OmbrixAds " + Name(platform) + " ShowPrivacyPolicy!（openDebug）");
        OnInitGdpr(platform);
    }
    // The presence of the key decides, not its value. With consent stored, the plug-in is told
    // directly and no window is needed; otherwise the event leads to the policy window that
    // StartPlugin subscribed.
    if (DB::HasKey(keys::AdsGdpr)) {
        Debug::Log("OmbrixAds  AcceptGdpr!");
        CallPlugin("AcceptGdpr");
    } else {
        OnInitGdpr(platform);
    }
}

// The ad messages

void OmbrixADS::AdCallback(const std::string& text) {
    Debug::Log(text);
    try {
        const std::vector<std::string> fields = Split(text, '|');
        // The fields are network, type, code and id, in that order.
        if (fields.size() < 4)
            throw std::runtime_error("the message has fewer than four fields");
        const AdPlatform platform = NetworkOf(fields[0]);
        // The type arrives as a number and is cast, so the numeric values of AdType are part of
        // the message format.
        const auto type = static_cast<AdType>(ParseInt(fields[1]));
        const std::string& code = fields[2];
        const std::string& id = fields[3];
        // Only a warning, since the state changes below then apply to the type's first id.
        if (id.empty())
            Debug::LogWarning("sdk " + Name(platform) + " 的" + Name(type) + " 消息没有传递回调id!");
        if (!m_adParameters.contains(platform))
            throw std::runtime_error("the network " + Name(platform) + " has no ad ids");
        AdParameter* parameter = FindParameter(platform, type);
        if (!parameter) {
            Debug::Log("sdk:" + Name(platform) + "自动初始化了" + Name(type));
            return;
        }
        // Loaded and error messages are handled before the check of the shown id, because they
        // concern ids that are being fetched and may never have been shown. A loaded ad also
        // proves that its network runs, so hasinit is set here as well.
        if (code == "10002") {
            if (SdkParameter* sdk = FindSdk(platform))
                sdk->hasinit = true;
            // The state changes before the event, so a subscriber to OnLoaded can already find
            // this ad through GetPriority.
            parameter->SetAdState(AdState::Loaded, id);
            OnAdLoaded(platform, type, id);
            return;
        }
        if (code == "10006") {
            // In this state the id is requested again by the next LoadAd.
            parameter->SetAdState(AdState::Error, id);
            OnAdError(platform, type, id);
            return;
        }
        const std::string* recorded = type == AdType::Insert   ? &parameter->requestingInsertId
                                      : type == AdType::Video  ? &parameter->reuqestVideoId
                                      : type == AdType::Banner ? &parameter->requestBannerId
                                      : type == AdType::Native ? &parameter->requestNativeId
                                                               : nullptr;
        // The remaining codes concern the ad on screen. After a show recorded "a", a reward
        // message for "b" is dropped here, and so is one for a type with nothing recorded.
        if (!recorded || recorded->empty() || *recorded != id)
            return;
        Debug::Log("requestid:" + *recorded + " id:" + id);
        if (code == "10003")
            OnAdClick(platform, type, id);
        else if (code == "10004")
            OnAdPlayed(platform, type, id);
        else if (code == "10005")
            OnAdCancel(platform, type, id);
        else if (code == "10007")
            OnAdReward(platform, type, id);
    } catch (const std::exception& error) {
        Debug::LogError(text + "   " + error.what());
    }
}

void OmbrixADS::OnAdLoaded(AdPlatform platform, AdType type, const std::string& id) {
    Debug::Log(Name(platform) + " " + Name(type) + " loaded! " + id);
    if (AdParameter* parameter = FindParameter(platform, type)) {
        parameter->lastLoadedTime = Time::Now();
        parameter->errorCount = 0;
    }
    OnLoaded(platform, type, id);
}

void OmbrixADS::OnAdError(AdPlatform platform, AdType type, const std::string& id) {
    if (AdParameter* parameter = FindParameter(platform, type)) {
        const float now = Time::Now();
        // Limits only the analytics event; OnError is raised each time. After a video error
        // reported at second 1000, one at 1200 stays quiet and one at 1301 is reported. Quiet
        // errors do not move lastErrorTime, so a steady run of them cannot hold back the reports
        // for ever.
        if (type != AdType::Video || now - parameter->lastErrorTime > VideoErrorPause) {
            parameter->lastErrorTime = now;
            CustomEvent(platform, ":Error_", type);
        }
    }
    Debug::Log(Name(platform) + " " + Name(type) + " error!" + id);
    OnError(platform, type, id);
}

void OmbrixADS::OnAdClick(AdPlatform platform, AdType type, const std::string& id) {
    Analytics::af_ad_click();
    CustomEvent(platform, ":Clicked_", type);
    Debug::Log(Name(platform) + " " + Name(type) + " clicked!");
    OnClick(platform, type, id);
    if (type == AdType::Video && DB::GetInt(keys::ClickAD, 0) == 0)
        DB::SetInt(keys::ClickAD, 1);
    // The stored counter begins at 1, so reading 1 marks the first click, and only that one writes
    // FirstClickTime.
    const int clicks = DB::GetInt(keys::FireBaseAdClick, 1);
    if (clicks == 1)
        DB::SetLong(keys::FirstClickTime, GlobalVars::TimeNow().Ticks());
    DB::SetInt(keys::FireBaseAdClick, clicks + 1);
    FireBaseDimension::LogEvent("AdClick", {{"click", clicks + 1}, {"type", Name(type)}});
}

void OmbrixADS::OnAdPlayed(AdPlatform platform, AdType type, const std::string& id) {
    AdParameter* parameter = FindParameter(platform, type);
    if (parameter)
        InvokeOnce(parameter->insertCallback);
    CustomEvent(platform, ":Played_", type);
    Debug::Log(Name(platform) + " " + Name(type) + " played!" + id);
    if (parameter) {
        ++parameter->playCount;
        parameter->startPlayTime = Timer::GetSysTimeSinceStartUp();
        // Cleared at each start, so a reward earned in an earlier play cannot pay for this one.
        parameter->isReward = false;
    }
    OnPlayed(platform, type, id);
}

void OmbrixADS::OnAdReward(AdPlatform platform, AdType type, const std::string& id) {
    CustomEvent(platform, ":Reward_", type);
    Debug::Log(Name(platform) + " " + Name(type) + " rewarded!");
    OnReward(platform, type, id);
    // Only notes that the reward was earned; the caller's callback waits until OnAdCancel.
    if (AdParameter* parameter = FindParameter(platform, type))
        parameter->isReward = true;
}

void OmbrixADS::OnAdCancel(AdPlatform platform, AdType type, const std::string& id) {
    // A show is counted when the ad closes, once in the network's rule and once in the rule of the
    // id.
    if (SdkParameter* sdk = FindSdk(platform)) {
        sdk->Rule->ReducePopCount(type);
        sdk->Rule->SetPopTime(type);
        sdk->Rule->Dump();
    }
    AdParameter* parameter = FindParameter(platform, type);
    // An empty id must not reach Find, which would return the first id and count the show against
    // the wrong ad.
    if (AdId* record = parameter && !id.empty() ? parameter->Find(id) : nullptr) {
        record->Rule->SetPopTime();
        record->Rule->ReducePopCount();
        record->Rule->Dump();
    }
    if (type == AdType::Video && parameter) {
        const float elapsed = Timer::GetSysTimeSinceStartUp() - parameter->startPlayTime;
        // For a video started at 100, closing at 112 gives 12 seconds, so it pays only if a reward
        // message came; closing at 116 gives 16 and pays without one. A start time of zero means
        // that no play is open.
        if (parameter->startPlayTime > 0 && (elapsed >= PaidPlay || parameter->isReward) && parameter->videoCallback) {
            Debug::Log(Name(platform) + " " + Name(type) + " cancel!" + id + " send reward!");
            // Cleared before the callback runs, so a second close message without a new play
            // cannot pay again.
            parameter->startPlayTime = 0;
            parameter->isReward = false;
            InvokeOnce(parameter->videoCallback);
            // The stored flag limits this event to the first paid video, across runs of the game.
            if (DB::GetInt(keys::ViewVideoAd, 0) == 0) {
                DB::SetInt(keys::ViewVideoAd, 1);
                FireBaseDimension::LogEvent("AdView");
            }
        } else if (elapsed > UnpaidPlay) {
            FireBaseDimension::LogEvent("WatchVideoNoReward");
        }
    }
    Debug::Log(Name(platform) + " " + Name(type) + " cancel!" + id);
    if (parameter)
        parameter->SetAdState(AdState::Cancel, id);
    CustomEvent(platform, ":Cancel_", type);
    OnCancel(platform, type, id);
}

// Revenue and the offer wall

void OmbrixADS::AdRevenueCallback(const std::string& text) {
    ApplovinRevenueCallback(text);
}

void OmbrixADS::ApplovinRevenueCallback(const std::string& text) {
    GameDebug::Log("OmbrixADS", text);
    try {
        const std::vector<std::string> fields = Split(text, '|');
        if (fields.size() < 3)
            throw std::runtime_error("the message has fewer than three fields");
        const std::vector<std::string> report = Split(fields[2], '-');
        // The third field of the message is itself a list, joined by "-", whose parts follow the
        // order of Names. Parts after the seventh are ignored.
        if (report.size() < 7)
            throw std::runtime_error("the revenue report has fewer than seven fields");
        static constexpr std::array Names = {"Revenue", "Country",   "Network",   "UnitId",
                                             "Format",  "Placement", "CreativeId"};
        EventParameters parameters;
        for (size_t i = 0; i < Names.size(); ++i)
            parameters.emplace_back(Names[i], report[i]);
        FireBaseDimension::LogEvent(FireBaseDimension::OBAd_Revenue, std::move(parameters));
        const std::optional<float> revenue = TryParseFloat(report[0]);
        // If the amount is not a number, the event above has already gone out, but the sums and
        // the Adjust report are skipped.
        if (!revenue)
            return;
        // Two sums are kept: this total is not reset here, while the other collects small amounts
        // until they are worth reporting.
        DB::SetFloat(keys::ApplovinRevenueTotal, DB::GetFloat(keys::ApplovinRevenueTotal, 0) + *revenue);
        const float sum = DB::GetFloat(keys::ApplovinRevenue, 0) + *revenue;
        // With 0.07 stored, a further 0.04 makes 0.11, which is reported whole and resets the sum
        // to zero; a further 0.02 makes 0.09, which is only stored.
        if (sum >= RevenueStep) {
            FireBaseDimension::LogHighValue(sum, "AdsRevenue");
            DB::SetFloat(keys::ApplovinRevenue, 0);
        } else {
            DB::SetFloat(keys::ApplovinRevenue, sum);
        }
        AdjustTracker::TrackAdRevenue({report.begin(), report.begin() + 7});
    } catch (const std::exception& error) {
        Debug::LogError(text + ":" + error.what());
    }
}

void OmbrixADS::WallCallback(const std::string& text) {
    const std::optional<int> coins = TryParseInt(text);
    // Text that is not a number, zero and negative amounts are ignored, so a message can only add
    // coins.
    if (coins && *coins > 0)
        WallManager::Instance().AddWallCoin(*coins);
}

} // namespace ads_analytics
