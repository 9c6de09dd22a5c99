#pragma once

#include "core/base/StoredKey.h"
#include "live/common/FeatureLog.h"

#include <functional>
#include <optional>

namespace engine {
class DateTime;
}

namespace live {

// The life of a timed offer on the local clock: idle, a window of `activityTime` seconds from the check that opened
// it, then a cool-down of `cdTime` seconds. Both ends are stored as date texts under the two keys.
struct OfferWindow {
    const core::StoredKey& startKey;
    const core::StoredKey& nextKey;
    int activityTime;
    int cdTime;
    const FeatureLog& log;
    // Whether the ordinary steps are written to the log; the faults always are.
    bool verbose;

    // Whether the offer shows now. `mayOpen` decides on a new window; `showWhileOpen` on a running one.
    bool Check(const std::function<bool()>& mayOpen, const std::function<bool()>& showWhileOpen) const;
    // In whole seconds, never below 0; 0 without a window.
    int LeftTime() const;
    // Ends the window and starts the cool-down.
    void Close() const;

private:
    void Debug(const std::string& text) const;
};

// The shared date text of a key; nothing when it is blank or unreadable.
std::optional<engine::DateTime> StoredDate(const char* key);

// The gift-box developer switch, which shows the timed boxes whatever their state.
bool IsGiftBoxDebugOpen();

} // namespace live
