#pragma once

#include "engine/util/Math.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Material;
class Sprite;
class Texture;
struct Shader;

// Premultiplied, a byte a channel.
using PackedColor = uint32_t;
PackedColor Pack(Color color);
// Light that covers nothing adds to what is under it, so additive drawing needs no batch of its own.
PackedColor PackAdditive(Color color);

struct Vertex {
    Vec2 position;
    Vec2 uv;
    PackedColor color = 0xFFFFFFFF;
    // These two mean what the shader makes of them.
    PackedColor color2 = 0;
    Vec4 data;
    // The draw list's own.
    uint32_t textureSlot = 0;
};

// What renderers draw into, back to front. It joins what it is given into as few batches as it can: a change of
// texture is usually free, while a clip, a mask or a material with a shader of its own starts a new batch.
// Textures and materials must stay alive until the camera has been drawn. A null texture is plain white.
class DrawList {
public:
    static constexpr int TexturesPerBatch = 8;
    // The most texels that a pixel may step over, in any direction, for a picture to be sampled at its full size alone:
    // the shader's bias of -0.4 then leaves the level of detail below 0.5, where the nearest mipmap is the picture
    // itself. A little under 2^0.9, for rounding.
    static constexpr float MostTexelsForFullSize = 1.75f;

    // How a batch uses the stencil buffer, where sprite masks own the top bit and nested masks count in the others.
    struct Stencil {
        enum class Write { None, Raise, Lower, SetSpriteBit, ClearSpriteBit };

        Write write = Write::None;
        uint8_t expected = 0;
        // The bits that must be as expected.
        uint8_t tested = 0;

        bool operator==(const Stencil&) const = default;
    };

    struct State {
        // Both null for the plain shader.
        const Shader* shader = nullptr;
        const Material* material = nullptr;
        std::optional<Rect> clip;
        Stencil stencil;

        bool operator==(const State&) const = default;
    };

    struct Batch {
        State state;
        std::array<const Texture*, TexturesPerBatch> textures{};
        int textureCount = 0;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    struct IndexRange {
        uint32_t first = 0;
        uint32_t count = 0;
    };

    enum class SpriteMasking { Ignore, Inside, Outside };

    // Empties the list, for a camera that shows `view` of the world on so many pixels.
    void Begin(const Rect& view, Vec2Int pixels);

    const Rect& View() const { return m_view; }
    // Pixels of the target to a unit of the world.
    float PixelsPerUnit() const { return m_pixelsPerUnit; }
    // False when a rectangle, in the space of the current transform, lies outside the view or the clip.
    bool IsVisible(const Rect& local) const;
    // What the current clips leave of the view, in the world.
    Rect ClipBox() const { return m_state.clip.value_or(m_view); }

    // From the space of what follows to the world. Each renderer starts with its object's, and with its material.
    void SetTransform(const Matrix& localToWorld);
    // Null for the plain one.
    void SetMaterial(const Material* material);

    // `uv` runs from the texture coordinates of the bottom left corner to those of the top right one.
    void AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color);
    // The corners go round the quad.
    void AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners);
    // Four vertices for each quad.
    void AddQuads(const Texture* texture, std::span<const Vertex> corners);
    // Three indexes for each triangle.
    void AddMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indexes);
    void AddRect(const Rect& rect, Color color);

    // These fill `rect` with the untrimmed sprite; `borderScale` is the units that a logical pixel of its border, or of
    // a tile, takes. Borders shrink when the rectangle is too small for them. Plain sprites of one texture and colour,
    // added one after another with nothing between them that they overlap, are drawn together, where the first of them
    // would have been, in as few rectangles as cover the same pixels.
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color);
    void AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1, bool fillCenter = true);
    void AddTiled(const Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);

    // Cuts what follows to the upright box around a rectangle in the space of the current transform. Clips nest.
    void PushClip(const Rect& local);
    void PopClip();

    // Cuts what follows to where `shape` draws at least half opaque; the shape itself is not seen. Masks nest.
    // PopMask calls it once more, so it has to set its own transform.
    void PushMask(std::function<void()> shape);
    void PopMask();

    // For the camera.

    // Marks, or unmarks, where `shapes` draws as covered by sprite masks.
    void WriteSpriteMasks(bool covered, const std::function<void()>& shapes);
    void SetSpriteMasking(SpriteMasking masking);
    // Drops the clips and masks that a renderer left open.
    void Unwind();

    std::span<const Vertex> Vertices() const {
        Settle();
        return m_vertices;
    }
    std::span<const uint32_t> Indexes() const {
        Settle();
        return m_indexes;
    }
    std::span<const Batch> Batches() const {
        Settle();
        return m_batches;
    }
    // Triangles, in order, that sample only opaque texels at full strength with the plain shader: they draw the same
    // pixels without blending.
    std::span<const IndexRange> OpaqueRanges() const {
        Settle();
        return m_opaque;
    }

