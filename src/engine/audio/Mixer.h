#pragma once

#include <SDL_mixer.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class AudioClip;

// The sound device behind Audio: a few dozen voices for effects and one stream of music. Fades are in seconds. A sound
// is decoded when first played, or ahead on a thread of its own when it is known to be coming.
class Mixer {
public:
    // Throws when there is no device.
    Mixer();
    ~Mixer();

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    void Play(const std::shared_ptr<AudioClip>& clip, float volume);
    // The sound is about to be played: its decoding starts now, away from the frames. A play that comes before it is
    // done is started by the decoding thread as soon as it is, so the frame need not wait for it.
    void Prepare(const std::shared_ptr<AudioClip>& clip);
    void Stop(const std::shared_ptr<AudioClip>& clip, float fade);

    void PlayMusic(std::shared_ptr<AudioClip> clip, bool loop, float fade);
    void StopMusic(float fade);
    void SetMusicPaused(bool paused);

    void SetVolumes(float effects, float music);
    // Fades everything out and holds it, or lets it go on.
    void SetPaused(bool paused, float fade);

    void Update();

private:
    using Samples = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    // A sound handed to the decoding thread.
    struct Ahead {
        std::shared_ptr<AudioClip> clip;
        std::mutex mutex;
        std::condition_variable finished;
        bool done = false;
        Samples samples{nullptr, Mix_FreeChunk};
        // The library's reason for a failure, which only the decoding thread can read.
        std::string error;
        // The volume of a play left to the decoding thread.
        std::optional<int> playAt;
    };

    struct Sound {
        Samples samples{nullptr, Mix_FreeChunk};
        // While it is with the decoding thread.
        std::shared_ptr<Ahead> ahead;
        bool startedThisFrame = false;
    };

    struct NextMusic {
        std::shared_ptr<AudioClip> clip;
        bool loop = true;
    };

    // Runs on the device's thread.
    static void ApplyGain(void* mixer, Uint8* stream, int bytes);

    Sound& Decoded(const std::shared_ptr<AudioClip>& clip);
    // Takes what the decoding thread made, waiting for it if it is not done.
    static void TakeAhead(Sound& sound);
    void DecodeAhead(const std::stop_token& stop);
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

    // The library's loading keeps tables of its decoders, which two threads must not use at once.
    std::mutex m_loading;
    std::mutex m_aheadMutex;
    std::condition_variable_any m_aheadWake;
    std::deque<std::shared_ptr<Ahead>> m_aheadQueue;
    std::jthread m_decoder;
};

} // namespace engine
