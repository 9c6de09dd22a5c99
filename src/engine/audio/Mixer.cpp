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
}

Mixer::~Mixer() {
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
    Sound& sound = Decoded(clip);
    if (!sound.samples || std::exchange(sound.startedThisFrame, true) ||
        Count(VoicesPlaying(sound.samples.get())) >= VoicesPerSound)
        return;
    Mix_VolumeChunk(sound.samples.get(), MixerVolume(volume));
    Mix_PlayChannel(-1, sound.samples.get(), 0);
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
    for (auto& [clip, sound] : m_sounds)
        sound.startedThisFrame = false;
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
    if (isNew) {
        entry->second.samples.reset(Mix_LoadWAV_RW(Open(*clip), SDL_TRUE));
        if (!entry->second.samples)
            Log::Error("cannot decode the sound \"{}\": {}", clip->Name(), Mix_GetError());
        // It stays decoded for as long as the mixer keeps it.
        clip->LetPagesGo();
    }
    return entry->second;
}

void Mixer::StartNextMusic() {
    const NextMusic next = *std::exchange(m_nextMusic, std::nullopt);
    m_music.reset(Mix_LoadMUS_RW(Open(*next.clip), SDL_TRUE));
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
