/*
 * Passes its alpha to the painter as a fade, and offers it and two input switches as fields.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Painter.h"

namespace engine {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", m_alpha);
    fields("interactable", m_interactable);
    fields("takesPointer", m_takesPointer);
}

void CanvasGroup::Style(Painter& painter) {
    painter.Fade(m_alpha);
}

} // namespace engine
