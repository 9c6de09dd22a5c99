#pragma once

#include "ads_analytics/ADSType.h"

#include <functional>

namespace live {

// How a hearts window offers its rewarded video: the group hidden, the enabled button, or the disabled one that counts
// down to the next video.
struct HeartsVideoButton {
    bool showGroup = false;
    bool showEnable = false;
};

// The choice of both hearts windows, from the daily gate and the interval gate of their own keys. The gates are asked
// only once ads can be offered at all, and the offer is reported under `placement`.
HeartsVideoButton ChooseHeartsVideoButton(ads_analytics::ADSType placement, const std::function<bool()>& dayOpen,
                                          const std::function<bool()>& timeOpen);

} // namespace live
