#pragma once

#include "engine/util/Handle.h"
#include "engine/util/Math.h"

#include <string>

namespace engine {
class Tweener;
}

namespace level {

class BlockAreaGame;

// The picture behind the board. It zooms in as play begins and darkens while a booster is aimed.
class Match3Background {
public:
    enum class EBackgroundType { Normal, ConsencutivePass };

    Match3Background(const BlockAreaGame& blockArea, EBackgroundType type);

    static std::string AtlasName(EBackgroundType type);
    // The picture's scale that covers a screen of that size.
    static float CoverScale(float width, float height);

    void Scale();
    // Covers the screen again when the window has changed its shape since, as a desktop window may during play.
    void FollowScreen();
    void ShowDark();
    void ShowLight();
    void Release();

private:
    void Cover();

    // Empty once released, and both tweens and the picture null.
    std::string m_atlasName;
    engine::NodeHandle m_sprite;
    engine::Vec2 m_covered;
    engine::Handle<engine::Tweener> m_scale;
    engine::Handle<engine::Tweener> m_dark;
};

} // namespace level
