#pragma once

#include "core/base/StoredKey.h"

#include <span>
#include <string_view>

namespace app {

// Every feature's table of stored keys, from the lowest layer up. A key that the store holds is either one of their
// entries or a member of one of their families.
class StoredKeyRegister {
public:
    static std::span<const core::KeyTable> Tables();
    // The entry that a key is, or else the family it belongs to (the longest that matches); null for a key that no
    // table has.
    static const core::StoredKey* Find(std::string_view key);
};

} // namespace app
