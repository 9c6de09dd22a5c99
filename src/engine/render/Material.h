#pragma once

#include "engine/assets/Asset.h"
#include "engine/util/Json.h"
#include "engine/util/Math.h"

#include <map>

namespace engine {

class FieldReader;
class Texture;

// A shader, by name, with values for its parameters:
//
//     {"shader": "CircleMask", "floats": {"size": 0.5}, "vectors": {}, "colors": {"_Color": "#FF8800"}}
//
// Three have a meaning whatever the shader: "_Color" tints a surface, "_Alpha" fades it, and a sprite renderer shows
// the texture "_Texture" in place of its sprite.
class Material : public Asset {
public:
    static constexpr std::string_view Kind = "material";

    // Throws for an unknown shader.
    explicit Material(std::string_view shader);

    static std::shared_ptr<Material> Create(std::string_view shader) { return std::make_shared<Material>(shader); }
    static std::shared_ptr<Material> Decode(const AssetData& data);
    static std::shared_ptr<Material> FromJson(const Json& json, FieldReader& reader);
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    const std::string& ShaderName() const { return m_shader; }
    void SetShader(std::string_view shader);

    // A parameter that was never set is zero, white or null.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0, 0, 0)); }
    Vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    // "_Color" faded by "_Alpha".
    Color Tint() const;
    // Whether one draw call can serve both.
    bool ShadesLike(const Material& other) const { return m_shader == other.m_shader && m_values == other.m_values; }

private:
    std::string m_shader;
    std::map<std::string, Vec4, std::less<>> m_values;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
};

} // namespace engine
