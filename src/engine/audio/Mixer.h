#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <memory>
#include <optional>

namespace engine {

class AudioClip;

// The sound device behind Audio: a few dozen voices for effects and one stream of music. Fades are in seconds.
class Mixer {
public:
    // Throws when there is no device.
    Mixer();
    ~Mixer();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Play(const std::shared_ptr<AudioClip>& clip, float volume);
    void Stop(const std::shared_ptr<AudioClip>& clip, float fade);

    void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop, float fade);
    void StopMusic(float fade);
    void SetMusicPaused(bool paused);

    void SetVolumes(float effects, float music);
    // Fades everything out and holds it, or lets it go on.
    void SetPaused(bool paused, float fade);

    void Update();

private:
    struct Sound {
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> samples{nullptr, Mix_FreeChunk};
        bool startedThisFrame = false;
    };

    struct NextMusic {
        std::shared_ptr<AudioClip> clip;
        bool loop = true;
    };

    // Runs on the device's thread.
    static void ApplyGain(void* mixer, Uint8* stream, int bytes);

    Sound& Decoded(const std::shared_ptr<AudioClip>& clip);
    void StartNextMusic();
    void HoldWhatIsPaused();

    std::map<std::shared_ptr<AudioClip>, Sound> m_sounds;
    // The stream reads from the clip's bytes as it plays.
    std::shared_ptr<AudioClip> m_musicClip;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    std::optional<NextMusic> m_nextMusic;
    bool m_musicPaused = false;
    bool m_held = false;

    std::atomic<float> m_gain = 1;
    // The change in gain from one sample to the next.
    std::atomic<float> m_gainStep = 1;
};

} // namespace engine