private:
    // Upright, in the world.
    struct Box {
        Vec2 min;
        Vec2 max;
    };

    // Plain sprites set aside as they come, to be drawn together where the first of them would have been.
    struct PlainRun {
        size_t batch;
        uint32_t slot;
        uint32_t firstVertex;
        uint32_t firstIndex;
        const Texture* texture;
        PackedColor color;
        // Where a rectangle joined from several samples the sprite: its middle.
        Vec2 uv;
        // Each sprite's quad as it would have been drawn, and the box around it.
        std::vector<std::array<Vertex, 4>> quads;
        std::vector<Box> boxes;
        // What was drawn since the first of them: none that comes later may cover a pixel of it.
        std::vector<Box> since;
    };

    Vec2 ToWorld(Vec2 local) const { return m_origin + m_axisX * local.x + m_axisY * local.y; }
    // Where a plain sprite's quad lies, when it may be set aside; none when it is drawn as it is.
    std::optional<Box> PlainBox(const Sprite& sprite, const std::array<Vertex, 4>& corners) const;
    void AddPlain(const Sprite& sprite, const std::array<Vertex, 4>& corners, const Box& box);
    bool CoversNoneOf(const Box& box, std::span<const Box> others) const;
    bool SameSide(float one, float other, int axis) const;
    std::vector<Box> Joined(const PlainRun& run) const;
    // Draws the plain sprites set aside, if any.
    void Settle() const;
    PackedColor AsMaterialDraws(PackedColor color) const;
    Rect WorldBox(const Rect& local) const;
    void AddBordered(const Sprite& sprite, const Rect& rect, Color color, float borderScale, bool fillCenter,
                     bool tiled);
    // Draws `part` of the sprite, in fractions of its size, into `rect`, which lies within `whole`.
    void AddPatch(const Sprite& sprite, const Rect& rect, const Rect& part, const Rect& whole, Color color);
    // Appends the vertices to the batch that can take them, and returns the index of the first.
    uint32_t Append(const Texture* texture, std::span<const Vertex> vertices, size_t indexCount);
    uint32_t SlotFor(const Texture* texture);
    void WriteStencil(Stencil stencil, const std::function<void()>& shape);
    Stencil StencilTest() const;

    Rect m_view;
    float m_pixelsPerUnit = 1;
    Vec2 m_origin;
    Vec2 m_axisX{1, 0};
    Vec2 m_axisY{0, 1};

    State m_state;
    // What the material adds on top of its shader.
    std::optional<Color> m_tint;
    bool m_additive = false;

    std::vector<std::optional<Rect>> m_outerClips;
    std::vector<std::function<void()>> m_masks;
    SpriteMasking m_spriteMasking = SpriteMasking::Ignore;

    // Mutable, as reading them draws what was set aside.
    mutable std::vector<Vertex> m_vertices;
    mutable std::vector<uint32_t> m_indexes;
    mutable std::vector<Batch> m_batches;
    mutable std::vector<IndexRange> m_opaque;
    mutable std::optional<PlainRun> m_plain;
    Vec2Int m_pixels{0};
};

// The upright box around a transformed rectangle.
Rect TransformedBox(const Matrix& transform, const Rect& rect);

} // namespace engine
