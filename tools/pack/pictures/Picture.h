#pragma once

#include "engine/render/Sprite.h"
#include "engine/util/Json.h"
#include "pack/Cache.h"
#include "pack/pictures/Drawing.h"

namespace pack {

// A sprite or texture as docs/assets.md lets authors describe it.
struct Picture {
    // Its own options go before those on its drawing's root, and those before the defaults.
    static Picture Read(const engine::Json& description, const engine::Json& defaults, const std::string& folder,
                        SourceReader& sources);

    engine::Bitmap Render(const Cache& cache) const;

    Drawing drawing;
    engine::SpriteShape shape;
    bool trim = true;
    // Sprites that are drawn together; a page holds those of one group.
    std::string group;
};

} // namespace pack
