#include "engine/audio/Mixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/util/Checked.h"
#include "engine/util/Log.h"
#include "engine/util/Math.h"
#include "engine/util/Numbers.h"

#include <SDL.h>

namespace engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
constexpr int BufferSamples = 1024;
constexpr int Voices = 32;
// A cascade asks for one sound dozens of times; beyond this it is only louder.
constexpr int VoicesPerSound = 4;

int Milliseconds(float seconds) {
    return RoundToInt(seconds * 1000);
}

int MixerVolume(float volume) {
    return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME);
}

SDL_RWops* Open(const AudioClip& clip) {
    return SDL_RWFromConstMem(clip.Bytes().data(), Count(clip.Bytes()));
}

// Null, with the library's reason, when it cannot be decoded.
Mix_Chunk* Load(const AudioClip& clip, std::mutex& loading, std::string& error) {
    const std::lock_guard lock(loading);
    Mix_Chunk* samples = Mix_LoadWAV_RW(Open(clip), SDL_TRUE);
    if (!samples)
        error = Mix_GetError();
    return samples;
}

void StartVoice(Mix_Chunk& samples, int volume) {
    Mix_VolumeChunk(&samples, volume);
    Mix_PlayChannel(-1, &samples, 0);
}

// The library picks its sample converters the first time that it converts, by what the processor can do, which it
// also works out only on first use. Neither is safe from two threads at once: one that asks while another is still
// finding out can be told of no features, for that call or for the rest of the run, and then no converter is picked.
// Each sound that needs converting, such as a mono effect, then fails as an "Unrecognized audio format". The picture
// decoders, starting together, are the first to ask, and so could silence the login's taps and every effect after.
// Picked here, on the thread that opens the device, before the game's other threads are started.
void PickConverters() {
    SDL_AudioCVT conversion;
    SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, 1, SampleRate, AUDIO_S16SYS, Channels, SampleRate);
}

std::vector<int> VoicesPlaying(const Mix_Chunk* samples) {
    std::vector<int> voices;
    for (int voice = 0; voice < Voices; ++voice) {
        if (Mix_Playing(voice) && Mix_GetChunk(voice) == samples)
            voices.push_back(voice);
    }
    return voices;
}

} // namespace

Mixer::Mixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        throw std::runtime_error(SDL_GetError());
    PickConverters();
    if (Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, BufferSamples, nullptr, 0) != 0) {
        const std::string reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error(reason);
    }
    Mix_AllocateChannels(Voices);
    Mix_SetPostMix(&ApplyGain, this);
    m_decoder = std::jthread([this](const std::stop_token& stop) { DecodeAhead(stop); });
}

