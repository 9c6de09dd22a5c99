#pragma once

#include "engine/widgets/Graphic.h"

namespace engine {

class Texture;

// Shows a whole texture, or a part of it. Without one it shows nothing.
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& GetTexture() const { return m_texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { m_texture = std::move(texture); }
    // In fractions of the texture, from its bottom left.
    void SetRegion(Rect region) { m_region = region; }
    void SetKeepAspect(bool keep) { m_keepAspect = keep; }

    // Gives the rectangle the size of the texture, if there is one.
    void SetNativeSize();

    void Describe(Fields& fields) override;
    void Paint(Painter& painter) override;

private:
    std::shared_ptr<Texture> m_texture;
    Rect m_region{0, 0, 1, 1};
    bool m_keepAspect = false;
};

} // namespace engine
