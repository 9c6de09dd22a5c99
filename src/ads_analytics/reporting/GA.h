#pragma once

#include "engine/util/Enum.h"

#include <string>
#include <string_view>

namespace ads_analytics {

NAMED_ENUM(GAResourceFlow, Source, Sink);
NAMED_ENUM(GAProgressionStatus, Start, Complete, Fail);

// The wrapper of the game-analytics service. Design events wait in a queue, which starts to drain, one a second, when
// the install tracker makes the wrapper active. Everything else goes to the service at once.
class GA {
public:
    static void Init();
    static bool Active();
    static void SetActive(bool active);
    // Once a frame.
    static void Update();

    static void LogEvent(std::string id);
    static void LogEvent(std::string id, float value);
    static void LogEvent(std::string id, int value);
    // Goes past the queue.
    static void AddDesignEvent(std::string_view id);

    static void LogResourceEvent(GAResourceFlow flow, std::string_view currency, float amount,
                                 std::string_view itemType, std::string_view itemId);
    static void LogProgressionEvent(GAProgressionStatus status, std::string_view progression01,
                                    std::string_view progression02, std::string_view progression03);

    // The first value that a dimension is given in a run stays.
    static void Dimension1(std::string_view text);
    static void Dimension2(std::string_view text);
    static void Dimension3(std::string_view text);

    // Once a device.
    static void OnceOnlyEvent(const std::string& name);
    static void OnceOnlyStepEvent(const std::string& name);
    // Once a run: this form does not store the name.
    static void OnceOnlyEvent(const std::string& name, float value);
};

} // namespace ads_analytics
