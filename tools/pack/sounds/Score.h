#pragma once

#include "engine/util/Json.h"

#include <optional>
#include <string_view>
#include <vector>

namespace pack {

struct Note {
    // In beats.
    double start = 0;
    double length = 0;
    int key = 0;
    int velocity = 0;
    // The semitones that it slides by over its length.
    int glide = 0;
};

struct Track {
    // The longest glide, in semitones.
    static constexpr int BendRange = 24;

    // Adds notes in the notation of docs/assets.md. Throws, with the word that it cannot read.
    void Append(std::string_view notation);

    int program = 0;
    bool drums = false;
    double volume = 0.8;
    double pan = 0;
    int transpose = 0;
    double gate = 0.95;

    std::vector<Note> notes;
    double beats = 0;
};

// A sound effect or a piece of music, as notes.
struct Score {
    static Score Read(const engine::Json& description, bool isMusic);

    double Seconds(double beats) const { return beats * 60 / tempo; }
    // Of the longest track.
    double Beats() const;

    bool isMusic = false;
    bool loop = false;
    double tempo = 120;
    double reverb = 0.25;
    // In decibels.
    double gain = 0;
    std::optional<double> longestSeconds;
    std::vector<Track> tracks;
};

} // namespace pack
