/*
 * Runs a game clock on scaled frame lengths and a fixed-step clock that catches up with it.
 * BeginFrame moves the first; NextFixedStep is then to be called until it gives false, which also
 * turns Delta and Now back from the step's values to the frame's.
 */
#include "engine/platform/Time.h"

#include "engine/util/Singletons.h"

#include <algorithm>

namespace engine {

namespace {

struct FrameClocks {
    double now = 0;
    double fixedNow = 0;
    // A start time of zero means "not started" to much of the game.
    double real = 0.001;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
};

FrameClocks& Clocks() {
    return Singletons::Get<FrameClocks>();
}

} // namespace

float Time::Delta() {
    return Clocks().inFixedStep ? FixedStep : Clocks().delta;
}

float Time::UnscaledDelta() {
    return Clocks().unscaledDelta;
}

float Time::Now() {
    return static_cast<float>(Clocks().inFixedStep ? Clocks().fixedNow : Clocks().now);
}

float Time::Real() {
    return static_cast<float>(Clocks().real);
}

int Time::FrameCount() {
    return Clocks().frame;
}

float Time::Scale() {
    return Clocks().scale;
}

void Time::SetScale(float scale) {
    Clocks().scale = std::max(scale, 0.0f);
}

void Time::BeginFrame(double realSeconds) {
    FrameClocks& clocks = Clocks();
    ++clocks.frame;
    clocks.real += realSeconds;
    // The real clock above takes the whole length: a frame of 2 s at scale 1 adds 2 to Real but a
    // third to Now.
    clocks.unscaledDelta = std::min(static_cast<float>(realSeconds), LongestFrame);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.now += clocks.delta;
}

bool Time::NextFixedStep() {
    FrameClocks& clocks = Clocks();
    // A remainder waits for later frames: from zero, 0.05 s gives two steps and leaves about 0.01.
    clocks.inFixedStep = clocks.fixedNow + FixedStep <= clocks.now;
    if (clocks.inFixedStep)
        clocks.fixedNow += FixedStep;
    return clocks.inFixedStep;
}

void Time::SkipReal(double seconds) {
    Clocks().real += seconds;
}

} // namespace engine
