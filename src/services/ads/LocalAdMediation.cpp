/*
 * Plays the part of an ad mediation service on the machine itself, with HouseAd as the ad it
 * shows. A caller sets a key, initializes, loads a unit and then shows it, and hears the results
 * through the handlers it subscribed. Each format holds at most one loaded ad, and m_showing
 * allows one ad on screen across the formats. Scripted outcomes, taken in the order they were
 * queued, replace the normal course of a load or a show.
 */
#include "services/ads/LocalAdMediation.h"

#include "core/base/ThreadManager.h"
#include "engine/util/Log.h"
#include "services/ads/HouseAd.h"
#include "services/analytics/AnalyticsRecord.h"

namespace services {

using namespace ads_analytics;
using namespace engine;

namespace {

constexpr std::string_view Service = "ad_mediation";
constexpr std::string_view Network = "house ad";

template <class T>
T TakeFirst(std::deque<T>& scripted, T otherwise) {
    if (scripted.empty())
        return otherwise;
    T first = scripted.front();
    scripted.pop_front();
    return first;
}

} // namespace

LocalAdMediation::LocalAdMediation(std::function<bool()> mayStart) : m_mayStart(std::move(mayStart)) {}

LocalAdMediation::~LocalAdMediation() = default;

void LocalAdMediation::ScriptLoad(AdFormat format, bool succeeds) {
    UnitOf(format).scriptedLoads.push_back(succeeds);
}

void LocalAdMediation::ScriptShow(AdFormat format, Outcome outcome) {
    UnitOf(format).scriptedShows.push_back(outcome);
}

// The weak reference makes an action that is still queued when this object is destroyed do nothing
// instead of using it.
void LocalAdMediation::Later(Action action) {
    core::ThreadManager::RunInMainThread([alive = std::weak_ptr<bool>(m_alive), action = std::move(action)] {
        if (!alive.expired())
            Invoke(action);
    });
}

void LocalAdMediation::OnInitialized(InitHandler handler) {
    m_onInitialized.push_back(std::move(handler));
}

void LocalAdMediation::SetSdkKey(const std::string& key) {
    m_hasKey = !key.empty();
}

void LocalAdMediation::Initialize() {
    AnalyticsRecord::Write(Service, "Initialize");
    // Returns before m_initializing is set, so a call made once there is a key can still start the
    // service.
    if (!m_hasKey) {
        Log::Warning("the ad mediation has no key and does not start");
        return;
    }
    if (std::exchange(m_initializing, true))
        return;
    AnnounceWhenAllowed();
}

// Queues itself again until m_mayStart gives true; without such a function the first turn starts
// the service.
void LocalAdMediation::AnnounceWhenAllowed() {
    Later([this] {
        if (m_mayStart && !m_mayStart()) {
            AnnounceWhenAllowed();
            return;
        }
        m_initialized = true;
        AnalyticsRecord::Write(Service, "Initialized");
        // There is no consent dialog on a desktop.
        for (const InitHandler& handler : std::vector(m_onInitialized))
            Invoke(handler, ConsentDialogState::DoesNotApply);
    });
}

void LocalAdMediation::EnableVerboseLogging() {
    AnalyticsRecord::Write(Service, "EnableVerboseLogging");
}

void LocalAdMediation::ShowMediationDebugger() {
    AnalyticsRecord::Write(Service, "ShowMediationDebugger");
    Log::Info("ad mediation: the house ad is the only network; rewarded {}, interstitial {}",
              UnitOf(AdFormat::Rewarded).loadedId.empty() ? "not loaded" : "loaded",
              UnitOf(AdFormat::Interstitial).loadedId.empty() ? "not loaded" : "loaded");
}

void LocalAdMediation::Subscribe(AdFormat format, AdEvent event, AdHandler handler) {
    m_handlers[{format, event}].push_back(std::move(handler));
}

void LocalAdMediation::Raise(AdFormat format, AdEvent event, const std::string& unitId, const std::string& detail) {
    AnalyticsRecord::Write(Service, EnumName(event), unitId, {{"format", EnumName(format)}, {"detail", detail}});
    const auto found = m_handlers.find({format, event});
    if (found == m_handlers.end())
        return;
    // Goes through a copy, so that a handler may subscribe another without invalidating the loop;
    // the new one hears the next event.
    for (const AdHandler& handler : std::vector(found->second))
        Invoke(handler, unitId, detail);
}

bool LocalAdMediation::IsReady(AdFormat format, const std::string& unitId) {
    const Unit& unit = UnitOf(format);
    // An empty loadedId means that nothing is loaded, so an empty unitId must not match it.
    return !unitId.empty() && unit.loadedId == unitId;
}

void LocalAdMediation::Load(AdFormat format, const std::string& unitId) {
    Unit& unit = UnitOf(format);
    if (unit.loading || IsReady(format, unitId))
        return;
    unit.loading = true;
    Later([this, format, unitId] {
        Unit& loading = UnitOf(format);
        // Cleared before an event is raised, so that a LoadFailed handler can call Load again at
        // once.
        loading.loading = false;
        if (!m_initialized || unitId.empty()) {
            Raise(format, AdEvent::LoadFailed, unitId, "the service has not started");
            return;
        }
        if (!TakeFirst(loading.scriptedLoads, true)) {
            Raise(format, AdEvent::LoadFailed, unitId, "no fill");
            return;
        }
        loading.loadedId = unitId;
        Raise(format, AdEvent::Loaded, unitId, std::string(Network));
    });
}

void LocalAdMediation::Show(AdFormat format, const std::string& unitId) {
    const auto failLater = [this, format, unitId](std::string why) {
        Later([this, format, unitId, why = std::move(why)] { Raise(format, AdEvent::DisplayFailed, unitId, why); });
    };
    if (!IsReady(format, unitId))
        return failLater("no ad is loaded");
    if (m_showing)
        return failLater("another ad is showing");
    Unit& unit = UnitOf(format);
    // The ad is spent from here on: even a display that fails needs a new Load. The two refusals
    // above use up neither the ad nor a scripted outcome.
    unit.loadedId.clear();
    const Outcome outcome = TakeFirst(unit.scriptedShows, Outcome::Player);
    if (outcome == Outcome::FailToDisplay)
        return failLater("the house ad could not be displayed");

    // A closing HouseAd keeps itself alive and can outlast this object, so its callbacks check
    // before they touch it.
    const std::weak_ptr<bool> alive = m_alive;
    try {
        m_showing = std::make_shared<HouseAd>(
            format,
            [this, alive, format, unitId] {
                if (!alive.expired())
                    Raise(format, AdEvent::Clicked, unitId, std::string(Network));
            },
            [this, alive, format, unitId](bool watched) {
                if (!alive.expired())
                    OnAdClosed(format, unitId, watched);
            });
        m_showing->Show();
    } catch (const std::exception& error) {
        Log::Error("the house ad cannot be shown: {}", error.what());
        // If this stayed set, the next Show would be refused because another ad is showing.
        m_showing.reset();
        return failLater(error.what());
    }
    if (outcome == Outcome::Watch)
        m_showing->WatchToEnd();
    // CloseEarly waits until Displayed and RevenuePaid are out, so that Hidden follows them. The
    // ad may already have closed by then, hence the check of m_showing.
    Later([this, format, unitId, outcome] {
        Raise(format, AdEvent::Displayed, unitId, std::string(Network));
        Raise(format, AdEvent::RevenuePaid, unitId, std::string(Network));
        if (outcome == Outcome::CloseEarly && m_showing)
            m_showing->CloseNow();
    });
}

// m_showing is released first, so that a handler can show another loaded ad; the closing HouseAd
// holds itself until this returns. A rewarded ad watched to the end raises RewardReceived and then
// Hidden; one closed early, or an interstitial, raises Hidden alone.
void LocalAdMediation::OnAdClosed(AdFormat format, const std::string& unitId, bool watched) {
    m_showing.reset();
    if (format == AdFormat::Rewarded && watched)
        Raise(format, AdEvent::RewardReceived, unitId, std::string(Network));
    Raise(format, AdEvent::Hidden, unitId, std::string(Network));
}

} // namespace services
