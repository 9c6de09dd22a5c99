/*
 * Moves a window's chef sideways when his drawn bounds overlap the panel's. Both functions measure
 * world bounds, get a signed shift from ShiftOffThePanel and apply it to the role through MoveBy;
 * they differ in what happens when the screen's edge is too near. The panel itself is never moved.
 */
#include "levelui/common/ChefBeside.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/AnchoredRect.h"
#include "ui/windows/ScreenFit.h"

#include <algorithm>

namespace levelui {

using namespace engine;

namespace {

constexpr float Gap = 12;

// How far the parts shown at `shown` move sideways to leave the panel clear; zero when they are clear already.
float ShiftOffThePanel(const Rect& shown, const Rect& body) {
    if (shown.Max().x <= body.x || body.Max().x <= shown.x)
        return 0;
    const bool onLeft = shown.x + shown.Max().x < body.x + body.Max().x;
    // A chef from 100 to 300 and a panel from 250 to 900 give 250 - 12 - 300 = -62, so he ends at
    // 238.
    return onLeft ? body.x - Gap - shown.Max().x : body.Max().x + Gap - shown.x;
}

void MoveBy(Node& role, float shift) {
    const Vec3 at = role.LocalPosition();
    // The shift was measured in world units and the position is local, so at scale 0.5 a shift of
    // -62 becomes -124.
    role.SetLocalPosition({at.x + shift / ui::ScreenFit::ScaleFor(role), at.y, at.z});
}

} // namespace

void KeepChefBeside(NodeHandle role, const Handle<AnchoredRect>& panel) {
    const Handle<AnchoredRect> chef = role ? role->FindDeep<AnchoredRect>("Chef") : nullptr;
    if (!chef || !panel)
        return;
    const Rect shown = chef->WorldBounds();
    const float shift = ShiftOffThePanel(shown, panel->WorldBounds());
    if (shift == 0)
        return;
    const float half = static_cast<float>(Screen::Width()) / 2;
    if (shift < 0 ? shown.x + shift < -half : shown.Max().x + shift > half) {
        role->SetActive(false);
        return;
    }
    MoveBy(*role, shift);
}

void KeepAskingChefBeside(NodeHandle role, const Handle<AnchoredRect>& panel, bool asks) {
    const Handle<AnchoredRect> chef = role ? role->FindDeep<AnchoredRect>("Chef") : nullptr;
    if (!chef || !panel)
        return;
    Rect shown = chef->WorldBounds();
    if (const Handle<AnchoredRect> bubble = asks ? role->FindDeep<AnchoredRect>("ConfirmBubble") : nullptr) {
        const Rect asked = bubble->WorldBounds();
        shown = Rect::FromCorners(glm::min(shown.Min(), asked.Min()), glm::max(shown.Max(), asked.Max()));
    }
    float shift = ShiftOffThePanel(shown, panel->WorldBounds());
    if (shift == 0)
        return;
    const float half = static_cast<float>(Screen::Width()) / 2;
    // The edge caps the step: with half 300 and a left side at -250, a shift of -62 becomes -50.
    shift = shift < 0 ? std::max(shift, -half - shown.x) : std::min(shift, half - shown.Max().x);
    MoveBy(*role, shift);
}

} // namespace levelui
