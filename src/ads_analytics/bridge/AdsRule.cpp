/*
 * Decides whether an ad may show now, from limits on three things: an open switch, the time since
 * the last show and the number of shows today. A network rule and a unit rule each keep their
 * count and time in DB under their own key, and the unit's ConditionMatch tests both. The upltv
 * variants read their limits from JSON held by that network's SDK and fall back to the network's
 * values or the constants. After a show, ReducePopCount must run before SetPopTime, because the
 * count's daily reset depends on the old time.
 */
#include "ads_analytics/bridge/AdsRule.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/bridge/OmbrixADS.h"
#include "ads_analytics/sdk/AdSdks.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "engine/platform/Settings.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"

#include <nlohmann/json.hpp>

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

// The upltv network's own defaults when its configuration gives nothing.
constexpr int UpltvNetworkCap = 999999;
// These three apply off Android and until the network is initialized. UpltvOpenStage also serves
// the network rule.
constexpr int UpltvAdInterval = 30;
constexpr int UpltvAdCap = 9999;
constexpr int UpltvOpenStage = 1;

// A key never stamped reads as tick 0, so a first show meets no interval and its count starts at
// 0.
DateTime StoredTime(const std::string& key) {
    return DateTime(DB::GetLong(keys::Time.With(key), 0));
}

// Reads the count, starting it again on a new calendar day.
int StoredCount(const std::string& key) {
    const KeyName countKey = keys::PopCount.With(key);
    // Calendar dates are compared, not elapsed hours: a show at 23:50 no longer counts at 00:10.
    // If the clock is set back, the difference is negative and the count stays.
    if ((GlobalVars::TimeNow().Date() - StoredTime(key).Date()).TotalDays() >= 1)
        DB::SetInt(countKey, 0);
    return DB::GetInt(countKey, 0);
}

// Counts one more show, up to the cap. Answers the resulting count.
int CountShow(const std::string& key, int cap) {
    const KeyName countKey = keys::PopCount.With(key);
    int count = DB::GetInt(countKey, 0);
    // The day change is tested here too, since a show may be counted without StoredCount having
    // run first. With a cap of 3, a stored 2 becomes 3 and a stored 3 stays 3 unwritten.
    if (StoredTime(key).Date() < GlobalVars::TimeNow().Date())
        count = 0;
    if (count < cap) {
        ++count;
        DB::SetInt(countKey, count);
    }
    return count;
}

// Must follow CountShow for the same show. Once the stored time is today, CountShow can no longer
// see that the count belongs to an earlier day.
void StampShow(const std::string& key) {
    DB::SetLong(keys::Time.With(key), GlobalVars::TimeNow().Ticks());
}

double SecondsSince(DateTime moment) {
    return (GlobalVars::TimeNow() - moment).TotalSeconds();
}

// The upltv SDK's class is bound once, on first use.
struct UpltvPlugin {
    bool bound = false;
};

// The configuration that the upltv SDK holds under `name`. Nothing when it has none; throws when asking or parsing
// fails.
std::shared_ptr<const Json> AskUpltvConfig(const std::string& name) {
    const std::string& className = Settings::Text("AdRulesClass");
    UpltvPlugin& plugin = Singletons::Get<UpltvPlugin>();
    if (!plugin.bound) {
        NativeClasses::Get().Bind(className);
        // Set only after Bind has returned, so a Bind that throws is tried again on the next
        // request.
        plugin.bound = true;
    }
    const std::optional<std::string> text = NativeClasses::Get().CallStatic(className, "getAbtConfig", {name});
    // No text means no configuration and is not an error; malformed JSON throws instead, and the
    // two lead to different answers in UpltvAdsRule::Open.
    if (!text)
        return nullptr;
    auto config = std::make_shared<Json>(Json::parse(*text));
    if (!config->is_object())
        throw std::runtime_error("the remote ad rules are no object");
    return config;
}

// A missing or null member gives 0, which the callers read as "not configured". Numbers may also
// arrive as strings, so "30" and 30 both give 30; an object or array throws.
int64_t Member(const Json& config, std::string_view name) {
    const auto found = config.find(name);
    if (found == config.end() || found->is_null())
        return 0;
    if (found->is_string())
        return ParseLong(found->get<std::string>());
    return found->get<int64_t>();
}

