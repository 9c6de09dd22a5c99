#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

} // namespace
} // namespace engine
