#pragma once

#include "core/Ports.h"
#include "engine/util/DateTime.h"

#include <filesystem>
#include <string>
#include <vector>

namespace services {

// Stands in for a phone's scheduler of local notifications. Nothing is ever shown: what is scheduled is written to a
// JSON file in the profile, which, like the real schedule, outlasts the run.
class RecordedNotifications : public core::NotificationReceiver {
public:
    struct Notification {
        std::string id;
        std::string title;
        std::string content;
        // Universal time.
        engine::DateTime due;
        bool repeats = false;
    };

    static std::filesystem::path File();
    // In the order in which they were registered. A damaged file reads as none.
    static std::vector<Notification> Scheduled();

    void ClearAll() override;
    void Register(const std::string& id, const std::string& ticker, const std::string& title,
                  const std::string& content, int seconds, bool repeats) override;
};

} // namespace services
