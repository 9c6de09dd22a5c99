#pragma once

#include "engine/render/SpriteRenderer.h"

#include <optional>
#include <vector>

namespace mapwindows {

// Lets the player see a building while its styles are tried: whatever the map draws in front of it (a tree, a lamp, a
// character) turns see-through until the window closes.
class ClearView {
public:
    // Fades what stands in front of the object, after giving back what an earlier call faded. Nothing happens while
    // the object's picture stays where it was.
    void Clear(const engine::Node& subject);
    void Restore();

    // How much of itself a thing in front keeps.
    static constexpr float Alpha = 0.3f;

private:
    struct Faded {
        engine::Handle<engine::SpriteRenderer> renderer;
        float alpha;
    };
    std::vector<Faded> m_faded;
    std::optional<engine::Rect> m_bounds;
};

} // namespace mapwindows
