#include "engine/audio/Audio.h"

#include "engine/assets/BundleFile.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Host.h"
#include "engine/platform/Time.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <barrier>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Answers every name with several seconds of silence, in the simplest form that the mixer decodes. A name that begins
// with "once" says that it is two seconds long and plays once, "round" that it loops.
class Silence : public AssetResolver {
    std::shared_ptr<Asset> Find(std::string_view, const std::string& name) override {
        constexpr uint32_t Rate = 8000;
        constexpr uint32_t Samples = Rate * 20;
        const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
        return std::make_shared<AudioClip>("RIFF" + word(36 + Samples) + "WAVEfmt " + word(16) + word(0x10001) +
                                               word(Rate) + word(Rate) + word(0x80001) + "data" + word(Samples) +
                                               std::string(Samples, '\x80'),
                                           name.starts_with("once") ? 2.0f : 20.0f, name.starts_with("round"));
    }
};

using AudioTest = test::EngineTest;

TEST_F(AudioTest, KeepsTrackWithoutADevice) {
    AssetResolver::SetCurrent(std::make_shared<Silence>());
    Audio::PlayMusic("town");
    Audio::Play("click");
    Audio::PauseAll(1);
    Audio::Play("dropped");
    Audio::ResumeAll(1);
    EXPECT_TRUE(Audio::IsMusicPlaying("town"));
    Audio::PauseMusic();
    EXPECT_FALSE(Audio::IsMusicPlaying("town"));
    std::vector<std::string> names;
    for (const Audio::Started& started : Audio::History())
        names.push_back(started.name);
    EXPECT_THAT(names, ElementsAre("town", "click"));
}

std::string Describe(const Audio::Started& started) {
    const std::string stopped = started.stopped ? fmt::format("{:.2f}", *started.stopped) : "on";
    return fmt::format("{} {} {} {:.2f}-{}", started.name, started.music ? "music" : "sound",
                       started.loop ? "loop" : "once", started.at, stopped);
}

TEST_F(AudioTest, LogsWhatBeganAndWhenItEndedOnTheGameClock) {
    AssetResolver::SetCurrent(std::make_shared<Silence>());
    RunSeconds(1);
    const float start = Time::Now();
    Audio::PlayMusic("round-town", Audio::Loops("round-town"));
    Audio::Play("once-pop");
    Audio::Play("once-pop");
    RunSeconds(1);
    Audio::Play("once-pop");
    Audio::PlayMusic("once-win", Audio::Loops("once-win"));
    RunSeconds(1);
    EXPECT_TRUE(Audio::IsMusicPlaying("once-win"));
    // Held while paused, the tune ends that much later.
    Audio::PauseMusic();
    RunSeconds(0.5f);
    Audio::ResumeMusic();
    RunSeconds(0.75f);
    EXPECT_TRUE(Audio::IsMusicPlaying("once-win"));
    RunSeconds(0.5f);
    EXPECT_FALSE(Audio::IsMusicPlaying("once-win"));
    EXPECT_EQ(Audio::MusicName(), "once-win");

    std::vector<std::string> log;
    for (const Audio::Started& started : Audio::History()) {
        Audio::Started shifted = started;
        shifted.at -= start;
        if (shifted.stopped)
            *shifted.stopped -= start;
        log.push_back(Describe(shifted));
    }
    EXPECT_THAT(log, ElementsAre("round-town music loop 0.00-1.00", "once-pop sound once 0.00-2.00",
                                 "once-pop sound once 1.00-3.00", "once-win music once 1.00-3.50"));
    EXPECT_EQ(Audio::HistoryCount(), 4u);
}

TEST_F(AudioTest, AMissingSoundIsAnErrorAlsoWithoutADevice) {
    Audio::Play("NoSuchSound");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("NoSuchSound")));
}

TEST_F(AudioTest, ADeviceLimitsRepeatsAndSwapsPausedMusic) {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    AssetResolver::SetCurrent(std::make_shared<Silence>());
    ASSERT_TRUE(Audio::OpenDevice());
    for (int frame = 0; frame < 10; ++frame) {
        Audio::Play("pop");
        Audio::Play("pop");
        EXPECT_EQ(Mix_Playing(-1), std::min(frame + 1, 4));
        RunFrames();
    }
    Audio::Stop("pop");
    EXPECT_EQ(Mix_Playing(-1), 0);

    Audio::PlayMusic("town");
    RunFrames();
    Audio::PauseMusic();
    Audio::PlayMusic("level");
    RunFrames();
    EXPECT_TRUE(Mix_PlayingMusic() && !Mix_PausedMusic());
}

// A mono effect of the shipped package, which the mixer converts to the device's two channels.
std::string ShippedMonoSound() {
    // The first page's header of 28 bytes for its one segment, then the identification header: its name, its version
    // and the count of channels.
    constexpr size_t ChannelsAt = 28 + 7 + 4;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Host::DefaultPackageFolder())) {
        const std::unique_ptr<const BundleFile> bundle =
            file.is_regular_file() ? BundleFile::Map(file.path()) : nullptr;
        for (const BundleEntry& entry : bundle ? bundle->Entries() : std::span<const BundleEntry>()) {
            if (entry.kind == AudioClip::Kind && entry.bytes.size() > ChannelsAt && entry.bytes[ChannelsAt] == 1)
                return std::string(entry.bytes);
        }
    }
    return {};
}

