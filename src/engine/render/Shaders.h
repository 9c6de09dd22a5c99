#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

// The colouring of a surface or of a camera filter, in GLSL ES 3.00. `source` defines `vec4 Shade()`, which returns a
// premultiplied colour, and may declare float, vec2, vec3 and vec4 uniforms, which the material fills by name.
//
// A surface can use
//     vec4 Sample(vec2 uv)     its texture, premultiplied
//     v_uv, v_color, v_color2, v_data     from Vertex; for a sprite, v_data.xy runs from 0 to 1 across it
// and a filter
//     vec4 Source(vec2 point)  the camera's picture
//     v_point                  this pixel; points are fractions of the picture from the bottom left
//     u_aspect                 width over height
struct Shader {
    enum class Use { Surface, Filter };

    std::string name;
    Use use = Use::Surface;
    // Empty for the plain textured surface, which batches whatever its material.
    std::string source;
    bool additive = false;
    // The source reads "_Color" itself, so the vertices are not tinted with it.
    bool readsColor = false;
};

// The shaders by name. The built-in ones are listed, with their parameters, in Shaders.cpp.
class Shaders {
public:
    static constexpr std::string_view Plain = "Sprite";
    static constexpr std::string_view Additive = "Additive";
    static constexpr std::string_view Silhouette = "Silhouette";
    static constexpr std::string_view CircleMask = "CircleMask";
    static constexpr std::string_view Grayscale = "Grayscale";
    static constexpr std::string_view BoxFlash = "BoxFlash";

    static constexpr std::string_view Copy = "Copy";
    static constexpr std::string_view CopyInPlace = "CopyInPlace";
    static constexpr std::string_view Blur = "Blur";
    static constexpr std::string_view Twirl = "Twirl";
    static constexpr std::string_view RadialBlur = "RadialBlur";
    static constexpr std::string_view Shake = "Shake";
    static constexpr std::string_view Ripple = "Ripple";
    static constexpr std::string_view ShockWave = "ShockWave";
    static constexpr std::string_view Saturation = "Game/PostEffectSaturation";

    // Null for an unknown name.
    static const Shader* Find(std::string_view name);
    // Those that ship with the engine.
    static std::span<const Shader> BuiltIn();
    // A name that is already there keeps its shader.
    static void Register(Shader shader);
};

} // namespace engine
