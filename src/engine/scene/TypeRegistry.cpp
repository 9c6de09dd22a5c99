/*
 * Helpers for registries of named types: they find the type's name in JSON, read an object's
 * fields and word the errors.
 */
#include "engine/scene/TypeRegistry.h"

#include "engine/scene/Registrations.h"
#include "engine/util/Numbers.h"

#include <nlohmann/json.hpp>

namespace engine::registry_detail {

const std::string& TypeOf(const Json& json) {
    if (json.is_object() && !json.contains("type"))
        throw FormatError("\"type\" is missing");
    // Accepts both a bare name and an object with a "type" member. The check above matters because
    // indexing a const object needs the key to exist.
    return field_detail::TextOf(json.is_object() ? json["type"] : json);
}

void ThrowUnknown(const std::type_info& base, const std::string& name) {
    throw FormatError(fmt::format("there is no {} \"{}\"", TypeName(base), name));
}

void NoteClash(const std::type_info& base, const std::string& name) {
    Registrations::NoteClash(TypeName(base), name);
}

void ReadFields(const Fields& fields, const std::string& type, const Json& json, FieldReader& reader) {
    // A bare name brings no fields, so the defaults stay.
    if (!json.is_object())
        return;
    try {
        fields.Read(json, reader, "type");
    } catch (const std::exception& error) {
        throw FormatError(fmt::format("{}: {}", type, error.what()));
    }
}

} // namespace engine::registry_detail
