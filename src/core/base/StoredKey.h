#pragma once

#include "engine/util/Enum.h"

#include <span>
#include <string>
#include <string_view>

namespace core {

// What a stored key holds, in the store's encodings.
NAMED_ENUM(KeyKind, Int, Long, Float, Text, IntArray, FloatArray, BoolArray, TextArray, Vector3);

// Whether a key's value travels in the player's cloud record, and how a download merges it into the device's:
// Larger: the larger value wins, on its own.
// Newer: it goes with its feature's round (or day, or progress), and the newer one wins.
// Joined: both sides' ids are kept.
// Rebuilt: a balance, rebuilt from what both sides earned and spent.
// Device: it travels up, but a download leaves the device's value (unless the device has none).
NAMED_ENUM(Cloud, Stays, Larger, Newer, Joined, Rebuilt, Device);

// Single: the name is the key. Prefix: the name is followed by a suffix, such as a number. Suffix: the name follows
// another key's.
NAMED_ENUM(KeyShape, Single, Prefix, Suffix);

class KeyName;

// One entry of a feature's table of stored keys. Entries are written only through STORED_KEY_TABLE, so that a key is
// spelt once and every key is in a table.
struct StoredKey {
    std::string_view name;
    KeyKind kind;
    Cloud cloud = Cloud::Stays;
    KeyShape shape = KeyShape::Single;

    constexpr bool Travels() const { return cloud != Cloud::Stays; }
    // Whether a key of the store is this one, or a member of this family.
    bool Matches(std::string_view key) const;
    // A member of a family: the name and the suffix, or the other key and the name. Throws for a single key.
    KeyName With(std::string_view other) const;
    constexpr operator std::string_view() const { return name; }
};

// A key as the store takes it: a table's entry, or a member of a family that a table holds.
class KeyName {
public:
    // A family is no key by itself: its members come from With.
    KeyName(const StoredKey& key);
    KeyName(const KeyName& other) : m_owned(other.m_owned), m_view(other.m_view) { Rebind(other); }
    KeyName& operator=(const KeyName& other);

    // For the store's own bookkeeping and for keys that the outside world names; game code uses the tables.
    static KeyName Unregistered(std::string_view text);

    std::string_view Text() const { return m_view; }
    operator std::string_view() const { return m_view; }

private:
    friend struct StoredKey;
    explicit KeyName(std::string text);
    void Rebind(const KeyName& other);

    std::string m_owned;
    std::string_view m_view;
};

// One table: where it lives and its entries.
struct KeyTable {
    std::string_view folder;
    std::span<const StoredKey* const> keys;
};

} // namespace core

// Declares a feature's stored keys, each once, inside its namespace `keys`, and the table that lists them:
//     #define LIVE_KEYS(KEY, SPELT) KEY(OrderChallenge_PlayToday, Int) SPELT(Registry, "_GameKeys", TextArray)
//     STORED_KEY_TABLE("live", LIVE_KEYS)
// KEY spells the key as its name; SPELT gives a spelling that is no name in C++. After the kind come the cloud rule
// and the shape, when they are not Stays and Single.
#define STORED_KEY_TABLE(folder, LIST)                                                                                 \
    using enum ::core::KeyKind;                                                                                        \
    using enum ::core::Cloud;                                                                                          \
    using enum ::core::KeyShape;                                                                                       \
    LIST(STORED_KEY_ENTRY_, STORED_KEY_SPELT_)                                                                         \
    inline constexpr const ::core::StoredKey* Entries[] = {LIST(STORED_KEY_POINTER_, STORED_KEY_SPELT_POINTER_)};      \
    inline constexpr ::core::KeyTable Table {                                                                          \
        folder, Entries                                                                                                \
    }

#define STORED_KEY_ENTRY_(Name, ...) inline constexpr ::core::StoredKey Name{#Name, __VA_ARGS__};
#define STORED_KEY_SPELT_(Name, Text, ...) inline constexpr ::core::StoredKey Name{Text, __VA_ARGS__};
#define STORED_KEY_POINTER_(Name, ...) &Name,
#define STORED_KEY_SPELT_POINTER_(Name, Text, ...) &Name,
