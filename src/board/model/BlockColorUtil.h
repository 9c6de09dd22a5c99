#pragma once

#include "board/model/TBlockColor.h"

#include <array>
#include <initializer_list>

namespace board {

// A value for every kind. A number that is no kind throws.
template <class T>
class KindTable {
public:
    constexpr T& operator[](TBlockColor kind) { return m_values.at(static_cast<size_t>(kind)); }
    constexpr const T& operator[](TBlockColor kind) const { return m_values.at(static_cast<size_t>(kind)); }

private:
    std::array<T, KindCount> m_values{};
};

// One kind, or the kinds from one to another.
struct KindRange {
    constexpr KindRange(TBlockColor kind) : first(kind), last(kind) {}
    constexpr KindRange(TBlockColor from, TBlockColor to) : first(from), last(to) {}

    TBlockColor first;
    TBlockColor last;
};

// The six coloured members of the family that starts at `first`.
constexpr KindRange Family(TBlockColor first) {
    return {first, first + (PlainColorCount - 1)};
}

template <class T>
constexpr void Assign(KindTable<T>& table, std::initializer_list<KindRange> ranges, T value) {
    for (const KindRange& range : ranges) {
        for (TBlockColor kind = range.first; kind <= range.last; kind = kind + 1)
            table[kind] = value;
    }
}

constexpr KindTable<bool> KindSet(std::initializer_list<KindRange> ranges) {
    KindTable<bool> table;
    Assign(table, ranges, true);
    return table;
}

// What each kind can do. The tables are constants, so they need no setting up.
class BlockColorUtil {
public:
    // The search for a possible swap considers these.
    static const KindTable<bool> exchange;
    // Swapping a colour bomb with these sets it off on their colour.
    static const KindTable<bool> exchangeEatAColorWithoutPlane;
    // Cream does not grow onto these.
    static const KindTable<bool> noSelfGrow;
    // Eating a cell eats these outright.
    static const KindTable<bool> eat;
    static const KindTable<TBlockColor> matchColor;
};

} // namespace board
