// The game's own packed sounds: every name that the code plays is there, every one that is there is played, and each
// is heard at a level that fits with the rest. It reads the package that the build made and the sources beside it.
#include "engine/assets/PackageResolver.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/storage/Files.h"
#include "engine/util/Strings.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <regex>
#include <set>

namespace {

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

// The names that the code makes up from a stem and a number, with the numbers it can reach.
struct Numbered {
    std::string stem;
    std::string pattern;
    int first;
    int last;
};

const Numbered NumberedNames[] = {
    {"Combo", "Combo{}", 1, 5},           {"BombExplode{}", "BombExplode{}", 1, 4},         {"Nut{}1", "Nut{}1", 0, 2},
    {"Game_Nest{}", "Game_Nest{}", 1, 3}, {"Game_PlaneAngle{}", "Game_PlaneAngle{}", 1, 3},
};

// Names that travel in a table or a variable before they are played.
const char* const HeldNames[] = {
    "19CatApear",
    "Game_BubbleCollectFly",
    "Game_ChipsFly",
    "Game_GrowHPFly",
    "Game_PlaneDesignFly",
    "Game_ChocolateFly",
    "Game_BigStagedCollectVFly",
    "Game_RotateColorsFly",
    "Game_InvokeBlockFly",
    "Game_GroupIceFly",
    "Game_FlowerFly",
    "Game_MultipleCollectFly",
    "Game_PizzaFly",
    "Game_JamJarFly",
    "Game_CatPawCandyFly",
    "UIRewardFlyEnd",
    "UIHeartFlyEnd",
};

// Every quoted name in a call that plays a sound or music, or that the code or a template keeps as a sound.
std::set<std::string> PlayedNames() {
    static const std::regex call(R"((PlaySound|PlaySoundNextFrame|PlayMusic|Audio::Play)\(([^;]*))");
    static const std::regex quoted(R"re("((?:[^"\\]|\\.)+)")re");
    static const std::regex held(R"re(\w*[sS]ound\w*\s*=\s*"([^"]+)")re");
    std::set<std::string> names(std::begin(HeldNames), std::end(HeldNames));
    auto add = [&names](const std::string& name) {
        const auto numbered = std::ranges::find(NumberedNames, name, &Numbered::stem);
        if (numbered == std::end(NumberedNames)) {
            names.insert(name);
            return;
        }
        for (int n = numbered->first; n <= numbered->last; ++n)
            names.insert(fmt::format(fmt::runtime(numbered->pattern), n));
    };

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(test::SourcePath("src"))) {
        const std::string extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        for (const std::string& line : Split(ReadFile(entry.path()), '\n')) {
            // The expressions are slow; most lines have nothing to do with sound.
            if (line.find("ound") == line.npos && line.find("Play") == line.npos)
                continue;
            for (std::sregex_iterator at(line.begin(), line.end(), call), end; at != end; ++at) {
                const std::string arguments = (*at)[2];
                for (std::sregex_iterator word(arguments.begin(), arguments.end(), quoted); word != end; ++word)
                    add((*word)[1]);
            }
            for (std::sregex_iterator at(line.begin(), line.end(), held), end; at != end; ++at)
                add((*at)[1]);
        }
    }

    // Templates name the sounds of their buttons and of their own players, scripts the music and sounds they play.
    static const std::regex named(R"re(\w*(?:[sS]ound|[mM]usic)\w*\s*:\s*'([^']+)')re");
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(test::SourcePath("assets"))) {
        const std::string extension = entry.path().extension();
        if (!entry.is_regular_file() || (extension != ".jsonnet" && extension != ".libsonnet"))
            continue;
        const std::string text = ReadFile(entry.path());
        for (std::sregex_iterator at(text.begin(), text.end(), named), end; at != end; ++at)
            add((*at)[1]);
    }
    return names;
}

// The catalogue keeps names in lower case.
std::vector<std::string> PackedSoundNames() {
    const std::shared_ptr<TextAsset> catalogue = Resources::Load<TextAsset>(PackageResolver::CataloguePath);
    std::vector<std::string> names;
    if (!catalogue)
        return names;
    for (const std::string& line : Split(catalogue->Text(), '\n')) {
        const std::vector<std::string> fields = Split(line, '\t');
        if (fields.size() >= 2 && fields[0] == AudioClip::Kind)
            names.push_back(fields[1]);
    }
    return names;
}

struct Decoded {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples;
};

// libsndfile reads the clip's bytes in place.
struct Reader {
    std::string_view bytes;
    sf_count_t at = 0;

    static SF_VIRTUAL_IO Io() {
        SF_VIRTUAL_IO io{};
        io.get_filelen = [](void* self) { return static_cast<sf_count_t>(static_cast<Reader*>(self)->bytes.size()); };
        io.seek = [](sf_count_t offset, int whence, void* self) {
            Reader& reader = *static_cast<Reader*>(self);
            const auto size = static_cast<sf_count_t>(reader.bytes.size());
            const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? reader.at : size;
            reader.at = std::clamp<sf_count_t>(base + offset, 0, size);
            return reader.at;
        };
        io.read = [](void* into, sf_count_t count, void* self) {
            Reader& reader = *static_cast<Reader*>(self);
            const sf_count_t taken = std::min(count, static_cast<sf_count_t>(reader.bytes.size()) - reader.at);
            std::copy_n(reader.bytes.data() + reader.at, taken, static_cast<char*>(into));
            reader.at += taken;
            return taken;
        };
        io.write = [](const void*, sf_count_t, void*) -> sf_count_t { return 0; };
        io.tell = [](void* self) { return static_cast<Reader*>(self)->at; };
        return io;
    }
};

Decoded Decode(std::string_view bytes) {
    Reader reader{bytes};
    SF_VIRTUAL_IO io = Reader::Io();
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_READ, &info, &reader), &sf_close);
    Decoded decoded;
    if (!file)
        return decoded;
    decoded.channels = info.channels;
    decoded.rate = info.samplerate;
    decoded.samples.resize(static_cast<size_t>(info.frames * info.channels));
    decoded.samples.resize(static_cast<size_t>(sf_readf_float(file.get(), decoded.samples.data(), info.frames)) *
                           static_cast<size_t>(info.channels));
    return decoded;
}

double Decibels(double amplitude) {
    return 20 * std::log10(std::max(amplitude, 1e-9));
}

struct Level {
    std::string name;
    bool isMusic = false;
    double seconds = 0;
    double peak = 0;
    // Of the loudest stretch that the ear takes as one sound: a tenth of a second for an effect, three for music.
    double loudness = 0;
};

Level Measure(const std::string& name, const Decoded& sound) {
    Level level{.name = name, .isMusic = sound.channels == 2};
    const size_t frames = sound.samples.size() / std::max(sound.channels, 1);
    level.seconds = static_cast<double>(frames) / sound.rate;
    float peak = 0;
    for (const float sample : sound.samples)
        peak = std::max(peak, std::abs(sample));
    level.peak = Decibels(peak);

    const size_t window =
        std::min(static_cast<size_t>((level.isMusic ? 3.0 : 0.1) * sound.rate) * sound.channels, sound.samples.size());
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < sound.samples.size(); ++i) {
        energy += sound.samples[i] * sound.samples[i];
        if (i >= window)
            energy -= sound.samples[i - window] * sound.samples[i - window];
        most = std::max(most, energy);
    }
    level.loudness = Decibels(std::sqrt(most / static_cast<double>(std::max<size_t>(window, 1))));
    return level;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.empty() ? 0 : values[values.size() / 2];
}

class GameSoundsTest : public test::EngineTest {};

TEST_F(GameSoundsTest, EveryNameThatTheCodePlaysIsPacked) {
    const std::set<std::string> played = PlayedNames();
    ASSERT_GT(played.size(), 100u) << "the sources were not found";
    ASSERT_THAT(PackedSoundNames(), Not(IsEmpty())) << "the game's assets are not packed";

    std::vector<std::string> missing;
    for (const std::string& name : played) {
        if (!PackageResolver::TryFind<AudioClip>(name))
            missing.push_back(name);
    }
    EXPECT_THAT(missing, IsEmpty());
}

// A sound that ships must be worth its bytes: something plays it.
TEST_F(GameSoundsTest, EveryPackedSoundIsPlayedBySomething) {
    std::set<std::string> played;
    for (const std::string& name : PlayedNames())
        played.insert(ToLower(name));
    ASSERT_GT(played.size(), 100u) << "the sources were not found";
    const std::vector<std::string> packed = PackedSoundNames();
    ASSERT_THAT(packed, Not(IsEmpty())) << "the game's assets are not packed";

    std::vector<std::string> unplayed;
    for (const std::string& name : packed) {
        if (!played.contains(name))
            unplayed.push_back(name);
    }
    EXPECT_THAT(unplayed, IsEmpty());
}

// A sound that cannot be heard, that clips, or that stands out far above its kind.
TEST_F(GameSoundsTest, EverySoundIsHeardAtTheLevelOfTheRest) {
    constexpr double Inaudible = -40;
    constexpr double Clipping = -0.1;
    // The mix turns most effects down from the common level and keeps it for the rewards; none goes past it.
    constexpr double AboveTheRest = 8;

    std::vector<Level> levels;
    for (const std::string& name : PackedSoundNames()) {
        const std::shared_ptr<AudioClip> clip = PackageResolver::TryFind<AudioClip>(name);
        ASSERT_TRUE(clip) << name;
        const Decoded sound = Decode(clip->Bytes());
        ASSERT_FALSE(sound.samples.empty()) << name << " does not decode";
        levels.push_back(Measure(name, sound));
        // What the game reads of the file's headers agrees with what it holds; only music loops.
        EXPECT_NEAR(clip->Seconds(), levels.back().seconds, 0.001) << name;
        EXPECT_TRUE(levels.back().isMusic || !clip->Loops()) << name;
    }
    ASSERT_THAT(levels, Not(IsEmpty())) << "the game's assets are not packed";

    std::vector<double> effects;
    std::vector<double> music;
    for (const Level& level : levels)
        (level.isMusic ? music : effects).push_back(level.loudness);
    const double effectsMedian = Median(effects);
    const double musicMedian = Median(music);

    for (const Level& level : levels) {
        std::cout << fmt::format("{:<30} {:<6} {:6.2f} s  peak {:6.1f} dB  loudness {:6.1f} dB\n", level.name,
                                 level.isMusic ? "music" : "effect", level.seconds, level.peak, level.loudness);
        EXPECT_GT(level.loudness, Inaudible) << level.name << " can hardly be heard";
        EXPECT_LT(level.peak, Clipping) << level.name << " clips";
        EXPECT_LT(level.loudness, (level.isMusic ? musicMedian : effectsMedian) + AboveTheRest)
            << level.name << " is much louder than the rest";
    }
    std::cout << fmt::format("{} effects, median loudness {:.1f} dB; {} tunes, median {:.1f} dB\n", effects.size(),
                             effectsMedian, music.size(), musicMedian);
}

} // namespace