bool IsAndroid() {
    return NativeClasses::Get().IsAndroid();
}

bool IsUpltvInited() {
    const Handle<OmbrixADS> bridge = OmbrixADS::Instance();
    return bridge && bridge->HasInited(AdPlatform::upltv);
}

} // namespace

std::optional<AdPlatform> ParseAdPlatform(std::string_view text) {
    // The name is tried first, then the number; a number that matches no enumerator gives nothing.
    if (const std::optional<AdPlatform> named = ParseEnum<AdPlatform>(text))
        return named;
    const std::optional<int> number = TryParseInt(text);
    if (number && IsDefined(static_cast<AdPlatform>(*number)))
        return static_cast<AdPlatform>(*number);
    return std::nullopt;
}

// The network rule

SDKRule& SDKRule::Init(AdPlatform /*sdk*/) {
    return *this;
}

// Part of the stored key, for example "upltvVideo", or "noneVideo" for a base rule. Renaming an
// enumerator would orphan the stored counts and times.
std::string SDKRule::Key(AdType adtype) const {
    return EnumName(m_sdk) + EnumName(adtype);
}

void SDKRule::Log(std::string_view message) const {
    Debug::Log(fmt::format("sdk:{} msg:{}", EnumName(m_sdk), message));
}

int SDKRule::getPopCount(AdType adtype) {
    return StoredCount(Key(adtype));
}

DateTime SDKRule::lastPopTime(AdType adtype) const {
    return StoredTime(Key(adtype));
}

// Raises the stored count by one despite its name, and stops at the cap. The time is left to
// SetPopTime.
void SDKRule::ReducePopCount(AdType adtype) {
    const int count = CountShow(Key(adtype), getPopMaxcount(adtype));
    Log(fmt::format("已弹出{}次!", count));
}

void SDKRule::SetPopTime(AdType adtype) {
    StampShow(Key(adtype));
}

void SDKRule::Dump() {
    Log("Dump Base");
}

AdsRuleState SDKRule::ConditionMatch(AdType adtype) {
    if (!Open(adtype)) {
        Log("失败! 未开启！");
        return AdsRuleState::NotOpen;
    }
    const int space = getPopSpace(adtype);
    if (SecondsSince(lastPopTime(adtype)) < space) {
        Log(fmt::format("失败! 弹出间隔小于{}秒!", space));
        return AdsRuleState::SpaceError;
    }
    const int count = getPopCount(adtype);
    const int cap = getPopMaxcount(adtype);
    if (count < cap)
        return AdsRuleState::Success;
    Log(fmt::format("失败! 弹出次数为{} 全局最大:{}", count, cap));
    return AdsRuleState::LimitPopCount;
}

// The ad rule

AdsRule& AdsRule::Init(std::shared_ptr<SDKRule> sdkRule, AdPlatform sdk, AdType adtype, std::string adid) {
    m_sdkRule = std::move(sdkRule);
    m_sdk = sdk;
    m_adtype = adtype;
    m_adId = std::move(adid);
    return *this;
}

// Units without an id share one count and one time per network.
std::string AdsRule::Key() const {
    return m_adId.empty() ? EnumName(m_sdk) : m_adId;
}

void AdsRule::Log(std::string_view message) const {
    Debug::Log(fmt::format("sdk:{} adtype:{} adid:{} msg:{}", EnumName(m_sdk), EnumName(m_adtype), m_adId, message));
}

int AdsRule::popCount() {
    return StoredCount(Key());
}

DateTime AdsRule::lastPopTime() const {
    return StoredTime(Key());
}

void AdsRule::ReducePopCount() {
    const int count = CountShow(Key(), getPopMaxcount());
    Log(fmt::format("已弹出{}次!", count));
}

void AdsRule::SetPopTime() {
    StampShow(Key());
}

int64_t AdsRule::GetCD() const {
    // A show 90 seconds ago gives -90.
    return (lastPopTime() - GlobalVars::TimeNow()).WholeSeconds();
}

