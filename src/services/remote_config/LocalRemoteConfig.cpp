/*
 * Serves configuration values from three sets: the defaults, what was last fetched and what is
 * active. A fetch fills only m_fetched, an activation copies that to m_active, and Find looks in
 * m_active before the defaults. Fetching and activating are queued for the main thread and capture
 * this, so the object must outlive the queued work.
 */
#include "services/remote_config/LocalRemoteConfig.h"

#include "core/base/ThreadManager.h"
#include "engine/platform/Host.h"
#include "engine/storage/Files.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"
#include "services/analytics/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

namespace services {

using namespace engine;

namespace {

constexpr std::string_view Service = "remote_config";

void Later(Action action) {
    core::ThreadManager::RunInMainThread(std::move(action));
}

// The service hands out every value as text.
std::string AsText(const Json& value) {
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    // Numbers, arrays and objects become their JSON text: 5 gives "5" and [1,2] gives "[1,2]".
    return value.dump();
}

bool Same(const LocalRemoteConfig::Values& a, const LocalRemoteConfig::Values& b) {
    if (a.size() != b.size())
        return false;
    // Looking up by name makes the order of the entries irrelevant. With equal sizes, one
    // direction is enough.
    for (const auto& [name, value] : a) {
        if (!b.contains(name) || b.at(name) != value)
            return false;
    }
    return true;
}

} // namespace

std::filesystem::path LocalRemoteConfig::File() {
    return Host::ProfileFolder() / "remote-config.json";
}

std::filesystem::path LocalRemoteConfig::DefaultsFile() {
    return Host::ProfileFolder() / "remote-config-defaults.json";
}

LocalRemoteConfig::Values& LocalRemoteConfig::Defaults() {
    if (m_defaults)
        return *m_defaults;
    // Filled before the file is read, so that a missing or damaged file is not tried again on the
    // next call.
    m_defaults.emplace();
    try {
        const Json document = Json::parse(TryReadFile(DefaultsFile()).value_or("{}"));
        for (const auto& [name, value] : document.items())
            (*m_defaults)[name] = value.get<std::string>();
    } catch (const std::exception& error) {
        Log::Warning("{} is damaged and is not used: {}", DefaultsFile().string(), error.what());
        // Drops the entries read before the bad one, so the defaults are taken whole or not at
        // all. A value that is not a string counts as damage.
        m_defaults->clear();
    }
    return *m_defaults;
}

void LocalRemoteConfig::SetDefaults(const Values& defaults) {
    AnalyticsRecord::Write(Service, "SetDefaults", {}, {{"count", static_cast<int64_t>(defaults.size())}});
    // As with the real service, a new set replaces the old one.
    m_defaults = defaults;
    Json document = Json::object();
    for (const auto& [name, value] : defaults)
        document[name] = value;
    WriteFile(DefaultsFile(), document.dump(1));
}

void LocalRemoteConfig::Fetch(TimeSpan /*cacheExpiration*/, Action onDone) {
    Later([this, onDone = std::move(onDone)] {
        FetchNow();
        Invoke(onDone);
    });
}

void LocalRemoteConfig::Activate(std::function<void(bool changed)> onDone) {
    Later([this, onDone = std::move(onDone)] { Invoke(onDone, ActivateNow()); });
}

void LocalRemoteConfig::FetchAndActivate(Action onDone) {
    Later([this, onDone = std::move(onDone)] {
        FetchNow();
        // Runs after a failed fetch as well, and then activates what an earlier fetch brought. The
        // callback is not told of the failure.
        ActivateNow();
        Invoke(onDone);
    });
}

std::vector<std::string> LocalRemoteConfig::Keys() {
    std::vector<std::string> keys;
    const Values& defaults = Defaults();
    for (const auto& entry : defaults)
        keys.push_back(entry.first);
    for (const auto& entry : m_active) {
        if (!defaults.contains(entry.first))
            keys.push_back(entry.first);
    }
    return keys;
}

std::optional<std::string> LocalRemoteConfig::Find(const std::string& name) {
    if (m_active.contains(name))
        return m_active.at(name);
    if (const Values& defaults = Defaults(); defaults.contains(name))
        return defaults.at(name);
    return std::nullopt;
}

void LocalRemoteConfig::FetchNow() {
    const std::optional<std::string> text = TryReadFile(File());
    if (!text) {
        m_fetched = {};
        AnalyticsRecord::Write(Service, "Fetch", {}, {{"count", int64_t{0}}});
        return;
    }
    try {
        const Json document = Json::parse(*text);
        if (!document.is_object())
            throw std::runtime_error("it is not an object of names and values");
        Values fetched;
        for (const auto& [name, value] : document.items()) {
            // A null leaves the name out, so once this set is active Find falls back to the
            // default.
            if (!value.is_null())
                fetched[name] = AsText(value);
        }
        // Replaced only once the whole document has been read; an exception before this point
        // leaves the earlier values in place.
        m_fetched = std::move(fetched);
        AnalyticsRecord::Write(Service, "Fetch", {}, {{"count", static_cast<int64_t>(m_fetched.size())}});
    } catch (const std::exception& error) {
        Log::Warning("{} is not used: {}", File().string(), error.what());
        AnalyticsRecord::Write(Service, "FetchFailed", {}, {{"error", std::string_view(error.what())}});
    }
}

bool LocalRemoteConfig::ActivateNow() {
    const bool changed = !Same(m_fetched, m_active);
    // Copied rather than moved: a second activation without a new fetch then compares equal and
    // reports no change.
    m_active = m_fetched;
    AnalyticsRecord::Write(Service, "Activate", {}, {{"changed", changed ? "True" : "False"}});
    return changed;
}

} // namespace services
