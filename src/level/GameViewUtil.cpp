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
    // These two are not square.
    if (kind == TBlockColor::CollectBoard || kind == TBlockColor::Fish)
        icon->SetNativeSize();
    else
        icon->Owner().Get<AnchoredRect>()->SetSize({IconSide, IconSide});
    if (shadow)
        shadow->SetTexture(content::GameBundleManager::GetTexture(name + "_shadow"));
}

void GameViewUtil::ScaleParticleSystem(ParticleSystem& system, float factor) {
    system.ScaleBy(factor);
}

Vec2 GameViewUtil::GetUIObjectScreenPos(Vec3 world, const Camera& camera) {
    const Vec2 point = Vec2(camera.WorldToScreen(world)) * Screen::Size() / camera.ScreenSize();
    return {point.x, point.y - Screen::Size().y};
}

Vec2 GameViewUtil::GetUIObjectScreenPos(NodeHandle node, Handle<Camera> camera) {
    return node && camera ? GetUIObjectScreenPos(node->Position(), *camera) : Vec2();
}

} // namespace level
