#pragma once

#include "engine/util/Math.h"

#include <string>
#include <tuple>
#include <vector>

namespace engine {

class Material;
struct Shader;

// A shader, compiled for one way of using it.
class GlProgram {
public:
    struct Variant {
        // Null for the plain surface.
        const Shader* shader = nullptr;
        int textureCount = 1;
        // Drops what is less than half opaque, for drawing a mask.
        bool cutOut = false;
        // Of a filter: drawn over triangles given in the view's units, rather than over all of the target.
        bool overBoxes = false;

        bool operator<(const Variant& other) const {
            return std::tie(shader, textureCount, cutOut, overBoxes) <
                   std::tie(other.shader, other.textureCount, other.cutOut, other.overBoxes);
        }
    };

    // Throws with the compiler's complaint.
    explicit GlProgram(const Variant& variant);
    ~GlProgram();

    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // A position lands in clip space at position * projection.xy + projection.zw.
    void Use(Vec4 projection, float aspect, const Material* material) const;

private:
    struct Parameter {
        std::string name;
        int location;
        unsigned type;
    };

    void FindUniforms(int textureCount);

    unsigned m_id = 0;
    int m_projection = -1;
    int m_aspect = -1;
    std::vector<Parameter> m_parameters;
};

} // namespace engine
