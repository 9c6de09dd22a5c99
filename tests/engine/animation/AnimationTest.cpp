/*
 * Plays clips and state graphs on a small tree of nodes and checks the poses, the messages and the
 * states that result. The fixture builds the tree from JSON around the component under test: a
 * root that listens, a visible Arm and an inactive Hat. Clip events and the Announce behaviour
 * send messages to the root, where MotionListener stores them in order until a test takes them.
 * Time passes through RunFrames and RunSeconds, while ShowFrame and Advance(0) act without any.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/animation/Puppet.h"
#include "engine/animation/StateBehaviour.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/Instances.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MotionListener : public Component {
public:
    // Messages in order of arrival, each as name and text joined: "+" with the state "in" is
    // stored as "+in", a clip event "a" as "a".
    std::vector<std::string> heard;

private:
    void OnMessage(const Message& message) override { heard.push_back(std::string(message.name) + message.text); }
};

REGISTER_COMPONENT(MotionListener);

class Announce : public StateBehaviour {
    // Binds the key "hide" of the graph's JSON to m_hides; a behaviour given by its bare name
    // keeps the default false.
    void Describe(Fields& fields) override { fields("hide", m_hides); }

    void OnStateEnter(Animator& animator, const AnimatorState& state, int) const override {
        // Sent before the node is switched off, so that the listener on the same node still hears
        // of the state that hides it.
        animator.Owner().Send({"+", state.name});
        if (m_hides)
            animator.Owner().SetActive(false);
    }

    void OnStateExit(Animator& animator, const AnimatorState& state, int) const override {
        animator.Owner().Send({"-", state.name});
    }

    bool m_hides = false;
};

REGISTER_STATE_BEHAVIOUR(Announce);

class AnimationTest : public test::EngineTest {
protected:
    // Builds the tree with the given component on the root, next to the listener, and sets root
    // and arm, so a test calls it before it uses either. The Arm's position (10, 20), alpha 0.5
    // and order 3 are the base values that the expected numbers start from.
    template <class T>
    Handle<T> Make(const std::string& component) {
        root = test::Instantiate(R"({"name": "Root", "components": [{"type": "MotionListener"}, )" + component + R"(],
            "children": [{"name": "Arm", "position": [10, 20],
                          "components": [{"type": "SpriteRenderer", "color": [1, 1, 1, 0.5], "order": 3}]},
                         {"name": "Hat", "active": false}]})");
        arm = root->Find("Arm");
        return root->Get<T>();
    }

    Handle<Animator> MakeAnimator(const std::string& graph) {
        return Make<Animator>(R"({"type": "Animator", "graph": )" + graph + "}");
    }

    // With autoPlay off nothing moves or fires until the test asks for it.
    Handle<ClipPlayer> MakePlayer(const std::string& clips) {
        return Make<ClipPlayer>(R"({"type": "ClipPlayer", "autoPlay": false, "clips": )" + clips + "}");
    }

    // Empties the list as it reads it, so each check sees just what came since the one before.
    std::vector<std::string> TakeHeard() { return std::exchange(root->Get<MotionListener>()->heard, {}); }

    NodeHandle root;
    NodeHandle arm;
};

TEST(CurveTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        // Neighbouring samples a thousandth apart may differ by 0.05 at most. Step is left out,
        // since a jump is what it is for.
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05) << EnumName(ease) << " " << i;
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    // OutBack overshoots its end, so an eased value may lie above 1.
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
    // Slopes of 1 at both ends of the segment make it a straight line; a cubic with slopes of 0
    // would give 0.15625 here.
    EXPECT_FLOAT_EQ(Curve({{0, 0, 0, 1}, {1, 1, 1, 0}}).Evaluate(0.25f), 0.25f);
}

TEST_F(AnimationTest, TracksSetAddAndMultiply) {
    // "Nobody" names no node in the tree, and its track is passed over without an error.
    const auto player = MakePlayer(R"({"a": {"tracks": {"Arm:offset.y": [[0, 0], [1, 100]],
        "Arm:angles": [[0, 0], [1, 80, "InQuad"]], "stretch": [[0, 1], [1, 3]], "fade": [[0, 1], [1, 0]],
        "Hat:active": [[0, false], [0.4, true]], "Arm:SpriteRenderer.order": 9, "Nobody:scale": 2}},
        "b": {"tracks": {"Hat:active": false}}})");
    player->ShowFrame("a", 0.5f);

    // The offset is added to the position: 20 + 50 = 70.
    EXPECT_EQ(arm->LocalPosition(), Vec3(10, 70, 0));
    // InQuad at half time gives 0.25, and 0.25 * 80 = 20; a single number turns about z.
    EXPECT_EQ(arm->LocalAngles(), Vec3(0, 0, 20));
    // Halfway from 1 to 3 is 2, applied to x and y, while z stays 1.
    EXPECT_EQ(root->LocalScale(), Vec3(2, 2, 1));
    // The fade of 0.5 multiplies the sprite's own alpha of 0.5. Its track names no node, so it
    // starts at the root and reaches the child's sprite.
    EXPECT_EQ(arm->Get<SpriteRenderer>()->GetColor().a, 0.25f);
    EXPECT_EQ(arm->Get<SpriteRenderer>()->SortingOrder(), 9);
    EXPECT_TRUE(root->Find("Hat")->IsActiveSelf());
    // A step track of one value holds it throughout.
    player->ShowFrame("b", 0.5f);
    EXPECT_FALSE(root->Find("Hat")->IsActiveSelf());
}

TEST_F(AnimationTest, MistakesAreNamedWhenTheDataIsRead) {
    // Each graph has one mistake, paired with a part of the message that has to name it. No frame
    // runs: building the animator is enough to throw.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"states": {"a": {"clip": {"tracks": {"size": 1}}}}})", "\"size\": there is no such property"},
        {R"({"states": {"a": {"clip": {"tracks": {"SpriteRenderer.glow": 1}}}}})", "no such field"},
        {R"({"states": {"a": {"clip": {"tracks": {"scale": [[1, 0], [0, 1]]}}}}})", "not in order"},
        {R"({"states": {"a": {"next": "b"}}})", "no state \"b\""},
        {R"({"states": {"a": {"on": {"!open": "a"}}}})", "\"open\" is not among the parameters"},
        {R"({"states": {"a": {"behaviours": ["Dance"]}}})", "\"Dance\""},
        {R"({"states": {"a": {}, "b": {}}})", "\"start\" is missing"},
    };
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { MakeAnimator(mistake.first); }, ThrowsMessage<std::exception>(HasSubstr(mistake.second)));
}

TEST_F(AnimationTest, EventsFireOncePerPlayForwardsBackwardsAndInLoops) {
    const auto player = MakePlayer(R"({"once": {"events": [[0, "a"], [0.25, "b"], [0.5, "c"]]},
                                       "loop": {"loop": true, "events": [[0, "x"], [0.5, "y"]]}})");
    player->Play("once");
    player->PlayQueued("loop");
    RunSeconds(1.7f);
    // "once" has no length of its own and ends with its last event at 0.5 s. The loop then starts
    // and fires x at 0.5, y and x at 1.0, and y and x at 1.5, before the run ends at 1.7.
    EXPECT_THAT(TakeHeard(), ElementsAre("a", "b", "c", "x", "y", "x", "y", "x"));

    // Played backwards, the clip has to start from its end, so the time is set before Play. The
    // event at the starting time fires too.
    player->SetTime("once", 0.5f);
    player->SetSpeed("once", -1);
    player->Play("once");
    RunSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("c", "b", "a"));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(AnimationTest, AClipFindsChildrenThatWereAddedBeforeItsPlay) {
    const auto player = MakePlayer(R"({"fly": {"tracks": {"M-1:position.x": [[0, 0], [0.1, 5]]}}})");
    for (int flight = 0; flight < 2; ++flight) {
        // A new node of the same name for each flight. A player that kept the node found on the
        // first play would move the detached one on the second.
        const NodeHandle plane = Node::Create("M-1", root);
        player->Play("fly");
        RunSeconds(0.2f);
        // The clip lasts 0.1 s, so its last value is still in place after it has ended.
        EXPECT_EQ(plane->LocalPosition().x, 5);
        plane->SetParent(nullptr);
    }
}

TEST_F(AnimationTest, AFigureStartsEachAnimationFromItsSetupPose) {
    const auto figure = Make<Figure>(R"({"type": "Figure", "autoPlay": false, "clips": {
        "wave": {"tracks": {"Arm:angles": [[0, 0], [0.5, 90]]}}, "nod": {"length": 0.5}}})");
    int completions = 0;
    figure->Completed.Subscribe([&](const std::string&) { ++completions; });
    figure->SetAnimation("wave", false);
    RunSeconds(1);
    EXPECT_EQ(arm->LocalAngles().z, 90);

    // "nod" moves nothing, so the angle of 90 left by "wave" goes only because the setup pose is
    // restored first.
    figure->SetAnimation("nod", true);
    RunSeconds(1.2f);
    EXPECT_EQ(arm->LocalAngles().z, 0);
    // One for "wave", and two for the full rounds of 0.5 s that "nod" makes in 1.2 s.
    EXPECT_EQ(completions, 3);
}

TEST_F(AnimationTest, AWindowMachineRunsItsBehavioursAndStartsAfreshWhenReactivated) {
    const auto animator = MakeAnimator(R"({"start": "unopened", "states": {
        "unopened": {"on": {"move_in": "in"}},
        "in": {"clip": {"tracks": {"scale": [[0, 0], [0.2, 1]]}}, "behaviours": ["Announce"], "next": "open"},
        "open": {"on": {"move_out": "out"}},
        "out": {"clip": {"tracks": {"scale": [[0, 1], [0.2, 0]]}}, "next": "closed"},
        "closed": {"hold": true, "behaviours": [{"type": "Announce", "hide": true}]}}})");
    // The second showing needs the machine back in "unopened", as "closed" has no transition for
    // move_in.
    for (int showing = 0; showing < 2; ++showing) {
        root->SetActive(true);
        animator->SetTrigger("move_in");
        // Set before "open" is reached, so it has to wait there until that state can take it. The
        // trigger after it belongs to no state and does no harm.
        animator->SetTrigger("move_out");
        animator->SetTrigger("unheard_of");
        RunFrames();
        EXPECT_EQ(root->LocalScale().x, 0);

        RunSeconds(1);
        // "open" and "out" have no behaviour and stay silent. No "-closed" comes in either
        // showing, so neither hiding the node nor showing it again counts as leaving the state.
        EXPECT_THAT(TakeHeard(), ElementsAre("+in", "-in", "+closed"));
        EXPECT_FALSE(root->IsActiveSelf());
        // "out" ends at scale 0, yet the scale from before the clips is back once the window is
        // hidden.
        EXPECT_EQ(root->LocalScale(), Vec3(1));
    }
}

TEST_F(AnimationTest, LeavingAStateRestoresWhatItMovedAroundWritesFromOutside) {
    const auto animator = MakeAnimator(R"({"parameters": {"help": false}, "start": "idle", "states": {
        "idle": {"on": {"help": "help"}},
        "help": {"on": {"!help": {"to": "idle", "fade": 0.5}}, "clip": {"loop": true, "length": 1, "tracks":
            {"Arm:offset.y": 100, "Hat:active": true, "Arm:SpriteRenderer.order": 9}}}}})");
    RunFrames(2);
    EXPECT_TRUE(animator->IsResting());

    animator->SetBool("help", true);
    RunFrames(2);
    // A write from outside becomes the new base under the running offset: 500 + 100 = 600 in the
    // next frame.
    arm->SetLocalPosition({0, 500, 0});
    RunFrames();
    EXPECT_EQ(arm->LocalPosition().y, 600);

    animator->SetBool("help", false);
    RunSeconds(0.25f);
    // Halfway through the fade of 0.5 s half of the offset is left, 500 + 50; the tolerance allows
    // for the length of a frame.
    EXPECT_NEAR(arm->LocalPosition().y, 550, 5);
    RunSeconds(0.5f);
    // Returns to the position written from outside, not to the (10, 20) from before the state.
    EXPECT_EQ(arm->LocalPosition(), Vec3(0, 500, 0));
    EXPECT_FALSE(root->Find("Hat")->IsActiveSelf());
    EXPECT_EQ(arm->Get<SpriteRenderer>()->SortingOrder(), 3);
    EXPECT_TRUE(animator->IsResting());
}

TEST_F(AnimationTest, LayersShareTriggersAndAnswerToPaths) {
    const auto animator = MakeAnimator(R"({"layers": [
        {"name": "Base", "start": "idle", "any": {"sit": "sit.down"}, "states": {"idle": {},
            "sit.down": {"tag": "low", "clip": {"name": "custom", "length": 1}, "next": "idle"}}},
        {"name": "Head", "start": "idle", "any": {"sit": "bow"}, "states": {"idle": {}, "bow": {}}}]})");
    // One trigger serves both layers; the first to take it must not use it up for the other.
    animator->SetTrigger("sit");
    // Takes the transitions that are due without letting time pass.
    animator->Advance(0);
    // A state answers to the last part of its name as well as to its path with the layer. The
    // second argument picks the layer, 0 when left out.
    EXPECT_TRUE(animator->IsInState("down") && animator->IsInState("Base.sit.down") && animator->IsInState("bow", 1));
    EXPECT_TRUE(animator->CurrentState().IsTag("low"));

    // At speed 0 the clip of one second never ends, so two seconds later "down" still holds and
    // the animator counts as resting.
    animator->SetSpeed(0);
    // The path alone chooses the layer, so Base stays where it is.
    animator->CrossFade("Head.idle", 0);
    RunSeconds(2);
    EXPECT_TRUE(animator->IsInState("down") && animator->IsInState("idle", 1) && animator->IsResting());

    // Replaces the clip by its name while its state is playing. The speed is still 0, so "idle" is
    // reached because the empty clip is over at once.
    animator->OverrideClip("custom", std::make_shared<Clip>());
    RunFrames();
    EXPECT_TRUE(animator->IsInState("idle"));
}

// An animator that has found nothing due looks again at a transition once its state or a parameter changes, and at
// one that waits for its time in every frame; a jump that leaves the parameters as they were finds what they make due.
TEST_F(AnimationTest, TransitionsAreFoundAfterQuietFramesWhateverMadeThemDue) {
    const auto animator = MakeAnimator(R"({"parameters": {"level": 0}, "start": "rest", "any": {"poke": "poked"},
        "states": {
            "rest": {"on": {"level>2": "high", "level==1": {"to": "timed", "after": 0}}},
            "high": {"on": {"level<1": "rest"}},
            "timed": {"clip": {"length": 1}, "on": {"level==1": {"to": "high", "after": 1}}},
            "poked": {"clip": {"length": 0.5}, "next": "rest"}}})");
    // The step is printed with the state actually found, which tells the many checks below apart
    // when one fails.
    const auto expect = [&](std::string_view state, std::string_view step) {
        EXPECT_TRUE(animator->IsInState(state)) << step << ": in " << animator->CurrentState().name;
    };
    RunSeconds(0.5f);
    expect("rest", "quiet");

    animator->SetFloat("level", 3);
    RunFrames();
    expect("high", "a parameter set after quiet frames");

    // The level is still 3, so "level>2" is due again although no parameter has changed since the
    // jump.
    animator->Play("rest");
    RunFrames();
    expect("high", "a jump with the parameters unchanged");

    animator->SetFloat("level", 0);
    RunFrames();
    expect("rest", "a parameter set back");
    animator->SetFloat("level", 1);
    RunFrames();
    expect("timed", "a parameter that makes another transition due");
    RunSeconds(0.5f);
    expect("timed", "half of the time it waits for");
    // About 1.1 s in the state, past the wait of 1. The level of 1 then keeps "high", which is
    // left only below 1.
    RunSeconds(0.6f);
    expect("high", "its time come, with nothing changed meanwhile");

    animator->SetFloat("level", 0);
    RunSeconds(0.5f);
    expect("rest", "quiet again");
    animator->SetTrigger("poke");
    RunFrames();
    expect("poked", "a trigger from any state");
    // Longer than the 0.5 s of "poked", so its "next" has led back to "rest".
    RunSeconds(0.6f);
    expect("rest", "the trigger taken once");
    // A trigger that stayed set would send the machine to "poked" again, since "any" applies in
    // "rest" too.
    RunSeconds(0.5f);
    expect("rest", "and not again");
}

TEST_F(AnimationTest, APuppetStaysFlatAndTakesTheNearestFacing) {
    const auto puppet = Make<Puppet>(R"({"type": "Puppet", "body": "Arm", "facings": [
        {"yaw": 0, "show": ["Hat"]}, {"yaw": 135}, {"yaw": 225, "mirror": true}]})");
    // Distance is measured around the circle: 350 is 10 away from 0, 120 is 15 from 135, and 200
    // is 25 from 225 but 65 from 135.
    for (const auto& [yaw, facing] : {std::pair(350, 0), {120, 1}, {200, 2}}) {
        root->SetLocalAngles({0, yaw, 0});
        RunFrames();
        EXPECT_EQ(puppet->FacingIndex(), facing);
        EXPECT_EQ(root->Find("Hat")->IsActiveSelf(), facing == 0);
        // If the body turned with the root, this would be cos(120) = -0.5 for the second yaw. It
        // stays flat at 1, and only the mirrored facing gives -1.
        EXPECT_NEAR(arm->TransformPoint({1, 0, 0}).x - arm->Position().x, facing == 2 ? -1 : 1, 1e-4);
    }
}

} // namespace
} // namespace engine
