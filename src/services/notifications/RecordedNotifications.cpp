/*
 * Keeps the schedule of notifications wholly in a JSON file, with no copy in memory. Register
 * reads the list through Scheduled, adds an entry and writes everything back, so the keys in the
 * two methods must agree.
 */
#include "services/notifications/RecordedNotifications.h"

#include "engine/platform/Host.h"
#include "engine/storage/Files.h"
#include "engine/util/Json.h"

#include <nlohmann/json.hpp>

namespace services {

using namespace engine;

std::filesystem::path RecordedNotifications::File() {
    return Host::ProfileFolder() / "notifications.json";
}

std::vector<RecordedNotifications::Notification> RecordedNotifications::Scheduled() {
    try {
        std::vector<Notification> scheduled;
        // A missing file counts as an empty list. One bad entry throws and discards the whole
        // list, including the entries already read.
        for (const Json& entry : Json::parse(TryReadFile(File()).value_or("[]"))) {
            scheduled.push_back({entry.at("id"), entry.at("title"), entry.at("content"),
                                 DateTime::Parse(entry.at("due").get<std::string>()), entry.at("repeats")});
        }
        return scheduled;
    } catch (const std::exception& error) {
        Log::Warning("{} is damaged: {}", File().string(), error.what());
        return {};
    }
}

void RecordedNotifications::ClearAll() {
    std::filesystem::remove(File());
}

void RecordedNotifications::Register(const std::string& id, const std::string& /*ticker*/, const std::string& title,
                                     const std::string& content, int seconds, bool repeats) {
    std::vector<Notification> scheduled = Scheduled();
    // The delay becomes a point in time, so it still holds in a later run. An id that is already
    // listed gets a second entry.
    scheduled.push_back({id, title, content, WallClock::UtcNow().AddSeconds(seconds), repeats});

    Json list = Json::array();
    for (const Notification& entry : scheduled) {
        list.push_back({{"id", entry.id},
                        {"title", entry.title},
                        {"content", entry.content},
                        {"due", entry.due.ToIso8601()},
                        {"repeats", entry.repeats}});
    }
    WriteFile(File(), list.dump(2));
}

} // namespace services
