#pragma once

#include "pack/sounds/Score.h"

#include <cmath>
#include <string>

namespace pack {

// Sound as samples from -1 to 1, the channels interleaved.
struct Recording {
    static constexpr int Rate = 44100;

    // In stereo, with a few seconds after the last note for it to ring out.
    static Recording Play(const Score& score);

    // Trims or loops it, and brings it to the level that all effects, or all music, have.
    void Master(const Score& score);
    // The same samples always give the same bytes.
    std::string EncodeOgg() const;

    static size_t FramesIn(double seconds) { return static_cast<size_t>(std::llround(seconds * Rate)); }
    size_t Frames() const { return samples.size() / channels; }

    size_t channels = 2;
    std::vector<float> samples;
    // Music that starts again at its end; the file says so, for the game to play it that way.
    bool loops = false;
};

} // namespace pack