void AdsRule::Dump() {
    Network().Dump();
    Log("Dump Base");
}

// Only failures come through here, so after a success ADS_Event_Reason still holds the reason of
// an earlier failure.
AdsRuleState AdsRule::Fail(AdsRuleState reason, AdsRuleState result, std::string_view message) const {
    Log(message);
    GlobalVars::Instance().ADS_Event_Reason = EnumName(reason);
    return result;
}

AdsRuleState AdsRule::ConditionMatch() {
    SDKRule& network = Network();
    if (!network.Open(m_adtype))
        return Fail(AdsRuleState::NotOpen, AdsRuleState::NotOpen, "失败!全局开关 未开启！");
    // The network's limits come before the unit's own, so a used-up network cap is reported even
    // when the unit is closed as well.
    if (network.getPopCount(m_adtype) >= network.getPopMaxcount(m_adtype))
        return Fail(AdsRuleState::LimitPopCount, AdsRuleState::LimitPopCount, "失败!达到全局广告弹出次数上限!");
    const int networkSpace = network.getPopSpace(m_adtype);
    if (SecondsSince(network.lastPopTime(m_adtype)) < networkSpace)
        return Fail(AdsRuleState::SpaceError, AdsRuleState::SpaceError,
                    fmt::format("失败! 全局广告弹出间隔小于{}秒!", networkSpace));
    if (!Open())
        return Fail(AdsRuleState::NotOpen, AdsRuleState::NotOpen, "失败! 未开启！");
    const int space = getPopSpace();
    if (SecondsSince(lastPopTime()) < space)
        return Fail(AdsRuleState::SpaceErrot_Sub, AdsRuleState::SpaceError,
                    fmt::format("失败! 弹出间隔小于{}秒!", space));
    const int count = popCount();
    const int cap = getPopMaxcount();
    if (count < cap)
        return AdsRuleState::Success;
    return Fail(AdsRuleState::LimitPopCount_Sub, AdsRuleState::LimitPopCount,
                fmt::format("失败! 弹出次数为{} 最大:{}", count, cap));
}

// The upltv network rule

SDKRule& UpltvSDKRule::Init(AdPlatform sdk) {
    m_sdk = sdk;
    Log("创建全局广告加载规则!");
    return *this;
}

int UpltvSDKRule::Value(AdType adtype, std::string_view name) {
    // After one exception the rule stops asking for good and answers 0, which the getters turn
    // into their defaults.
    if (m_errorHappen || !IsAndroid())
        return 0;
    try {
        // Fetched afresh on every call, so changed network limits take effect at once; m_config
        // only keeps the latest answer for Dump.
        m_config = AskUpltvConfig("global");
        if (!m_config)
            return 0;
        const char* member = adtype == AdType::Insert ? "interstitial" : adtype == AdType::Video ? "rewardVideo" : "";
        // Interstitials and rewarded videos have their own sections. Other formats, and a missing
        // section, read the top level.
        const Json& config = *member && m_config->contains(member) ? m_config->at(member) : *m_config;
        return static_cast<int>(Member(config, name));
    } catch (const std::exception& error) {
        Log(error.what());
        m_errorHappen = true;
        return 0;
    }
}

bool UpltvSDKRule::Open(AdType /*adtype*/) {
    return true;
}

int UpltvSDKRule::getPopMaxcount(AdType adtype) {
    if (!IsAndroid())
        return UpltvNetworkCap;
    const int cap = Value(adtype, "maxTimes");
    return cap == 0 ? UpltvNetworkCap : cap;
}

int UpltvSDKRule::getPopSpace(AdType adtype) {
    return IsAndroid() && IsUpltvInited() ? Value(adtype, "cdSeconds") : 0;
}

int UpltvSDKRule::getOpenStage(AdType adtype) {
    if (!IsAndroid() || !IsUpltvInited())
        return UpltvOpenStage;
    const int stage = Value(adtype, "minLevel");
    return stage == 0 ? UpltvOpenStage : stage;
}

void UpltvSDKRule::Dump() {
    Log("Dump Sub config null:" + ToText(m_config == nullptr));
    if (m_config)
        Log(m_config->dump());
    SDKRule::Dump();
}

