#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Answers every name with several seconds of silence, in the simplest form that the mixer decodes.
class Silence : public AssetResolver {
    std::shared_ptr<Asset> Find(std::string_view, const std::string&) override {
        constexpr uint32_t Rate = 8000;
        constexpr uint32_t Samples = Rate * 20;
        const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
        return std::make_shared<AudioClip>("RIFF" + word(36 + Samples) + "WAVEfmt " + word(16) + word(0x10001) +
                                           word(Rate) + word(Rate) + word(0x80001) + "data" + word(Samples) +
                                           std::string(Samples, '\x80'));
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
    EXPECT_THAT(Audio::History(), ElementsAre("town", "click"));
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
