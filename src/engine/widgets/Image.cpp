/*
 * Draws a sprite, or a plain rectangle, into the painter's draw list, whole or partly filled.
 * Paint settles the colour, ink and direction of reading, then hands a sprite to PaintSprite.
 * There a partly filled simple image is cut into convex polygons, which AddPiece turns into
 * triangles, while sliced and tiled ones are drawn in full under a clip. Fills are worked out in
 * fractions, with y upwards, and scaled to the widget's rectangle last.
 */
#include "engine/widgets/Image.h"

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Painter.h"

namespace engine {

REGISTER_COMPONENT(Image);

namespace {

using Polygon = std::vector<Vec2>;

const Vec2 Middle(0.5f);

// The part of a convex polygon that lies ahead of a point, looking in a direction.
Polygon Cut(const Polygon& polygon, Vec2 point, Vec2 direction) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2& from = polygon[i];
        const Vec2& to = polygon[(i + 1) % polygon.size()];
        const float fromDepth = glm::dot(from - point, direction);
        const float toDepth = glm::dot(to - point, direction);
        if (fromDepth >= 0)
            kept.push_back(from);
        // The edge crosses the line, so its crossing point becomes a corner. From depth 1 to depth
        // -3 that is at 1 / (1 + 3) = 0.25 of the edge. The divisor cannot be zero, as just one of
        // the depths is negative.
        if ((fromDepth < 0) != (toDepth < 0))
            kept.push_back(LerpUnclamped(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

// In fractions of the image; a radial fill is bounded by the whole of it.
Rect FilledPart(ImageFill fill, float amount) {
    switch (fill) {
    case ImageFill::FromLeft:
        return {0, 0, amount, 1};
    case ImageFill::FromRight:
        return {1 - amount, 0, amount, 1};
    case ImageFill::FromBottom:
        return {0, 0, 1, amount};
    case ImageFill::FromTop:
        return {0, 1 - amount, 1, amount};
    default:
        return {0, 0, 1, 1};
    }
}

// The convex pieces of a sprite's content that a fill leaves, in fractions of the sprite.
std::vector<Polygon> FilledPieces(const Rect& content, ImageFill fill, float amount) {
    const Rect part = FilledPart(fill, amount);
    const Vec2 min = glm::max(content.Min(), part.Min());
    const Vec2 max = glm::min(content.Max(), part.Max());
    // The content and the filled part do not meet, so nothing is left to draw.
    if (min.x >= max.x || min.y >= max.y)
        return {};
    const Polygon box{min, {max.x, min.y}, max, {min.x, max.y}};
    if (fill != ImageFill::Clockwise && fill != ImageFill::Anticlockwise)
        return {box};

    const float side = fill == ImageFill::Clockwise ? 1 : -1;
    const float angle = amount * 2 * Pi;
    // At right angles to the hand, towards the part it has just swept. Clockwise at 0.25 the angle
    // is 90 degrees and this is (0, 1), which keeps the upper part of the right half.
    const Vec2 behindHand(-side * std::cos(angle), std::sin(angle));
    const Polygon firstHalf = Cut(box, Middle, {side, 0});
    if (amount <= 0.5f)
        return {Cut(firstHalf, Middle, behindHand)};
    // Past one half the swept part is no longer convex, so the whole first half and the swept part
    // of the second go as two pieces.
    return {firstHalf, Cut(Cut(box, Middle, {-side, 0}), Middle, behindHand)};
}

void AddPiece(DrawList& list, const Sprite& sprite, const Rect& rect, const Polygon& piece, Color color) {
    std::vector<Vertex> vertices;
    std::vector<uint16_t> indexes;
    for (const Vec2& point : piece) {
        // The texture rectangle spans only the content, so the point is measured again from there:
        // with content from 0.2 to 0.8, 0.35 becomes 0.25.
        const Vec2 inContent = (point - sprite.Content().Min()) / sprite.Content().Size();
        const auto index = static_cast<uint16_t>(vertices.size());
        vertices.push_back(
            {rect.Min() + point * rect.Size(), sprite.Uv().Min() + inContent * sprite.Uv().Size(), Pack(color)});
        // A fan around the first corner, which holds only for convex pieces: four corners give the
        // triangles 0 1 2 and 0 2 3. Fewer than three corners give none, and no mesh is added.
        if (index >= 2)
            indexes.insert(indexes.end(), {0, static_cast<uint16_t>(index - 1), index});
    }
    if (!indexes.empty())
        list.AddMesh(sprite.GetTexture().get(), vertices, indexes);
}

Rect PartOf(const Rect& rect, const Rect& fractions) {
    return Rect::FromCorners(rect.Min() + fractions.Min() * rect.Size(), rect.Min() + fractions.Max() * rect.Size());
}

} // namespace

void Image::SetNativeSize() {
    if (ShownSprite())
        Box().SetSize(ShownSprite()->Size());
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", m_sprite);
    fields("mode", m_mode);
    fields("fill", m_fill);
    fields("fillAmount", m_fillAmount);
    fields("borderScale", m_borderScale);
    fields("keepAspect", m_keepAspect);
    fields("solid", m_solid);
    fields("additive", m_additive);
    fields("decor", m_decor);
    fields("pointsAlong", m_pointsAlong);
    fields("nativeSize", m_nativeSize);
}

void Image::Awake() {
    // The flag is cleared on use, so a later change of size is not undone by waking again.
    if (std::exchange(m_nativeSize, false))
        SetNativeSize();
}

void Image::Paint(Painter& painter) {
    const Sprite* sprite = ShownSprite().get();
    const Color color = GetColor().WithAlpha(Alpha() * painter.Alpha());
    const Rect rect = Box().LocalRect();
    if ((!sprite && !m_solid) || color.a <= 0 || rect.width <= 0 || rect.height <= 0)
        return;

    // Grey comes from the image itself or from the painter, but an additive image uses its own ink
    // even then.
    const Painter::Ink usual = IsGrey() || painter.IsGrey() ? Painter::Ink::Grey : Painter::Ink::Plain;
    DrawList& list = painter.Begin(Owner(), m_additive ? Painter::Ink::Additive : usual);
    if (!list.IsVisible(rect))
        return;
    // Where the screen reads from the right, a bar fills from the right, and an arrow that points along the reading
    // points the other way.
    const bool turned =
        (m_pointsAlong || m_fill == ImageFill::FromLeft || m_fill == ImageFill::FromRight) && Box().TurnsContent();
    const ImageFill fill = !turned                          ? m_fill
                           : m_fill == ImageFill::FromLeft  ? ImageFill::FromRight
                           : m_fill == ImageFill::FromRight ? ImageFill::FromLeft
                                                            : m_fill;
    if (turned && m_pointsAlong) {
        // Maps x to twice the centre less x, so the rectangle lands on itself: with sides at 10
        // and 30, 10 becomes 30. The visibility test above therefore still holds.
        Matrix mirror(1);
        mirror[0].x = -1;
        mirror[3].x = 2 * rect.Center().x;
        painter.Begin(Owner(), m_additive ? Painter::Ink::Additive : usual, &mirror);
    }
    if (sprite)
        PaintSprite(list, *sprite, rect, color, fill);
    else
        list.AddRect(PartOf(rect, FilledPart(fill, m_fillAmount)), color);
}

void Image::PaintSprite(DrawList& list, const Sprite& sprite, const Rect& rect, Color color, ImageFill fill) const {
    // Without a fill the amount does not count. Amounts outside 0 to 1 are dealt with too, since
    // the field given to Fields does not pass through the clamp in SetFillAmount.
    const bool isWhole = fill == ImageFill::None || m_fillAmount >= 1;
    if (!isWhole && m_fillAmount <= 0)
        return;

    if (m_mode == ImageMode::Simple) {
        const Rect shown = m_keepAspect ? FitInside(rect, sprite.Size()) : rect;
        if (isWhole) {
            list.AddSprite(sprite, shown, color);
            return;
        }
        for (const Polygon& piece : FilledPieces(sprite.Content(), fill, m_fillAmount))
            AddPiece(list, sprite, shown, piece, color);
        return;
    }

    // The borders and tiles are laid out for the full rectangle and then clipped, so they do not
    // move as the amount changes. Each push needs the pop below.
    if (!isWhole)
        list.PushClip(PartOf(rect, FilledPart(fill, m_fillAmount)));
    if (m_mode == ImageMode::Sliced)
        list.AddSliced(sprite, rect, color, m_borderScale);
    else
        list.AddTiled(sprite, rect, color, m_borderScale);
    if (!isWhole)
        list.PopClip();
}

} // namespace engine