// Short effects of the shipped package, as many as are asked for.
std::vector<std::string> ShippedSounds(size_t count) {
    constexpr size_t Short = 64 << 10;
    std::vector<std::string> sounds;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Host::DefaultPackageFolder())) {
        const std::unique_ptr<const BundleFile> bundle =
            file.is_regular_file() ? BundleFile::Map(file.path()) : nullptr;
        for (const BundleEntry& entry : bundle ? bundle->Entries() : std::span<const BundleEntry>()) {
            if (entry.kind == AudioClip::Kind && entry.bytes.size() < Short && sounds.size() < count)
                sounds.emplace_back(entry.bytes);
        }
    }
    return sounds;
}

// Sounds are handed to the decoding thread and played at once, from the last: most are still waiting, one may be being
// decoded, one may be done. Each is played once, by whichever thread has it first, with what the play alone would have
// decoded.
TEST(SoundsAheadTest, APreparedSoundPlaysWhatItsPlayWouldHaveDecoded) {
    const std::vector<std::string> sounds = ShippedSounds(12);
    ASSERT_EQ(sounds.size(), 12u) << "too few sounds in " << Host::DefaultPackageFolder();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    std::vector<std::shared_ptr<AudioClip>> clips;
    for (const std::string& sound : sounds) {
        clips.push_back(std::make_shared<AudioClip>(sound));
        mixer.Prepare(clips.back());
    }
    for (auto clip = clips.rbegin(); clip != clips.rend(); ++clip)
        mixer.Play(*clip, 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (Mix_Playing(-1) < 12 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(Mix_Playing(-1), 12);

    std::vector<int> heard(clips.size(), 0);
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> alone(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(sounds[i].data(), static_cast<int>(sounds[i].size())), SDL_TRUE),
            Mix_FreeChunk);
        ASSERT_TRUE(alone);
        for (int voice = 0; voice < Mix_AllocateChannels(-1); ++voice) {
            const Mix_Chunk* playing = Mix_Playing(voice) ? Mix_GetChunk(voice) : nullptr;
            heard[i] += playing && playing->alen == alone->alen &&
                        std::equal(playing->abuf, playing->abuf + playing->alen, alone->abuf);
        }
    }
    EXPECT_THAT(heard, testing::Each(1));
    // Taken back from the decoding thread, a sound goes on as one decoded at its play.
    mixer.Update();
    mixer.Play(clips.front(), 1);
    EXPECT_EQ(Mix_Playing(-1), 13);
}

// A small RGB picture, made without the image library, which converts its pixels once decoded.
std::string PlainPng() {
    const auto number = [](uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string typed = type + data;
        return number(static_cast<uint32_t>(data.size())) + typed +
               number(static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()), typed.size())));
    };
    constexpr int Side = 8;
    std::string rows;
    for (int y = 0; y < Side; ++y)
        rows += '\0' + std::string(Side * 3, '\x60');
    uLongf packedSize = compressBound(rows.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(rows.data()),
             rows.size());
    packed.resize(packedSize);
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", number(Side) + number(Side) + std::string("\x08\x02\0\0\0", 5)) +
           chunk("IDAT", packed) + chunk("IEND", "");
}

// As at the login: the device has opened, two picture decoders start together, and a tap plays a mono effect at about
// the same time. The libraries work out what the processor can do on first use, unlocked, and pick the sound's
// converters by it; each run of this is a process of its own, forked before anything has asked, and the moment of the
// tap moves by a microsecond from one run to the next, over 0.4 ms. Every one of them hears the effect. (ctest runs
// each test in a process of its own; in a process that has decoded sounds or pictures before, nothing is left to race.)
TEST(SoundBesidePicturesTest, TheFirstEffectDecodesWhilePicturesStartDecoding) {
    const std::string sound = ShippedMonoSound();
    ASSERT_FALSE(sound.empty()) << "no mono effect in " << Host::DefaultPackageFolder();
    const std::string picture = PlainPng();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    constexpr int Runs = 400;
    int silent = 0;
    for (int run = 0; run < Runs; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log::Redirect([](LogLevel, std::string_view) {});
            Mixer mixer;
            std::barrier start(3);
            const auto decode = [&] {
                start.arrive_and_wait();
                Bitmap::Decode(picture);
            };
            std::jthread first(decode);
            std::jthread second(decode);
            start.arrive_and_wait();
            const auto tap = std::chrono::steady_clock::now() + std::chrono::microseconds(run % 400);
            while (std::chrono::steady_clock::now() < tap) {
            }
            mixer.Play(std::make_shared<AudioClip>(sound), 1);
            _exit(Mix_Playing(-1) == 1 ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "run " << run << " crashed";
        silent += WEXITSTATUS(status) == 0 ? 0 : 1;
    }
    EXPECT_EQ(silent, 0) << "of " << Runs << " runs";
}

} // namespace
} // namespace engine
