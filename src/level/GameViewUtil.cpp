/*
 * Sets target icons, scales particle systems and turns world points into interface positions,
 * keeping no state between calls.
 */
#include "level/GameViewUtil.h"

#include "content/GameBundleManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/RawImage.h"

namespace level {

using namespace engine;
using board::TBlockColor;

void GameViewUtil::SetCollectTargetIcon(Handle<RawImage> icon, TBlockColor kind, Handle<RawImage> shadow) {
    constexpr float IconSide = 120;
    const std::string name = "GameElemCollect_" + EnumName(kind);
    icon->SetTexture(content::GameBundleManager::GetTexture(name));
    AnchoredRect& box = *icon->Owner().Get<AnchoredRect>();
    // These two are not square: they keep their proportions within the square that the others fill, so that they
    // reach no further than the others into the count beside them.
    if (kind == TBlockColor::CollectBoard || kind == TBlockColor::Fish) {
        // The texture must be set by now, since the native size comes from it. A picture of 200 by
        // 150 is scaled by 120 / 200 and ends at 120 by 90; one without a size is not scaled,
        // which avoids dividing by zero.
        icon->SetNativeSize();
        const Vec2 native = box.Size();
        const float longest = std::max(native.x, native.y);
        if (longest > 0)
            box.SetSize(native * (IconSide / longest));
    } else {
        box.SetSize({IconSide, IconSide});
    }
    if (shadow)
        shadow->SetTexture(content::GameBundleManager::GetTexture(name + "_shadow"));
}

void GameViewUtil::ScaleParticleSystem(ParticleSystem& system, float factor) {
    system.ScaleBy(factor);
}

Vec2 GameViewUtil::GetUIObjectScreenPos(Vec3 world, const Camera& camera) {
    // Scales from the camera's screen size to screen units, then moves the origin to the top. With
    // a camera of 1080 by 1920 and a screen of 720 by 1280, (540, 1440) becomes (360, 960) and
    // then (360, -320).
    const Vec2 point = Vec2(camera.WorldToScreen(world)) * Screen::Size() / camera.ScreenSize();
    return {point.x, point.y - Screen::Size().y};
}

Vec2 GameViewUtil::GetUIObjectScreenPos(NodeHandle node, Handle<Camera> camera) {
    return node && camera ? GetUIObjectScreenPos(node->Position(), *camera) : Vec2();
}

} // namespace level
