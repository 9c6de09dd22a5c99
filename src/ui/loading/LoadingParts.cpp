/*
 * Fits a loading window's mask to the screen and turns a percentage into the bar's width.
 */
#include "ui/loading/LoadingParts.h"

#include "engine/platform/Screen.h"
#include "engine/widgets/AnchoredRect.h"
#include "ui/windows/UIBase.h"

namespace ui {

using namespace engine;

void CoverScreen(const ui::UIBase& window) {
    window.Child<AnchoredRect>("Mask").SetSize(Screen::Size() + 1.0f);
}

// The length is read from the bar before SetPercent(0) shrinks it: 600 in the layout makes 25
// percent 150.
LoadingBar::LoadingBar(const ui::UIBase& window)
    : m_loadingBar(&window.Child<AnchoredRect>("LoadingBar")),
      m_loadingProgressLen(static_cast<int>(m_loadingBar->Width())) {
    SetPercent(0);
}

void LoadingBar::SetPercent(float percent) {
    m_loadingBar->SetWidth(percent * static_cast<float>(m_loadingProgressLen) / 100);
}

} // namespace ui
