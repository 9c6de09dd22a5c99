#pragma once

#include "engine/platform/Runtime.h"

namespace dev {

// Measures the game and prints a JSON line a figure: `name`, `value`, `unit`. The figures and their bars are in
// docs/testing.md.
int Bench(engine::RuntimeOptions options);

} // namespace dev
