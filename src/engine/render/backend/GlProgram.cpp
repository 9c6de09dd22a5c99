/*
 * Assembles GLSL from strings, compiles and links it into an OpenGL ES 3 program, and sets its
 * uniforms for each use. A shader's own source has to define Shade(); the strings around it add
 * the inputs, the sampling function and main, with one set for surfaces and another for filters.
 * After linking, the constructor asks the driver which uniforms are active and records those
 * beyond the built-in ones as parameters. Use then fills these by name from the material. The
 * calls need a current OpenGL context, destruction included.
 */
#include "engine/render/backend/GlProgram.h"

#include "engine/render/Material.h"
#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace engine {

namespace {

// The locations are fixed here, so the vertex layout set up for drawing has to match these
// numbers. The slot is flat because an interpolated value could pick the wrong texture.
constexpr const char* SurfaceVertexSource = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_color2;
layout(location = 4) in vec4 a_data;
layout(location = 5) in float a_slot;
uniform vec4 u_projection;
out vec2 v_uv;
out vec4 v_color, v_color2, v_data;
flat out float v_slot;
void main() {
    gl_Position = vec4(a_position * u_projection.xy + u_projection.zw, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
    v_color2 = a_color2;
    v_data = a_data;
    v_slot = a_slot;
})";

constexpr const char* SurfaceInputs = R"(
in vec2 v_uv;
in vec4 v_color, v_color2, v_data;
flat in float v_slot;
// Leans towards the sharper of two mipmaps, since they are not blended.
const float MipBias = -0.4;
)";

// Takes the place of a shader's source when the variant has none.
constexpr const char* PlainSource = "vec4 Shade() { return Sample(v_uv) * v_color; }";

// One triangle that covers the target, made without any vertex data.
constexpr const char* FilterVertexSource = R"(
uniform vec4 u_projection;
out vec2 v_point;
void main() {
    v_point = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(v_point * u_projection.xy + u_projection.zw, 0.0, 1.0);
})";

// The same over triangles of the caller's, at the points of the view where they lie.
constexpr const char* FilterOverBoxesVertexSource = R"(
layout(location = 0) in vec2 a_position;
uniform vec4 u_projection;
out vec2 v_point;
void main() {
    v_point = a_position;
    gl_Position = vec4(v_point * u_projection.xy + u_projection.zw, 0.0, 1.0);
})";

// Source turns y over: a point at height 0 reads the texture at 1. The lone sampler is still an
// array, so that FindUniforms finds it under the same name as a surface's.
constexpr const char* FilterInputs = R"(
in vec2 v_point;
uniform float u_aspect;
uniform sampler2D u_textures[1];
vec4 Source(vec2 point) { return textureLod(u_textures[0], vec2(point.x, 1.0 - point.y), 0.0); }
)";

// Samplers cannot be indexed by a varying, so the slot picks a branch.
std::string SampleFunction(int textureCount) {
    std::string source = fmt::format("uniform sampler2D u_textures[{}];\nvec4 Sample(vec2 uv) {{\n", textureCount);
    // From the highest slot down, as each test also holds for the slots above it. With three
    // textures, slot 1 fails >= 2.0 and passes >= 1.0, and slot 0 falls through to the last
    // return.
    for (int slot = textureCount - 1; slot > 0; --slot)
        source += fmt::format("if (v_slot >= {0}.0) return texture(u_textures[{0}], uv, MipBias);\n", slot);
    return source + "return texture(u_textures[0], uv, MipBias);\n}\n";
}

bool IsFilter(const GlProgram::Variant& variant) {
    return variant.shader && variant.shader->use == Shader::Use::Filter;
}

std::string FragmentSource(const GlProgram::Variant& variant) {
    // The inputs come first, because GLSL needs a name declared before its use: Sample reads
    // v_slot and MipBias, and Shade may call Sample or Source.
    return fmt::format("{}{}\nout vec4 o_color;\nvoid main() {{ o_color = Shade(); {} }}",
                       IsFilter(variant) ? FilterInputs : SurfaceInputs + SampleFunction(variant.textureCount),
                       variant.shader ? variant.shader->source : PlainSource,
                       variant.cutOut ? "if (o_color.a < 0.5) discard;" : "");
}

// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // The version has to open the source, so it goes in as the first of two strings, which GLSL
    // reads as one.
    const std::array<const char*, 2> parts{"#version 300 es\nprecision highp float;\n", source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    // A failed compile does not stop here; it makes the link fail, and the constructor then throws
    // with these remarks.
    glCompileShader(shader);
    std::array<char, 1024> remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while attached and goes with the program.
    glDeleteShader(shader);
    return remarks.data();
}

} // namespace

GlProgram::GlProgram(const Variant& variant) : m_id(glCreateProgram()) {
    const char* vertexSource = !IsFilter(variant)  ? SurfaceVertexSource
                               : variant.overBoxes ? FilterOverBoxesVertexSource
                                                   : FilterVertexSource;
    std::string remarks = Attach(m_id, GL_VERTEX_SHADER, vertexSource);
    remarks += Attach(m_id, GL_FRAGMENT_SHADER, FragmentSource(variant));
    glLinkProgram(m_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_id, GL_LINK_STATUS, &linked);
    if (!linked) {
        // The destructor does not run for an object whose constructor throws.
        glDeleteProgram(m_id);
        throw std::runtime_error(fmt::format("The shader {} does not compile: {}",
                                             variant.shader ? variant.shader->name : Shaders::Plain, remarks));
    }
    FindUniforms(variant.textureCount);
}

GlProgram::~GlProgram() {
    glDeleteProgram(m_id);
}

void GlProgram::FindUniforms(int textureCount) {
    // glUniform1i writes to the program in use, so this comes before the samplers are set.
    glUseProgram(m_id);
    // A uniform that the program lacks, such as u_aspect on a surface, gets location -1, which
    // glUniform calls silently ignore.
    m_projection = glGetUniformLocation(m_id, "u_projection");
    m_aspect = glGetUniformLocation(m_id, "u_aspect");
    // Slot n reads texture unit n. The program keeps this, so Use need not repeat it.
    for (int slot = 0; slot < textureCount; ++slot)
        glUniform1i(glGetUniformLocation(m_id, fmt::format("u_textures[{}]", slot).c_str()), slot);

    GLint count = 0;
    glGetProgramiv(m_id, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 128> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_id, i, name.size(), nullptr, &size, &type, name.data());
        const GLint location = glGetUniformLocation(m_id, name.data());
        // Samplers were bound to their units above and are no material's to set.
        if (location != m_projection && location != m_aspect && type != GL_SAMPLER_2D)
            m_parameters.push_back({name.data(), location, type});
    }
}

void GlProgram::Use(Vec4 projection, float aspect, const Material* material) const {
    glUseProgram(m_id);
    glUniform4fv(m_projection, 1, &projection.x);
    glUniform1f(m_aspect, aspect);
    for (const Parameter& parameter : m_parameters) {
        // Without a material the parameters are set to zero, so that no values linger from an
        // earlier draw.
        const Vec4 value = material ? material->GetVector(parameter.name) : Vec4(0);
        if (parameter.type == GL_FLOAT)
            glUniform1f(parameter.location, value.x);
        else if (parameter.type == GL_FLOAT_VEC2)
            glUniform2f(parameter.location, value.x, value.y);
        else if (parameter.type == GL_FLOAT_VEC3)
            glUniform3f(parameter.location, value.x, value.y, value.z);
        else if (parameter.type == GL_FLOAT_VEC4)
            glUniform4f(parameter.location, value.x, value.y, value.z, value.w);
    }
}

} // namespace engine
