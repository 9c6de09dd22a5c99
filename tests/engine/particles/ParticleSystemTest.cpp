/*
 * Runs simulated time, then checks a particle system's count, its playing state or the colours
 * drawn at chosen points. The tests build their systems through one helper that also starts them,
 * so delays and bursts count from that call.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/DrawingTest.h"

namespace test {

using namespace engine;

class ParticleSystemTest : public DrawingTest {
protected:
    static Handle<ParticleSystem> Start(const ParticleSettings& settings, NodeHandle parent = nullptr) {
        const NodeHandle node = Node::Create("Particles", parent);
        // The node stays off until the settings are in, so that switching it on starts playback
        // with them and no test has to call Play first.
        node->SetActive(false);
        const auto system = node->Add<ParticleSystem>();
        system->Settings() = settings;
        node->SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, BurstsComeAfterTheDelayAndPlayEndsWithTheLastParticle) {
    const auto system = Start({.delay = 0.5f, .burst = 10, .bursts = {{0.4f, 5}}, .lifetime = 1});
    // The seconds add up: at 0.4 the delay still runs, at 0.6 the ten from 0.5 are out, at 1.0 the
    // five from 0.5 + 0.4 have joined, and at 1.7 the ten have been dead since 1.5.
    const std::pair<float, int> steps[] = {{0.4f, 0}, {0.2f, 10}, {0.4f, 15}, {0.7f, 5}};
    for (const auto& [seconds, count] : steps) {
        RunSeconds(seconds);
        EXPECT_EQ(system->ParticleCount(), count);
        EXPECT_TRUE(system->IsPlaying());
    }
    RunSeconds(0.3f);
    EXPECT_FALSE(system->IsPlaying());
    system->Play();
    RunSeconds(0.6f);
    EXPECT_EQ(system->ParticleCount(), 10);
    system->Owner().SetActive(false);
    EXPECT_FALSE(system->IsPlaying());
}

TEST_F(ParticleSystemTest, ALoopHoldsTheSameNumberWhetherOrNotItIsWatched) {
    const auto watched = Start({.loop = true, .rate = 20});
    const auto unwatched = Start({.loop = true, .rate = 20});
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        watched->ParticleCount();
    }
    EXPECT_EQ(watched->ParticleCount(), 20);
    EXPECT_EQ(unwatched->ParticleCount(), 20);
    // No frame has run since this start, so prewarming alone must supply the count.
    EXPECT_NEAR(Start({.loop = true, .prewarm = true, .rate = 20})->ParticleCount(), 20, 1);
}

TEST_F(ParticleSystemTest, StoppingAndSwitchingEmissionOffLetParticlesLiveOn) {
    const auto parent = Start({.loop = true, .rate = 20});
    const auto child = Start({.loop = true, .rate = 20}, parent->GetNode());
    const auto switched = Start({.loop = true, .rate = 20});
    RunSeconds(2);
    parent->Stop();
    switched->SetEmissionEnabled(false);
    RunSeconds(0.5f);
    EXPECT_NEAR(child->ParticleCount(), 10, 1);
    EXPECT_NEAR(switched->ParticleCount(), 10, 1);
    EXPECT_TRUE(child->IsPlaying());
    // Now 1.1 s after the stop: the child ends with its parent, while a system with emission off
    // plays on, empty.
    RunSeconds(0.6f);
    EXPECT_FALSE(child->IsPlaying());
    EXPECT_TRUE(switched->IsPlaying());
    EXPECT_EQ(switched->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesFlyFallAndScaleWithoutUsingTheGamesChance) {
    const int seed = Random::Global().Seed();
    const auto system = Start({.burst = 1,
                               .direction = 0,
                               .spread = 0,
                               .lifetime = 5,
                               .speed = 20,
                               .gravity = 60,
                               .sprites = {Plain(Green)},
                               .size = 4});
    system->ScaleBy(2);
    RunSeconds(1);
    // In one second the doubled speed gives x = 20 * 2 = 40, but the fall stays unscaled at 60 / 2
    // = 30. The doubled size spans 36 to 44, so 46 is empty.
    EXPECT_EQ(Colors({{0, 0}, {38, -30}, {42, -30}, {46, -30}}), ".GG.");
    EXPECT_EQ(Random::Global().Seed(), seed);
}

TEST_F(ParticleSystemTest, OnlyWorldSpaceParticlesStayBehind) {
    const NodeHandle carrier = Node::Create("Carrier");
    Start({.burst = 1, .worldSpace = true, .sprites = {Plain(Red)}, .size = 10}, carrier);
    Start({.burst = 1, .sprites = {Plain(Blue)}, .size = 10}, carrier);
    // Blue, started second, hides red here until the carrier moves.
    EXPECT_EQ(Colors({{0, 0}}), "B");
    carrier->SetPosition({30, 0, 0});
    EXPECT_EQ(Colors({{0, 0}, {30, 0}}), "RB");
}

} // namespace test
