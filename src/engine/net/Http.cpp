/*
 * Searches the header fields in order, lower-casing both names for each comparison.
 */
#include "engine/net/Http.h"

#include "engine/util/Strings.h"

#include <algorithm>

namespace engine {

namespace {

// A template so that it yields a writable iterator for Set and a const one for Find.
template <class Fields>
auto FindField(Fields& fields, std::string_view name) {
    const std::string wanted = ToLower(name);
    return std::find_if(fields.begin(), fields.end(),
                        [&](const auto& field) { return ToLower(field.first) == wanted; });
}

} // namespace

void HttpHeaders::Set(std::string name, std::string value) {
    // A match keeps its place and its original spelling; only the value changes.
    const auto field = FindField(m_fields, name);
    if (field == m_fields.end())
        m_fields.emplace_back(std::move(name), std::move(value));
    else
        field->second = std::move(value);
}

// Returns a copy, so later changes to the headers do not affect it. An empty value is still
// distinct from no field.
std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto field = FindField(m_fields, name);
    return field == m_fields.end() ? std::nullopt : std::optional(field->second);
}

} // namespace engine
