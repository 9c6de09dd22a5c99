/*
 * Copies the pattern under the parent and activates the copy, even where the pattern itself is
 * inactive.
 */
#include "ui/windows/UIListItem.h"

namespace ui {

UIListItem::UIListItem(engine::NodeHandle pattern, engine::NodeHandle parent) {
    m_uiObject = pattern->Clone(parent);
    m_uiObject->SetActive(true);
}

} // namespace ui
