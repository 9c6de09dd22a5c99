#pragma once

#include "engine/util/Handle.h"

namespace engine {
class AnchoredRect;
}

namespace ui {
class UIBase;
}

// What the loading screens have in common.
namespace ui {

// Sizes the window's "Mask" to the screen.
void CoverScreen(const ui::UIBase& window);

// The window's "LoadingBar", whose width in the layout stands for 100 percent. It starts empty.
class LoadingBar {
public:
    explicit LoadingBar(const ui::UIBase& window);

    void SetPercent(float percent);

private:
    engine::Handle<engine::AnchoredRect> m_loadingBar;
    int m_loadingProgressLen;
};

} // namespace ui
