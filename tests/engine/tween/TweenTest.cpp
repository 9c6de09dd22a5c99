/*
 * Runs tweens over simulated time, at 60 frames a second, and checks values, callbacks and
 * lifetimes. The first tests use tweens made in code through Tweens, the later ones tweener
 * components that come from JSON or from Begin. Expected values are mostly taken part of the way
 * through, where a wrong start, direction or speed shows.
 */
#include "engine/tween/Tween.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweeners.h"
#include "support/EngineTest.h"
#include "support/Instances.h"

namespace engine {
namespace {

using testing::ElementsAre;
using TweenTest = test::EngineTest;

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnce) {
    const NodeHandle node = Node::Create("Node");
    std::vector<std::string> calls;
    Tween tween =
        Tweens::Move(node, {200, 0, 0}, 1).SetDelay(0.5f).OnStart([&] { calls.emplace_back("start"); }).OnComplete([&] {
            calls.emplace_back("end");
        });
    RunSeconds(0.4f);
    EXPECT_TRUE(calls.empty());
    // Moves the node during the delay. Half a second into the tween it is halfway from 100 to 200,
    // at 150; a start read at creation would give 100.
    node->SetLocalPosition({100, 0, 0});
    RunSeconds(0.6f);
    EXPECT_NEAR(node->LocalPosition().x, 150, 2);

    tween.Kill(true);
    tween.Kill(true);
    EXPECT_EQ(node->LocalPosition().x, 200);
    EXPECT_THAT(calls, ElementsAre("start", "end"));
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenTest, CallbacksMayMakeAndKillTweensAndADeadTargetEndsThem) {
    const NodeHandle node = Node::Create("Node");
    Tween victim;
    Tweens::Scale(node, Vec3(2), 0.1f).OnComplete([&] {
        victim.Kill();
        for (int i = 0; i < 50; ++i)
            Tweens::Move(node, {1, 0, 0}, 1).SetLoops(Tween::Endless, Repeating::BackAndForth);
    });
    // Due in the same frame as the scale, but made after it: the callback above kills it before
    // its own completion can run.
    victim = Tweens::Rotate(node, {0, 0, 90}, 0.1f).OnComplete([] { FAIL(); });
    RunSeconds(3);
    EXPECT_EQ(Tweens::ActiveCount(), 50);

    // The fifty tweens loop without end, so they stop here because their target is gone.
    node->Destroy();
    RunFrames(2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, TurnsTheShortWayOrTheWholeWayAndWalksPathsEvenly) {
    const NodeHandle near = Node::Create("Near");
    const NodeHandle far = Node::Create("Far");
    Tweens::Rotate(near, {0, 0, 340}, 1);
    Tweens::Rotate(far, {0, 0, 720}, 1, Tweens::Turn::Full);
    // The path is 10 + 90 = 100 long, so half the time covers 50: 10 along x, then 40 along y.
    // Equal time for both legs would leave y at 0.
    Tweens::Path(far, {{10, 0, 0}, {10, 90, 0}}, 1, Tweens::PathShape::Straight);
    RunFrames(30);
    EXPECT_NEAR(DeltaAngle(0, near->LocalAngles().z), -10, 0.1);
    EXPECT_NEAR(far->LocalAngles().z, 360, 0.1);
    EXPECT_NEAR(far->LocalPosition().y, 40, 0.1);
}

TEST_F(TweenTest, AnAuthoredTweenerPlaysByItselfAndKeepsItsHandlersForTheWayBack) {
    const NodeHandle node = test::Instantiate(R"({"name": "Lamp", "components": [{"type": "SpriteRenderer"},
        {"type": "AlphaTweener", "from": 0.2, "to": 0.8, "duration": 0.5, "delay": 0.5}]})");
    const auto tweener = node->Get<AlphaTweener>();
    int finishes = 0;
    tweener->Finished.Subscribe([&] { ++finishes; });
    // Delay and duration add up to 1 s: not finished at 0.9, finished at 1.2.
    RunSeconds(0.9f);
    EXPECT_EQ(finishes, 0);
    RunSeconds(0.3f);
    EXPECT_EQ(node->Get<SpriteRenderer>()->GetColor().a, 0.8f);
    EXPECT_FALSE(tweener->IsEnabled());

    tweener->PlayReverse();
    RunSeconds(1.2f);
    EXPECT_EQ(tweener->Value(), 0.2f);
    EXPECT_EQ(finishes, 2);

    // With no duration the value is there at once, without a frame. The old handle sees it, so
    // Begin took the tweener that the node already had.
    AlphaTweener::Begin(*node, 0, 1);
    EXPECT_EQ(tweener->Value(), 1);
    EXPECT_FALSE(tweener->IsEnabled());
}

TEST_F(TweenTest, APingPongTweenerTurnsRoundAndNeverFinishes) {
    const auto tweener = PositionTweener::Begin(*Node::Create("Arrow"), 1, {100, 0, 0});
    tweener->style = TweenStyle::PingPong;
    tweener->SetOnFinished([] { FAIL(); });
    // 75 frames are 1.25 s: up to 100 and a quarter of the way back. After 135 frames, 2.25 s, it
    // is rising again at 25.
    RunFrames(75);
    EXPECT_NEAR(tweener->Value().x, 75, 1);
    RunFrames(60);
    EXPECT_NEAR(tweener->Value().x, 25, 1);
}

} // namespace
} // namespace engine
