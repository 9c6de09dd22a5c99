/*
 * Times one engine frame with 81 animated pieces in the scene, first with the animators left in
 * their start state and then with all of them triggered together every 20 frames. The pieces are
 * instances of one JSON template. The handles gathered during setup let the loop reach every
 * animator directly.
 */
#include "engine/animation/Animator.h"
#include "engine/platform/Runtime.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

constexpr int PieceCount = 81;
// The clip's last keys, at 0.3 s, bring Body back to stretch 1 and offset 0, the values it started
// from, so a piece can land again without a jump.
constexpr const char* Piece = R"({"name": "Piece", "children": [{"name": "Body"}], "components": [
    {"type": "ScaleTweener", "duration": 0.1},
    {"type": "Animator", "graph": {"start": "idle", "any": {"land": "landing"}, "states": {"idle": {},
        "landing": {"next": "idle", "clip": {"tracks": {"Body:stretch": [[0, 1], [0.1, [1.2, 0.8]], [0.3, 1]],
                                                        "Body:offset.y": [[0, 0], [0.1, -8], [0.3, 0]]}}}}}}]})";

// A board of pieces that all land again every so many frames, or never.
void AnimatedPieces(benchmark::State& state) {
    const TemporaryFolder profile;
    Runtime runtime({.profile = profile.Path(), .lockstep = true});
    const Template piece(Json::parse(Piece));
    std::vector<Handle<Animator>> animators;
    animators.reserve(PieceCount);
    for (int i = 0; i < PieceCount; ++i)
        animators.push_back(piece.Instantiate()->Get<Animator>());

    const int64_t period = state.range(0);
    int64_t frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // A period of 0 fails the first test, so no remainder by zero is taken. With 20 the
        // trigger falls on frames 0, 20, 40 and so on, inside the measured time.
        if (period > 0 && frame++ % period == 0) {
            for (const Handle<Animator>& animator : animators)
                animator->SetTrigger("land");
        }
        runtime.Frame();
    }
}

BENCHMARK(AnimatedPieces)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
