#pragma once

#include "pack/Item.h"

namespace pack {

// What each name in authored data leads to. A whole path, or the name of an asset in a bundle, is never in doubt; the
// bare name of a built-in or loose one counts only while nothing else has it.
class Names {
public:
    // A kind, and a name in lower case.
    using Key = std::pair<std::string, std::string>;

    explicit Names(const std::vector<Item>& items);

    const Item* Find(std::string_view kind, std::string_view name) const;
    const std::map<Key, const Item*>& All() const { return m_items; }

private:
    std::map<Key, const Item*> m_items;
};

} // namespace pack
