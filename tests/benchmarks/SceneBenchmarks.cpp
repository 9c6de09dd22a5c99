/*
 * Times frames over 2000 sprites that share one texture page, in two situations. In the first the
 * sprites stand still while some nodes also carry particle systems; in the second every sprite
 * moves each frame and the batches are rebuilt. The moving case also checks its own result, since
 * a time measured with sprites missing or batches split would mean nothing.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/storage/Files.h"

#include <benchmark/benchmark.h>

namespace {

using namespace engine;

constexpr int ObjectCount = 2000;
constexpr int Columns = 50;
constexpr int SpritesInAtlas = 16;
constexpr int SpriteSide = 32;

// A running engine with a camera that sees a grid of sprites of one atlas.
struct SpriteField {
    SpriteField() : runtime({.profile = profile.Path(), .lockstep = true}) {
        Node::Create("Camera")->Add<Camera>();
        const auto page = Texture::FromBitmap(Bitmap({SpritesInAtlas * SpriteSide, SpriteSide}, Color::White()));
        const NodeHandle root = Node::Create("Field");
        for (int i = 0; i < ObjectCount; ++i) {
            // The page is a single row of 16 squares, 512 x 32 texels, used in turn: object 17
            // takes the square that starts at texel 32.
            const Rect texels{static_cast<float>(i % SpritesInAtlas * SpriteSide), 0, SpriteSide, SpriteSide};
            const auto renderer = nodes.emplace_back(Node::Create("Sprite", root))->Add<SpriteRenderer>();
            renderer->SetSprite(std::make_shared<Sprite>(page, SpriteShape{.texels = texels}));
            renderer->SetSortingOrder(i % 7);
        }
    }

    // The folder must stay declared before the runtime, which takes its path while being
    // constructed and is destroyed before it.
    TemporaryFolder profile;
    Runtime runtime;
    std::vector<NodeHandle> nodes;
};

// The budget is 20 µs a frame.
void IdleObjects(benchmark::State& state) {
    SpriteField field;
    // Every tenth node gets a looping system, 200 in all.
    for (size_t i = 0; i < field.nodes.size(); i += 10)
        field.nodes[i]->Add<ParticleSystem>()->Settings() = {.loop = true, .rate = 50};
    // One frame runs untimed, so that first-frame work stays out of the result.
    field.runtime.Frame();
    for ([[maybe_unused]] auto iteration : state)
        field.runtime.Frame();
}

// The budget is 1 ms a frame, up to the point where the batches go to the graphics driver.
void MovingSprites(benchmark::State& state) {
    SpriteField field;
    int frame = 0;
    for ([[maybe_unused]] auto iteration : state) {
        // The x offset runs from -900 to -861 and starts over, so every sprite has a new position
        // each frame while the field stays in about the same place.
        const Vec3 drift(++frame % 40 - 900, -500, 0);
        for (int i = 0; i < ObjectCount; ++i)
            field.nodes[i]->SetLocalPosition(drift + Vec3(i % Columns * 35, i / Columns * 25, 0));
        field.runtime.Frame();
        Graphics::BuildBatches();
    }
    const FrameStatistics statistics = Graphics::Statistics();
    state.counters["draw_calls"] = statistics.drawCalls;
    // Neighbouring sprites differ in sorting order, so a single call also shows that the seven
    // orders do not split the batch.
    if (statistics.drawCalls != 1 || statistics.renderers != ObjectCount)
        state.SkipWithError("the sprites were not all drawn in one call");
}

} // namespace

BENCHMARK(IdleObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK(MovingSprites)->Unit(benchmark::kMicrosecond);
