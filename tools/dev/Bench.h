#pragma once

#include "engine/platform/Runtime.h"

namespace dev {

struct BenchOptions {
    // "all", "headless" or "window".
    std::string figures = "all";
    // Launches in a window, of which each figure there is the median.
    int runs = 5;
    // Set only in the bench's own launches in a window; see WindowSitting.
    std::string sitting;
    int64_t since = 0;
};

// Measures the game and prints a JSON line a figure: `name`, `value`, `unit`. The figures are in docs/testing.md.
int Bench(const BenchOptions& bench, engine::RuntimeOptions options);

} // namespace dev
