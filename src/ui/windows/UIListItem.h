#pragma once

#include "ui/windows/UIBase.h"

namespace ui {

// A row, cell or panel of a window, made by copying an object of that window's layout.
class UIListItem : public UIBase {
public:
    UIListItem(engine::NodeHandle pattern, engine::NodeHandle parent);

    void Update() { OnUpdate(); }
};

} // namespace ui
