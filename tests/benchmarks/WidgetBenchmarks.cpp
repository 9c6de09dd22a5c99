/*
 * Times a page of 150 labelled buttons in two separate parts: a whole engine frame in which
 * nothing changes, and the building of the draw batches alone. Both start from the same page,
 * which has already run one frame.
 */
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int ButtonCount = 150;

// A running engine with a screen full of labelled buttons, more than any window has.
struct ButtonPage {
    // The grid layout sits on the canvas node itself, so the buttons are its direct children. Each
    // button carries an image and has its label on a child node.
    ButtonPage() : runtime({.profile = profile.Path(), .lockstep = true}) {
        const NodeHandle root = Node::Create("Canvas");
        root->Add<Canvas>()->SetWorldCamera(Node::Create("Camera")->Add<Camera>());
        root->Add<GridLayout>();
        for (int i = 0; i < ButtonCount; ++i) {
            const NodeHandle button = Node::Create("Button", root);
            button->Add<AnchoredRect>();
            button->Add<Image>()->SetSolid(true);
            button->Add<Button>();
            const Handle<Label> label = Node::Create("Text", button)->Add<Label>();
            label->SetText("Level " + std::to_string(i));
            // The outline and shadow make each label more work to draw than plain text.
            label->Effects() = {.outline = 4, .shadow = {0, -2}};
        }
        // This frame takes the first pass over the new widgets out of the timed loops.
        runtime.Frame();
    }

    TemporaryFolder profile;
    Runtime runtime;
};

void IdleWidgets(benchmark::State& state) {
    ButtonPage page;
    for ([[maybe_unused]] auto iteration : state)
        page.runtime.Frame();
}

void PaintingWidgets(benchmark::State& state) {
    ButtonPage page;
    // The first build is left untimed, so the loop measures repeated builds of an unchanged page.
    // No frame runs in between.
    Graphics::BuildBatches();
    for ([[maybe_unused]] auto iteration : state)
        Graphics::BuildBatches();
    state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
}

BENCHMARK(IdleWidgets)->Unit(benchmark::kMicrosecond);
BENCHMARK(PaintingWidgets)->Unit(benchmark::kMicrosecond);

} // namespace
