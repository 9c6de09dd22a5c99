/*
 * Reads materials from JSON and holds their parameters by name. Floats, vectors and colours share
 * one map of four-component values, while textures have their own. Loading goes through the same
 * setters that callers use, so an authored shader name is checked just as one set later is.
 */
#include "engine/render/Material.h"

#include "engine/render/Shaders.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {

// The JSON form of a material, read whole before the material is made from it.
struct AuthoredMaterial {
    void Describe(Fields& fields) {
        fields("shader", shader);
        fields("floats", floats);
        fields("vectors", vectors);
        fields("colors", colors);
        fields("textures", textures);
    }

    std::string shader{Shaders::Plain};
    OrderedMap<std::string, float> floats;
    OrderedMap<std::string, Vec4> vectors;
    OrderedMap<std::string, Color> colors;
    OrderedMap<std::string, std::shared_ptr<Texture>> textures;
};

} // namespace

Material::Material(std::string_view shader) {
    SetShader(shader);
}

std::shared_ptr<Material> Material::Decode(const AssetData& data) {
    FieldReader reader(AssetResolver::Current());
    std::shared_ptr<Material> material = FromJson(Json::parse(data.bytes), reader);
    material->SetName(data.name);
    return material;
}

std::shared_ptr<Material> Material::FromJson(const Json& json, FieldReader& reader) {
    AuthoredMaterial authored;
    ReadValue(authored, json, reader);

    // Throws for an unknown shader, before any value is copied.
    std::shared_ptr<Material> material = Create(authored.shader);
    for (const auto& [name, value] : authored.floats)
        material->SetFloat(name, value);
    // As the groups share a map, a name given in several keeps the last: a colour replaces a
    // vector, which replaces a float.
    for (const auto& [name, value] : authored.vectors)
        material->SetVector(name, value);
    for (const auto& [name, value] : authored.colors)
        material->SetColor(name, value);
    for (const auto& [name, value] : authored.textures)
        material->SetTexture(name, value);
    return material;
}

void Material::SetShader(std::string_view shader) {
    // Checked before the assignment, so a failed change leaves the old shader in place.
    if (!Shaders::Find(shader))
        throw std::invalid_argument("Unknown shader " + std::string(shader));
    m_shader = shader;
}

Vec4 Material::GetVector(std::string_view name) const {
    const auto found = m_values.find(name);
    return found == m_values.end() ? Vec4(0) : found->second;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    m_values[std::string(name)] = value;
}

Color Material::GetColor(std::string_view name) const {
    // Unset means white here, not the zero of GetVector, so that a material without the colour
    // leaves what it tints unchanged.
    const Vec4 value = m_values.contains(name) ? GetVector(name) : Vec4(1);
    return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto found = m_textures.find(name);
    return found == m_textures.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    // A null texture is stored too, and reads back just as one that was never set.
    m_textures[std::string(name)] = std::move(texture);
}

// The alphas multiply: a colour with alpha 0.8 and an "_Alpha" of 0.5 give 0.4. An unset "_Alpha"
// must be skipped, since it would read as 0 and make everything transparent.
Color Material::Tint() const {
    Color tint = GetColor("_Color");
    if (m_values.contains("_Alpha"))
        tint.a *= GetFloat("_Alpha");
    return tint;
}

} // namespace engine
