#include "levelui/common/ChefBeside.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/AnchoredRect.h"
#include "ui/windows/ScreenFit.h"

namespace levelui {

using namespace engine;

void KeepChefBeside(NodeHandle role, const Handle<AnchoredRect>& panel) {
    constexpr float Gap = 12;
    const Handle<AnchoredRect> chef = role ? role->FindDeep<AnchoredRect>("Chef") : nullptr;
    if (!chef || !panel)
        return;
    const Rect shown = chef->WorldBounds();
    const Rect body = panel->WorldBounds();
    if (shown.Max().x <= body.x || body.Max().x <= shown.x)
        return;
    const bool onLeft = shown.x + shown.Max().x < body.x + body.Max().x;
    const float shift = onLeft ? body.x - Gap - shown.Max().x : body.Max().x + Gap - shown.x;
    const float half = static_cast<float>(Screen::Width()) / 2;
    if (onLeft ? shown.x + shift < -half : shown.Max().x + shift > half) {
        role->SetActive(false);
        return;
    }
    const Vec3 at = role->LocalPosition();
    role->SetLocalPosition({at.x + shift / ui::ScreenFit::ScaleFor(*role), at.y, at.z});
}

} // namespace levelui
