/*
 * Keeps the entries in a vector, in insertion order, beside a hash index from each key to its
 * position there. Lookups go through the index and then straight to the vector; a missing key
 * becomes the position size(), which is also end(). The two must stay in step, so a key must not
 * be altered through an iterator.
 */
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that is walked in insertion order, with the interface of the standard maps. As with a vector, inserting and
// erasing invalidate references.
template <class Key, class Value, class Hash = std::hash<Key>>
class OrderedMap {
public:
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using mapped_type = Value;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<value_type> entries) {
        for (const value_type& entry : entries)
            emplace(entry.first, entry.second);
    }

    iterator begin() { return m_entries.begin(); }
    iterator end() { return m_entries.end(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    bool contains(const Key& key) const { return m_index.contains(key); }

    iterator find(const Key& key) { return begin() + IndexOf(key); }
    const_iterator find(const Key& key) const { return begin() + IndexOf(key); }
    // Throws std::out_of_range for a missing key, where operator[] adds an entry.
    Value& at(const Key& key) { return m_entries[m_index.at(key)].second; }
    const Value& at(const Key& key) const { return m_entries[m_index.at(key)].second; }

    Value& operator[](const Key& key) {
        const iterator found = find(key);
        return (found != end() ? found : emplace(key, Value()).first)->second;
    }

    // Leaves an existing entry alone.
    std::pair<iterator, bool> emplace(const Key& key, Value value) {
        // size() is read before the append, so it is the position the new entry is about to take.
        const auto [slot, added] = m_index.try_emplace(key, m_entries.size());
        if (added)
            m_entries.emplace_back(key, std::move(value));
        return {begin() + slot->second, added};
    }

    bool erase(const Key& key) {
        const size_t position = IndexOf(key);
        if (position == size())
            return false;
        // The key may be a reference into m_entries, so its last use comes before the entry is
        // removed.
        m_index.erase(key);
        m_entries.erase(begin() + position);
        // Entries behind the gap have moved down by one: erasing position 1 of 4 renumbers
        // positions 1 and 2.
        for (size_t i = position; i < size(); ++i)
            m_index[m_entries[i].first] = i;
        return true;
    }

    void clear() {
        m_entries.clear();
        m_index.clear();
    }

    // Order counts: the same entries inserted in another order are unequal.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    size_t IndexOf(const Key& key) const {
        const auto found = m_index.find(key);
        return found == m_index.end() ? size() : found->second;
    }

    std::vector<value_type> m_entries;
    std::unordered_map<Key, size_t, Hash> m_index;
};

} // namespace engine
