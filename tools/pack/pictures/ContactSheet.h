#pragma once

#include "engine/render/Sprite.h"

namespace pack {

// The sprites in rows, each over its name and size, with its outline, its nine-slice border and its pivot marked.
// They are drawn at their logical size, unless that is more than `largest`.
engine::Bitmap DrawContactSheet(std::span<const std::shared_ptr<engine::Sprite>> sprites, engine::Color background,
                                int largest);

} // namespace pack
