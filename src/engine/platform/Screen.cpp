/*
 * Turns the stored pixel size into game units: 1280 by 720 gives a width of 1920.
 */
#include "engine/platform/Screen.h"

#include "engine/platform/HostState.h"

namespace engine {

int Screen::Width() {
    const Vec2Int pixels = Pixels();
    return std::max(pixels.x * DesignHeight / pixels.y, 1);
}

Vec2Int Screen::Pixels() {
    return HostState::Get().pixels;
}

void Screen::SetPixels(Vec2Int pixels) {
    // Width divides by the height, so a zero must not get in.
    HostState::Get().pixels = glm::max(pixels, Vec2Int(1));
}

} // namespace engine