Mixer::~Mixer() {
    // Before the device goes: the thread may be starting a voice.
    m_decoder.request_stop();
    m_decoder.join();
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m_music.reset();
    m_sounds.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Play(const std::shared_ptr<AudioClip>& clip, float volume) {
    const auto known = m_sounds.find(clip);
    if (known != m_sounds.end() && known->second.startedThisFrame)
        return;
    // Its first play, while it is still being decoded: no voice plays it yet.
    if (known != m_sounds.end() && known->second.ahead) {
        Ahead& ahead = *known->second.ahead;
        const std::lock_guard lock(ahead.mutex);
        if (!ahead.done && !ahead.playAt) {
            ahead.playAt = MixerVolume(volume);
            known->second.startedThisFrame = true;
            return;
        }
    }
    Sound& sound = Decoded(clip);
    if (!sound.samples || std::exchange(sound.startedThisFrame, true) ||
        Count(VoicesPlaying(sound.samples.get())) >= VoicesPerSound)
        return;
    StartVoice(*sound.samples, MixerVolume(volume));
}

void Mixer::Prepare(const std::shared_ptr<AudioClip>& clip) {
    const auto [entry, isNew] = m_sounds.try_emplace(clip);
    if (!isNew)
        return;
    entry->second.ahead = std::make_shared<Ahead>();
    entry->second.ahead->clip = clip;
    const std::lock_guard lock(m_aheadMutex);
    m_aheadQueue.push_back(entry->second.ahead);
    m_aheadWake.notify_one();
}

void Mixer::Stop(const std::shared_ptr<AudioClip>& clip, float fade) {
    for (const int voice : VoicesPlaying(Decoded(clip).samples.get())) {
        if (fade > 0)
            Mix_FadeOutChannel(voice, Milliseconds(fade));
        else
            Mix_HaltChannel(voice);
    }
}

void Mixer::PlayMusic(std::shared_ptr<AudioClip> clip, bool loop, float fade) {
    StopMusic(fade);
    m_nextMusic = NextMusic{std::move(clip), loop};
}

void Mixer::StopMusic(float fade) {
    m_nextMusic.reset();
    // Music that stands still would never get to the end of its fade.
    if (fade > 0 && !Mix_PausedMusic())
        Mix_FadeOutMusic(Milliseconds(fade));
    else
        Mix_HaltMusic();
    m_musicPaused = false;
}

void Mixer::SetMusicPaused(bool paused) {
    m_musicPaused = paused;
    HoldWhatIsPaused();
}

void Mixer::SetVolumes(float effects, float music) {
    Mix_Volume(-1, MixerVolume(effects));
    Mix_VolumeMusic(MixerVolume(music));
}

void Mixer::SetPaused(bool paused, float fade) {
    const float step = 1 / std::max(fade * SampleRate * Channels, 1.0f);
    m_gainStep = paused ? -step : step;
}

void Mixer::Update() {
    for (auto& [clip, sound] : m_sounds) {
        sound.startedThisFrame = false;
        // What the decoding thread has made is taken while nothing waits for it, so that a failure is told at once.
        if (sound.ahead && [&ahead = *sound.ahead] {
                const std::lock_guard lock(ahead.mutex);
                return ahead.done;
            }())
            TakeAhead(sound);
    }
    if (m_nextMusic && !Mix_PlayingMusic())
        StartNextMusic();

    const bool held = m_gainStep < 0 && m_gain == 0;
    if (std::exchange(m_held, held) != held)
        HoldWhatIsPaused();
}

void Mixer::ApplyGain(void* mixer, Uint8* stream, int bytes) {
    Mixer& self = *static_cast<Mixer*>(mixer);
    const float step = self.m_gainStep;
    float gain = self.m_gain;
    if (gain == 1 && step > 0)
        return;
    for (Sint16& sample : std::span(reinterpret_cast<Sint16*>(stream), bytes / sizeof(Sint16))) {
        gain = Clamp01(gain + step);
        sample = static_cast<Sint16>(static_cast<float>(sample) * gain);
    }
    self.m_gain = gain;
}

Mixer::Sound& Mixer::Decoded(const std::shared_ptr<AudioClip>& clip) {
    const auto [entry, isNew] = m_sounds.try_emplace(clip);
    Sound& sound = entry->second;
    if (sound.ahead) {
        TakeAhead(sound);
    } else if (isNew) {
        std::string error;
        sound.samples.reset(Load(*clip, m_loading, error));
        if (!sound.samples)
            Log::Error("cannot decode the sound \"{}\": {}", clip->Name(), error);
        // It stays decoded for as long as the mixer keeps it.
        clip->LetPagesGo();
    }
    return sound;
}

void Mixer::TakeAhead(Sound& sound) {
    const std::shared_ptr<Ahead> ahead = std::exchange(sound.ahead, nullptr);
    std::unique_lock lock(ahead->mutex);
    ahead->finished.wait(lock, [&ahead] { return ahead->done; });
    sound.samples = std::move(ahead->samples);
    if (!sound.samples)
        Log::Error("cannot decode the sound \"{}\": {}", ahead->clip->Name(), ahead->error);
    ahead->clip->LetPagesGo();
}

void Mixer::DecodeAhead(const std::stop_token& stop) {
    while (true) {
        std::shared_ptr<Ahead> ahead;
        {
            std::unique_lock lock(m_aheadMutex);
            m_aheadWake.wait(lock, stop, [this] { return !m_aheadQueue.empty(); });
            if (stop.stop_requested())
                break;
            ahead = std::move(m_aheadQueue.front());
            m_aheadQueue.pop_front();
        }
        std::string error;
        Samples samples(Load(*ahead->clip, m_loading, error), Mix_FreeChunk);
        {
            const std::lock_guard lock(ahead->mutex);
            if (samples && ahead->playAt)
                StartVoice(*samples, *ahead->playAt);
            ahead->samples = std::move(samples);
            ahead->error = std::move(error);
            ahead->done = true;
        }
        ahead->finished.notify_all();
    }
    // The library keeps state for each thread that calls it, which a thread that it did not start must hand back.
    SDL_TLSCleanup();
}

void Mixer::StartNextMusic() {
    const NextMusic next = *std::exchange(m_nextMusic, std::nullopt);
    {
        const std::lock_guard lock(m_loading);
        m_music.reset(Mix_LoadMUS_RW(Open(*next.clip), SDL_TRUE));
    }
    m_musicClip = next.clip;
    if (!m_music || Mix_PlayMusic(m_music.get(), next.loop ? -1 : 1) != 0)
        Log::Error("cannot play the music \"{}\": {}", next.clip->Name(), Mix_GetError());
    HoldWhatIsPaused();
}

void Mixer::HoldWhatIsPaused() {
    if (m_held)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
    if (m_held || m_musicPaused)
        Mix_PauseMusic();
    else
        Mix_ResumeMusic();
}

} // namespace engine
