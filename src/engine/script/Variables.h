#pragma once

#include "engine/scene/Fields.h"

#include <map>
#include <variant>

namespace engine {

// What a script variable holds: nothing, a flag, a number, text, a vector, a scene object or a list of such.
// In JSON, two or three numbers make a vector; {"list": [...]} makes a list of anything, and so does any other array.
class ScriptValue {
public:
    using List = std::vector<ScriptValue>;

    ScriptValue() = default;
    ScriptValue(bool value) : m_value(value) {}
    ScriptValue(int value) : m_value(value) {}
    ScriptValue(float value) : m_value(value) {}
    ScriptValue(std::string value) : m_value(std::move(value)) {}
    ScriptValue(const char* value) : m_value(std::string(value)) {}
    ScriptValue(Vec2 value) : m_value(Vec3(value, 0)) {}
    ScriptValue(Vec3 value) : m_value(value) {}
    ScriptValue(NodeHandle value) : m_value(value) {}
    ScriptValue(List value) : m_value(std::move(value)) {}

    bool IsSet() const { return m_value.index() != 0; }
    bool IsText() const { return std::holds_alternative<std::string>(m_value); }

    // T is one of the types above, or ScriptValue. Flags and numbers convert to one another, and a living object is
    // true; any other mismatch gives T's zero.
    template <class T>
    T As() const;

    void Read(const Json& json, FieldReader& reader);

    bool operator==(const ScriptValue& other) const;

private:
    std::variant<std::monostate, bool, int, float, std::string, Vec3, NodeHandle, List> m_value;
};

// Named values: those of one script, or the global ones that all scripts and the game share.
class Variables {
public:
    static Variables& Global();

    bool Has(std::string_view name) const { return m_values.contains(name); }
    // Unset for an unknown name.
    const ScriptValue& Get(std::string_view name) const;
    void Set(const std::string& name, ScriptValue value) { m_values[name] = std::move(value); }

private:
    std::map<std::string, ScriptValue, std::less<>> m_values;
};

// What Var<T> has whatever its type.
class VarBase {
public:
    // False when the author gave neither a value nor a variable.
    bool IsSet() const { return !m_name.empty() || m_literal.IsSet(); }
    // Empty for a plain value.
    const std::string& Name() const { return m_name; }
    const ScriptValue& Literal() const { return m_literal; }

protected:
    // True when the data names a variable or is null, which settles it.
    bool ReadName(const Json& json);

    std::string m_name;
    ScriptValue m_literal;
};

// A parameter of a script action: a value, or "$name" for a variable, which is the script's own if the script declares
// it and global otherwise. The action reads and writes it with its Get and Set. A plain value for a scene object is a
// path, looked for under the script's object and then in the whole scene.
template <class T>
class Var : public VarBase {
public:
    Var() = default;
    Var(T value) { m_literal = ScriptValue(std::move(value)); }

    void Read(const Json& json, FieldReader& reader) {
        if (ReadName(json))
            return;
        std::conditional_t<std::is_same_v<T, NodeHandle>, std::string, T> value{};
        ReadValue(value, json, reader);
        m_literal = ScriptValue(std::move(value));
    }
};

} // namespace engine
