/*
 * Draws sprites on one sheet in two passes. The first measures the captions and gives each sprite
 * a cell, which also settles how large the sheet must be; the second paints the background and
 * then, cell by cell, the texels, the guides and the caption. Both passes use the same font setup
 * and caption lines, so that the measured room matches the drawn text. Cells point to the sprites
 * without owning them.
 */
#include "pack/pictures/ContactSheet.h"

#include "pack/pictures/Canvas.h"

#include <fmt/format.h>

#include <map>

namespace pack {

using namespace engine;

namespace {

constexpr float SheetWidth = 1600;
constexpr float Margin = 14;
constexpr float FontSize = 12;
constexpr float LineHeight = 15;
constexpr float PivotRadius = 2;
constexpr Color OutlineColor{0.5f, 0.5f, 0.5f, 0.35f};
constexpr Color GuideColor{1, 0, 0.8f, 0.6f};

struct Cell {
    const Sprite* sprite;
    float zoom;
    // From the sheet's top left.
    Rect area;
};

void UseColor(cairo_t* pen, Color color) {
    cairo_set_source_rgba(pen, color.r, color.g, color.b, color.a);
}

void UseFont(cairo_t* pen) {
    cairo_select_font_face(pen, "Noto Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(pen, FontSize);
}

std::array<std::string, 2> CaptionOf(const Sprite& sprite) {
    return {sprite.Name(), fmt::format("{:.0f} x {:.0f}", sprite.Size().x, sprite.Size().y)};
}

float CaptionWidth(cairo_t* pen, const Sprite& sprite) {
    double width = 0;
    for (const std::string& line : CaptionOf(sprite)) {
        cairo_text_extents_t extents;
        cairo_text_extents(pen, line.c_str(), &extents);
        width = std::max(width, extents.x_advance);
    }
    return static_cast<float>(width);
}

// Fills rows from left to right. With `largest` 100, a 400 by 200 sprite gets zoom 0.25 and an
// area of 100 by 50. Over a narrower caption its room is 100 by 80, so the next cell starts at x =
// 14 + 100 + 14 = 128, and the next row at y = 14 + 80 + 14 = 108 or lower.
std::vector<Cell> LayOut(std::span<const std::shared_ptr<Sprite>> sprites, float largest, Vec2& extent) {
    const Canvas ruler(Vec2Int(1));
    UseFont(ruler.Pen());
    std::vector<Cell> cells;
    Vec2 cursor(Margin);
    extent = cursor;
    for (const std::shared_ptr<Sprite>& sprite : sprites) {
        const float zoom = std::min(1.0f, largest / std::max(sprite->Size().x, sprite->Size().y));
        const Vec2 size = sprite->Size() * zoom;
        const Vec2 room =
            glm::ceil(Vec2(std::max(size.x, CaptionWidth(ruler.Pen(), *sprite)), size.y + 2 * LineHeight));
        // The first cell of a row stays there even when it is too wide, and then widens the sheet.
        if (cursor.x > Margin && cursor.x + room.x + Margin > SheetWidth)
            cursor = {Margin, extent.y};
        cells.push_back({sprite.get(), zoom, Rect::FromCorners(cursor, cursor + size)});
        extent = glm::max(extent, cursor + room + Margin);
        cursor.x += room.x + Margin;
    }
    return cells;
}

void DrawSprite(cairo_t* pen, const Cell& cell, const Canvas& page) {
    const SpriteShape& shape = cell.sprite->Shape();
    cairo_save(pen);
    cairo_translate(pen, cell.area.x + shape.trim.left * cell.zoom, cell.area.y + shape.trim.top * cell.zoom);
    cairo_scale(pen, cell.zoom / shape.rasterScale, cell.zoom / shape.rasterScale);
    // The offset brings the sprite's first texel to the origin, and the rectangle keeps its
    // neighbours on the page out.
    cairo_set_source_surface(pen, page.Surface(), -shape.texels.x, -shape.texels.y);
    cairo_rectangle(pen, 0, 0, shape.texels.width, shape.texels.height);
    cairo_fill(pen);
    cairo_restore(pen);
}

void DrawGuides(cairo_t* pen, const Cell& cell) {
    const Rect& area = cell.area;
    cairo_set_line_width(pen, 1);
    UseColor(pen, OutlineColor);
    // Half a pixel outwards, the line runs around the sprite and not over its edge.
    cairo_rectangle(pen, area.x - 0.5, area.y - 0.5, area.width + 1, area.height + 1);
    cairo_stroke(pen);

    UseColor(pen, GuideColor);
    if (cell.sprite->HasBorder()) {
        const Insets& border = cell.sprite->Border();
        const Rect middle = Rect::FromCorners(area.Min() + Vec2(border.left, border.top) * cell.zoom,
                                              area.Max() - Vec2(border.right, border.bottom) * cell.zoom);
        cairo_rectangle(pen, middle.x, middle.y, middle.width, middle.height);
        cairo_stroke(pen);
    }
    if (const Vec2 pivot = cell.sprite->Pivot(); pivot != SpriteShape().pivot) {
        // The pivot counts upwards from the bottom, so its y is turned over: 0 falls on the area's
        // lower edge.
        cairo_arc(pen, area.x + area.width * pivot.x, area.y + area.height * (1 - pivot.y), PivotRadius, 0, 2 * Pi);
        cairo_fill(pen);
    }
}

void DrawCaption(cairo_t* pen, const Cell& cell, Color color) {
    UseColor(pen, color);
    float baseline = cell.area.Max().y;
    for (const std::string& line : CaptionOf(*cell.sprite)) {
        baseline += LineHeight;
        cairo_move_to(pen, cell.area.x, baseline);
        cairo_show_text(pen, line.c_str());
    }
    // The text leaves a current point behind, which would stay in the pen's path.
    cairo_new_path(pen);
}

} // namespace

Bitmap DrawContactSheet(std::span<const std::shared_ptr<Sprite>> sprites, Color background, int largest) {
    Vec2 extent;
    const std::vector<Cell> cells = LayOut(sprites, static_cast<float>(largest), extent);
    const Canvas sheet{Vec2Int(extent)};
    UseColor(sheet.Pen(), background);
    cairo_paint(sheet.Pen());
    UseFont(sheet.Pen());

    const bool isLight = (background.r + background.g + background.b) / 3 > 0.5f;
    std::map<const Texture*, Canvas> pages;
    for (const Cell& cell : cells) {
        const Texture* texture = cell.sprite->GetTexture().get();
        // Sprites may share a page, which is read back just once; emplace alone would read it
        // before finding it there.
        if (!pages.contains(texture))
            pages.emplace(texture, texture->ReadPixels());
        DrawSprite(sheet.Pen(), cell, pages.at(texture));
        DrawGuides(sheet.Pen(), cell);
        DrawCaption(sheet.Pen(), cell, isLight ? Color::Black() : Color::White());
    }
    return sheet.ToBitmap();
}

} // namespace pack
