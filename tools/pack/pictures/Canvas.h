#pragma once

#include "engine/render/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace pack {

// A picture for Cairo to draw on or with.
class Canvas {
public:
    explicit Canvas(engine::Vec2Int size);
    explicit Canvas(const engine::Bitmap& bitmap);

    cairo_t* Pen() const { return m_pen.get(); }
    cairo_surface_t* Surface() const { return m_surface.get(); }

    engine::Bitmap ToBitmap() const;

private:
    // Premultiplied ARGB, with no gaps between the rows.
    uint32_t* Pixels() const;

    engine::Vec2Int m_size;
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> m_surface;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> m_pen;
};

} // namespace pack
