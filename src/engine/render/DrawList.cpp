/*
 * Gathers quads and meshes in world space into one array of vertices and one of indexes, cut into
 * batches that share a state and a few textures. Begin empties it for a view; then the transform,
 * material, clips and masks set the state under which later shapes are added. Most shapes go
 * through Append, which asks SlotFor for a batch. Opaque sprites of a single colour wait in
 * m_plain instead, until Settle puts them, joined into fewer rectangles where that helps, at the
 * place where their run began.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/render/Sprite.h"
#include "engine/util/Checked.h"

#include <bit>
#include <limits>

namespace engine {

namespace {

using Channels = std::array<uint8_t, 4>;

// The top bit of the stencil belongs to sprite masks and the other seven hold the depth of nested
// masks, so either can be tested without the other.
constexpr uint8_t SpriteMaskBit = 0x80;
constexpr uint8_t NestedMaskBits = 0x7F;
constexpr std::array<uint32_t, 6> QuadIndexes{0, 1, 2, 0, 2, 3};
// A tile that would repeat more often than this along a side is stretched instead.
constexpr float MostTiles = 256;

// Multiplies channel by channel with 255 as one. The 127 rounds to the nearest: 200 times 200 is
// 40000, and 40127 / 255 gives 157 where plain division would give 156.
PackedColor Tinted(PackedColor color, PackedColor tint) {
    auto channels = std::bit_cast<Channels>(color);
    const auto factors = std::bit_cast<Channels>(tint);
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i] = static_cast<uint8_t>((channels[i] * factors[i] + 127) / 255);
    return std::bit_cast<PackedColor>(channels);
}

// The upright box around a rectangle that may be turned or mirrored: half its extent adds up what
// both sides contribute to an axis, without their signs. A 4 by 2 rectangle turned by a quarter
// has the axes (0, 1) and (-1, 0), which gives halves of 1 and 2.
Rect BoxAround(Vec2 origin, Vec2 axisX, Vec2 axisY, const Rect& rect) {
    const Vec2 middle = origin + axisX * rect.Center().x + axisY * rect.Center().y;
    const Vec2 half = (glm::abs(axisX * rect.width) + glm::abs(axisY * rect.height)) / 2.0f;
    return Rect::FromCorners(middle - half, middle + half);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    // Rectangles that lie apart give one of no size, as the upper corner is held at or above the
    // lower.
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

// One stretch along a side of a bordered sprite: where it goes, and which fractions of the sprite it shows.
struct Strip {
    // On a side of negative length, from lies above to.
    float from;
    float to;
    float partFrom;
    float partTo;
    bool isBorder;
};

// One axis of a bordered sprite, so that the same cutting serves columns and rows. Start and
// length are those of the rectangle to fill, and the length is negative where that is mirrored.
struct Side {
    float start;
    float length;
    // These three in logical pixels.
    float spriteLength;
    float nearBorder;
    float farBorder;
};

// Gives both borders and then the middle, whole or in tiles. Borders keep their scaled size until
// they no longer fit, and then shrink together: 30 and 10 on a length of 20 are squeezed by half
// to 15 and 5, which leaves nothing between them.
std::vector<Strip> CutIntoStrips(const Side& side, float borderScale, bool tiled) {
    const float borders = (side.nearBorder + side.farBorder) * borderScale;
    const float squeeze = borders > std::abs(side.length) ? std::abs(side.length) / borders : 1;
    // Carries the sign of the length, so that the borders of a mirrored side still run inwards
    // from its ends.
    const float scale = std::copysign(borderScale * squeeze, side.length);
    const float end = side.start + side.length;
    const Strip middle{side.start + side.nearBorder * scale, end - side.farBorder * scale,
                       side.nearBorder / side.spriteLength, 1 - side.farBorder / side.spriteLength, false};

    std::vector<Strip> strips{{side.start, middle.from, 0, middle.partFrom, true},
                              {middle.to, end, middle.partTo, 1, true}};
    const float tile = (side.spriteLength - side.nearBorder - side.farBorder) * scale;
    // Tile and middle have the same sign, so the count is positive on a mirrored side too. Borders
    // that take up the whole sprite leave a tile of zero, which must not be divided by.
    const float tiles = tiled && tile != 0 ? (middle.to - middle.from) / tile : 0;
    if (tiles <= 0 || tiles > MostTiles) {
        strips.push_back(middle);
        return strips;
    }
    for (int i = 0; static_cast<float>(i) < tiles; ++i) {
        const float from = middle.from + static_cast<float>(i) * tile;
        // The last tile is cut, not squeezed: a middle of 250 with tiles of 100 makes 2.5 tiles
        // with shares of 1, 1 and 0.5, and the third shows just the first half of the sprite's
        // middle.
        const float share = std::min(1.0f, tiles - static_cast<float>(i));
        strips.push_back(
            {from, from + share * tile, middle.partFrom, Lerp(middle.partFrom, middle.partTo, share), false});
    }
    return strips;
}

// The span of [from, to] that the texture holds, as fractions of it. A span without length is all in or all out.
std::pair<float, float> HeldShare(float from, float to, float heldFrom, float heldTo) {
    if (to <= from)
        return {0.0f, from >= heldFrom && from <= heldTo ? 1.0f : 0.0f};
    // These are shares of the strip: one from 0 to 0.5, of a texture that holds 0.25 to 1, gives
    // 0.5 to 1. A strip wholly outside gives two equal ends, which AddPatch takes as nothing to
    // draw.
    return {Clamp01((heldFrom - from) / (to - from)), Clamp01((heldTo - from) / (to - from))};
}

} // namespace

// Multiplies the colour by its alpha and caps the channels there: a red of 2 at alpha 0.5 gives
// 128, the same as the alpha itself. Comparing with zero by "greater than" also turns a value that
// is not a number into 0.
PackedColor Pack(Color color) {
    const float alpha = color.a > 0 ? std::min(color.a, 1.0f) * 255 : 0;
    const auto channel = [alpha](float value) {
        return static_cast<uint8_t>(std::min(value > 0 ? value * alpha + 0.5f : 0, alpha + 0.5f));
    };
    return std::bit_cast<PackedColor>(Channels{channel(color.r), channel(color.g), channel(color.b), channel(1)});
}

// Where premultiplied colours are blended, an alpha of zero adds the colour and takes nothing from
// what lies beneath.
PackedColor PackAdditive(Color color) {
    auto channels = std::bit_cast<Channels>(Pack(color));
    channels.back() = 0;
    return std::bit_cast<PackedColor>(channels);
}

Rect TransformedBox(const Matrix& transform, const Rect& rect) {
    return BoxAround(transform[3], transform[0], transform[1], rect);
}

void DrawList::Begin(const Rect& view, Vec2Int pixels) {
    m_view = view;
    // A view 1080 high on 2160 pixels gives 2. One without height gives 1, in place of a division
    // by zero.
    m_pixelsPerUnit = view.height > 0 ? static_cast<float>(pixels.y) / view.height : 1;
    m_state = {};
    m_spriteMasking = SpriteMasking::Ignore;
    m_outerClips.clear();
    m_masks.clear();
    m_vertices.clear();
    m_indexes.clear();
    m_batches.clear();
    m_pixels = pixels;
    // Dropped without settling, as the arrays that it would go into have just been emptied.
    m_plain.reset();
    m_opaque.clear();
    SetTransform(Matrix(1));
    SetMaterial(nullptr);
}

// Goes by the upright box around the rectangle, so a turned one near a corner may count as visible
// though no part of it shows.
bool DrawList::IsVisible(const Rect& local) const {
    const Rect box = WorldBox(local);
    return box.Overlaps(m_view) && (!m_state.clip || box.Overlaps(*m_state.clip));
}

// Holds for what is added from here on. Vertices are moved to world space as they are added, so a
// change of transform starts no new batch.
void DrawList::SetTransform(const Matrix& localToWorld) {
    m_axisX = localToWorld[0];
    m_axisY = localToWorld[1];
    m_origin = localToWorld[3];
}

// The reset comes first, so a null material and one that is refused below both leave plain drawing
// in force.
void DrawList::SetMaterial(const Material* material) {
    m_state.shader = nullptr;
    m_state.material = nullptr;
    m_tint.reset();
    m_additive = false;
    if (!material)
        return;

    const Shader* shader = Shaders::Find(material->ShaderName());
    if (!shader || shader->use != Shader::Use::Surface)
        throw std::invalid_argument(material->ShaderName() + " is not a shader for surfaces");
    m_additive = shader->additive;
    // Such a tint is multiplied into the vertices' colours and stays out of the state, so shapes
    // with different tints can share a batch.
    if (const Color tint = material->Tint(); tint != Color::White() && !shader->readsColor)
        m_tint = tint;
    // Tint and blending are already settled above, so the shader stays null and these shapes can
    // join the plain ones.
    if (shader->source.empty())
        return;

    const Material* previous = m_batches.empty() ? nullptr : m_batches.back().state.material;
    m_state.shader = shader;
    // Keeping the last batch's pointer where both shade alike lets the states compare equal, and
    // the batch goes on. Batches hold the bare pointer and it is read again here, so a material
    // must outlive its use in the list.
    m_state.material = previous && previous->ShadesLike(*material) ? previous : material;
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    const PackedColor packed = Pack(color);
    const auto corner = [&](float x, float y) {
        const Vec2 across(x, y);
        // The last value runs from 0 to 1 across the rectangle, whichever part of the texture uv
        // picks.
        return Vertex{rect.Min() + rect.Size() * across, uv.Min() + uv.Size() * across, packed, 0, Vec4(x, y, 0, 0)};
    };
    AddQuad(texture, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    AddQuads(texture, corners);
}

void DrawList::AddQuads(const Texture* texture, std::span<const Vertex> corners) {
    const size_t quads = corners.size() / 4;
    if (quads == 0)
        return;
    // Append adds the number of indexes to the batch but pushes none, so the count given here must
    // match what the loop pushes.
    uint32_t first = Append(texture, corners, quads * QuadIndexes.size());
    for (size_t quad = 0; quad < quads; ++quad, first += 4) {
        for (const uint32_t index : QuadIndexes)
            m_indexes.push_back(first + index);
    }
}

void DrawList::AddMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indexes) {
    // Without indexes there is no largest one for the check below to read.
    if (indexes.empty())
        return;
    // Checked before anything is appended, so a mesh that is refused leaves the list as it was.
    if (indexes.size() % 3 != 0 || *std::max_element(indexes.begin(), indexes.end()) >= vertices.size())
        throw std::out_of_range("A mesh's indexes do not make triangles of its vertices");
    const uint32_t first = Append(texture, vertices, indexes.size());
    for (const uint16_t index : indexes)
        m_indexes.push_back(first + index);
}

void DrawList::AddRect(const Rect& rect, Color color) {
    AddQuad(nullptr, rect, {0, 0, 1, 1}, color);
}

// Draws only the part of the sprite that its texture holds: with content from 0.25 to 0.75 across,
// a rectangle 100 wide gets a quad from 25 to 75. Positions are cut that way while uv spans the
// whole held part, so the picture keeps its scale.
void DrawList::AddSprite(const Sprite& sprite, const Rect& rect, Color color) {
    const Rect& held = sprite.Content();
    const Rect& uv = sprite.Uv();
    const PackedColor packed = Pack(color);
    const auto corner = [&](float x, float y) {
        const float acrossX = held.x + held.width * x;
        const float acrossY = held.y + held.height * y;
        return Vertex{{rect.x + rect.width * acrossX, rect.y + rect.height * acrossY},
                      {uv.x + uv.width * x, uv.y + uv.height * y},
                      packed,
                      0,
                      {acrossX, acrossY, 0, 0}};
    };
    const std::array<Vertex, 4> corners{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
    if (sprite.Shape().plain) {
        if (const std::optional<Box> box = PlainBox(sprite, corners)) {
            AddPlain(sprite, corners, *box);
            return;
        }
    }
    AddQuad(sprite.GetTexture().get(), corners);
}

// A software rasteriser pays for each small triangle, and for the pixels under an opaque one: the board's cells, a quad
// for each quarter, cost it more than one rectangle over them all drawn without blending.
std::optional<DrawList::Box> DrawList::PlainBox(const Sprite& sprite, const std::array<Vertex, 4>& corners) const {
    // Only the plain shader is sure to draw any part of a plain picture alike; stencils that are written count how
    // often a pixel is drawn.
    if (m_state.shader || m_state.stencil.write != Stencil::Write::None || m_axisX.y != 0 || m_axisY.x != 0 ||
        m_view.width <= 0 || m_view.height <= 0)
        return std::nullopt;
    // Asked of the colour after the material's tint: a translucent tint, or an additive shader
    // with its alpha of zero, makes an opaque sprite blend, and then it can't be drawn ahead of
    // its turn.
    if (std::bit_cast<Channels>(AsMaterialDraws(corners.front().color))[3] != 0xFF)
        return std::nullopt;
    // Starts inside out, so that the first corner sets both ends.
    Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const Vertex& corner : corners) {
        const Vec2 position = ToWorld(corner.position);
        box.min = glm::min(box.min, position);
        box.max = glm::max(box.max, position);
    }
    // A rectangle drawn from one point of the sprite reaches no mipmap. Quads shrunk enough to be sampled from smaller
    // copies are left as they are: nothing promises that those hold only the sprite's colour at its edges.
    const Vec2 pixels = (box.max - box.min) * Vec2(m_pixels) / m_view.Size();
    const Vec2 texels = sprite.Shape().texels.Size();
    // Negated so that a size that is not a number is refused along with one below a pixel.
    if (!(pixels.x >= 1 && pixels.y >= 1) || texels.x > pixels.x * MostTexelsForFullSize ||
        texels.y > pixels.y * MostTexelsForFullSize)
        return std::nullopt;
    return box;
}

void DrawList::AddPlain(const Sprite& sprite, const std::array<Vertex, 4>& corners, const Box& box) {
    const Texture* texture = sprite.GetTexture().get();
    const PackedColor color = AsMaterialDraws(corners.front().color);
    // Past so many, looking through what came between costs more than it saves.
    constexpr size_t MostBetween = 512;
    // The whole run is drawn where its first sprite stood. It can take in another only while its
    // batch is the last one, the state, texture and colour are the same, and the sprite covers
    // nothing added since; otherwise that would end up on top of a sprite that should hide it.
    // Failing this, the run is settled and a new one begins.
    if (m_plain &&
        !(m_plain->batch + 1 == m_batches.size() && m_batches.back().state == m_state && m_plain->texture == texture &&
          m_plain->color == color && m_plain->since.size() <= MostBetween && CoversNoneOf(box, m_plain->since)))
        Settle();
    if (!m_plain) {
        // Comes before the run is made: it may start a batch, and the run notes the last batch and
        // the ends of both arrays as they are after that.
        const uint32_t slot = SlotFor(texture);
        m_plain = PlainRun{m_batches.size() - 1,
                           slot,
                           static_cast<uint32_t>(m_vertices.size()),
                           static_cast<uint32_t>(m_indexes.size()),
                           texture,
                           color,
                           sprite.Uv().Center(),
                           {},
                           {},
                           {}};
    }
    // These corners bypass Append, so they get their world position, tinted colour and slot here.
    std::array<Vertex, 4> quad = corners;
    for (Vertex& corner : quad) {
        corner.position = ToWorld(corner.position);
        corner.color = color;
        corner.textureSlot = m_plain->slot;
    }
    m_plain->quads.push_back(quad);
    m_plain->boxes.push_back(box);
}

// Drawn before the others, it must not be drawn over any of them.
bool DrawList::CoversNoneOf(const Box& box, std::span<const Box> others) const {
    // Nothing covers a pixel centre beyond its box, and the rasteriser's rounding keeps the order of two sides.
    const auto apart = [this](float below, float above, int axis) {
        return below < above || SameSide(below, above, axis);
    };
    return std::ranges::all_of(others, [&](const Box& other) {
        // Being apart on one axis is enough. Sides that touch count as apart, so a cell beside
        // something drawn since can still join the run.
        return apart(other.max.x, box.min.x, 0) || apart(box.max.x, other.min.x, 0) ||
               apart(other.max.y, box.min.y, 1) || apart(box.max.y, other.min.y, 1);
    });
}

// The cells of a board are placed each from its own middle, so the sides of neighbours may differ in their last bits.
// Sides at the same numbers cover the same pixels; so do those that lie between the same two rows (or columns) of pixel
// centres, further from both than a rasteriser's rounding of corners to its grid, a sixteenth of a pixel at its
// coarsest, can move them.
bool DrawList::SameSide(float one, float other, int axis) const {
    if (one == other)
        return true;
    constexpr double Rounding = 1.0 / 16;
    const double scale = static_cast<double>(m_pixels[axis]) / m_view.Size()[axis];
    const double origin = m_view.Min()[axis];
    // With the centres on whole numbers.
    const auto between = [&](float side) -> std::optional<double> {
        // With a pixel to a unit and the view starting at 0, a side at 3.7 comes to 3.2 and lies
        // between centres 3 and 4. One at 3.51 comes to 3.01, within a sixteenth of a centre, and
        // so has no certain place.
        const double at = (side - origin) * scale - 0.5;
        const double below = std::floor(at);
        if (at - below <= Rounding || below + 1 - at <= Rounding)
            return std::nullopt;
        return below;
    };
    const std::optional<double> first = between(one);
    // Two sides without a certain place would compare equal, so the first must have one.
    return first && first == between(other);
}

// Rectangles that cover the pixels that the run's sprites cover, each once. The sides of all the sprites, sorted along
// each axis and put together where they cover the same pixels, make a grid; the cells that some sprite covers are
// joined into strips along each row, and strips of the same width in rows one after another into one.
std::vector<DrawList::Box> DrawList::Joined(const PlainRun& run) const {
    // The distinct sides along one axis in rising order. Values and classes run in step, and a
    // class is also the index of its side in at.
    struct Sides {
        std::vector<float> values;
        std::vector<int> classes;
        // The first side of each class, where the grid has it.
        std::vector<float> at;

        // Only for a side that was collected, as the search gives the first value that is not
        // below it.
        int ClassOf(float value) const {
            return classes[static_cast<size_t>(std::ranges::lower_bound(values, value) - values.begin())];
        }
    };
    const auto sidesAlong = [&](int axis) {
        Sides sides;
        for (const Box& box : run.boxes) {
            sides.values.push_back(box.min[axis]);
            sides.values.push_back(box.max[axis]);
        }
        std::ranges::sort(sides.values);
        sides.values.erase(std::unique(sides.values.begin(), sides.values.end()), sides.values.end());
        for (const float value : sides.values) {
            // Measured from the first side of the class, so that small steps can't add up. With a
            // pixel to a unit from 0, sides at 3.6 and 4.4 share a class and 4.6 opens the next.
            if (sides.at.empty() || !SameSide(sides.at.back(), value, axis))
                sides.at.push_back(value);
            sides.classes.push_back(Count(sides.at) - 1);
        }
        return sides;
    };
    const Sides across = sidesAlong(0);
    const Sides up = sidesAlong(1);
    const int columns = Count(across.at) - 1;
    const int rows = Count(up.at) - 1;
    std::vector<bool> covered(static_cast<size_t>(std::max(columns, 0) * std::max(rows, 0)));
    for (const Box& box : run.boxes) {
        const int right = across.ClassOf(box.max.x);
        const int top = up.ClassOf(box.max.y);
        // The end is left out: a sprite from class 1 to class 3 covers cells 1 and 2. Sprites that
        // overlap mark the same cells, which are still drawn once.
        for (int row = up.ClassOf(box.min.y); row < top; ++row) {
            for (int column = across.ClassOf(box.min.x); column < right; ++column)
                covered[static_cast<size_t>(row * columns + column)] = true;
        }
    }

    struct Strip {
        int from;
        int to;
        int firstRow;
    };
    std::vector<Box> joined;
    std::vector<Strip> open;
    // Runs one step beyond the last row, where no strips are found, so that those still open are
    // closed.
    for (int row = 0; row <= rows; ++row) {
        std::vector<Strip> strips;
        for (int column = 0; row < rows && column < columns; ++column) {
            if (!covered[static_cast<size_t>(row * columns + column)])
                continue;
            if (!strips.empty() && strips.back().to == column)
                ++strips.back().to;
            else
                strips.push_back({column, column + 1, row});
        }
        // A strip of the row before goes on if this row has one with the same ends, which then
        // takes over its first row. If not, it is finished and its box ends at the lower side of
        // this row. Two rows filled from column 0 to 3 thus give one box.
        for (const Strip& strip : open) {
            const auto same = std::ranges::find_if(
                strips, [&strip](const Strip& other) { return other.from == strip.from && other.to == strip.to; });
            if (same != strips.end()) {
                same->firstRow = strip.firstRow;
                continue;
            }
            joined.push_back({{across.at[static_cast<size_t>(strip.from)], up.at[static_cast<size_t>(strip.firstRow)]},
                              {across.at[static_cast<size_t>(strip.to)], up.at[static_cast<size_t>(row)]}});
        }
        open = std::move(strips);
    }
    return joined;
}

void DrawList::Settle() const {
    if (!m_plain)
        return;
    // Taken out at once, so that a second call finds nothing to do.
    const PlainRun run = std::move(*m_plain);
    m_plain.reset();

    std::vector<Vertex> vertices;
    const std::vector<Box> joined = run.quads.size() > 1 ? Joined(run) : std::vector<Box>();
    // Joining can also make more: two bars that cross give three boxes, so their two quads are
    // kept.
    if (!joined.empty() && joined.size() < run.quads.size()) {
        for (const Box& box : joined) {
            // The corners share one point of the texture, the middle of the sprite, which is
            // enough for a picture of one colour.
            for (const Vec2& position : {box.min, Vec2(box.max.x, box.min.y), box.max, Vec2(box.min.x, box.max.y)})
                vertices.push_back({position, run.uv, run.color, 0, Vec4(0), run.slot});
        }
    } else {
        for (const std::array<Vertex, 4>& quad : run.quads)
            vertices.insert(vertices.end(), quad.begin(), quad.end());
    }

    const auto added = static_cast<uint32_t>(vertices.size());
    std::vector<uint32_t> indexes;
    for (uint32_t first = run.firstVertex; first < run.firstVertex + added; first += 4) {
        for (const uint32_t index : QuadIndexes)
            indexes.push_back(first + index);
    }
    const auto addedIndexes = static_cast<uint32_t>(indexes.size());
    // From the run's first index on, these point at vertices added after the run began, so they
    // move up by as many as go in before them. Done before the new indexes are inserted, which
    // already count from the right place.
    for (auto index = m_indexes.begin() + run.firstIndex; index != m_indexes.end(); ++index)
        *index += added;
    m_vertices.insert(m_vertices.begin() + run.firstVertex, vertices.begin(), vertices.end());
    m_indexes.insert(m_indexes.begin() + run.firstIndex, indexes.begin(), indexes.end());
    m_batches[run.batch].indexCount += addedIndexes;
    for (size_t later = run.batch + 1; later < m_batches.size(); ++later)
        m_batches[later].firstIndex += addedIndexes;
    for (IndexRange& range : m_opaque) {
        if (range.first >= run.firstIndex)
            range.first += addedIndexes;
    }
    // Only quads of full alpha are set aside, so this range can be drawn without blending. The
    // ranges stay in the order of their indexes.
    m_opaque.push_back({run.firstIndex, addedIndexes});
    std::ranges::sort(m_opaque, {}, &IndexRange::first);
}

// Without a border there is no centre to leave out, and the sprite is drawn whole whatever
// fillCenter says.
void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale, bool fillCenter) {
    if (sprite.HasBorder())
        AddBordered(sprite, rect, color, borderScale, fillCenter, false);
    else
        AddSprite(sprite, rect, color);
}

// A sprite without borders takes this way too: its border strips have no length and are skipped,
// and its tiles fill the rectangle.
void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    AddBordered(sprite, rect, color, borderScale, true, true);
}

void DrawList::AddBordered(const Sprite& sprite, const Rect& rect, Color color, float borderScale, bool fillCenter,
                           bool tiled) {
    // AddPatch divides by this size.
    if (sprite.Content().width <= 0 || sprite.Content().height <= 0)
        return;
    const Insets& border = sprite.Border();
    const auto columns =
        CutIntoStrips({rect.x, rect.width, sprite.Size().x, border.left, border.right}, borderScale, tiled);
    const auto rows =
        CutIntoStrips({rect.y, rect.height, sprite.Size().y, border.bottom, border.top}, borderScale, tiled);
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            // Two borders and an untiled middle each way make nine patches. Those without area are
            // skipped, and without fillCenter so are those that touch no border strip.
            if (row.from == row.to || column.from == column.to || !(fillCenter || row.isBorder || column.isBorder))
                continue;
            AddPatch(sprite, Rect::FromCorners({column.from, row.from}, {column.to, row.to}),
                     Rect::FromCorners({column.partFrom, row.partFrom}, {column.partTo, row.partTo}), rect, color);
        }
    }
}

// Draws one cell of the grid, cut down to what the texture holds. The last vertex value is
// measured across the whole rectangle and not the patch, so it runs on evenly from one patch to
// the next.
void DrawList::AddPatch(const Sprite& sprite, const Rect& rect, const Rect& part, const Rect& whole, Color color) {
    const Rect& held = sprite.Content();
    const auto [left, right] = HeldShare(part.x, part.Max().x, held.x, held.Max().x);
    const auto [bottom, top] = HeldShare(part.y, part.Max().y, held.y, held.Max().y);
    if (left >= right || bottom >= top)
        return;

    const PackedColor packed = Pack(color);
    const auto corner = [&](float x, float y) {
        const Vec2 position = rect.Min() + rect.Size() * Vec2(x, y);
        // From a fraction of the sprite to one of its held part: with content that starts at 0.2
        // and is 0.5 wide, 0.45 lies halfway.
        const Vec2 inHeld = (part.Min() + part.Size() * Vec2(x, y) - held.Min()) / held.Size();
        return Vertex{position, sprite.Uv().Min() + sprite.Uv().Size() * inHeld, packed, 0,
                      Vec4((position - whole.Min()) / whole.Size(), 0, 0)};
    };
    AddQuad(sprite.GetTexture().get(),
            {corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)});
}

// A clip is an upright box in the world, so a turned rectangle clips to the box around it. It is
// cut by the clip outside it, or by the view, so the current one alone is enough to test against.
void DrawList::PushClip(const Rect& local) {
    m_outerClips.push_back(m_state.clip);
    m_state.clip = Intersection(WorldBox(local), m_state.clip.value_or(m_view));
}

void DrawList::PopClip() {
    if (m_outerClips.empty())
        throw std::logic_error("There is no clip to pop");
    m_state.clip = m_outerClips.back();
    m_outerClips.pop_back();
}

// Written against the depth so far, so a third mask raises what stands at 2, and only then stored,
// after which drawing is tested for 3. The shape is kept because PopMask draws it again, and what
// it refers to must last until then.
void DrawList::PushMask(std::function<void()> shape) {
    WriteStencil({Stencil::Write::Raise, static_cast<uint8_t>(m_masks.size()), NestedMaskBits}, shape);
    m_masks.push_back(std::move(shape));
    m_state.stencil = StencilTest();
}

void DrawList::PopMask() {
    if (m_masks.empty())
        throw std::logic_error("There is no mask to pop");
    const auto depth = static_cast<uint8_t>(m_masks.size());
    const std::function<void()> shape = std::move(m_masks.back());
    // Removed before the shape is drawn, so that WriteStencil goes back to the test of the outer
    // masks. The depth was read earlier, as the mask's pixels still hold it.
    m_masks.pop_back();
    WriteStencil({Stencil::Write::Lower, depth, NestedMaskBits}, shape);
}

void DrawList::WriteSpriteMasks(bool covered, const std::function<void()>& shapes) {
    // No bits are tested, so the shapes write their bit whatever masks are open.
    WriteStencil({covered ? Stencil::Write::SetSpriteBit : Stencil::Write::ClearSpriteBit, SpriteMaskBit, 0}, shapes);
}

void DrawList::SetSpriteMasking(SpriteMasking masking) {
    m_spriteMasking = masking;
    m_state.stencil = StencilTest();
}

void DrawList::Unwind() {
    // What the shapes of open masks refer to may be gone, so the whole view is lowered instead.
    for (std::function<void()>& shape : m_masks) {
        shape = [this] {
            // The transform in force may be any, while the view is already in world units.
            SetTransform(Matrix(1));
            AddRect(m_view, Color::White());
        };
    }
    // The clips go before the masks are popped, as one still in force would keep the view's
    // rectangle from reaching all that was raised.
    m_outerClips.clear();
    m_state.clip.reset();
    while (!m_masks.empty())
        PopMask();
    m_state.stencil = StencilTest();
}

// Resets the material and doesn't bring it back, so whoever draws next has to set their own.
void DrawList::WriteStencil(Stencil stencil, const std::function<void()>& shape) {
    SetMaterial(nullptr);
    m_state.stencil = stencil;
    shape();
    m_state.stencil = StencilTest();
}

// The test for ordinary drawing. With two masks open and sprites kept inside, it expects 0x82
// under 0xFF; without masks, and with sprite masks ignored, it tests no bits.
DrawList::Stencil DrawList::StencilTest() const {
    Stencil test{Stencil::Write::None, static_cast<uint8_t>(m_masks.size()),
                 m_masks.empty() ? uint8_t{0} : NestedMaskBits};
    if (m_spriteMasking != SpriteMasking::Ignore)
        test.tested |= SpriteMaskBit;
    if (m_spriteMasking == SpriteMasking::Inside)
        test.expected |= SpriteMaskBit;
    return test;
}

Rect DrawList::WorldBox(const Rect& local) const {
    return BoxAround(m_origin, m_axisX, m_axisY, local);
}

uint32_t DrawList::Append(const Texture* texture, std::span<const Vertex> vertices, size_t indexCount) {
    // Has to come before the vertices are counted: it may settle a run, which inserts vertices and
    // would make the count wrong.
    const uint32_t slot = SlotFor(texture);
    m_batches.back().indexCount += static_cast<uint32_t>(indexCount);

    const size_t first = m_vertices.size();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    // Taken after the insertion, which may move the array's memory.
    const std::span<Vertex> added = std::span(m_vertices).subspan(first);
    for (Vertex& vertex : added) {
        vertex.position = ToWorld(vertex.position);
        vertex.textureSlot = slot;
    }
    if (m_tint || m_additive) {
        for (Vertex& vertex : added)
            vertex.color = AsMaterialDraws(vertex.color);
    }
    // Noted so that a later plain sprite, which would be drawn before this, can tell whether it
    // covers it.
    if (m_plain && !added.empty()) {
        Box box{added.front().position, added.front().position};
        for (const Vertex& vertex : added) {
            box.min = glm::min(box.min, vertex.position);
            box.max = glm::max(box.max, vertex.position);
        }
        m_plain->since.push_back(box);
    }
    return static_cast<uint32_t>(first);
}

PackedColor DrawList::AsMaterialDraws(PackedColor color) const {
    if (!m_tint && !m_additive)
        return color;
    const Color tint = m_tint.value_or(Color::White());
    // An additive material without a tint multiplies by white with an alpha of zero, which keeps
    // the colour and clears its alpha.
    return Tinted(color, m_additive ? PackAdditive(tint) : Pack(tint));
}

uint32_t DrawList::SlotFor(const Texture* texture) {
    // Only the last batch can take more, as adding to an earlier one would change the order of
    // drawing.
    if (!m_batches.empty() && m_batches.back().state == m_state) {
        Batch& batch = m_batches.back();
        for (int slot = 0; slot < batch.textureCount; ++slot) {
            if (batch.textures[slot] == texture)
                return slot;
        }
        if (batch.textureCount < TexturesPerBatch) {
            batch.textures[batch.textureCount] = texture;
            return batch.textureCount++;
        }
    }
    // What was set aside belongs to the batch before.
    Settle();
    // Starts at the end of the indexes, which is read after settling has put in its own.
    m_batches.push_back({m_state, {texture}, 1, static_cast<uint32_t>(m_indexes.size()), 0});
    return 0;
}

} // namespace engine
