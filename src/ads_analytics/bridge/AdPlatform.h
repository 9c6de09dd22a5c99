#pragma once

#include "engine/util/Enum.h"

namespace ads_analytics {

// The ad networks of the plug-in. The names are what the plug-in and the stored rule keys know them by.
NAMED_ENUM(AdPlatform, none, upltv, heyzap, admob, adtiming, vungle, fb, mobpub, toutiao, vigame, applovin, Max);

NAMED_ENUM(AdType, Insert, Banner, Video, Native);

NAMED_ENUM(AdState, None, Loaded, Click, Played, Cancel, Error, Reward, Requesting);

// A network as the plug-in and the server write it: its exact name, or its number.
std::optional<AdPlatform> ParseAdPlatform(std::string_view text);

} // namespace ads_analytics
