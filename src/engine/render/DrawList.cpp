#include "engine/render/DrawList.h"

#include "engine/render/Material.h"
#include "engine/render/Shaders.h"
#include "engine/render/Sprite.h"

#include <bit>

namespace engine {

namespace {

using Channels = std::array<uint8_t, 4>;

constexpr uint8_t SpriteMaskBit = 0x80;
constexpr uint8_t NestedMaskBits = 0x7F;
constexpr std::array<uint32_t, 6> QuadIndexes{0, 1, 2, 0, 2, 3};
// A tile that would repeat more often than this along a side is stretched instead.
constexpr float MostTiles = 256;

PackedColor Tinted(PackedColor color, PackedColor tint) {
    auto channels = std::bit_cast<Channels>(color);
    const auto factors = std::bit_cast<Channels>(tint);
    for (size_t i = 0; i < channels.size(); ++i)
        channels[i] = static_cast<uint8_t>((channels[i] * factors[i] + 127) / 255);
    return std::bit_cast<PackedColor>(channels);
}

Rect BoxAround(Vec2 origin, Vec2 axisX, Vec2 axisY, const Rect& rect) {
    const Vec2 middle = origin + axisX * rect.Center().x + axisY * rect.Center().y;
    const Vec2 half = (glm::abs(axisX * rect.width) + glm::abs(axisY * rect.height)) / 2.0f;
    return Rect::FromCorners(middle - half, middle + half);
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

// One stretch along a side of a bordered sprite: where it goes, and which fractions of the sprite it shows.
struct Strip {
    float from;
    float to;
    float partFrom;
    float partTo;
    bool isBorder;
};

struct Side {
    float start;
    float length;
    // These three in logical pixels.
    float spriteLength;
    float nearBorder;
    float farBorder;
};

std::vector<Strip> CutIntoStrips(const Side& side, float borderScale, bool tiled) {
    const float borders = (side.nearBorder + side.farBorder) * borderScale;
    const float squeeze = borders > std::abs(side.length) ? std::abs(side.length) / borders : 1;
    const float scale = std::copysign(borderScale * squeeze, side.length);
    const float end = side.start + side.length;
    const Strip middle{side.start + side.nearBorder * scale, end - side.farBorder * scale,
                       side.nearBorder / side.spriteLength, 1 - side.farBorder / side.spriteLength, false};

    std::vector<Strip> strips{{side.start, middle.from, 0, middle.partFrom, true},
                              {middle.to, end, middle.partTo, 1, true}};
    const float tile = (side.spriteLength - side.nearBorder - side.farBorder) * scale;
    const float tiles = tiled && tile != 0 ? (middle.to - middle.from) / tile : 0;
    if (tiles <= 0 || tiles > MostTiles) {
        strips.push_back(middle);
        return strips;
    }
    for (int i = 0; static_cast<float>(i) < tiles; ++i) {
        const float from = middle.from + static_cast<float>(i) * tile;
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
    return {Clamp01((heldFrom - from) / (to - from)), Clamp01((heldTo - from) / (to - from))};
}

} // namespace

PackedColor Pack(Color color) {
    const float alpha = color.a > 0 ? std::min(color.a, 1.0f) * 255 : 0;
    const auto channel = [alpha](float value) {
        return static_cast<uint8_t>(std::min(value > 0 ? value * alpha + 0.5f : 0, alpha + 0.5f));
    };
    return std::bit_cast<PackedColor>(Channels{channel(color.r), channel(color.g), channel(color.b), channel(1)});
}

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
    m_pixelsPerUnit = view.height > 0 ? static_cast<float>(pixels.y) / view.height : 1;
    m_state = {};
    m_spriteMasking = SpriteMasking::Ignore;
    m_outerClips.clear();
    m_masks.clear();
    m_vertices.clear();
    m_indexes.clear();
    m_batches.clear();
    SetTransform(Matrix(1));
    SetMaterial(nullptr);
}

bool DrawList::IsVisible(const Rect& local) const {
    const Rect box = WorldBox(local);
    return box.Overlaps(m_view) && (!m_state.clip || box.Overlaps(*m_state.clip));
}

void DrawList::SetTransform(const Matrix& localToWorld) {
    m_axisX = localToWorld[0];
    m_axisY = localToWorld[1];
    m_origin = localToWorld[3];
}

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
    if (const Color tint = material->Tint(); tint != Color::White() && !shader->readsColor)
        m_tint = tint;
    if (shader->source.empty())
        return;

