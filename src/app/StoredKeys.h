#pragma once

#include "core/base/StoredKey.h"

namespace app::keys {

// The keys that app/ stores, each spelt once: what it holds and whether and how it travels in the cloud record.
// clang-format off
#define APP_STORED_KEYS(KEY, SPELT) \
    KEY(App_UserType, Int) \
    KEY(OpenAppCount, Int) \
// clang-format on

STORED_KEY_TABLE("app", APP_STORED_KEYS);

} // namespace app::keys
