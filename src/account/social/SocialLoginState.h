#pragma once

#include "engine/util/Enum.h"

namespace account {

NAMED_ENUM(SocialLoginState, UnLogin, Failed, LoginingToSDK, LoginingToKii, Success);
// Only the first network has an adapter.
NAMED_ENUM(ESocialPlatform, None = -1, Default = 0, Facebook = 1, Apple = 2);

} // namespace account