// The upltv ad rule

AdsRule& UpltvAdsRule::Init(std::shared_ptr<SDKRule> sdkRule, AdPlatform sdk, AdType adtype, std::string adid) {
    AdsRule::Init(std::move(sdkRule), sdk, adtype, std::move(adid));
    Log("创建广告加载规则!");
    return *this;
}

int64_t UpltvAdsRule::Value(std::string_view name) {
    if (m_errorHappen || !IsAndroid())
        return 0;
    try {
        // Unlike the network rule, a configuration once found is kept for the rule's life. An
        // absent one is not remembered, so each call asks again.
        if (!m_config)
            m_config = AskUpltvConfig(m_adId);
        if (!m_config) {
            Debug::Log(
                fmt::format("sdk:{} adtype:{} adid:{}  没有配置云控!", EnumName(m_sdk), EnumName(m_adtype), m_adId));
            return 0;
        }
        return Member(*m_config, name);
    } catch (const std::exception& error) {
        Log(error.what());
        m_errorHappen = true;
        return 0;
    }
}

bool UpltvAdsRule::Open() {
    if (!IsAndroid())
        return true;
    // Read before m_errorHappen is tested, because this call may set it. A failed read leaves the
    // unit open, while a missing configuration or a missing "open" closes it.
    const int64_t open = Value("open");
    return open == 1 || (open == 0 && m_errorHappen);
}

int UpltvAdsRule::getPopMaxcount() {
    if (!IsAndroid() || !IsUpltvInited())
        return UpltvAdCap;
    const auto cap = static_cast<int>(Value("maxTimes"));
    // A unit without a cap takes the network's: if that is 20, the answer is 20, and if that is
    // missing too, 999999.
    return cap == 0 ? Network().getPopMaxcount(m_adtype) : cap;
}

int UpltvAdsRule::getPopSpace() {
    if (!IsAndroid() || !IsUpltvInited())
        return UpltvAdInterval;
    const auto space = static_cast<int>(Value("cdSeconds"));
    return space == 0 ? Network().getPopSpace(m_adtype) : space;
}

int UpltvAdsRule::getOpenStage() {
    if (!IsAndroid() || !IsUpltvInited())
        return UpltvOpenStage;
    const auto stage = static_cast<int>(Value("minLevel"));
    return stage == 0 ? Network().getOpenStage(m_adtype) : stage;
}

std::optional<int64_t> UpltvAdsRule::FindData(const std::string& key) {
    if (!IsAndroid() || !IsUpltvInited())
        return std::nullopt;
    // Holds 0 rather than nothing for a missing key, so callers must treat 0 as absent, as
    // OmbrixAdapter::FindAdData does.
    return Value(key);
}

void UpltvAdsRule::Dump() {
    // Shows what has been read so far and asks the SDK for nothing, so the configuration is null
    // until a first successful read.
    Log("Dump Sub config null:" + ToText(m_config == nullptr));
    if (m_config)
        Log(m_config->dump());
    AdsRule::Dump();
}

// The factory

std::shared_ptr<SDKRule> RuleFactory::CreateSDKRule(AdPlatform sdk, const std::string& /*adid*/, bool openRule) {
    std::shared_ptr<SDKRule> rule =
        openRule && sdk == AdPlatform::upltv ? std::make_shared<UpltvSDKRule>() : std::make_shared<SDKRule>();
    rule->Init(sdk);
    return rule;
}

std::shared_ptr<AdsRule> RuleFactory::CreateADSRule(std::shared_ptr<SDKRule> sdkRule, AdPlatform sdk, AdType adtype,
                                                    const std::string& adid, bool openRule) {
    std::shared_ptr<AdsRule> rule =
        openRule && sdk == AdPlatform::upltv ? std::make_shared<UpltvAdsRule>() : std::make_shared<AdsRule>();
    // The network rule must not be null, since Network() dereferences it without a test. It is
    // held by shared pointer, so several units can count against the same one.
    rule->Init(std::move(sdkRule), sdk, adtype, adid);
    return rule;
}

} // namespace ads_analytics
