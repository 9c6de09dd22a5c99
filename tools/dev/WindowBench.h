#pragma once

#include "engine/platform/Runtime.h"

namespace dev {

// The figures that only a real window gives: its start, the waits on the way into the town and a level, memory, real
// draw calls and whole frames, each the median of `runs` launches of the game in a window of its own (an offscreen
// one when there is no display). Prints them as the bench does.
void WindowFigures(int runs);

// One of those launches, in this process: "floor", a bare window's first frame, or "game". `since` is when the
// process was started, on the steady clock, in nanoseconds.
int WindowSitting(const std::string& sitting, int64_t since, engine::RuntimeOptions options);

} // namespace dev
