/*
 * Builds the lookup from kind and name to item. It keeps pointers, so the vector of items must
 * outlive it and stay unchanged.
 */
#include "pack/Names.h"

#include "engine/util/Strings.h"

namespace pack {

Names::Names(const std::vector<Item>& items) {
    std::map<Key, std::vector<const Item*>> bareNames;
    for (const Item& item : items) {
        const std::vector<std::string> keys = item.Keys();
        m_items.emplace(Key(item.kind, keys.front()), &item);
        if (keys.size() > 1)
            bareNames[{item.kind, keys.back()}].push_back(&item);
    }
    // Bare names come second because emplace does not replace: a full name that is already there
    // wins.
    for (const auto& [key, holders] : bareNames) {
        if (holders.size() == 1)
            m_items.emplace(key, holders.front());
    }
}

const Item* Names::Find(std::string_view kind, std::string_view name) const {
    const auto found = m_items.find({std::string(kind), engine::ToLower(name)});
    return found == m_items.end() ? nullptr : found->second;
}

} // namespace pack
