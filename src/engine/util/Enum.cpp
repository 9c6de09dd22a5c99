/*
 * Builds an enumeration's table from the text of its declaration and searches it in order. The
 * entries keep views into that text, so it must outlive the table.
 */
#include "engine/util/Enum.h"

#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace engine {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!IsBlank(declaration)) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));

        const size_t equals = item.find('=');
        // An item without a value is one more than the item before: "Left, Right, Both = 7" gives
        // 0, 1 and 7.
        const int value = equals == std::string_view::npos ? next : ParseInt(item.substr(equals + 1));
        m_entries.push_back({Trim(item.substr(0, equals)), value});
        next = WrappingAdd(value, 1);
    }
}

std::string EnumTable::Name(int value) const {
    // Of several names with one value, the first declared wins.
    const auto entry = std::ranges::find(m_entries, value, &Entry::value);
    return entry == m_entries.end() ? std::to_string(value) : std::string(entry->name);
}

std::optional<int> EnumTable::Value(std::string_view name) const {
    const auto entry = std::ranges::find(m_entries, name, &Entry::name);
    return entry == m_entries.end() ? std::nullopt : std::optional(entry->value);
}

bool EnumTable::Has(int value) const {
    return std::ranges::find(m_entries, value, &Entry::value) != m_entries.end();
}

} // namespace engine
