#pragma once

#include "engine/scene/Component.h"

namespace ui {

// The width that a window's parts need, in the units of its layout. A window is shrunk to the screen only when the
// screen is narrower than that, so that one that fits keeps its texts at their size; parts that code sets at the
// screen's edges follow the edges that its scale leaves. A window without one needs the whole design width.
//
// A window that must shrink all the same sets its smaller texts larger, so that none comes out below `readable` on
// the screen.
class ScreenFit : public engine::Component {
public:
    float width = 0;
    float readable = 0;

    // The scale at which the window that holds the node fits the screen: at most 1.
    static float ScaleFor(const engine::Node& node);
    // Raises the texts at and under the node, in a window that shrinks, to the window's readable size on the screen.
    // For the window itself, and for parts that code puts into it later.
    static void KeepTextsReadable(engine::Node& node);

    void Describe(engine::Fields& fields) override;
};

} // namespace ui
