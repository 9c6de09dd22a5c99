#pragma once

#include "engine/render/Texture.h"
#include "engine/util/Handle.h"

namespace engine {

class Camera;

// A texture that a camera draws into. It starts transparent and keeps its last picture; dropping the last pointer
// releases it.
class RenderTexture final : public Texture {
public:
    // How it stores a pixel. The renderer sorts rather than depth-tests, so the depth is recorded, not attached.
    struct Layout {
        int depthBits = 24;
        // 8 or 4.
        int channelBits = 8;
    };

    // Each side is kept between 1 and Graphics::LargestTextureSize.
    static std::shared_ptr<RenderTexture> Create(Vec2Int size, std::string name = {});
    static std::shared_ptr<RenderTexture> Create(Vec2Int size, std::string name, Layout layout);

    const Layout& GetLayout() const { return m_layout; }

    Bitmap ReadPixels() const override;

private:
    friend class Graphics;

    explicit RenderTexture(Vec2Int size) : Texture(Format::Target, size) {}

    // Without a screen, a camera's work is put off until someone looks at the result.
    mutable Handle<Camera> m_owedBy;
    Layout m_layout;
};

} // namespace engine
