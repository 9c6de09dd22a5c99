/*
 * Rasterises SVG through librsvg, either a whole page or the element with a given id.
 * Drawing::Render parses the markup into a Document, settles which part to take and how many
 * pixels it gets, and draws it; librsvg's errors come out as exceptions. Without a box, an
 * element's extent is found by a trial rendering whose visible pixels are measured.
 */
#include "pack/pictures/Drawing.h"

#include "engine/util/Codec.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "pack/pictures/Canvas.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

namespace pack {

using namespace engine;

namespace {

constexpr double DotsPerInch = 96;
// How far a shadow or glow may reach beyond an element's shapes, as a share of their size.
constexpr float FilterReach = 0.5f;

[[noreturn]] void Throw(GError* error) {
    const std::unique_ptr<GError, void (*)(GError*)> owned(error, &g_error_free);
    throw std::runtime_error(error ? std::string(Trim(error->message)) : "the drawing is not valid");
}

class Document {
public:
    Document(const std::string& markup, const std::string& element) : m_id(element.empty() ? "" : "#" + element) {
        if (HasText(markup, "<feDropShadow"))
            throw std::runtime_error("feDropShadow is not drawn: use blur, offset and merge");
        GError* error = nullptr;
        m_handle.reset(
            rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error));
        if (!m_handle)
            Throw(error);
        if (Id() && !rsvg_handle_has_sub(m_handle.get(), Id()))
            throw std::runtime_error("the drawing has no element " + m_id);
        // Comes before measuring, since sizes in inches or millimetres turn into pixels by it.
        rsvg_handle_set_dpi(m_handle.get(), DotsPerInch);
        MeasurePage();
    }

    // A shadow may reach beyond an element's ink, so a wider area is drawn at one pixel per unit
    // and searched. Ink of 40 by 20 at (10, 20) has a reach of 20, which gives an area of 80 by 60
    // from (-10, 0); if what shows starts at (18, 18) in it, the result's corner is (8, 18).
    Rect Bounds() const {
        if (!Id())
            return {0, 0, static_cast<float>(m_page.width), static_cast<float>(m_page.height)};
        RsvgRectangle ink{};
        GError* error = nullptr;
        if (!rsvg_handle_get_geometry_for_layer(m_handle.get(), Id(), &m_page, &ink, nullptr, &error))
            Throw(error);
        const Vec2 shapes(ink.width, ink.height);
        const float reach = std::max(shapes.x, shapes.y) * FilterReach;
        const Vec2 corner = glm::floor(Vec2(ink.x, ink.y) - reach);
        const Rect around = Rect::FromCorners(corner, corner + glm::ceil(shapes + 2 * reach));
        const Rect visible = VisibleBounds(Render(around, around.Size()));
        if (visible.width == 0)
            throw std::runtime_error(m_id + " shows nothing");
        return Rect::FromCorners(corner + visible.Min(), corner + visible.Max());
    }

    // Keeps the box's proportions, except for what rounding to whole pixels asks.
    Bitmap Render(const Rect& box, Vec2 size) const {
        const Vec2 pixels = glm::max(glm::round(size), Vec2(1));
        // The smaller ratio fits the box inside the size, and pixels / size makes up for the
        // rounding. A 100 by 50 box at 64 by 64 gets zoom 0.64 and takes up 64 by 32 pixels.
        const Vec2 zoom = pixels / size * std::min(size.x / box.width, size.y / box.height);
        const Canvas canvas(Vec2Int(TruncateToInt(pixels.x), TruncateToInt(pixels.y)));
        // Cairo applies the last call first: the box's centre goes to the origin, is scaled there,
        // and then moves to the canvas's middle.
        cairo_translate(canvas.Pen(), pixels.x / 2, pixels.y / 2);
        cairo_scale(canvas.Pen(), zoom.x, zoom.y);
        cairo_translate(canvas.Pen(), -box.Center().x, -box.Center().y);
        GError* error = nullptr;
        if (!rsvg_handle_render_layer(m_handle.get(), canvas.Pen(), Id(), &m_page, &error))
            Throw(error);
        return canvas.ToBitmap();
    }

private:
    const char* Id() const { return m_id.empty() ? nullptr : m_id.c_str(); }

    // The page is the viewport for measuring and drawing alike. When the size cannot be told in
    // pixels, the viewBox decides.
    void MeasurePage() {
        if (rsvg_handle_get_intrinsic_size_in_pixels(m_handle.get(), &m_page.width, &m_page.height))
            return;
        gboolean hasViewBox = false;
        RsvgRectangle viewBox{};
        rsvg_handle_get_intrinsic_dimensions(m_handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &viewBox);
        if (!hasViewBox)
            throw std::runtime_error("the drawing has neither a size nor a viewBox");
        m_page = {0, 0, viewBox.width, viewBox.height};
    }

    std::string m_id;
    std::unique_ptr<RsvgHandle, void (*)(gpointer)> m_handle{nullptr, &g_object_unref};
    RsvgRectangle m_page{};
};

} // namespace

std::string Drawing::Key() const {
    // A missing box or size is written as an empty one. Render refuses those when they are given,
    // so they stand for nothing else.
    const Rect part = box.value_or(Rect());
    const Vec2 fitted = size.value_or(Vec2(0));
    return fmt::format("drawing 1 {} #{} {} {} {} {} {} {} {}", Md5Hex(markup), element, part.x, part.y, part.width,
                       part.height, fitted.x, fitted.y, scale);
}

Bitmap Drawing::Render() const {
    const Document document(markup, element);
    const Rect part = box ? *box : document.Bounds();
    const Vec2 pixels = size.value_or(part.Size()) * scale;
    if (std::min({part.width, part.height, pixels.x, pixels.y}) <= 0)
        throw std::runtime_error("the drawing has no area");
    return document.Render(part, pixels);
}

Rect VisibleBounds(const Bitmap& bitmap) {
    Vec2Int min = bitmap.Size();
    Vec2Int max(0);
    const uint8_t* rgba = bitmap.Bytes().data();
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x, rgba += Bitmap::BytesPerPixel) {
            if (rgba[3] != 0) {
                // `max` lies one past the last visible pixel: a lone one at (3, 5) gives a maximum
                // of (4, 6). Rows come in order, so y + 1 is the largest yet.
                min = {std::min(min.x, x), std::min(min.y, y)};
                max = {std::max(max.x, x + 1), y + 1};
            }
        }
    }
    return max.x == 0 ? Rect() : Rect::FromCorners(min, max);
}

} // namespace pack
