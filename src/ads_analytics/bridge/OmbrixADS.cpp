/*
 * Registers ad networks with their ids, starts the Android plug-in from them and picks which
 * loaded ad to show. The HTTP probes come first: a reply with status 200 raises a flag, and the
 * next Update sees it and runs StartPlugin, which copies the game configuration into two ordered
 * maps and hands the plug-in one JSON document. After that LoadAd marks ids as Requesting, the
 * plug-in's messages move them to Loaded, and the show methods ask GetPriority for a network.
 * m_sdklist holds the order of networks while the maps hold their records, so a network can be in
 * one and not in the other. m_plugin gates the calls into the plug-in class.
 */
#include "ads_analytics/bridge/OmbrixADS.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/ads/DebugLabel.h"
#include "ads_analytics/offers/PrivacyPolicyManager.h"
#include "ads_analytics/sdk/AdSdks.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "cloud/ServerFlag.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceID.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Settings.h"
#include "engine/scene/FieldCodec.h"
#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

namespace ads_analytics {

using namespace core;
using namespace engine;

REGISTER_COMPONENT(OmbrixADS);

namespace {

// These are names of settings, not addresses; one probe that answers is enough for the start.
constexpr std::array ProbeSettings = {"AdProbeUrl1", "AdProbeUrl2", "AdProbeUrl3"};
// A load request older than this is taken as lost.
constexpr double RequestPatience = 30;

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes above 127.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void CustomEvent(const std::string& name) {
    EngineAnalyticsSdk::Get().CustomEvent(name, {});
}

// Turns an empty text into nullopt, which StartDocument writes as JSON null rather than as an
// empty string.
std::optional<std::string> Given(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

// Empty when the server sent no such flag.
std::string ServerText(const std::string& key) {
    const cloud::ServerFlag* flags = cloud::ServerFlag::Find();
    return flags && flags->ContainsKey(key) ? flags->GetStringFlag(key) : std::string();
}

} // namespace

// Lookups of one network's type

OmbrixADS::AdId* OmbrixADS::AdParameter::Find(const std::string& id) {
    // This test has to come before front(), which is undefined on an empty vector. The returned
    // pointer goes into Ids, so adding or removing ids can leave it dangling.
    if (Ids.empty())
        return nullptr;
    if (id.empty())
        return &Ids.front();
    const auto found = std::ranges::find(Ids, id, &AdId::id);
    return found == Ids.end() ? nullptr : &*found;
}

AdState OmbrixADS::AdParameter::GetState(const std::string& id) {
    // An id that is not registered reads as None, the same as one that was never requested, so
    // GetPriority passes over both.
    const AdId* record = Find(id);
    return record ? record->state : AdState::None;
}

DateTime OmbrixADS::AdParameter::GetRequestTime(const std::string& id) {
    const AdId* record = Find(id);
    return record ? record->requestStartTime : DateTime();
}

void OmbrixADS::AdParameter::SetRequestTime(DateTime time, const std::string& id) {
    if (AdId* record = Find(id))
        record->requestStartTime = time;
}

void OmbrixADS::AdParameter::SetAdState(AdState state, const std::string& id) {
    // An unknown id is ignored, so a message about an unregistered ad changes no state.
    if (AdId* record = Find(id))
        record->state = state;
}

// Registration

void OmbrixADS::Describe(Fields& fields) {
    fields("openDebug", openDebug);
}

// The order of calls gives the default priority, until a server order replaces the list. The list
// is filled before the map is tested, so a repeated call can put a network back into m_sdklist but
// leaves its first record as it was.
void OmbrixADS::SetAppId(AdPlatform platform, const std::string& appId, const std::string& appkey, bool openRule) {
    if (m_sdklist.empty())
        m_sdklist = {platform};
    else if (std::ranges::find(m_sdklist, platform) == m_sdklist.end())
        m_sdklist.push_back(platform);
    if (m_sdkParameters.contains(platform))
        return;
    m_sdkParameters.emplace(platform, SdkParameter{.platform = platform,
                                                   .appid = Given(appId),
                                                   .appkey = Given(appkey),
                                                   .hasinit = false,
                                                   .Rule = RuleFactory::CreateSDKRule(platform, {}, openRule)});
}

void OmbrixADS::SetAdvertisementId(AdPlatform platform, AdType type, const std::vector<std::string>& ids,
                                   bool openRule) {
    // An empty list adds no entry, so a type registered here has at least one id and FindParameter
    // gives null for a type without any.
    if (ids.empty())
        return;
    if (!m_adParameters.contains(platform))
        m_adParameters.emplace(platform, TypeMap());
    TypeMap& types = m_adParameters.at(platform);
    if (types.contains(type))
        return;
    Debug::Log(fmt::format("sdk:{} adtype:{}{}个广告id", EnumName(platform), EnumName(type), ids.size()));
    // When SetAppId came first, the ids' rules are built on the network's own rule object, the one
    // that OnAdCancel updates. StartPlugin therefore registers each network before its ids.
    const SdkParameter* sdk = FindSdk(platform);
    const std::shared_ptr<SDKRule> network = sdk ? sdk->Rule : RuleFactory::CreateSDKRule(platform, {}, openRule);
    AdParameter parameter{.type = type};
    // The ids keep their given order, which matters because the first one serves the calls that
    // name no id.
    for (const std::string& id : ids)
        parameter.Ids.push_back({.Rule = RuleFactory::CreateADSRule(network, platform, type, id, openRule), .id = id});
    types.emplace(type, std::move(parameter));
}

OmbrixADS::SdkParameter* OmbrixADS::FindSdk(AdPlatform platform) {
    // Null for a network that SetAppId has not registered, so the result has to be tested.
    return m_sdkParameters.contains(platform) ? &m_sdkParameters.at(platform) : nullptr;
}

OmbrixADS::AdParameter* OmbrixADS::FindParameter(AdPlatform platform, AdType type) {
    if (!m_adParameters.contains(platform))
        return nullptr;
    TypeMap& types = m_adParameters.at(platform);
    return types.contains(type) ? &types.at(type) : nullptr;
}

// The reachability probe and the start

void OmbrixADS::CheckInternetReachability() {
    // std::exchange sets the flag and returns its old value, so the configured probes go out one
    // time for this component, whatever their replies. The overload that takes an address does not
    // look at the flag.
    if (std::exchange(hasCheck, true))
        return;
    for (const char* setting : ProbeSettings) {
        const std::string& url = Settings::Text(setting);
        // An address left empty is not asked.
        if (!url.empty())
            CheckInternetReachability(url);
    }
}

void OmbrixADS::CheckInternetReachability(const std::string& url) {
    // The reply only raises a flag, and the start itself is left to Update. The callback captures
    // this, which is why it is bound to m_lifetime.
    HttpClient::Send({.url = url}, m_lifetime.Bind([this](const HttpRequest&, const HttpResult& result) {
        if (result.response && result.response->status == 200)
            isInternetOK = true;
    }));
}

void OmbrixADS::Update() {
    // The other probes may still answer after the start and raise isInternetOK again; hasInit
    // keeps that from starting the plug-in a second time. It is set even when StartPlugin gave up
    // early.
    if (!hasInit && isInternetOK) {
        isInternetOK = false;
        StartPlugin();
        hasInit = true;
    }
    if (openDebug)
        DrawDebugLine(0, "<color=red>无限广告</color>");
}

void OmbrixADS::StartPlugin() {
    // Registration and the consent handler below are set up on any platform. The rest needs
    // Android; elsewhere m_plugin stays false and CallPlugin does nothing.
    for (const GameEnviroment::AdParameters& entry : GameEnviroment::Instance().AdsPlatform) {
        SetAppId(entry.platform, entry.appId, entry.appKey, entry.openRule);
        SetAdvertisementId(entry.platform, AdType::Insert, entry.insertIds, entry.openRule);
        SetAdvertisementId(entry.platform, AdType::Video, entry.videoIds, entry.openRule);
        SetAdvertisementId(entry.platform, AdType::Native, entry.naviteIds, entry.openRule);
        SetAdvertisementId(entry.platform, AdType::Banner, entry.bannerIds, entry.openRule);
    }
    // OnSdkInitGDPR raises this event when no consent is stored. The handler has to be in place
    // before Init, since the plug-in's messages can follow from that call.
    OnInitGdpr.Subscribe(m_lifetime.Bind([](AdPlatform) {
        PrivacyPolicyManager::Instance().ShowPrivacyPolicy();
        Debug::Log("OmbrixAds OnInitGdpr:PopGdprWindow");
    }));
    NativeClasses& classes = NativeClasses::Get();
    if (!classes.IsAndroid())
        return;
    if (m_plugin) {
        Debug::LogError("ombrix ads has inited!");
        return;
    }
    m_loaclPriority = ServerText("AdsPriority");
    // Stored even when empty, so an order saved by an earlier run does not outlive the server's
    // flag.
    DB::SetString(keys::Ombrix_AdsPriority, m_loaclPriority);
    // If a name in the text is unknown, the order of registration stays in force and the start
    // goes on.
    if (!m_loaclPriority.empty() && !ApplyServerPriority(m_loaclPriority))
        Debug::LogError("ombrix ads server Priority error!");
    // The list is empty when the configuration names no network, and also when the server's text
    // holds nothing but dashes, which parses to an empty order.
    if (m_sdklist.empty()) {
        Debug::LogWarning("ombrix ads is not open!");
        return;
    }
    if (m_sdkParameters.empty()) {
        Debug::LogError("ombrix ads need set appid please call OmbrixADS.Instance.SetAppId");
        return;
    }
    if (m_adParameters.empty()) {
        Debug::LogError("ombrix ads need set advertisement id please call OmbrixADS.Instance.SetAdvertisementId");
        return;
    }
    Debug::Log(fmt::format("sdk count {}", m_sdklist.size()));
    const std::string document = StartDocument();
    const std::optional<std::string> activity = classes.CurrentActivity();
    if (!activity) {
        Debug::LogError("OmbrixAds Init Error! currentActivity = null");
        return;
    }
    try {
        classes.Bind(std::string(PluginClass));
        // Set after Bind, so a class that cannot be bound leaves the calls switched off, and
        // before Init, so a message that arrives while Init runs can already load ads.
        m_plugin = true;
        classes.CallStatic(std::string(PluginClass), "Init", {*activity, document});
    } catch (const std::exception& error) {
        Debug::LogError(std::string("OmbrixAds Init Error!") + error.what());
    }
}

// Replaces the order of networks instead of just sorting it. With A, B and C registered, the text
// "C-A" leaves m_sdklist as C, A: B drops out of the start document and of GetPriority, though its
// records stay in the maps.
bool OmbrixADS::ApplyServerPriority(const std::string& priority) {
    std::vector<AdPlatform> order;
    for (const std::string& part : Split(priority, '-')) {
        if (part.empty())
            continue;
        const std::optional<AdPlatform> platform = ParseAdPlatform(part);
        if (!platform)
            return false;
        order.push_back(*platform);
    }
    // The member is written only after the whole text has parsed, so a false result leaves the old
    // order untouched.
    m_sdklist = std::move(order);
    return true;
}

// Builds the text for the plug-in's Init: an array with one object per network, in m_sdklist
// order, where each ad type's lowercased name is a key for its list of ids. It also sends an
// InitStart event for each network it writes, so it should run once per start.
std::string OmbrixADS::StartDocument() {
    const std::string debug = ServerText("AdsDebug");
    const DeviceID* device = DeviceID::Find();
    Json document = Json::array();
    for (const AdPlatform platform : m_sdklist) {
        const SdkParameter* sdk = FindSdk(platform);
        // The server's order may name a network that has no app record or no ad ids; it is left
        // out here, and the list itself is not changed.
        if (!sdk || !m_adParameters.contains(platform))
            continue;
        Json entry = Json::object();
        entry["appid"] = sdk->appid ? Json(*sdk->appid) : Json(nullptr);
        entry["appkey"] = sdk->appkey ? Json(*sdk->appkey) : Json(nullptr);
        entry["sdk"] = Lower(EnumName(platform));
        entry["debug"] = debug;
        entry["deviceId"] = device ? device->Get() : std::string();
        for (const auto& [type, parameter] : m_adParameters.at(platform)) {
            Json ids = Json::array();
            for (const AdId& id : parameter.Ids)
                ids.push_back(id.id);
            entry[Lower(EnumName(type))] = std::move(ids);
        }
        document.push_back(std::move(entry));
        CustomEvent(fmt::format("OmbrixNewAds:{}:InitStart", EnumName(platform)));
    }
    return document.dump();
}

// Queries

bool OmbrixADS::HasInited(AdPlatform platform) const {
    return m_sdkParameters.contains(platform) && m_sdkParameters.at(platform).hasinit;
}

OmbrixADS::SdkParameter* OmbrixADS::GetSDK(AdPlatform platform) {
    return m_adParameters.contains(platform) ? FindSdk(platform) : nullptr;
}

AdPlatform OmbrixADS::GetPriority(AdType type, const std::string& id) {
    // Without this test the loop would give the same answer, but it would walk the list for
    // nothing while no network has started.
    if (std::ranges::none_of(m_sdkParameters, [](const auto& entry) { return entry.second.hasinit; }))
        return AdPlatform::none;
    // The first network in the list wins. With A, B in the list, A's id Requesting and B's Loaded,
    // the result is B. For a named id, networks that do not have it read as None and are passed
    // over. Show rules are not asked here; the callers do that.
    for (const AdPlatform platform : m_sdklist) {
        const SdkParameter* sdk = FindSdk(platform);
        AdParameter* parameter = FindParameter(platform, type);
        if (!sdk || !sdk->hasinit || !parameter)
            continue;
        const AdState state = parameter->GetState(id);
        if (state == AdState::Loaded) {
            Debug::Log(EnumName(platform) + "-" + EnumName(type));
            return platform;
        }
        Debug::Log(fmt::format("GetPriority{}  {}  {}", EnumName(platform), EnumName(type), EnumName(state)));
    }
    return AdPlatform::none;
}

bool OmbrixADS::FindState(AdType type, AdState state, const std::string& id) {
    for (const AdPlatform platform : m_sdklist) {
        AdParameter* parameter = FindParameter(platform, type);
        if (!parameter)
            continue;
        const AdId* record = parameter->Find(id);
        if (!record) {
            Debug::Log("找不到对应广告:" + id);
            continue;
        }
        if (record->Rule->ConditionMatch() != AdsRuleState::Success)
            continue;
        // None never counts as a match, even when the caller asks for None.
        if (record->state == AdState::None || record->state != state)
            continue;
        return true;
    }
    return false;
}

bool OmbrixADS::FindState(AdPlatform platform, AdType type, AdState state, const std::string& id) {
    // Unlike the overload above, this one does not go through m_sdklist, so it also answers for a
    // network that the server's order left out.
    AdParameter* parameter = FindParameter(platform, type);
    if (!parameter)
        return false;
    const AdId* record = parameter->Find(id);
    if (!record) {
        Debug::Log("找不到对应广告:" + id);
        return false;
    }
    if (record->Rule->ConditionMatch() != AdsRuleState::Success)
        return false;
    if (record->state != AdState::None && record->state == state)
        return true;
    if (record->state != AdState::None)
        Debug::Log(record->id + "的状态为:" + EnumName(record->state));
    return false;
}

std::shared_ptr<AdsRule> OmbrixADS::GetAdsRule(const std::string& id) {
    // Networks in the order they were registered, which need not be the order their ids came in.
    for (const auto& [platform, sdk] : m_sdkParameters) {
        if (!m_adParameters.contains(platform))
            continue;
        for (auto& [type, parameter] : m_adParameters.at(platform)) {
            // An id registered in several places gives the rule of the first place found. An empty
            // id matches the first type at once, because Find turns it into that type's first id.
            if (AdId* record = parameter.Find(id))
                return record->Rule;
        }
    }
    return nullptr;
}

// Loading and showing

void OmbrixADS::LoadAd(AdPlatform platform, AdType type) {
    AdParameter* parameter = FindParameter(platform, type);
    if (!FindSdk(platform) || !parameter)
        return;
    const std::string network = EnumName(platform);
    for (AdId& id : parameter->Ids) {
        // A loaded ad is kept; ids in the None, Error or Cancel state are requested anew.
        if (id.state == AdState::Loaded)
            continue;
        const DateTime now = GlobalVars::TimeNow();
        // With a patience of 30, a request made 10 seconds ago is left to finish, while one made
        // 30 or more seconds ago is sent again. Without this limit, an id whose answer never came
        // would stay Requesting for good.
        if (id.state == AdState::Requesting && (now - id.requestStartTime).TotalSeconds() < RequestPatience)
            continue;
        // Written before the plug-in is called, so that a state set by a message during the call
        // is not overwritten afterwards.
        id.state = AdState::Requesting;
        id.requestStartTime = now;
        if (!m_plugin)
            return;
        switch (type) {
        case AdType::Insert:
            CallPlugin("LoadInterstitial", {network, id.id});
            break;
        case AdType::Banner:
            CallPlugin("LoadBanner", {network});
            break;
        case AdType::Video:
            CallPlugin("LoadVideo", {network, id.id});
            break;
        case AdType::Native:
            CallPlugin("LoadNative", {network});
            break;
        }
    }
}

void OmbrixADS::ShowVideoAd(const std::string& id, Action callback, bool /*unused*/) {
    if (!m_plugin)
        return;
    const AdPlatform platform = GetPriority(AdType::Video, id);
    Debug::Log("show " + EnumName(platform) + " Video");
    if (platform == AdPlatform::none) {
        Debug::Log("广告日志:" + EnumName(platform) + " Video 找不到已加载的视频!");
        return;
    }
    // GetPriority returns a network only if it found a parameter there whose record is Loaded, so
    // this pointer is not null, and neither is the record of an empty id below.
    AdParameter& parameter = *FindParameter(platform, AdType::Video);
    AdId* record = parameter.Find(id);
    if (id.empty()) {
        Debug::Log("使用默认视频id:" + record->id);
    } else if (!record) {
        Debug::Log("找不到对应的视频广告:" + id);
        return;
    }
    // The rule is asked only for the chosen id. A refusal ends the call without trying the next
    // network, and the callback is dropped without running.
    if (record->Rule->ConditionMatch() != AdsRuleState::Success)
        return;
    // Both have to be stored before the call. AdCallback drops play, reward and close messages
    // whose id is not the recorded one, and OnAdCancel takes the callback from here.
    parameter.reuqestVideoId = record->id;
    parameter.videoCallback = std::move(callback);
    CallPlugin("ShowRewardVideo", {EnumName(platform), record->id});
}

void OmbrixADS::ShowInterstitialAd(const std::string& id, Action callback) {
    if (!m_plugin)
        return;
    const AdPlatform platform = GetPriority(AdType::Insert, id);
    Debug::Log("show " + EnumName(platform) + " InterstitialAd");
    if (platform == AdPlatform::none) {
        Debug::Log("广告日志:" + EnumName(platform) + " InterstitialAd 找不到已加载的插屏!");
        return;
    }
    AdParameter& parameter = *FindParameter(platform, AdType::Insert);
    AdId* record = parameter.Find(id);
    if (id.empty()) {
        Debug::Log("使用默认插屏id:" + record->id);
    } else if (!record) {
        Debug::Log("找不到对应的插屏广告:" + id);
        return;
    }
    if (record->Rule->ConditionMatch() != AdsRuleState::Success)
        return;
    // Same order as for the video, but this callback is run by OnAdPlayed. A new show replaces a
    // callback that is still waiting.
    parameter.requestingInsertId = record->id;
    parameter.insertCallback = std::move(callback);
    CallPlugin("ShowInterstitial", {EnumName(platform), record->id});
}

void OmbrixADS::ShowNativeAd() {
    if (!m_plugin)
        return;
    // No id is given, so the state of each network's first native id decides.
    const AdPlatform platform = GetPriority(AdType::Native);
    Debug::Log("show " + EnumName(platform) + " Native");
    if (platform != AdPlatform::none)
        CallPlugin("ShowNative", {EnumName(platform)});
}

void OmbrixADS::HideNativeAd() {
    if (!m_plugin)
        return;
    // The bridge does not record which network has an ad on screen, so the call goes to each
    // registered one, in the list or not.
    for (const auto& [platform, sdk] : m_sdkParameters)
        CallPlugin("HideNative", {EnumName(platform)});
}

void OmbrixADS::HideBannerAd() {
    if (!m_plugin)
        return;
    for (const auto& [platform, sdk] : m_sdkParameters)
        CallPlugin("HideBanner", {EnumName(platform)});
}

bool OmbrixADS::TestAD(AdPlatform platform, AdType type) {
    // Meant to be called repeatedly: while nothing is loaded it requests the ad and returns false,
    // and a later call shows it once the loaded message has arrived.
    if (!FindState(platform, type, AdState::Loaded)) {
        LoadAd(platform, type);
        return false;
    }
    // Indexed by the numeric value of AdType, so this order must follow the enum. A value past the
    // end makes at() throw.
    static constexpr std::array Methods = {"ShowInterstitial", "ShowBanner", "ShowRewardVideo", "ShowNative"};
    CallPlugin(Methods.at(static_cast<size_t>(type)), {EnumName(platform)});
    return true;
}

void OmbrixADS::ClearVedioAdCB(const std::string& id) {
    // Showing a video leaves its state at Loaded until the plug-in reports a close or an error, so
    // GetPriority can still lead to the network whose video is playing. When it finds none, there
    // is no parameter to clear.
    if (AdParameter* parameter = FindParameter(GetPriority(AdType::Video, id), AdType::Video))
        parameter->videoCallback = nullptr;
}

// Calls that only pass on

void OmbrixADS::CallPlugin(std::string_view method, std::vector<std::string> arguments) {
    if (m_plugin)
        NativeClasses::Get().CallStatic(std::string(PluginClass), std::string(method), arguments);
}

void OmbrixADS::SendAcceptGdpr() {
    CallPlugin("AcceptGdpr");
}

void OmbrixADS::onPause() {
    CallPlugin("onPause");
}

void OmbrixADS::onResume() {
    CallPlugin("onResume");
}

void OmbrixADS::onDestory() {
    // The text is the method name passed to the plug-in class, so renaming the C++ function must
    // not change it.
    CallPlugin("onDestory");
}

void OmbrixADS::ShowWall() {
    // Skipped, like the plug-in's calls, while no wall class is bound; nothing in this game binds one.
}

void OmbrixADS::ShowDebug() {
    Debug::Log("OmbrixAds  ShowDebug!");
    AdMediationSdk::Get().ShowMediationDebugger();
}

void OmbrixADS::Dump() {
    std::string text = "\n";
    for (const AdPlatform platform : m_sdklist) {
        // The same filter as in StartDocument, so the log lists the networks that the plug-in
        // would be told about, one line per id.
        if (!FindSdk(platform) || !m_adParameters.contains(platform))
            continue;
        text += fmt::format("-------------{}--------------\n", EnumName(platform));
        for (const auto& [type, parameter] : m_adParameters.at(platform)) {
            for (const AdId& id : parameter.Ids)
                text += fmt::format("{}    {}\n", EnumName(type), EnumName(id.state));
        }
    }
    Debug::Log(text + "\n");
}

} // namespace ads_analytics
