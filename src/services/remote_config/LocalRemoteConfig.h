#pragma once

#include "ads_analytics/sdk/AnalyticsSdks.h"

#include <filesystem>

namespace services {

// The remote-configuration service, played locally. What the server would hold is `remote-config.json` in the
// profile, an object from names to values; a fetch reads it and an activation makes it count. The defaults that the
// game hands over are kept in the profile too, because it hands them over only once. A name that neither the file
// nor the defaults know has no value, so the game keeps its own.
class LocalRemoteConfig : public ads_analytics::RemoteConfigSdk {
public:
    using Values = engine::OrderedMap<std::string, std::string>;

    static std::filesystem::path File();
    static std::filesystem::path DefaultsFile();

    void SetDefaults(const Values& defaults) override;
    void Fetch(engine::TimeSpan cacheExpiration, engine::Action onDone) override;
    void Activate(std::function<void(bool changed)> onDone) override;
    void FetchAndActivate(engine::Action onDone) override;

    // The defaults first, then what only the file has.
    std::vector<std::string> Keys() override;
    std::optional<std::string> Find(const std::string& name) override;

private:
    // A missing file is an empty server; a damaged one fails the fetch, which keeps what was fetched before.
    void FetchNow();
    bool ActivateNow();
    // Read from the profile on first use.
    Values& Defaults();

    std::optional<Values> m_defaults;
    Values m_fetched;
    Values m_active;
};

} // namespace services
