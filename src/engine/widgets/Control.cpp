/*
 * Decides whether a control may answer the player, and greys it while it is locked.
 */
#include "engine/widgets/Control.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Painter.h"

namespace engine {

bool Control::IsUsable() const {
    if (!m_interactable || !IsLive())
        return false;
    for (NodeHandle node = GetNode(); node; node = node->Parent()) {
        // The walk starts at the control's own object. One live group that forbids it is enough; a
        // group that is not live does not count.
        const Handle<CanvasGroup> group = node->Get<CanvasGroup>();
        if (group && group->IsLive() && !group->IsInteractable())
            return false;
    }
    return true;
}

void Control::Describe(Fields& fields) {
    fields("interactable", m_interactable);
    fields("greyWhenLocked", m_greyWhenLocked);
}

void Control::Style(Painter& painter) {
    // Only the control's own flag counts here, not that of a group above it.
    if (!m_interactable && m_greyWhenLocked)
        painter.TurnGrey();
}

} // namespace engine
