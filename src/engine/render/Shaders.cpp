#include "engine/render/Shaders.h"

#include "engine/util/Singletons.h"

#include <map>

namespace engine {

namespace {

// The texture's outline, filled with the vertex colour: a shadow.
constexpr const char* SilhouetteSource = R"(
vec4 Shade() {
    return v_color * Sample(v_uv).a;
})";

// The sprite with a round hole in its middle. `size` is the radius and `blur_size` the width of its soft edge, both as
// fractions of the sprite's height; `aspect` is the sprite's width over its height.
constexpr const char* CircleMaskSource = R"(
uniform float size, aspect, blur_size;
vec4 Shade() {
    float away = length((v_data.xy - 0.5) * vec2(aspect, 1.0));
    return Sample(v_uv) * v_color * smoothstep(size - max(blur_size, 0.001), size, away);
})";

constexpr const char* GrayscaleSource = R"(
vec4 Shade() {
    vec4 color = Sample(v_uv) * v_color;
    return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

// The sprite turns into flat "_Color" as "_rate" goes from 0 to 1.
constexpr const char* BoxFlashSource = R"(
uniform float _rate;
uniform vec4 _Color;
vec4 Shade() {
    vec4 color = Sample(v_uv) * v_color;
    return vec4(mix(color.rgb, _Color.rgb * color.a, clamp(_rate, 0.0, 1.0)), color.a);
})";

constexpr const char* CopySource = R"(
vec4 Shade() {
    return Source(v_point);
})";

// Each pixel as it stands in the picture, at the same place: `origin` is where the picture's first pixel lands.
constexpr const char* CopyInPlaceSource = R"(
uniform vec2 origin;
vec4 Shade() {
    return texelFetch(u_textures[0], ivec2(gl_FragCoord.xy - origin), 0);
})";

// Nine Gaussian taps, `stride` apart, read as five by sampling between pixels.
constexpr const char* BlurSource = R"(
uniform vec2 stride;
vec4 Shade() {
    return Source(v_point) * 0.2270
        + (Source(v_point + stride * 1.3846) + Source(v_point - stride * 1.3846)) * 0.3162
        + (Source(v_point + stride * 3.2308) + Source(v_point - stride * 3.2308)) * 0.0703;
})";

constexpr const char* TwirlSource = R"(
uniform vec2 center, radius;
uniform float angle;
vec4 Shade() {
    vec2 proportions = vec2(u_aspect, 1.0);
    vec2 offset = (v_point - center) * proportions;
    float turn = angle * max(0.0, 1.0 - length(offset / radius));
    float c = cos(turn), s = sin(turn);
    return Source(center + mat2(c, s, -s, c) * offset / proportions);
})";

constexpr const char* RadialBlurSource = R"(
uniform vec2 center;
uniform float intensity;
vec4 Shade() {
    const int taps = 6;
    vec2 stride = (center - v_point) * intensity / float(taps);
    // Starting each pixel a little differently hides how few taps there are.
    float start = fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698)));
    vec4 sum = vec4(0.0);
    for (int i = 0; i < taps; ++i)
        sum += Source(v_point + stride * (float(i) + start));
    return sum / float(taps);
})";

constexpr const char* ShakeSource = R"(
uniform vec2 offset;
vec4 Shade() {
    return Source(v_point + offset);
})";

// `reach` is the ring's radius in picture widths.
constexpr const char* RippleSource = R"(
uniform vec2 center;
uniform float reach;
vec4 Shade() {
    const float halfWidth = 0.06;
    vec2 proportions = vec2(1.0, 1.0 / u_aspect);
    vec2 offset = (v_point - center) * proportions;
    float away = max(length(offset), 0.0001);
    float across = clamp((away - reach) / halfWidth, -1.0, 1.0);
    float swell = (1.0 - across * across) * (1.0 - across * across) * max(0.0, 1.0 - reach * 1.6);
    vec4 color = Source(v_point - offset / away / proportions * across * swell * halfWidth * 0.7);
    return vec4(color.rgb * (1.0 + 0.12 * swell), color.a);
})";

// A blast at "PosX", "PosY". In picture widths, its ring has the radius "_TimeX" x "Speed" and the thickness "Size"
// / 50. It dies out at the radius "_Param1" and bends the picture with the strength "_Param2"; zero stands for 0.5
// and 1.
constexpr const char* ShockWaveSource = R"(
uniform float _TimeX, PosX, PosY, Speed, Size, _Param1, _Param2;
vec4 Shade() {
    float reach = _TimeX * Speed;
    float halfWidth = max(Size, 0.01) / 100.0;
    float strength = (_Param2 > 0.0 ? _Param2 : 1.0) * max(0.0, 1.0 - reach / (_Param1 > 0.0 ? _Param1 : 0.5));
    vec2 proportions = vec2(1.0, 1.0 / u_aspect);
    vec2 offset = (v_point - vec2(PosX, PosY)) * proportions;
    float away = max(length(offset), 0.0001);
    float across = clamp((away - reach) / halfWidth, -1.0, 1.0);
    float swell = (1.0 - across * across) * (1.0 - across * across) * strength;
    vec4 color = Source(v_point - offset / away / proportions * across * swell * halfWidth);
    return vec4(color.rgb * (1.0 + 0.25 * min(swell, 1.0)), color.a);
})";

constexpr const char* SaturationSource = R"(
uniform float saturation;
vec4 Shade() {
    vec4 color = Source(v_point);
    return vec4(mix(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.rgb, saturation), color.a);
})";

Shader Surface(std::string_view name, const char* source = "") {
    return {std::string(name), Shader::Use::Surface, source};
}

Shader Filter(std::string_view name, const char* source) {
    return {std::string(name), Shader::Use::Filter, source};
}

const std::vector<Shader>& BuiltInShaders() {
    static const std::vector<Shader> shaders{
        Surface(Shaders::Plain),
        Surface("Game/RoleLP"),
        Surface("Ombrix/GameZoneClip"),
        {.name = std::string(Shaders::Additive), .additive = true},
        Surface(Shaders::Silhouette, SilhouetteSource),
        Surface(Shaders::CircleMask, CircleMaskSource),
        Surface(Shaders::Grayscale, GrayscaleSource),
        {.name = std::string(Shaders::BoxFlash), .source = BoxFlashSource, .readsColor = true},
        Filter(Shaders::Copy, CopySource),
        Filter(Shaders::CopyInPlace, CopyInPlaceSource),
        Filter(Shaders::Blur, BlurSource),
        Filter(Shaders::Twirl, TwirlSource),
        Filter(Shaders::RadialBlur, RadialBlurSource),
        Filter(Shaders::Shake, ShakeSource),
        Filter(Shaders::Ripple, RippleSource),
        Filter(Shaders::ShockWave, ShockWaveSource),
        Filter(Shaders::Saturation, SaturationSource),
    };
    return shaders;
}

struct Registered {
    std::map<std::string, Shader, std::less<>> shaders;
};

} // namespace

std::span<const Shader> Shaders::BuiltIn() {
    return BuiltInShaders();
}

const Shader* Shaders::Find(std::string_view name) {
    for (const Shader& shader : BuiltInShaders()) {
        if (shader.name == name)
            return &shader;
    }
    if (const Registered* registered = Singletons::Find<Registered>()) {
        if (const auto found = registered->shaders.find(name); found != registered->shaders.end())
            return &found->second;
    }
    return nullptr;
}

void Shaders::Register(Shader shader) {
    const std::string name = shader.name;
    Singletons::Get<Registered>().shaders.emplace(name, std::move(shader));
}

} // namespace engine
