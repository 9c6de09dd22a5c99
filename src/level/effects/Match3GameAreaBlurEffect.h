#pragma once

#include "engine/util/Handle.h"

#include <memory>

namespace engine {
class BlurFilter;
}

namespace level {

class Match3Root;

// Blurs the board behind a window, easing in and out.
class Match3GameAreaBlurEffect {
public:
    // Starts sharp, and becomes the one that SetBlur reaches.
    explicit Match3GameAreaBlurEffect(const Match3Root& root);

    // Does nothing outside a level.
    static void SetBlur(bool blurred);

    void BlurGameArea(bool blurred);
    void Update();
    // SetBlur no longer reaches it. The picture stays as it is.
    void Release() { m_self = nullptr; }
    // Sharp at once.
    void Clear();

private:
    engine::Handle<engine::BlurFilter> m_blurEffect;
    float m_curBlurEffectVal = 0;
    float m_blurEffectTargetVal = 0;
    // What SetBlur holds weakly.
    std::shared_ptr<Match3GameAreaBlurEffect*> m_self;
};

} // namespace level
