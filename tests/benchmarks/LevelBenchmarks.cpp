#include "board/FakeBoardContext.h"
#include "board/rules/Match3Logic.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/Files.h"
#include "support/Fixtures.h"

#include <benchmark/benchmark.h>

namespace {

// Reads, checks and unpacks a level file and builds its starting board. The budget for a 9 x 9 level is 2 ms.
void ParseAndBuildLevel(benchmark::State& state, const std::string& file) {
    const engine::TemporaryFolder profile;
    const engine::Runtime runtime({.profile = profile.Path(), .lockstep = true});
    test::FakeBoardContext& context = test::FakeBoardContext::Install();
    context.SetLevelText(engine::ReadFile(test::FixturePath("fuzz/levels/" + file)));
    for ([[maybe_unused]] auto iteration : state) {
        ++context.seed;
        benchmark::DoNotOptimize(board::Match3Logic::Create());
    }
}

BENCHMARK_CAPTURE(ParseAndBuildLevel, Ordinary, "ordinary.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ParseAndBuildLevel, EveryElement, "every-key.json")->Unit(benchmark::kMicrosecond);

} // namespace
