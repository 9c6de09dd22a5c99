/*
 * Aims an icon's flight by moving the flying object to a node and reading back its local position,
 * which turns the node's place into coordinates for the position tweener. The SetTp overloads
 * gather both ends this way and finish in Aim, which stores them. Restart then plays the tweeners,
 * so it belongs after the aiming.
 */
#include "ui/widgets/HudFly.h"

#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "ui/windows/WindowHost.h"

namespace ui {

using namespace engine;

REGISTER_COMPONENT(HudFly);

void HudFly::SetTp(const NodeHandle& from, const NodeHandle& to) {
    SetTp(MoveTo(from), to);
}

void HudFly::SetTp(const NodeHandle& from, Vec3 to) {
    Aim(MoveTo(from), to);
}

void HudFly::SetTp(Vec3 from, const NodeHandle& to) {
    Aim(from, MoveTo(to));
}

void HudFly::SetTpWorldPosToScreenPos(const NodeHandle& from, Vec3 screenPosition) {
    SetTp(from, WindowHost::Get().ScreenToEffectPosition(screenPosition));
}

void HudFly::SetByImage(Image& source, const NodeHandle& to) {
    tp->from = MoveTo(source.GetNode());
    tp->to = MoveTo(to);
    image->SetSprite(source.ShownSprite());
    image->Owner().GetOrAdd<AnchoredRect>()->SetSize(source.Owner().GetOrAdd<AnchoredRect>()->Size());
}

// Switching off and on leaves the object active even if it was hidden before. The tweeners are
// restarted after that, inactive ones included.
void HudFly::Restart() {
    Owner().SetActive(false);
    Owner().SetActive(true);
    std::vector<Handle<Tweener>> tweeners;
    FindTweener(Owner(), tweeners);
    for (const Handle<Tweener>& tweener : tweeners)
        tweener->Restart();
}

void HudFly::FindTweener(const Node& node, std::vector<Handle<Tweener>>& found) {
    for (const Handle<Tweener>& tweener : node.GetAllInChildren<Tweener>(Inactive::Include))
        found.push_back(tweener);
}

void HudFly::Describe(Fields& fields) {
    fields("image", image);
    fields("tp", tp);
    fields("otherTrans", otherTrans);
}

Vec3 HudFly::MoveTo(const NodeHandle& target) {
    tp->Owner().SetPosition(target->Position());
    return tp->Owner().LocalPosition();
}

void HudFly::Aim(Vec3 from, Vec3 to) {
    tp->from = from;
    tp->to = to;
    // MoveTo may have left the object at the far end, so it has to return to the start here.
    tp->Owner().SetLocalPosition(from);
    for (const NodeHandle& other : otherTrans)
        other->SetLocalPosition(from);
}

} // namespace ui
