/*
 * Passes game events to the game-analytics service and holds design events back to a steady pace.
 * LogEvent and the once-only methods add to a queue in the State singleton, and Update, called
 * each frame, sends one event from its front when the wrapper is active and a second has passed.
 * The once-only methods share one list of reported names. Resource, progression and dimension
 * calls skip the queue, so Init should have started the service before them.
 */
#include "ads_analytics/reporting/GA.h"

#include "ads_analytics/StoredKeys.h"
#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "core/AppPorts.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/BuildVersion.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Time.h"

namespace ads_analytics {

using namespace core;
using namespace engine;

namespace {

constexpr std::string_view LogTag = "GA";
constexpr std::string_view OnceEventPrefix = "OnceEvent:Normal:";
constexpr float SecondsBetweenEvents = 1;

struct GAEvent {
    std::string key;
    std::optional<float> value;
    // Set only by OnceOnlyStepEvent, and used just for the log line in Update; the service gets
    // the step as part of the key.
    std::optional<int> step;
};

struct State {
    bool m_active = false;
    // Read from DB when the singleton is first created, so names stored in earlier runs count as
    // reported from the start.
    std::vector<std::string> m_gaOnceOnlyKey = DB::GetStringArray(keys::GAOnceKey);
    std::deque<GAEvent> m_gaEvents;
    int m_onceProgress = 0;
    bool m_setD1 = false;
    bool m_setD2 = false;
    bool m_setD3 = false;
    float m_updateTime = 0;
};

State& Get() {
    return Singletons::Get<State>();
}

void SetDimension(bool& isSet, int dimension, std::string_view text) {
    // The flag is set by the first call whatever the text, so a later call with a better value has
    // no effect.
    if (!std::exchange(isSet, true))
        GameAnalyticsSdk::Get().SetCustomDimension(dimension, text);
}

// False when the name has been reported before.
bool MarkOnce(const std::string& name) {
    // One list serves all once-only methods: a name marked by one of them is refused by the others
    // too.
    std::vector<std::string>& names = Get().m_gaOnceOnlyKey;
    if (std::ranges::find(names, name) != names.end())
        return false;
    names.push_back(name);
    return true;
}

} // namespace

void GA::Init() {
    GameDebug::Log(LogTag, "GAInit");
    const GameEnviroment& environment = GameEnviroment::Instance();
    GameAnalyticsSdk::Get().Start(environment.GA_GameKey, environment.GA_SecretKey, BuildVersion::gaVersionPrefix());
}

bool GA::Active() {
    return Get().m_active;
}

void GA::SetActive(bool active) {
    Get().m_active = active;
}

void GA::Update() {
    State& state = Get();
    // While inactive, events pile up in order and none is dropped. An empty queue leaves the timer
    // alone, so an event logged after a quiet second goes out in the next frame.
    if (!state.m_active || Time::Now() - state.m_updateTime <= SecondsBetweenEvents || state.m_gaEvents.empty())
        return;
    const GAEvent event = std::move(state.m_gaEvents.front());
    state.m_gaEvents.pop_front();
    if (event.step)
        GameDebug::Log(LogTag, fmt::format("GAStep:{}", *event.step));
    GameAnalyticsSdk::Get().AddDesignEvent(event.key, event.value);
    state.m_updateTime = Time::Now();
}

void GA::LogEvent(std::string id) {
    Get().m_gaEvents.push_back({std::move(id), std::nullopt, std::nullopt});
}

void GA::LogEvent(std::string id, float value) {
    Get().m_gaEvents.push_back({std::move(id), value, std::nullopt});
}

void GA::LogEvent(std::string id, int value) {
    // A float holds whole numbers exactly up to 16,777,216; larger ones may be rounded.
    LogEvent(std::move(id), static_cast<float>(value));
}

void GA::AddDesignEvent(std::string_view id) {
    GameAnalyticsSdk::Get().AddDesignEvent(id, std::nullopt);
}

void GA::LogResourceEvent(GAResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) {
    GameAnalyticsSdk::Get().AddResourceEvent(flow, currency, amount, itemType, itemId);
}

void GA::LogProgressionEvent(GAProgressionStatus status, std::string_view progression01, std::string_view progression02,
                             std::string_view progression03) {
    GameAnalyticsSdk::Get().AddProgressionEvent(status, progression01, progression02, progression03);
}

void GA::Dimension1(std::string_view text) {
    SetDimension(Get().m_setD1, 1, text);
}

void GA::Dimension2(std::string_view text) {
    SetDimension(Get().m_setD2, 2, text);
}

void GA::Dimension3(std::string_view text) {
    SetDimension(Get().m_setD3, 3, text);
}

void GA::OnceOnlyEvent(const std::string& name) {
    if (!MarkOnce(name))
        return;
    LogEvent(std::string(OnceEventPrefix) + name);
    DB::SetStringArray(keys::GAOnceKey, Get().m_gaOnceOnlyKey);
}

void GA::OnceOnlyEvent(const std::string& name, float value) {
    // The name joins the shared list but is not written to DB here. The other once-only methods
    // store the whole list, this name included.
    if (MarkOnce(name))
        LogEvent(std::string(OnceEventPrefix) + name, value);
}

void GA::OnceOnlyStepEvent(const std::string& name) {
    // Counted even for a name already reported, so the number shows the call's place in this run.
    const int step = ++Get().m_onceProgress;
    if (!MarkOnce(name))
        return;
    const int launches = core::Installation::Instance().OpenAppCount();
    // Pushed directly, since LogEvent can't carry a step. On the third launch, the second call
    // gives "OnceEvent:OpenApp3:Step:002:" and the name.
    Get().m_gaEvents.push_back({fmt::format("OnceEvent:OpenApp{}:Step:{:03}:{}", launches, step, name), 1.0f, step});
    DB::SetStringArray(keys::GAOnceKey, Get().m_gaOnceOnlyKey);
}

} // namespace ads_analytics
