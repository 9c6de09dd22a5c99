#pragma once

#include "engine/scene/Fields.h"

#include <map>

namespace engine {

namespace registry_detail {

// The text itself, or the object's "type".
const std::string& TypeOf(const Json& json);
[[noreturn]] void ThrowUnknown(const std::type_info& base, const std::string& name);
void NoteClash(const std::type_info& base, const std::string& name);
void ReadFields(const Fields& fields, const std::string& type, const Json& json, FieldReader& reader);

} // namespace registry_detail

// The subclasses of Base that authored data can name. It is filled before main and constant afterwards.
template <class Base>
class TypeRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;

    // A name taken already keeps its first class, and the clash is recorded for the start-up report.
    static bool Register(std::string name, Factory factory) {
        const auto [where, added] = Factories().try_emplace(std::move(name), std::move(factory));
        if (!added)
            registry_detail::NoteClash(typeid(Base), where->first);
        return added;
    }

    // Makes one from "Name" or {"type": "Name", ...its described fields}. Throws for an unknown name or field.
    static std::unique_ptr<Base> Read(const Json& json, FieldReader& reader) {
        const std::string& type = registry_detail::TypeOf(json);
        const auto factory = Factories().find(type);
        if (factory == Factories().end())
            registry_detail::ThrowUnknown(typeid(Base), type);
        std::unique_ptr<Base> made = factory->second();
        registry_detail::ReadFields(field_detail::FieldsOf(*made), type, json, reader);
        return made;
    }

private:
    static std::map<std::string, Factory>& Factories() {
        static std::map<std::string, Factory> factories;
        return factories;
    }
};

} // namespace engine
