#pragma once

#include "core/base/StoredKey.h"

namespace board::keys {

// The keys that board/ stores, each spelt once: what it holds and whether and how it travels in the cloud record.
// clang-format off
#define BOARD_STORED_KEYS(KEY, SPELT) \
    KEY(FailInCurrentLevel, Int) \
    KEY(FailInCurrentLevel_ConsencutivePass, Int)
// clang-format on

STORED_KEY_TABLE("board", BOARD_STORED_KEYS);

} // namespace board::keys
