#pragma once

#include <deque>
#include <string>

namespace engine {

enum class AudioCategory { Effects, Music };

// Sounds and music by name, found through the current AssetResolver, which reports a name that it lacks.
// Without a device all of this works the same, silently. Nothing here tells how far a sound has got, so that play
// cannot depend on it. Fades are in real seconds.
class Audio {
public:
    static constexpr float MusicFade = 0.4f;

    static void Play(const std::string& name, float volume = 1);
    // Ends every sound of that name.
    static void Stop(const std::string& name, float fade = 0);

    // Takes the place of the current music, which fades out first.
    static void PlayMusic(const std::string& name, bool loop = true, float fade = MusicFade);
    static void StopMusic(float fade = 0);
    static void PauseMusic();
    static void ResumeMusic();
    // The last music asked for, until it is stopped; empty for none.
    static const std::string& MusicName();
    // It is the current music, and not paused.
    static bool IsMusicPlaying(const std::string& name);

    // Effects asked for during the pause are dropped.
    static void PauseAll(float fade = 0);
    static void ResumeAll(float fade = 0);
    static bool IsPaused();

    // From 0 to 1.
    static float Volume(AudioCategory category);
    static void SetVolume(AudioCategory category, float volume);

    // The names of the latest sounds and music asked for, oldest first.
    static const std::deque<std::string>& History();
    static void ClearHistory();

    // For the runtime.

    // False, after a warning, when there is no device to be had.
    static bool OpenDevice();
    static void Update();

private:
    struct State;
};

} // namespace engine
