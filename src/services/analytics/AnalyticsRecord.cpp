#include "services/analytics/AnalyticsRecord.h"

#include "engine/platform/Host.h"
#include "engine/storage/Files.h"
#include "engine/util/Json.h"
#include "engine/util/Log.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace services {

using namespace engine;

namespace {

Json ToJson(const ads_analytics::EventParameters& parameters) {
    Json object = Json::object();
    for (const ads_analytics::EventParameter& parameter : parameters)
        std::visit([&object, &parameter](const auto& value) { object[parameter.key] = value; }, parameter.value);
    return object;
}

// Keeps the file below its cap: a full one is set aside, in place of the one set aside before.
void MakeRoom(std::uintmax_t adding) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(AnalyticsRecord::File(), error);
    if (error || size + adding <= AnalyticsRecord::Cap)
        return;
    std::filesystem::rename(AnalyticsRecord::File(), AnalyticsRecord::OldFile(), error);
    if (error)
        Log::Warning("could not set {} aside: {}", AnalyticsRecord::File().string(), error.message());
}

} // namespace

std::filesystem::path AnalyticsRecord::File() {
    return Host::ProfileFolder() / "analytics.jsonl";
}

std::filesystem::path AnalyticsRecord::OldFile() {
    return Host::ProfileFolder() / "analytics.old.jsonl";
}

void AnalyticsRecord::Write(std::string_view service, std::string_view call, std::string_view name,
                            const ads_analytics::EventParameters& parameters) {
    Write(service, call, name, parameters, std::nullopt);
}

void AnalyticsRecord::Write(std::string_view service, std::string_view call, std::string_view name,
                            const ads_analytics::EventParameters& parameters, std::optional<double> value) {
    Json line = {{"service", service}, {"call", call}, {"name", name}, {"parameters", ToJson(parameters)}};
    if (value)
        line["value"] = *value;
    // Invalid UTF-8 in a name must not cost the line.
    const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
    MakeRoom(text.size());
    // A record that cannot be written, as on a full disk, costs its lines and nothing else: the call comes from the
    // middle of play, which must go on. It is said once, until writing works again.
    static bool failing = false;
    try {
        AppendFile(File(), text);
        failing = false;
    } catch (const std::exception& error) {
        if (!std::exchange(failing, true))
            Log::Warning("analytics lines are dropped until they can be written: {}", error.what());
    }
}

} // namespace services
