/*
 * Works out how far a window must shrink on a narrow screen and enlarges its small texts to make
 * up for it. Both functions take their settings from the nearest ScreenFit at or above the node,
 * so a part gets the same ratio as the window around it.
 */
#include "ui/windows/ScreenFit.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/windows/UIBase.h"

#include <algorithm>

namespace ui {

using namespace engine;

REGISTER_COMPONENT(ScreenFit);

namespace {

Handle<ScreenFit> FitAbove(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        if (const Handle<ScreenFit> fit = above->Get<ScreenFit>())
            return fit;
    }
    return nullptr;
}

} // namespace

float ScreenFit::ScaleFor(const Node& node) {
    const Handle<ScreenFit> fit = FitAbove(node);
    // A width of 0 or above 1920 counts as 1920. On a screen 1440 wide, 1920 gives 0.75 and a
    // width of 1600 gives 0.9.
    const float needed = fit && fit->width > 0 ? std::min(fit->width, UIBase::DesignWidth) : UIBase::DesignWidth;
    return std::min(1.0f, static_cast<float>(Screen::Width()) / needed);
}

void ScreenFit::KeepTextsReadable(Node& node) {
    const Handle<ScreenFit> fit = FitAbove(node);
    const float ratio = ScaleFor(node);
    if (!fit || fit->readable <= 0 || ratio >= 1)
        return;
    // A text appears at its font size times the ratio: with readable 18 and ratio 0.75, sizes
    // under 24 become 24.
    const float least = fit->readable / ratio;
    for (const Handle<Label>& label : node.GetAllInChildren<Label>(Inactive::Include)) {
        if (label->FontSize() < least)
            label->SetFontSize(least);
    }
}

void ScreenFit::Describe(Fields& fields) {
    fields("width", width);
    fields("readable", readable);
}

} // namespace ui
