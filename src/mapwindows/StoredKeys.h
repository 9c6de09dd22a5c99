#pragma once

#include "core/base/StoredKey.h"

namespace mapwindows::keys {

// The keys that mapwindows/ stores, each spelt once: what it holds and whether and how it travels in the cloud record.
// clang-format off
#define MAPWINDOWS_STORED_KEYS(KEY, SPELT) \
    KEY(ChapterReward_Owed, Int) \
    KEY(ChapterReward_Paid, Int)
// clang-format on

STORED_KEY_TABLE("mapwindows", MAPWINDOWS_STORED_KEYS);

} // namespace mapwindows::keys
