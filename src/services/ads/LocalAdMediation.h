#pragma once

#include "ads_analytics/sdk/AdSdks.h"

#include <deque>
#include <map>

namespace services {

class HouseAd;

// The ad-mediation service, played locally: its only network is the house ad, which fills every request. Loads and
// shows answer on later frames with the events that the real service raises, in its order: displayed, revenue paid,
// then, for a rewarded video watched to the end, the reward, and last hidden. Tests script the outcomes; unscripted,
// loads succeed and the player decides when to close the ad.
class LocalAdMediation : public ads_analytics::AdMediationSdk {
public:
    enum class Outcome { Player, Watch, CloseEarly, FailToDisplay };

    // The service reports itself ready only once `mayStart` says so; none means at once.
    explicit LocalAdMediation(std::function<bool()> mayStart = nullptr);
    ~LocalAdMediation() override;

    // The next load or show of that format goes so; later ones go as unscripted.
    void ScriptLoad(ads_analytics::AdFormat format, bool succeeds);
    void ScriptShow(ads_analytics::AdFormat format, Outcome outcome);

    // The ad on screen, if any.
    std::shared_ptr<HouseAd> Showing() const { return m_showing; }

    void OnInitialized(InitHandler handler) override;
    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void EnableVerboseLogging() override;
    void ShowMediationDebugger() override;

    void Subscribe(ads_analytics::AdFormat format, ads_analytics::AdEvent event, AdHandler handler) override;
    bool IsReady(ads_analytics::AdFormat format, const std::string& unitId) override;
    void Load(ads_analytics::AdFormat format, const std::string& unitId) override;
    void Show(ads_analytics::AdFormat format, const std::string& unitId) override;

private:
    struct Unit {
        std::string loadedId;
        bool loading = false;
        std::deque<bool> scriptedLoads;
        std::deque<Outcome> scriptedShows;
    };

    Unit& UnitOf(ads_analytics::AdFormat format) { return m_units[static_cast<size_t>(format)]; }
    void AnnounceWhenAllowed();
    void Raise(ads_analytics::AdFormat format, ads_analytics::AdEvent event, const std::string& unitId,
               const std::string& detail = {});
    // Later, unless this service is gone by then.
    void Later(engine::Action action);
    void OnAdClosed(ads_analytics::AdFormat format, const std::string& unitId, bool watched);

    std::function<bool()> m_mayStart;
    std::vector<InitHandler> m_onInitialized;
    bool m_hasKey = false;
    bool m_initializing = false;
    bool m_initialized = false;
    std::map<std::pair<ads_analytics::AdFormat, ads_analytics::AdEvent>, std::vector<AdHandler>> m_handlers;
    std::array<Unit, 2> m_units;
    std::shared_ptr<HouseAd> m_showing;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace services
