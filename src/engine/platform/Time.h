#pragma once

namespace engine {

// The frame clocks, in seconds. All of them are moved by the host, so a test controls them completely.
class Time {
public:
    static constexpr float FixedStep = 0.02f;
    // A longer frame slows the game clock down instead of making it jump.
    static constexpr float LongestFrame = 1.0f / 3;

    // The scaled length of this frame; inside a fixed step, the length of the step.
    static float Delta();
    static float UnscaledDelta();
    // The sum of the scaled frame lengths.
    static float Now();
    // Since the start, whatever the scale, and also during a pause. Above zero from the first moment.
    static float Real();
    static int FrameCount();

    static float Scale();
    static void SetScale(float scale);

private:
    friend class Runtime;

    static void BeginFrame(double realSeconds);
    // Steps into the next fixed step of this frame; false when none is left.
    static bool NextFixedStep();
    static void SkipReal(double seconds);
};

} // namespace engine
