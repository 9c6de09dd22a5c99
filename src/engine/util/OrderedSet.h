/*
 * Holds each key twice, in a vector for the order of insertion and in a hash set for quick
 * membership tests, and changes both together.
 */
#pragma once

#include <initializer_list>
#include <unordered_set>
#include <vector>

namespace engine {

// A set that is walked in insertion order.
template <class Key, class Hash = std::hash<Key>>
class OrderedSet {
public:
    using value_type = Key;
    using const_iterator = typename std::vector<Key>::const_iterator;

    OrderedSet() = default;

    OrderedSet(std::initializer_list<Key> keys) {
        for (const Key& key : keys)
            insert(key);
    }

    const_iterator begin() const { return m_keys.begin(); }
    const_iterator end() const { return m_keys.end(); }
    size_t size() const { return m_keys.size(); }
    bool empty() const { return m_keys.empty(); }
    bool contains(const Key& key) const { return m_index.contains(key); }
    const std::vector<Key>& Items() const { return m_keys; }

    // False when it was there already.
    bool insert(const Key& key) {
        const bool added = m_index.insert(key).second;
        if (added)
            m_keys.push_back(key);
        return added;
    }

    // The key is a copy, because a reference into m_keys could change under std::erase as it
    // shifts elements. The index is asked first, so a missing key costs no scan of the vector.
    bool erase(Key key) { return m_index.erase(key) > 0 && std::erase(m_keys, key) > 0; }

    void clear() {
        m_keys.clear();
        m_index.clear();
    }

    // Sets with the same keys in another order are unequal.
    bool operator==(const OrderedSet& other) const { return m_keys == other.m_keys; }

private:
    std::vector<Key> m_keys;
    std::unordered_set<Key, Hash> m_index;
};

} // namespace engine
