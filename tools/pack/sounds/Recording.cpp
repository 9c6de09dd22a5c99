/*
 * Brings a recording to its final length and loudness and encodes it as Ogg Vorbis. Master works
 * in place: effects become mono, loops take their tail back into their start while other sounds
 * are trimmed, and then the level is set. EncodeOgg sends the result through a temporary file and
 * clears the random part of its bytes.
 */
#include "pack/sounds/Recording.h"

#include "engine/audio/AudioClip.h"
#include "engine/storage/Files.h"

#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

namespace pack {

namespace {

// The loudest stretch of that length is brought to that many decibels.
struct Loudness {
    double seconds;
    double decibels;
};

constexpr Loudness EffectLoudness{0.1, -16};
constexpr Loudness MusicLoudness{3, -21};
constexpr double PeakDecibels = -1.5;
// Below the peak.
constexpr double SilenceDecibels = -46;
constexpr double InaudibleDecibels = -90;
constexpr double FadeSeconds = 0.08;
constexpr double VorbisQuality = 0.4;
// The encoder works on the stack.
constexpr size_t FramesPerWrite = 4096;

double Amplitude(double decibels) {
    return std::pow(10.0, decibels / 20);
}

float PeakOf(const Recording& recording) {
    float peak = 0;
    for (const float sample : recording.samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// Needs two channels. No write lands on a sample that is still to be read, and the channel count
// must change last, because Frames() divides by it.
void MixToMono(Recording& recording) {
    for (size_t frame = 0; frame < recording.Frames(); ++frame)
        recording.samples[frame] = (recording.samples[frame * 2] + recording.samples[frame * 2 + 1]) / 2;
    recording.samples.resize(recording.Frames());
    recording.channels = 1;
}

// What rings on past the loop's end is added to its start. In stereo, 10 frames make 20 samples,
// and sample 23 is added to sample 3, of the same channel. A recording shorter than the loop is
// filled up with silence.
void WrapAround(Recording& recording, size_t frames) {
    const size_t length = std::max<size_t>(frames, 1) * recording.channels;
    for (size_t i = length; i < recording.samples.size(); ++i)
        recording.samples[i % length] += recording.samples[i];
    recording.samples.resize(length);
}

// Silence at the start stays: a rest there is meant.
void Trim(Recording& recording, std::optional<double> longestSeconds) {
    const double silence = PeakOf(recording) * Amplitude(SilenceDecibels);
    const auto last = std::find_if(recording.samples.rbegin(), recording.samples.rend(),
                                   [silence](float sample) { return std::abs(sample) >= silence; });
    size_t frames = static_cast<size_t>(recording.samples.rend() - last) / recording.channels;
    if (longestSeconds)
        frames = std::min(frames, Recording::FramesIn(*longestSeconds));
    recording.samples.resize(frames * recording.channels);

    // At most a third of the sound fades, so that a short one keeps its start: 0.08 seconds are
    // 3528 frames, but a sound of 3000 frames fades over 1000.
    const size_t fade = std::min(Recording::FramesIn(FadeSeconds), frames / 3) * recording.channels;
    for (size_t i = 0; i < fade; ++i)
        recording.samples[recording.samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

// The root mean square of the loudest window, found with a running sum that adds the newest square
// and drops the one that leaves. A sound shorter than the window is measured whole; it must have
// at least one sample.
double LoudestStretch(const Recording& recording, double seconds) {
    const std::vector<float>& samples = recording.samples;
    const size_t window = std::min(Recording::FramesIn(seconds) * recording.channels, samples.size());
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

void Level(Recording& recording, Loudness target, double gain) {
    const double ceiling = Amplitude(PeakDecibels) / PeakOf(recording);
    // The level is capped before the gain as well as after, so that a negative gain counts in
    // full. With a peak of 0.5 and a loudest stretch of 0.05, an effect asks for 3.17 but is held
    // to 1.68, and a gain of -6 brings it to 0.84; capped only at the end, it would be 1.59.
    const double common = std::min(Amplitude(target.decibels) / LoudestStretch(recording, target.seconds), ceiling);
    const auto factor = static_cast<float>(std::min(common * Amplitude(gain), ceiling));
    for (float& sample : recording.samples)
        sample *= factor;
}

// The encoder gives each stream a random serial number.
void ClearSerialNumber(std::string& file) {
    constexpr long FixedHeaderSize = 27;
    constexpr long SerialOffset = 14;
    constexpr long SerialSize = 4;
    auto* next = reinterpret_cast<unsigned char*>(file.data());
    for (const unsigned char* end = next + file.size(); next < end;) {
        // The last fixed byte counts the segments, whose lengths follow and add up to the body:
        // lengths of 255 and 40 give a header of 29 bytes and a body of 295.
        const long headerSize = FixedHeaderSize + next[FixedHeaderSize - 1];
        ogg_page page{next, headerSize, next + headerSize,
                      std::accumulate(next + FixedHeaderSize, next + headerSize, 0)};
        std::fill_n(next + SerialOffset, SerialSize, 0);
        // The checksum covers the serial number, so it is set afterwards.
        ogg_page_checksum_set(&page);
        next = page.body + page.body_len;
    }
}

void WriteOgg(const Recording& recording, const std::filesystem::path& path) {
    SF_INFO format{.samplerate = Recording::Rate,
                   .channels = static_cast<int>(recording.channels),
                   .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_WRITE, &format), &sf_close);
    if (!file)
        throw std::runtime_error(sf_strerror(nullptr));
    // The comments go out with the headers, before the first samples.
    if (recording.loops && sf_set_string(file.get(), SF_STR_COMMENT, engine::AudioClip::LoopComment.data()) != 0)
        throw std::runtime_error(sf_strerror(file.get()));
    double quality = VorbisQuality;
    sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
    for (size_t frame = 0; frame < recording.Frames(); frame += FramesPerWrite) {
        const auto count = static_cast<sf_count_t>(std::min(FramesPerWrite, recording.Frames() - frame));
        if (sf_writef_float(file.get(), &recording.samples[frame * recording.channels], count) != count)
            throw std::runtime_error(sf_strerror(file.get()));
    }
}

} // namespace

void Recording::Master(const Score& score) {
    if (!score.isMusic)
        MixToMono(*this);
    loops = score.loop;
    if (score.loop)
        WrapAround(*this, FramesIn(score.Seconds(score.Beats())));
    else
        Trim(*this, score.longestSeconds);
    // Comes before Level, which divides by the peak.
    if (PeakOf(*this) < Amplitude(InaudibleDecibels))
        throw std::runtime_error("nothing can be heard");
    Level(*this, score.isMusic ? MusicLoudness : EffectLoudness, score.gain);
}

std::string Recording::EncodeOgg() const {
    const engine::TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "sound.ogg";
    // The file is closed when this returns, so that reading finds it complete.
    WriteOgg(*this, path);
    std::string file = engine::ReadFile(path);
    ClearSerialNumber(file);
    return file;
}

} // namespace pack
