#pragma once

#include "ads_analytics/ADSType.h"
#include "core/base/StoredKey.h"
#include "engine/util/Event.h"

#include <string_view>

// What the ad bubble and the free-coins offer have in common.
namespace ads_analytics {

// A video that fails to display pays as well.
void ShowOfferVideo(const engine::Action& onAfterVideo);

// Adds one to the day's count under that key, and reports the placement's success with it.
void CountOfferVideo(ADSType placement, const core::StoredKey& todayKey);

} // namespace ads_analytics
