/*
 * Keeps a record on the game clock of what sounds, and passes requests on to a Mixer once a device
 * has been opened. Play and PlayMusic find the clip, then Begin makes a log entry and a playing
 * entry under one serial number, which End later closes. Update has to be called regularly, as it
 * alone notices that a sound has reached its length. Everything is held in one State from
 * Singletons, where the mixer may be null, so the record never depends on it.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

namespace engine {

namespace {

constexpr size_t LogLength = 4096;

} // namespace

struct Audio::State {
    static State& Get() { return Singletons::Get<State>(); }

    // Null when there is none.
    std::shared_ptr<AudioClip> Find(const std::string& name) {
        // A name that is not found leaves a null entry here, so the resolver is asked again the
        // next time; a clip that was found is kept.
        std::shared_ptr<AudioClip>& clip = clips[name];
        if (!clip)
            clip = std::dynamic_pointer_cast<AudioClip>(AssetResolver::Current().Find(AudioClip::Kind, name));
        return clip;
    }

    // The serial number of what began.
    uint64_t Begin(const AudioClip& clip, const std::string& name, bool music, bool loop) {
        const float now = Time::Now();
        log.push_back({name, music, loop, now, std::nullopt});
        if (log.size() > LogLength)
            log.pop_front();
        const uint64_t serial = started++;
        // A length of zero means that it is unknown. Such a clip gets no end, like one that loops,
        // and goes on until something stops it.
        const bool ends = !loop && clip.Seconds() > 0;
        playing.push_back({serial, ends ? std::optional(now + clip.Seconds()) : std::nullopt});
        return serial;
    }

    // Null once the log has let it go.
    Started* Entry(uint64_t serial) {
        // Serials have no gaps and the log drops only its oldest, so the place follows by
        // subtraction. With 5000 begun and 4096 kept, first is 904: serial 1000 is at index 96,
        // and serial 900 gives null.
        const uint64_t first = started - log.size();
        return serial >= first && serial < started ? &log[serial - first] : nullptr;
    }

    // Does no harm when called twice: a stop time already written stays. The music is cleared only
    // if its own serial ends, so the end of an effect leaves it alone.
    void End(uint64_t serial, float at) {
        std::erase_if(playing, [&](const Playing& sound) { return sound.serial == serial; });
        if (Started* entry = Entry(serial); entry && !entry->stopped)
            entry->stopped = at;
        if (music == serial)
            music.reset();
    }

    void EndMusic() {
        if (music)
            End(*music, Time::Now());
    }

    float& Volume(AudioCategory category) { return category == AudioCategory::Music ? musicVolume : effectsVolume; }

    struct Playing {
        uint64_t serial;
        // In game seconds; none for what loops.
        std::optional<float> ends;
    };

    std::unique_ptr<Mixer> mixer;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    std::deque<Started> log;
    uint64_t started = 0;
    // Apart from the log, so that a sound whose entry has been dropped still comes to its end.
    std::vector<Playing> playing;
    // The frame in which an effect last began, by name.
    std::unordered_map<std::string, int> begunInFrame;
    std::string musicName;
    // Of the music that is heard, while it goes on.
    std::optional<uint64_t> music;
    bool musicPaused = false;
    // Means something only while musicPaused is set.
    float musicPausedAt = 0;
    bool paused = false;
    float effectsVolume = 1;
    float musicVolume = 1;
};

void Audio::Play(const std::string& name, float volume) {
    State& state = State::Get();
    if (state.paused)
        return;
    const std::shared_ptr<AudioClip> clip = state.Find(name);
    if (!clip)
        return;
    // A new name begins at once; a known one only if the frame stored for it is another, and the
    // exchange stores this one. Asked for in frames 10, 10 and 11, a sound begins twice.
    const auto [frame, isNew] = state.begunInFrame.try_emplace(name, Time::FrameCount());
    if (isNew || std::exchange(frame->second, Time::FrameCount()) != Time::FrameCount())
        state.Begin(*clip, name, false, false);
    if (state.mixer)
        state.mixer->Play(clip, volume);
}

void Audio::Prepare(const std::string& name) {
    State& state = State::Get();
    if (!state.mixer || state.paused)
        return;
    if (const std::shared_ptr<AudioClip> clip = state.Find(name))
        state.mixer->Prepare(clip);
}

void Audio::Stop(const std::string& name, float fade) {
    State& state = State::Get();
    // Goes through a copy, because End erases from playing.
    for (const State::Playing& sound : std::vector(state.playing)) {
        const Started* entry = state.Entry(sound.serial);
        if (entry && !entry->music && entry->name == name)
            state.End(sound.serial, Time::Now());
    }
    // Searched directly and not through Find, so that stopping a name that was never looked up
    // does not load it or log an error.
    const auto known = state.clips.find(name);
    if (state.mixer && known != state.clips.end() && known->second)
        state.mixer->Stop(known->second, fade);
}

void Audio::PlayMusic(const std::string& name, bool loop, float fade) {
    State& state = State::Get();
    const std::shared_ptr<AudioClip> clip = state.Find(name);
    // Before the new serial is stored, as the old one would otherwise be lost and its entries left
    // open. The old music ends even if the new clip is missing; MusicName then gives the new name,
    // while IsMusicPlaying is false.
    state.EndMusic();
    state.musicName = name;
    state.musicPaused = false;
    if (clip)
        state.music = state.Begin(*clip, name, true, loop);
    if (state.mixer && clip)
        state.mixer->PlayMusic(clip, loop, fade);
    else if (state.mixer)
        state.mixer->StopMusic(fade);
}

void Audio::StopMusic(float fade) {
    State& state = State::Get();
    state.EndMusic();
    state.musicName.clear();
    if (state.mixer)
        state.mixer->StopMusic(fade);
}

void Audio::PauseMusic() {
    State& state = State::Get();
    // A second call during the pause must not move the time at which it began, from which
    // ResumeMusic reckons.
    if (!std::exchange(state.musicPaused, true))
        state.musicPausedAt = Time::Now();
    if (state.mixer)
        state.mixer->SetMusicPaused(true);
}

void Audio::ResumeMusic() {
    State& state = State::Get();
    // A tune that plays once goes on from where it stood.
    if (std::exchange(state.musicPaused, false)) {
        // Moves the end by the length of the pause: a tune due to end at 30, paused at 12 and
        // resumed at 20, now ends at 38.
        for (State::Playing& sound : state.playing) {
            if (sound.serial == state.music && sound.ends)
                *sound.ends += Time::Now() - state.musicPausedAt;
        }
    }
    if (state.mixer)
        state.mixer->SetMusicPaused(false);
}

const std::string& Audio::MusicName() {
    return State::Get().musicName;
}

bool Audio::IsMusicPlaying(const std::string& name) {
    const State& state = State::Get();
    return !name.empty() && state.musicName == name && state.music && !state.musicPaused;
}

bool Audio::Loops(const std::string& name) {
    const std::shared_ptr<AudioClip> clip = State::Get().Find(name);
    return clip && clip->Loops();
}

void Audio::PauseAll(float fade) {
    State& state = State::Get();
    // Play and Prepare heed this flag. PlayMusic does not, so music asked for during the pause is
    // still logged as begun.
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

const std::deque<Audio::Started>& Audio::History() {
    return State::Get().log;
}

uint64_t Audio::HistoryCount() {
    return State::Get().started;
}

bool Audio::OpenDevice() {
    State& state = State::Get();
    if (state.mixer)
        return true;
    // The Mixer's constructor throws when it gets no device. The pointer then stays null, and a
    // later call tries again.
    try {
        state.mixer = std::make_unique<Mixer>();
    } catch (const std::runtime_error& error) {
        Log::Warning("running without sound: {}", error.what());
        return false;
    }
    // The volumes may have been set before there was a device.
    state.mixer->SetVolumes(state.effectsVolume, state.musicVolume);
    return true;
}

void Audio::Update() {
    State& state = State::Get();
    const float now = Time::Now();
    for (const State::Playing& sound : std::vector(state.playing)) {
        // Paused music is not ended though its time has passed, since ResumeMusic will move that
        // time on.
        const bool heldMusic = sound.serial == state.music && state.musicPaused;
        // Logs the end that was worked out, not the time of this frame: an end at 2.5 noticed at
        // 2.51 is written as 2.5, whatever the frame rate.
        if (sound.ends && now >= *sound.ends && !heldMusic)
            state.End(sound.serial, *sound.ends);
    }
    if (state.mixer)
        state.mixer->Update();
}

} // namespace engine
