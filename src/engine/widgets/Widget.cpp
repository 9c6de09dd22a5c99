/*
 * Finds a widget's rectangle on first use and keeps its handle.
 */
#include "engine/widgets/Widget.h"

#include "engine/scene/Node.h"

namespace engine {

AnchoredRect& Widget::Box() {
    if (!m_box)
        m_box = Owner().GetOrAdd<AnchoredRect>();
    return *m_box;
}

} // namespace engine
