#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace engine {

enum class AudioCategory { Effects, Music };

// Sounds and music by name, found through the current AssetResolver, which reports a name that it lacks.
// Without a device all of this works the same, silently: when a sound ends is judged from its length on the game
// clock, never asked of the device, so that play and the log of what began come out the same either way. Fades are in
// real seconds.
class Audio {
public:
    static constexpr float MusicFade = 0.4f;

    // A sound or piece of music that began.
    struct Started {
        std::string name;
        bool music = false;
        bool loop = false;
        // In game seconds.
        float at = 0;
        // When it came to its end, was stopped or gave way to other music; none while it goes on.
        std::optional<float> stopped;
    };

    static void Play(const std::string& name, float volume = 1);
    // A sound that will be played soon, such as in the next frame, is decoded meanwhile on another thread, so that
    // its first play does not hold up the frame that plays it. Only with a device, and never during the pause.
    static void Prepare(const std::string& name);
    // Ends every sound of that name.
    static void Stop(const std::string& name, float fade = 0);

    // Takes the place of the current music, which fades out first.
    static void PlayMusic(const std::string& name, bool loop = true, float fade = MusicFade);
    static void StopMusic(float fade = 0);
    static void PauseMusic();
    static void ResumeMusic();
    // The last music asked for, until it is stopped; empty for none.
    static const std::string& MusicName();
    // It is the current music, not paused, and not yet at the end of a tune that plays once.
    static bool IsMusicPlaying(const std::string& name);
    // Whether the clip of that name is meant to start again at its end; false for none.
    static bool Loops(const std::string& name);

    // Effects asked for during the pause are dropped.
    static void PauseAll(float fade = 0);
    static void ResumeAll(float fade = 0);
    static bool IsPaused();

    // From 0 to 1.
    static float Volume(AudioCategory category);
    static void SetVolume(AudioCategory category, float volume);

    // The latest few thousand sounds and pieces of music that began, oldest first. An effect asked for twice in a
    // frame begins once, as the device plays it; one asked for during the pause, or missing, not at all.
    static const std::deque<Started>& History();
    // All that began since the start, also those that the log no longer holds.
    static uint64_t HistoryCount();

    // For the runtime.

    // False, after a warning, when there is no device to be had.
    static bool OpenDevice();
    static void Update();

private:
    struct State;
};

} // namespace engine
