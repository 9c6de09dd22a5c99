/*
 * Implements the values that scripts pass around, the store of variables and the "$name" form of
 * parameters. Read picks the held type from the shape of the JSON, and As converts it when it is
 * used. A conversion that makes no sense gives the wanted type's default instead of an error, so
 * actions need no type checks of their own.
 */
#include "engine/script/Variables.h"

#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

bool IsVector(const Json& json) {
    // [1, 2] is therefore a vector, while [1] and [1, 2, 3, 4] are lists. {"list": [1, 2]} makes a
    // list of two numbers.
    return json.is_array() && json.size() >= 2 && json.size() <= 3 &&
           std::all_of(json.begin(), json.end(), [](const Json& item) { return item.is_number(); });
}

template <class T>
ScriptValue ReadAs(const Json& json, FieldReader& reader) {
    T value{};
    ReadValue(value, json, reader);
    return value;
}

} // namespace

template <class T>
T ScriptValue::As() const {
    if constexpr (std::is_same_v<T, ScriptValue>) {
        return *this;
    } else {
        // The branches go from exact to loose: true as an int is 1, 3 as a float is 3.0, and the
        // text "5" as an int is 0. Float to int has its own branch ahead of the arithmetic one,
        // because a plain cast is undefined for values that an int cannot hold.
        const auto convert = []<class Held>(const Held& held) -> T {
            if constexpr (std::is_same_v<T, Held>)
                return held;
            else if constexpr (std::is_same_v<T, int> && std::is_same_v<Held, float>)
                return TruncateToInt(held);
            else if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<Held>)
                return static_cast<T>(held);
            else if constexpr ((std::is_same_v<T, Vec2> && std::is_same_v<Held, Vec3>) ||
                               (std::is_same_v<T, bool> && std::is_same_v<Held, NodeHandle>))
                return T(held);
            else
                return T{};
        };
        return std::visit(convert, m_value);
    }
}

// As is defined in this source file, so other files can link only to the types instantiated here;
// a new one needs its own line.
template bool ScriptValue::As() const;
template int ScriptValue::As() const;
template float ScriptValue::As() const;
template std::string ScriptValue::As() const;
template Vec2 ScriptValue::As() const;
template Vec3 ScriptValue::As() const;
template NodeHandle ScriptValue::As() const;
template ScriptValue::List ScriptValue::As() const;
template ScriptValue ScriptValue::As() const;

void ScriptValue::Read(const Json& json, FieldReader& reader) {
    // The integer test must precede the general number test, which integers pass too: 1 is held as
    // an int and 1.0 as a float.
    if (json.is_null())
        *this = {};
    else if (json.is_boolean())
        *this = ReadAs<bool>(json, reader);
    else if (json.is_number_integer())
        *this = ReadAs<int>(json, reader);
    else if (json.is_number())
        *this = ReadAs<float>(json, reader);
    else if (json.is_string())
        *this = ReadAs<std::string>(json, reader);
    else if (IsVector(json))
        *this = ReadAs<Vec3>(json, reader);
    else
        *this = ReadAs<List>(json.contains("list") ? json["list"] : json, reader);
}

bool ScriptValue::operator==(const ScriptValue& other) const {
    const auto isNumber = [](const ScriptValue& value) {
        return std::holds_alternative<int>(value.m_value) || std::holds_alternative<float>(value.m_value);
    };
    // Mixed numbers meet as floats, so 2 equals 2.0. Two ints are compared exactly, and a bool is
    // not a number here: true does not equal 1.
    if (m_value.index() != other.m_value.index() && isNumber(*this) && isNumber(other))
        return As<float>() == other.As<float>();
    return m_value == other.m_value;
}

Variables& Variables::Global() {
    return Singletons::Get<Variables>();
}

const ScriptValue& Variables::Get(std::string_view name) const {
    // One shared unset value lets Get return a reference for a missing name without adding an
    // entry.
    static const ScriptValue unset;
    const auto found = m_values.find(name);
    return found == m_values.end() ? unset : found->second;
}

bool VarBase::ReadName(const Json& json) {
    // Both are cleared first, so reading again leaves nothing of the earlier value.
    m_literal = {};
    m_name.clear();
    if (json.is_string() && field_detail::TextOf(json).starts_with('$'))
        m_name = field_detail::TextOf(json).substr(1);
    // "$speed" gives the name "speed" and true. A lone "$" leaves the name empty and gives false,
    // as a plain literal does.
    return !m_name.empty() || json.is_null();
}

} // namespace engine
