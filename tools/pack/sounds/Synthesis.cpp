/*
 * Plays a Score through FluidSynth into stereo samples. Performance opens a synthesiser, gives
 * each track its own channel and turns the notes into cues, which are actions tied to a frame.
 * Record then sorts the cues and alternates between rendering up to the next cue and running its
 * action, so changes fall on their exact frame. No audio device takes part.
 */
#include "pack/sounds/Recording.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace pack {

namespace {

constexpr double RingOutSeconds = 3;
constexpr double GlideStepSeconds = 0.004;
constexpr int Voices = 512;
constexpr int Channels = 64;
constexpr int DrumBank = 128;
constexpr int VolumeControl = 7;
constexpr int PanControl = 10;
constexpr int ReverbControl = 91;
constexpr int BendCentre = 8192;

// Maps 0 to 1 onto the controller range 0 to 127. Half gives 63.5, rounded to 64, which is the
// MIDI centre for pan.
int ControlValue(double share) {
    return static_cast<int>(std::lround(share * 127));
}

// A synthesiser of its own for each score, so that nothing rings over from another.
class Performance {
public:
    explicit Performance(const Score& score) : m_score(score) {
        if (score.tracks.size() > Channels)
            throw std::runtime_error("it has too many tracks");
        Open();
        for (size_t i = 0; i < score.tracks.size(); ++i)
            AddTrack(static_cast<int>(i), score.tracks[i]);
    }

    Recording Record() {
        // The sort must be stable, because cues in one frame rely on the order in which they were
        // added: a note's bend comes before its start, and the end of one note before the start of
        // the next on the same key.
        std::stable_sort(m_cues.begin(), m_cues.end(), [](const Cue& a, const Cue& b) { return a.frame < b.frame; });
        Recording recording;
        for (const Cue& cue : m_cues) {
            RecordUntil(cue.frame, recording);
            cue.action();
        }
        // A gate above 1 can put the last cue after the score's final beat, so the later of the
        // two counts. The extra seconds let releases and reverb fade.
        RecordUntil(std::max(recording.Frames(), FrameOf(m_score.Beats())) + Recording::FramesIn(RingOutSeconds),
                    recording);
        return recording;
    }

private:
    struct Cue {
        size_t frame;
        std::function<void()> action;
    };

    // Drivers are registered before the settings are created, and the settings are filled in
    // before the synthesiser, which reads the rate and the channel count as it is made. The lock
    // is held until the font is loaded.
    void Open() {
        // The library sets up its shared tables without a lock.
        static std::mutex setUp;
        const std::lock_guard lock(setUp);
        const char* noDrivers[] = {nullptr};
        fluid_audio_driver_register(noDrivers);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);

        m_settings.reset(new_fluid_settings());
        fluid_settings_setnum(m_settings.get(), "synth.sample-rate", Recording::Rate);
        fluid_settings_setint(m_settings.get(), "synth.polyphony", Voices);
        fluid_settings_setint(m_settings.get(), "synth.midi-channels", Channels);
        fluid_settings_setint(m_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setint(m_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setnum(m_settings.get(), "synth.reverb.room-size", 0.5);
        m_synth.reset(new_fluid_synth(m_settings.get()));
        m_font = fluid_synth_sfload(m_synth.get(), QUESSEL_SOUND_FONT, 0);
        if (m_font == FLUID_FAILED)
            throw std::runtime_error("cannot load " QUESSEL_SOUND_FONT);
    }

    void AddTrack(int channel, const Track& track) {
        fluid_synth_t* synth = m_synth.get();
        if (fluid_synth_program_select(synth, channel, m_font, track.drums ? DrumBank : 0, track.program) != FLUID_OK)
            throw std::runtime_error("the sound font has no program " + std::to_string(track.program));
        // The controller is squared on its way to the amplitude.
        fluid_synth_cc(synth, channel, VolumeControl, ControlValue(std::sqrt(track.volume)));
        fluid_synth_cc(synth, channel, PanControl, ControlValue((track.pan + 1) / 2));
        fluid_synth_cc(synth, channel, ReverbControl, ControlValue(m_score.reverb));
        fluid_synth_pitch_wheel_sens(synth, channel, Track::BendRange);

        for (const Note& note : track.notes) {
            AddGlide(channel, note);
            // The actions capture the note by value and the synthesiser as a plain pointer, so
            // they must run while this object lives.
            At(note.start, [=] { fluid_synth_noteon(synth, channel, note.key, note.velocity); });
            At(note.start + note.length * track.gate, [=] { fluid_synth_noteoff(synth, channel, note.key); });
        }
    }

    // Adds the pitch bends of a note, spread over its length. A note without a glide gets one cue
    // at the centre, which undoes the bend that an earlier glide left on the channel. A glide over
    // 0.25 seconds takes 1 + 62 = 63 steps.
    void AddGlide(int channel, const Note& note) {
        const int steps = note.glide == 0 ? 1 : 1 + static_cast<int>(m_score.Seconds(note.length) / GlideStepSeconds);
        for (int step = 0; step < steps; ++step) {
            // Stays below 1, so a glide of 24 semitones reaches at most 8192 + 8191 = 16383, the
            // highest 14-bit bend. Half way through a glide of 12 the bend is 8192 + 2048 = 10240.
            const double share = static_cast<double>(step) / steps;
            const int bend = BendCentre + static_cast<int>(share * note.glide / Track::BendRange * BendCentre);
            At(note.start + note.length * share,
               [synth = m_synth.get(), channel, bend] { fluid_synth_pitch_bend(synth, channel, bend); });
        }
    }

    size_t FrameOf(double beat) const { return Recording::FramesIn(m_score.Seconds(beat)); }
    void At(double beat, std::function<void()> action) { m_cues.push_back({FrameOf(beat), std::move(action)}); }

    // Renders from the end of the recording up to the frame. Cues that share a frame find nothing
    // left to do and return early, which also keeps the resize from shrinking the samples.
    void RecordUntil(size_t frame, Recording& recording) const {
        const size_t done = recording.Frames();
        if (frame <= done)
            return;
        recording.samples.resize(frame * 2);
        float* out = &recording.samples[done * 2];
        // Both channels go to one buffer, left from offset 0 and right from offset 1, each in
        // steps of 2, hence two floats a frame.
        fluid_synth_write_float(m_synth.get(), static_cast<int>(frame - done), out, 0, 2, out, 1, 2);
    }

    const Score& m_score;
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings{nullptr, &delete_fluid_settings};
    // Declared after the settings so that it is destroyed before them, as FluidSynth requires.
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth{nullptr, &delete_fluid_synth};
    int m_font = 0;
    std::vector<Cue> m_cues;
};

} // namespace

Recording Recording::Play(const Score& score) {
    return Performance(score).Record();
}

} // namespace pack
