#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/scene/Fields.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

namespace engine {

namespace {

constexpr size_t HistoryLength = 256;

} // namespace

struct Audio::State {
    static State& Get() { return Singletons::Get<State>(); }

    // Null when there is none.
    std::shared_ptr<AudioClip> Request(const std::string& name) {
        history.push_back(name);
        if (history.size() > HistoryLength)
            history.pop_front();

        std::shared_ptr<AudioClip>& clip = clips[name];
        if (!clip)
            clip = std::dynamic_pointer_cast<AudioClip>(AssetResolver::Current().Find(AudioClip::Kind, name));
        return clip;
    }

    float& Volume(AudioCategory category) { return category == AudioCategory::Music ? musicVolume : effectsVolume; }

    std::unique_ptr<Mixer> mixer;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    std::deque<std::string> history;
    std::string music;
    bool musicPaused = false;
    bool paused = false;
    float effectsVolume = 1;
    float musicVolume = 1;
};

void Audio::Play(const std::string& name, float volume) {
    State& state = State::Get();
    if (state.paused)
        return;
    const std::shared_ptr<AudioClip> clip = state.Request(name);
    if (clip && state.mixer)
        state.mixer->Play(clip, volume);
}

void Audio::Stop(const std::string& name, float fade) {
    State& state = State::Get();
    const auto known = state.clips.find(name);
    if (state.mixer && known != state.clips.end() && known->second)
        state.mixer->Stop(known->second, fade);
}

void Audio::PlayMusic(const std::string& name, bool loop, float fade) {
    State& state = State::Get();
    const std::shared_ptr<AudioClip> clip = state.Request(name);
    state.music = name;
    state.musicPaused = false;
    if (state.mixer && clip)
        state.mixer->PlayMusic(clip, loop, fade);
    else if (state.mixer)
        state.mixer->StopMusic(fade);
}

void Audio::StopMusic(float fade) {
    State& state = State::Get();
    state.music.clear();
    if (state.mixer)
        state.mixer->StopMusic(fade);
}

void Audio::PauseMusic() {
    State& state = State::Get();
    state.musicPaused = true;
    if (state.mixer)
        state.mixer->SetMusicPaused(true);
}

void Audio::ResumeMusic() {
    State& state = State::Get();
    state.musicPaused = false;
    if (state.mixer)
        state.mixer->SetMusicPaused(false);
}

const std::string& Audio::MusicName() {
    return State::Get().music;
}

bool Audio::IsMusicPlaying(const std::string& name) {
    return !name.empty() && State::Get().music == name && !State::Get().musicPaused;
}

void Audio::PauseAll(float fade) {
    State& state = State::Get();
    state.paused = true;
    if (state.mixer)
        state.mixer->SetPaused(true, fade);
}

void Audio::ResumeAll(float fade) {
    State& state = State::Get();
    state.paused = false;
    if (state.mixer)
        state.mixer->SetPaused(false, fade);
}

bool Audio::IsPaused() {
    return State::Get().paused;
}

float Audio::Volume(AudioCategory category) {
    return State::Get().Volume(category);
}

void Audio::SetVolume(AudioCategory category, float volume) {
    State& state = State::Get();
    state.Volume(category) = Clamp01(volume);
    if (state.mixer)
        state.mixer->SetVolumes(state.effectsVolume, state.musicVolume);
}

const std::deque<std::string>& Audio::History() {
    return State::Get().history;
}

void Audio::ClearHistory() {
    State::Get().history.clear();
}

bool Audio::OpenDevice() {
    State& state = State::Get();
    if (state.mixer)
        return true;
    try {
        state.mixer = std::make_unique<Mixer>();
    } catch (const std::runtime_error& error) {
        Log::Warning("running without sound: {}", error.what());
        return false;
    }
    state.mixer->SetVolumes(state.effectsVolume, state.musicVolume);
    return true;
}

void Audio::Update() {
    if (const std::unique_ptr<Mixer>& mixer = State::Get().mixer)
        mixer->Update();
}

} // namespace engine
