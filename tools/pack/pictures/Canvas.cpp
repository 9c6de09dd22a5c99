/*
 * Converts between bitmaps with straight alpha, four bytes to a pixel, and Cairo surfaces with
 * premultiplied colours. A canvas pairs a surface with the pen that draws on it and frees both.
 * Raw access goes through Pixels(), which flushes the surface first; code that writes that way
 * must then mark the surface dirty.
 */
#include "pack/pictures/Canvas.h"

#include <fmt/format.h>

namespace pack {

using namespace engine;

namespace {

constexpr uint32_t Opaque = 255;
constexpr int AlphaShift = 24;
constexpr int ChannelShifts[] = {16, 8, 0};

Vec2Int Checked(Vec2Int size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > Bitmap::LongestSide)
        throw std::runtime_error(fmt::format("a picture cannot be {} by {} pixels", size.x, size.y));
    return size;
}

} // namespace

Canvas::Canvas(Vec2Int size)
    : m_size(Checked(size)),
      m_surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y), &cairo_surface_destroy),
      m_pen(cairo_create(m_surface.get()), &cairo_destroy) {}

Canvas::Canvas(const Bitmap& bitmap) : Canvas(bitmap.Size()) {
    const uint8_t* rgba = bitmap.Bytes().data();
    for (uint32_t& pixel : std::span(Pixels(), static_cast<size_t>(m_size.x) * m_size.y)) {
        const uint32_t alpha = rgba[3];
        pixel = alpha << AlphaShift;
        // A channel of 200 at alpha 128 is stored as 200 * 128 / 255 = 100, and ToBitmap gives
        // back 199.
        for (const int shift : ChannelShifts)
            pixel |= *rgba++ * alpha / Opaque << shift;
        ++rgba;
    }
    // Cairo may otherwise go on using what it knew of the surface before.
    cairo_surface_mark_dirty(Surface());
}

Bitmap Canvas::ToBitmap() const {
    const size_t count = static_cast<size_t>(m_size.x) * m_size.y;
    std::vector<uint8_t> bytes(count * Bitmap::BytesPerPixel);
    uint8_t* rgba = bytes.data();
    for (const uint32_t pixel : std::span(Pixels(), count)) {
        const uint32_t alpha = pixel >> AlphaShift;
        for (const int shift : ChannelShifts)
            *rgba++ = alpha ? std::min(Opaque, ((pixel >> shift & Opaque) * Opaque + alpha / 2) / alpha) : 0;
        *rgba++ = alpha;
    }
    return {m_size, std::move(bytes)};
}

uint32_t* Canvas::Pixels() const {
    cairo_surface_flush(Surface());
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(Surface()));
}

} // namespace pack
