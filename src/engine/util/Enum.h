/*
 * Gives a scoped enumeration its names at run time, so that values can be printed, parsed, tested
 * and listed. The macros turn the enumerators into text and define an EnumTableOf overload for the
 * type; the templates find that overload through the argument's type and convert between the
 * enumeration and int.
 */
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Declares a scoped enumeration together with its names: NAMED_ENUM(Side, Left, Right, Both = 7);
// Explicit values must be integer literals.
#define NAMED_ENUM(Type, ...) NAMED_ENUM_WITH(inline, Type, __VA_ARGS__)

// The same inside a class.
#define NAMED_MEMBER_ENUM(Type, ...) NAMED_ENUM_WITH(friend, Type, __VA_ARGS__)

// The enumeration is declared first so that EnumTableOf can name it, and defined last so that the
// semicolon after the macro ends it. The table is static, so it is built once, on the first call.
#define NAMED_ENUM_WITH(linkage, Type, ...)                                                                            \
    enum class Type : int;                                                                                             \
    [[maybe_unused]] linkage const ::engine::EnumTable& EnumTableOf(Type) {                                            \
        static const ::engine::EnumTable table(#__VA_ARGS__);                                                          \
        return table;                                                                                                  \
    }                                                                                                                  \
    enum class Type : int { __VA_ARGS__ }

namespace engine {

// The names and values of one enumeration, in declaration order.
class EnumTable {
public:
    struct Entry {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    std::span<const Entry> Entries() const { return m_entries; }
    std::string Name(int value) const;
    std::optional<int> Value(std::string_view name) const;
    bool Has(int value) const;

private:
    std::vector<Entry> m_entries;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    // Argument-dependent lookup finds the function, also when it is a friend defined inside a
    // class.
    EnumTableOf(value);
};

template <class E>
requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

// A value that has no name gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).Name(ToInt(value));
}

// Case matters.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    // E{} only picks the overload, so 0 need not be a named value. Digits match no name, so an
    // unnamed value printed by EnumName does not read back.
    const std::optional<int> value = EnumTableOf(E{}).Value(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTableOf(value).Has(ToInt(value));
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    // Two names for one value put it in the list twice.
    for (const EnumTable::Entry& entry : EnumTableOf(E{}).Entries())
        values.push_back(static_cast<E>(entry.value));
    return values;
}

} // namespace engine