    const Material* previous = m_batches.empty() ? nullptr : m_batches.back().state.material;
    m_state.shader = shader;
    m_state.material = previous && previous->ShadesLike(*material) ? previous : material;
}

void DrawList::AddQuad(const Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    const PackedColor packed = Pack(color);
    const auto corner = [&](float x, float y) {
        const Vec2 across(x, y);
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
    uint32_t first = Append(texture, corners, quads * QuadIndexes.size());
    for (size_t quad = 0; quad < quads; ++quad, first += 4) {
        for (const uint32_t index : QuadIndexes)
            m_indexes.push_back(first + index);
    }
}

void DrawList::AddMesh(const Texture* texture, std::span<const Vertex> vertices, std::span<const uint16_t> indexes) {
    if (indexes.empty())
        return;
    if (indexes.size() % 3 != 0 || *std::max_element(indexes.begin(), indexes.end()) >= vertices.size())
        throw std::out_of_range("A mesh's indexes do not make triangles of its vertices");
    const uint32_t first = Append(texture, vertices, indexes.size());
    for (const uint16_t index : indexes)
        m_indexes.push_back(first + index);
}

void DrawList::AddRect(const Rect& rect, Color color) {
    AddQuad(nullptr, rect, {0, 0, 1, 1}, color);
}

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
    AddQuad(sprite.GetTexture().get(), {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale, bool fillCenter) {
    if (sprite.HasBorder())
        AddBordered(sprite, rect, color, borderScale, fillCenter, false);
    else
        AddSprite(sprite, rect, color);
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    AddBordered(sprite, rect, color, borderScale, true, true);
}

void DrawList::AddBordered(const Sprite& sprite, const Rect& rect, Color color, float borderScale, bool fillCenter,
                           bool tiled) {
    if (sprite.Content().width <= 0 || sprite.Content().height <= 0)
        return;
    const Insets& border = sprite.Border();
    const auto columns =
        CutIntoStrips({rect.x, rect.width, sprite.Size().x, border.left, border.right}, borderScale, tiled);
    const auto rows =
        CutIntoStrips({rect.y, rect.height, sprite.Size().y, border.bottom, border.top}, borderScale, tiled);
    for (const Strip& row : rows) {
        for (const Strip& column : columns) {
            if (row.from == row.to || column.from == column.to || !(fillCenter || row.isBorder || column.isBorder))
                continue;
            AddPatch(sprite, Rect::FromCorners({column.from, row.from}, {column.to, row.to}),
                     Rect::FromCorners({column.partFrom, row.partFrom}, {column.partTo, row.partTo}), rect, color);
        }
    }
}

void DrawList::AddPatch(const Sprite& sprite, const Rect& rect, const Rect& part, const Rect& whole, Color color) {
    const Rect& held = sprite.Content();
    const auto [left, right] = HeldShare(part.x, part.Max().x, held.x, held.Max().x);
    const auto [bottom, top] = HeldShare(part.y, part.Max().y, held.y, held.Max().y);
    if (left >= right || bottom >= top)
        return;

    const PackedColor packed = Pack(color);
    const auto corner = [&](float x, float y) {
        const Vec2 position = rect.Min() + rect.Size() * Vec2(x, y);
        const Vec2 inHeld = (part.Min() + part.Size() * Vec2(x, y) - held.Min()) / held.Size();
        return Vertex{position, sprite.Uv().Min() + sprite.Uv().Size() * inHeld, packed, 0,
                      Vec4((position - whole.Min()) / whole.Size(), 0, 0)};
    };
    AddQuad(sprite.GetTexture().get(),
            {corner(left, bottom), corner(right, bottom), corner(right, top), corner(left, top)});
}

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
    m_masks.pop_back();
    WriteStencil({Stencil::Write::Lower, depth, NestedMaskBits}, shape);
}

void DrawList::WriteSpriteMasks(bool covered, const std::function<void()>& shapes) {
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
            SetTransform(Matrix(1));
            AddRect(m_view, Color::White());
        };
    }
    m_outerClips.clear();
    m_state.clip.reset();
    while (!m_masks.empty())
        PopMask();
    m_state.stencil = StencilTest();
}

void DrawList::WriteStencil(Stencil stencil, const std::function<void()>& shape) {
    SetMaterial(nullptr);
    m_state.stencil = stencil;
    shape();
    m_state.stencil = StencilTest();
}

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
    const uint32_t slot = SlotFor(texture);
    m_batches.back().indexCount += static_cast<uint32_t>(indexCount);

    const size_t first = m_vertices.size();
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    const std::span<Vertex> added = std::span(m_vertices).subspan(first);
    for (Vertex& vertex : added) {
        vertex.position = ToWorld(vertex.position);
        vertex.textureSlot = slot;
    }
    if (m_tint || m_additive) {
        const Color color = m_tint.value_or(Color::White());
        const PackedColor tint = m_additive ? PackAdditive(color) : Pack(color);
        for (Vertex& vertex : added)
            vertex.color = Tinted(vertex.color, tint);
    }
    return static_cast<uint32_t>(first);
}

uint32_t DrawList::SlotFor(const Texture* texture) {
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
    m_batches.push_back({m_state, {texture}, 1, static_cast<uint32_t>(m_indexes.size()), 0});
    return 0;
}

} // namespace engine
