#pragma once

#include "ads_analytics/bridge/AdPlatform.h"
#include "engine/util/DateTime.h"
#include "engine/util/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ads_analytics {

// Why an ad may not show now. The ad rule records the _Sub names as the reason but answers with the plain ones.
NAMED_ENUM(AdsRuleState, NotOpen, NotArrivedStage, NotArrivedStage_Sub, SpaceError, SpaceErrot_Sub, LimitPopCount,
           LimitPopCount_Sub, ADNotReady, Success);

// The limits of one ad network, kept per format: an open switch, a least interval between two shows and a daily
// cap. The count and the time of the last show are stored, so they hold across launches.
class SDKRule {
public:
    virtual ~SDKRule() = default;

    virtual SDKRule& Init(AdPlatform sdk);
    virtual void SetMaxPopCount(int /*maxPopCount*/) {}
    virtual void SetPopTimeSpace(int /*timeSpace*/) {}
    virtual bool Open(AdType /*adtype*/) { return true; }
    virtual int getPopMaxcount(AdType /*adtype*/) { return 999999; }
    virtual int getPopSpace(AdType /*adtype*/) { return 0; }
    virtual int getOpenStage(AdType /*adtype*/) { return 0; }
    virtual void Dump();

    AdsRuleState ConditionMatch(AdType adtype);

    // Shows counted on the day of the last show; a new day starts again from 0.
    int getPopCount(AdType adtype);
    engine::DateTime lastPopTime(AdType adtype) const;
    void ReducePopCount(AdType adtype);
    void SetPopTime(AdType adtype);

    AdPlatform Sdk() const { return m_sdk; }

protected:
    void Log(std::string_view message) const;

    AdPlatform m_sdk = AdPlatform::none;

private:
    // The base rule keeps no network, so every network of a format shares its keys.
    std::string Key(AdType adtype) const;
};

// The limits of one ad unit, checked together with those of its network before every show.
class AdsRule {
public:
    virtual ~AdsRule() = default;

    virtual AdsRule& Init(std::shared_ptr<SDKRule> sdkRule, AdPlatform sdk, AdType adtype, std::string adid = {});
    virtual void SetMaxPopCount(int /*maxPopCount*/) {}
    virtual void SetPopTimeSpace(int /*timeSpace*/) {}
    virtual bool Open() { return true; }
    virtual int getPopMaxcount() { return 999999; }
    virtual int getPopSpace() { return 0; }
    virtual int getOpenStage() { return 0; }
    virtual void Dump();

    // A value of the unit's remote configuration; T's default when there is none.
    template <class T>
    T GetData(const std::string& key) {
        const std::optional<int64_t> value = FindData(key);
        return value ? static_cast<T>(*value) : T{};
    }

    // The first failing test decides; a failure also stores its reason in GlobalVars.ADS_Event_Reason.
    AdsRuleState ConditionMatch();
    // Whole seconds from now to the last show: negative once it lies in the past.
    int64_t GetCD() const;

    int popCount();
    engine::DateTime lastPopTime() const;
    void ReducePopCount();
    void SetPopTime();

    const std::string& AdId() const { return m_adId; }
    AdType Type() const { return m_adtype; }

protected:
    virtual std::optional<int64_t> FindData(const std::string& /*key*/) { return std::nullopt; }
    void Log(std::string_view message) const;
    SDKRule& Network() const { return *m_sdkRule; }

    AdPlatform m_sdk = AdPlatform::none;
    std::string m_adId;
    AdType m_adtype = AdType::Insert;
    std::shared_ptr<SDKRule> m_sdkRule;

private:
    std::string Key() const;
    AdsRuleState Fail(AdsRuleState reason, AdsRuleState result, std::string_view message) const;
};

// The remote limits that the upltv network's own SDK holds for the network as a whole.
class UpltvSDKRule final : public SDKRule {
public:
    SDKRule& Init(AdPlatform sdk) override;
    bool Open(AdType adtype) override;
    int getPopMaxcount(AdType adtype) override;
    int getPopSpace(AdType adtype) override;
    int getOpenStage(AdType adtype) override;
    void Dump() override;

private:
    int Value(AdType adtype, std::string_view name);

    bool m_errorHappen = false;
    std::shared_ptr<const engine::Json> m_config;
};

// The remote limits that the upltv network's SDK holds for one ad unit. Missing values fall back to the network's.
class UpltvAdsRule final : public AdsRule {
public:
    AdsRule& Init(std::shared_ptr<SDKRule> sdkRule, AdPlatform sdk, AdType adtype, std::string adid = {}) override;
    bool Open() override;
    int getPopMaxcount() override;
    int getPopSpace() override;
    int getOpenStage() override;
    void Dump() override;

protected:
    std::optional<int64_t> FindData(const std::string& key) override;

private:
    int64_t Value(std::string_view name);

    bool m_errorHappen = false;
    std::shared_ptr<const engine::Json> m_config;
};

// Plain rules with built-in limits, or with `openRule` the upltv network's remote ones.
class RuleFactory {
public:
    static std::shared_ptr<SDKRule> CreateSDKRule(AdPlatform sdk, const std::string& adid = {}, bool openRule = false);
    static std::shared_ptr<AdsRule> CreateADSRule(std::shared_ptr<SDKRule> sdkRule, AdPlatform sdk, AdType adtype,
                                                  const std::string& adid = {}, bool openRule = false);
};

} // namespace ads_analytics
