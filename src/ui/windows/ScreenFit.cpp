#include "ui/windows/ScreenFit.h"

#include "engine/platform/Screen.h"
#include "engine/scene/Fields.h"
#include "ui/windows/UIBase.h"

#include <algorithm>

namespace ui {

using namespace engine;

REGISTER_COMPONENT(ScreenFit);

float ScreenFit::ScaleFor(const Node& node) {
    float needed = UIBase::DesignWidth;
    for (const Node* above = &node; above; above = above->Parent().Get()) {
        if (const Handle<ScreenFit> fit = above->Get<ScreenFit>()) {
            if (fit->width > 0)
                needed = std::min(fit->width, UIBase::DesignWidth);
            break;
        }
    }
    return std::min(1.0f, static_cast<float>(Screen::Width()) / needed);
}

void ScreenFit::Describe(Fields& fields) {
    fields("width", width);
}

} // namespace ui
