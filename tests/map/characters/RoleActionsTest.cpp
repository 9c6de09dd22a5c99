/*
 * Runs the script actions of the map against a real hero and checks what they do to her position,
 * animation, props, depth, speech and reactions. Each test writes its script as JSON, Play puts it
 * on a node with a ScriptRunner, and the frames that the test runs carry it forward until Finish
 * or IsDone reports its end. Scripts reach characters through the global Variables and through
 * MapGlobal, which the fixture fills before the hero is made. How many frames an action takes is
 * often part of what is checked, so an extra RunFrames can hide a change in behaviour.
 */
#include "content/GameBundleManager.h"
#include "devtools/TestEnviroment.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/Variables.h"
#include "engine/widgets/Label.h"
#include "map/actions/RoleAnimationAssert.h"
#include "map/characters/FeedbackManager.h"
#include "map/characters/Role.h"
#include "map/characters/Role3DRenderSpace.h"
#include "map/characters/Role3DRenderSpaceCustomAnim.h"
#include "map/characters/RoleController3D.h"
#include "map/characters/RoleDataManager.h"
#include "map/characters/RoleDialog.h"
#include "map/characters/RoleMover.h"
#include "map/routing/MapRoutingManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MultiMapManager.h"
#include "map/traffic/CarController.h"
#include "support/EngineTest.h"
#include "support/Instances.h"

namespace map {
namespace {

using namespace engine;

// The shipped hero on an open field of tiles 0..9 by 0..9, as the scripts of the map find her.
class RoleActionsTest : public test::EngineTest {
protected:
    // The order matters: bundles and role data come first, then the map and the parent nodes, and
    // CheckRole last, since it makes the hero out of all of them.
    RoleActionsTest() {
        content::GameBundleManager::LoadPackagedBundles();
        RoleDataManager::Create();
        MultiMapManager::Create();
        // As in the game, where characters take their depth from the map.
        Node::Create("TestEnviroment")->Add<devtools::TestEnviroment>();
        // The info text gives the bounds and the data text one "x y" line for each tile, a hundred
        // in all.
        RoutingTexts texts;
        texts.info = "left 0\nright 9\ntop 0\nbottom 9";
        for (int x = 0; x <= 9; ++x) {
            for (int y = 0; y <= 9; ++y)
                texts.data += std::to_string(x) + " " + std::to_string(y) + "\n";
        }
        MapRoutingManager::Instance().LoadData(texts);
        MapGlobal& map = MapGlobal::Instance();
        map.renderTargetParent = Node::Create("RenderTargetParent");
        map.role2DParent = Node::Create("Role2DParent");
        // CheckRole brings the hero onto the map, so that FindRole has something to return. EXPECT
        // is used because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(MapGlobal::CheckRole("MainRole", true, false));
        hero = MapGlobal::FindRole("MainRole");
        // Walks in the tests start from this tile, so their lengths and times are counted from (2,
        // 2).
        hero->pos = {2, 2};
        RunFrames();
    }

    // The script is pasted into the JSON as it stands: either a list of actions or an object with
    // variables and states. The name matters where a test looks for it later, as with the script
    // that loads the phone.
    static Handle<ScriptRunner> Play(const std::string& script, const std::string& name = "Script") {
        const NodeHandle object = test::Instantiate(
            R"({"name": ")" + name + R"(", "components": [{"type": "ScriptRunner", "script": )" + script + "}]}");
        return object->Get<ScriptRunner>();
    }

    // Runs until the script has finished, and says how many seconds that took.
    float Finish(const Handle<ScriptRunner>& script, float limit = 10) {
        // Time is counted in frames of a sixtieth of a second. A script that is already done gives
        // 0, and one that never ends gives about the limit, so a test fails on its time check and
        // does not hang.
        float seconds = 0;
        while (!script->IsDone() && seconds < limit) {
            RunFrames();
            seconds += 1.0f / 60;
        }
        return seconds;
    }

    // Looked up again at each call, so a test does not hold on to a space that the hero has since
    // replaced.
    Role3DRenderSpace& Space() const { return Require(hero->role3DRenderSpace); }

    Handle<RoleController3D> hero;
};

// A character without a render space stands in for every role, under the role's name. Without one it remembers what
// it was last told to play.
TEST_F(RoleActionsTest, EachCharactersActionsNameTheStoredValueAndTheOnceOnlyOnesEndWithoutAModel) {
    const Handle<RoleController3D> standIn =
        Node::Create("StandIn", Node::Create("MapRole_StandIn"))->Add<RoleController3D>();
    // The stored number has a meaning of its own for each role: 203 is think2 for MainRole, build
    // for Butler and shy for Customer4. The names are therefore checked role by role.
    struct Case {
        const char* role;
        int loop;
        const char* loopName;
        int once;
        const char* onceName;
    };
    // -1: the role has no actions of that kind, and the field is left out.
    for (const Case& c :
         {Case{"MainRole", 105, "sit_cold", 203, "think2"}, Case{"Brisko", 108, "waist_pain", 216, "open_door"},
          Case{"Butler", 110, "idle", 203, "build"}, Case{"Parrot", 103, "lie", 210, "collide_ground"},
          Case{"Baker", 104, "listen", 205, "nod_head"}, Case{"Contractor", 7, "spray_pesticide", 201, "sorry"},
          Case{"Customer1", 8, "talk", 7, "sit_surprise"}, Case{"Customer2", 102, "talk", 202, "dissatisfied"},
          Case{"Customer3", 4, "sit", 204, "sit_talk"}, Case{"Customer4", 0, "idle", 203, "shy"},
          Case{"Deliveryman", 2, "take_box", 6, "shake_hands"}, Case{"Pilot", 207, "use_PAD", 110, "celebrate"},
          Case{"Researcher", 108, "look_up", 210, "say_not"}, Case{"Aviator", -1, "0", -1, "0"},
          Case{"Fish", -1, "0", -1, "0"}, Case{"Robot", -1, "0", -1, "0"}}) {
        SCOPED_TRACE(c.role);
        Variables::Global().Set(c.role, standIn->GetNode());
        const auto field = [](int value) { return value < 0 ? std::string() : ", \"anim\": " + std::to_string(value); };

        const Handle<ScriptRunner> loop =
            Play(R"([{"type": "RoleAnimation)" + std::string(c.role) + R"(", "waitTime": 0.5)" + field(c.loop) + "}]");
        // The animation starts in the first frame, while the script stays in the action for its
        // waitTime. Finish counts from after this frame, a difference that the tolerance covers.
        RunFrames();
        EXPECT_TRUE(standIn->IsAnimState(c.loopName));
        EXPECT_FALSE(loop->IsDone());
        EXPECT_NEAR(Finish(loop), 0.5f, 0.05f);
        // The end of the wait does not end the loop: the character goes on with it until told
        // otherwise.
        EXPECT_TRUE(standIn->IsAnimState(c.loopName));

        const Handle<ScriptRunner> once =
            Play(R"([{"type": "RoleAnimationOnce)" + std::string(c.role) + "\"" + field(c.once) + "}]");
        // One frame is enough because there is no model whose state the action could wait for.
        RunFrames();
        EXPECT_TRUE(once->IsDone());
        EXPECT_TRUE(standIn->IsAnimState(c.onceName));
        // Cleared so that the role is unknown again. The check with the Pilot further down depends
        // on this.
        Variables::Global().Set(c.role, ScriptValue());
    }

    // Without a model there is nowhere to hang a prop, so each character's own prop action ends at once.
    for (const char* role : {"Butler", "Contractor", "Customer1", "Customer2", "Customer3", "Customer4", "Deliveryman",
                             "Brisko", "MainRole", "Robot"}) {
        SCOPED_TRACE(role);
        Variables::Global().Set(role, standIn->GetNode());
        // The prop actions of these two roles are given no item field.
        const bool listless = std::string_view(role) == "Customer3" || std::string_view(role) == "Robot";
        const Handle<ScriptRunner> prop = Play(R"([{"type": "RoleLoadItem)" + std::string(role) +
                                               R"(", "visibleTime": 1)" + (listless ? "" : R"(, "item": 0)") + "}]");
        RunFrames();
        // The script asks for a fade of one second, but with no prop to fade in it does not wait
        // for it.
        EXPECT_TRUE(prop->IsDone());
        Variables::Global().Set(role, ScriptValue());
    }

    // The forms that take the role by name; one for a character that the map does not have ends at once.
    Variables::Global().Set("Butler", standIn->GetNode());
    const Handle<ScriptRunner> byName = Play(R"([{"type": "RoleAnimation", "role": "Butler", "anim": "wave"},
        {"type": "RoleAnimationOnce", "role": "Butler", "anim": "bow"}])");
    // The bow adds no time without a model, so the second and a half is the wait that
    // RoleAnimation takes when no waitTime is given.
    EXPECT_NEAR(Finish(byName), 1.5f, 0.05f);
    EXPECT_TRUE(standIn->IsAnimState("bow"));
    // The loop above has removed the Pilot's variable, so the name leads to no character. That is
    // logged, and the script goes on.
    const Handle<ScriptRunner> nobody = Play(R"([{"type": "RoleAnimation", "role": "Pilot", "anim": "wave"}])");
    RunFrames();
    EXPECT_TRUE(nobody->IsDone());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Pilot")));
}

TEST_F(RoleActionsTest, OnceOnlyActionsWaitForTheModelToLeaveTheirStateAndTheIdleWaitsForItsReturn) {
    const Handle<ScriptRunner> cheer = Play(R"([{"type": "RoleAnimationOnceMainRole", "anim": 7}])");
    RunFrames();
    // The render space raises the flag while the once-only action plays, and the script waits for
    // it to fall. The length is therefore that of the animation, and is checked only within
    // bounds.
    EXPECT_TRUE(Space().IsAnimOnceSignal());
    EXPECT_FALSE(cheer->IsDone());
    const float length = Finish(cheer);
    EXPECT_GT(length, 0.3f);
    EXPECT_LT(length, 2);

    // Back in idle, which the two waits see; the first one plays it.
    const Handle<ScriptRunner> rest = Play(R"([{"type": "RoleAnimationIdleToCustom", "roleObject": "$MainRole"},
        {"type": "RoleWaitIdle", "roleObject": "$MainRole", "idleState": "idle"}])");
    EXPECT_LT(Finish(rest), 2);
    EXPECT_TRUE(Space().IsIdleState());

    // Cut short as soon as the model leaves idle, or after a time of its own.
    const Handle<ScriptRunner> hurried =
        Play(R"([{"type": "RoleAnimationOnceMainRole", "anim": 7, "finishImmediately": true}])");
    // The same action took more than 0.3 seconds above, so a shorter time shows that the wait was
    // cut and not that the animation is short.
    EXPECT_LT(Finish(hurried), 0.3f);
    const Handle<ScriptRunner> talk = Play(R"([{"type": "RoleAnimationMainRole", "anim": 9, "waitTime": 0.25}])");
    EXPECT_NEAR(Finish(talk), 0.25f, 0.05f);
    // The script has ended after a quarter of a second, but the talk animation is still the
    // current one.
    EXPECT_EQ(Space().curAnim, "talk");
}

TEST_F(RoleActionsTest, AStopLetsTheWalkEndWithItsStretchAndWaitsForIdle) {
    // The hero is standing still in idle, so there is nothing to wait for and the stop ends in its
    // first frame.
    const Handle<ScriptRunner> standing = Play(R"([{"type": "RoleStopMove", "roleObject": "$MainRole"}])");
    RunFrames();
    EXPECT_TRUE(standing->IsDone());

    // Straight on without an animation, at a speed that the walker keeps.
    const Handle<ScriptRunner> walk =
        Play(R"([{"type": "RoleMove2D", "roleObject": "$MainRole", "target": [6, 2], "speed": 2}])");
    // Four tiles at speed 2 take two seconds, so the hero is about one tile along when the stop
    // comes.
    RunSeconds(0.5f);
    EXPECT_TRUE(hero->IsMoving());
    const Handle<ScriptRunner> stop = Play(R"([{"type": "RoleStopMove", "roleObject": "$MainRole"}])");
    // About a second and a half of the walk is left. The stop does not shorten it: the hero still
    // reaches (6, 2), and only then, back in idle, does the stop end.
    EXPECT_LT(Finish(stop), 2.5f);
    EXPECT_TRUE(walk->IsDone());
    EXPECT_EQ(hero->pos, Vec2(6, 2));
    // RoleMove2D leaves its speed on the mover, unlike RoleMove in the next test, which puts the
    // old one back.
    EXPECT_FLOAT_EQ(hero->Owner().Get<RoleMover>()->SPEED, 2);
    EXPECT_EQ(Space().curAnim, "idle");
}

// The story's own walk plays the walking animation a fifth faster than asked, and gives both speeds back at the end.
TEST_F(RoleActionsTest, AStoryWalkGoesAFifthFasterAndEndsInIdleWithItsSpeedsGivenBack) {
    RoleMover& mover = Require(hero->Owner().Get<RoleMover>());
    // The puppet's state machine, which the render space drives.
    const Animator& animator = Require(Require(Space().Owner().Find("Role")).Child(0)->Get<Animator>());
    // Remembered before the script changes it, to compare with what the walk gives back.
    const float walking = mover.SPEED;
    const Handle<ScriptRunner> walk =
        Play(R"([{"type": "RoleMove", "roleObject": "$MainRole", "target": [6, 2], "speed": 2}])");
    RunSeconds(0.25f);
    EXPECT_TRUE(hero->IsMoving());
    // The speed asked for is 2, and 2 times 1.2 is 2.4. The mover and the animator get the same
    // value, so that the steps match the ground covered.
    EXPECT_FLOAT_EQ(mover.SPEED, 2.4f);
    EXPECT_FLOAT_EQ(animator.Speed(), 2.4f);
    EXPECT_EQ(Space().curAnim, "walk");
    Finish(walk);
    EXPECT_TRUE(walk->IsDone());
    EXPECT_EQ(hero->pos, Vec2(6, 2));
    EXPECT_FLOAT_EQ(mover.SPEED, walking);
    EXPECT_FLOAT_EQ(animator.Speed(), 1);
    EXPECT_TRUE(Space().IsIdleState());

    // Already there: no walk, only the rest, and the speed is left alone.
    const Handle<ScriptRunner> stay =
        Play(R"([{"type": "RoleMove", "roleObject": "$MainRole", "target": [6, 2], "speed": 3}])");
    // Below the time of a real walk. Had the action set its speed, the mover would now be at 3.6
    // or left with some other value than before.
    EXPECT_LT(Finish(stay), 1);
    EXPECT_FLOAT_EQ(mover.SPEED, walking);

    // Placed on the trimmed cell and shown, at once.
    hero->SetActive(false);
    // The hero is hidden first, which lets the action end within one frame. For a character that
    // is shown it takes a second one, as a later test checks.
    const Handle<ScriptRunner> place =
        Play(R"([{"type": "RolePosition", "roleObject": "$MainRole", "pos": [3.27, 4], "setRoleIdle": true}])");
    RunFrames();
    EXPECT_TRUE(place->IsDone());
    // Cut to one decimal, 3.27 is 3.2, where rounding would give 3.3. The comparison has a
    // tolerance because 3.2 has no exact float value.
    EXPECT_NEAR(hero->pos.x, 3.2f, 1e-4f);
    EXPECT_FLOAT_EQ(hero->pos.y, 4);
    EXPECT_TRUE(hero->GetVisible());
}

TEST_F(RoleActionsTest, AFlightThatHasArrivedEndsOnTheNextFrame) {
    // It is already where it is sent, so the flight is over as it starts.
    Variables::Global().Set("Bee", test::Instantiate(R"({"name": "Bee", "components": [{"type": "RoleController"}]})"));
    Play(R"([{"type": "BeeMove", "roleObject": "$Bee", "target": [0, 0]},
             {"type": "SetVariable", "variable": "$landed", "value": true}])");
    RunFrames();
    // The flight ends in the first frame, but the script moves on to its next action with the
    // following one, so the variable is still unset here.
    EXPECT_FALSE(Variables::Global().Get("landed").IsSet());
    RunFrames();
    EXPECT_EQ(Variables::Global().Get("landed").As<bool>(), true);
}

// A rest that fades in is over that long after the character has reached it.
TEST_F(RoleActionsTest, ARestThatFadesInEndsItsFadeTimeAfterTheCharacterIsInIt) {
    const Handle<ScriptRunner> rest = Play(
        R"([{"type": "RoleAnimationIdle", "roleObject": "$MainRole", "anim": "idle", "crossFade": true, "crossFadeTime": 0.5}])");
    RunFrames();
    ASSERT_TRUE(Space().IsIdleState());
    // She was in idle from the first frame, so what is measured here is the fade alone. Without it
    // the script would be done almost at once.
    EXPECT_NEAR(Finish(rest), 0.5f, 0.05f);
}

TEST_F(RoleActionsTest, AShownCharacterIsPlacedOnItsDetailCellAndShownAgainInTheNextFrame) {
    const Handle<ScriptRunner> place =
        Play(R"([{"type": "RoleSetPosition", "role": "MainRole", "pos": [3.27, 4], "setRoleIdle": true}])");
    RunFrames();
    EXPECT_NEAR(hero->pos.x, 3.2f, 1e-4f);
    EXPECT_FLOAT_EQ(hero->pos.y, 4);
    // The position is already right, but the action is not over: it hides the character for the
    // move and ends when she is shown again one frame later.
    EXPECT_FALSE(place->IsDone());
    RunFrames();
    EXPECT_TRUE(place->IsDone());
    EXPECT_TRUE(hero->GetVisible());

    // The position 5.05 is cut to 5, and the direction (0, -3) is reduced to the unit step (0,
    // -1).
    const Handle<ScriptRunner> nudge = Play(R"([{"type": "RolePosition2D", "roleObject": "$MainRole", "pos": [5.05, 1]},
        {"type": "RoleLookAt", "roleObject": "$MainRole", "dir": [0, -3]}])");
    RunFrames();
    EXPECT_EQ(hero->pos, Vec2(5, 1));
    EXPECT_EQ(hero->Owner().LocalPosition(), MapRoutingManager::GetGridTransformPos({5, 1}));
    EXPECT_EQ(hero->lookAt, Vec2Int(0, -1));
    // Both actions have taken effect in the first frame, yet the script needs the second one to
    // finish.
    EXPECT_FALSE(nudge->IsDone());
    RunFrames();
    EXPECT_TRUE(nudge->IsDone());

    // A character that the map has not registered yet comes when a script shows it.
    const Handle<ScriptRunner> butler =
        Play(R"([{"type": "RoleActive", "roleObject": "$Butler", "active": true}])", "FSMButlerComes");
    RunFrames();
    EXPECT_TRUE(butler->IsDone());
    // Asserted before use, since the next line reads through the handle.
    ASSERT_TRUE(MapGlobal::FindRole("Butler"));
    EXPECT_TRUE(MapGlobal::FindRole("Butler")->GetActive());
    Play(R"([{"type": "RoleActive", "roleObject": "$Butler", "active": false}])");
    RunFrames();
    // The butler is hidden but stays registered: FindRole still returns him.
    EXPECT_FALSE(MapGlobal::FindRole("Butler")->GetVisible());
}

TEST_F(RoleActionsTest, ScriptsAskWhetherCellsAreTakenBySomeoneThereOrOnTheWay) {
    // The action sends yes or no, and the event of that name leads to an empty state of the same
    // name. After two frames the name of the current state is the answer.
    const auto ask = [this](const std::string& points) {
        const Handle<ScriptRunner> script = Play(R"({"start": "ask", "states": {
            "ask": {"on": {"yes": "yes", "no": "no"}, "actions": [
                {"type": "RoleIfAtPosition", "posList": )" +
                                                 points + R"(, "isTrue": "yes", "isFalse": "no"}]},
            "yes": [], "no": []}})");
        RunFrames(2);
        return script->StateName();
    };
    // One match in the list is enough. The hero stands on (2, 2), and (2.4, 1.6) rounds to that
    // tile.
    EXPECT_EQ(ask("[[7, 7], [2.4, 1.6]]"), "yes");
    EXPECT_EQ(ask("[[7, 7]]"), "no");
    // Nobody stands on (7, 7), but a locked cell counts as taken too. The point (7.2, 7) falls on
    // that tile, which turns the previous answer round.
    MapRoutingManager::Instance().LockPosition({7.2f, 7});
    EXPECT_EQ(ask("[[7, 7]]"), "yes");
}

TEST_F(RoleActionsTest, PropsComeWithTheirFadeAndGoWithTheirs) {
    // With a fade the action waits for it; a prop that is not there ends the action at once.
    const Handle<ScriptRunner> phone =
        Play(R"([{"type": "RoleLoadItemMainRole", "item": 5, "visibleTime": 0.5}])", "FsmPhoneCall");
    EXPECT_NEAR(Finish(phone), 0.5f, 0.05f);
    // The space notes the name of the script that loaded the prop. The error for a second load,
    // below, repeats it.
    EXPECT_EQ(Space().loadItemFsmTest, "FsmPhoneCall");
    // The prop named shouji hangs on the point of the model named Point_shouji.
    const NodeHandle prop = Space().Owner().FindDeep("Point_shouji")->Find("shouji");
    ASSERT_TRUE(prop);
    // The hero's props can also be asked for by their place in her list; the one that is there is kept.
    auto& hero = dynamic_cast<Role3DRenderSpaceMainRole&>(Space());
    // Here hero is the render space, which hides the fixture's member of the same name. Loading
    // the phone again returns the node that is already there, so no second one appears, and logs
    // an error.
    EXPECT_EQ(hero.LoadItem(actions::EMainRoleItem::shouji, 0, nullptr), prop);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("道具重复加载FsmPhoneCall")));
    const Handle<ScriptRunner> missing = Play(R"([{"type": "RoleLoadItem", "role": "MainRole", "item": "kite",
        "visibleTime": 1}])");
    RunFrames();
    // The missing prop has a visibleTime of one second, but there is nothing to fade in, so the
    // script is over after one frame.
    EXPECT_TRUE(missing->IsDone());
    // The bundles say that they have no such model either.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("道具不存在kite")));

    // An effect sits at the point that its name gives, after its first seven characters.
    const Handle<ScriptRunner> effect = Play(R"({"variables": {"spark": null}, "start": "go", "states": {"go": [
        {"type": "RoleLoadEffect", "roleObject": "$MainRole", "effect": {"name": "Effect_shouji"}, "storeResult": "$spark"}]}})");
    RunFrames();
    // The variable is declared in the script itself, so the result is read from the runner's own
    // Locals and not from the global variables. Cutting "Effect_" off the name leaves "shouji",
    // hence the point Point_shouji.
    const NodeHandle spark = effect->Locals().Get("spark").As<NodeHandle>();
    ASSERT_TRUE(spark);
    EXPECT_EQ(spark->Parent()->Name(), "Point_shouji");

    const Handle<ScriptRunner> drop = Play(R"([{"type": "RoleDestroyItem", "role": "$MainRole", "hideTime": 1}])");
    const float fade = Finish(drop);
    // The action waits for the whole hideTime while the prop fades out.
    EXPECT_NEAR(fade, 1, 0.05f);
    RunFrames();
    // The handle turns false once its node is gone, which is checked one frame after the fade.
    EXPECT_FALSE(prop);
    // With no prop left the same action has nothing to hide and ends at once in spite of its
    // hideTime.
    const Handle<ScriptRunner> none = Play(R"([{"type": "RoleDestroyItem", "role": "$MainRole", "hideTime": 1}])");
    RunFrames();
    EXPECT_TRUE(none->IsDone());
}

TEST_F(RoleActionsTest, ShadowAndDepthFollowTheScript) {
    const NodeHandle shadow = hero->Owner().Find("RenderTargetParent/Shadow");
    const Handle<SpriteRenderer> picture = hero->Owner().Find("RenderTargetParent/RenderTarget")->Get<SpriteRenderer>();
    // Both nodes are needed below, and a wrong path would otherwise be read through an empty
    // handle.
    ASSERT_TRUE(shadow && picture);
    Play(R"([{"type": "RoleEnableShadow", "roleObject": "$MainRole", "visible": false},
        {"type": "RoleStaticDepth", "roleObject": "$MainRole", "isStatic": true, "depth": 55}])");
    RunFrames();
    EXPECT_FALSE(shadow->IsActiveSelf());
    EXPECT_EQ(hero->depth, 55);
    // A static depth replaces the one taken from the map, so the picture's order is the given 55
    // itself.
    EXPECT_EQ(picture->SortingOrder(), 55);

    Play(R"([{"type": "RoleDepthChange", "roleObject": "$MainRole", "change": 5}])");
    RunFrames();
    // The order grows as the character moves down the map. With a y of -120.7 the cast gives -120,
    // the height is 120, and the order becomes 5 + 120 + 10 = 135.
    const int height = -static_cast<int>(hero->Owner().LocalPosition().y);
    EXPECT_EQ(picture->SortingOrder(), 5 + height + 10);
    // The change shows in the picture's order, while the depth stored by the static call stays as
    // it was.
    EXPECT_EQ(hero->depth, 55);
}

TEST_F(RoleActionsTest, ALineStaysUpUntilTheNextSpeechClosesIt) {
    const Handle<ScriptRunner> say =
        Play(R"([{"type": "RoleDialog", "roleObject": "$MainRole", "dialog": "Squawk, a fine morning!"}])");
    RunFrames();
    // The script does not wait for the line to be closed. The bubble outlives it, and without a
    // showTime it is still up after a minute.
    EXPECT_TRUE(say->IsDone());
    const NodeHandle bubble = Scene::Find("MapUI_RoleDialog");
    ASSERT_TRUE(bubble);
    const Handle<RoleDialog> dialog = bubble->Get<RoleDialog>();
    EXPECT_TRUE(dialog->isShow);
    // Twenty-three characters take the long bubble.
    EXPECT_EQ(dialog->labelTypes.at(2)->Text(), "Squawk, a fine morning!");
    RunSeconds(60);
    EXPECT_TRUE(dialog->isShow);

    Play(R"([{"type": "RoleDialog", "roleObject": "$MainRole", "visible": false}])");
    RunFrames();
    EXPECT_FALSE(dialog->isShow);

    Play(R"([{"type": "RoleDialog", "roleObject": "$MainRole", "dialog": "Hello!", "showTime": 1}])");
    RunSeconds(0.5f);
    EXPECT_TRUE(dialog->isShow);
    // A text of six characters uses the first label, where the longer line above used the one at
    // index 2.
    EXPECT_EQ(dialog->labelTypes.at(0)->Text(), "Hello!");
    // The bubble has now been up for about 1.2 seconds, past its showTime of 1, and has closed
    // without another action.
    RunSeconds(0.7f);
    EXPECT_FALSE(dialog->isShow);
}

TEST_F(RoleActionsTest, EachCharacterReactsOnceAtATimeUntilTheMapClearsTheReactions) {
    const NodeHandle scripts = Node::Create("FSMParent");
    // The reaction scripts are made under this node, so it has to be set before the first
    // OnFeedback.
    MapGlobal::Instance().fsmParent = scripts;
    FeedbackManager& feedback = FeedbackManager::Instance();
    // A destroyed script can still be among the children until a frame has passed. Those marked as
    // dying are left out, so that the list is right straight after a call.
    const auto running = [&scripts] {
        std::vector<std::string> names;
        for (const NodeHandle& child : scripts->Children()) {
            if (!child->IsDying())
                names.push_back(child->Name());
        }
        return names;
    };
    // Asking again for the reaction that runs changes nothing.
    feedback.OnFeedback("MainRoleCheer", Role::MainRole);
    feedback.OnFeedback("MainRoleCheer", Role::MainRole);
    RunFrames();
    // Two requests have left a single script. Its name is the reaction's name after "Feedback_".
    EXPECT_THAT(running(), testing::ElementsAre("Feedback_MainRoleCheer"));
    EXPECT_TRUE(Scene::Find("MapUI_RoleDialog"));

    // Another replaces it, even one that is not there; another character's runs beside it.
    feedback.OnFeedback("MainRoleShrug", Role::MainRole);
    // There is no MainRoleShrug script to start, but the cheer has been stopped all the same. No
    // frame has run since, so the check relies on leaving out the dying ones.
    EXPECT_THAT(running(), testing::IsEmpty());
    feedback.OnFeedback("MainRoleCheer", Role::MainRole);
    feedback.OnFeedback("ParrotCheer", Role::Parrot);
    EXPECT_THAT(running(), testing::ElementsAre("Feedback_MainRoleCheer", "Feedback_ParrotCheer"));
    RunFrames();
    // The parrot is not on this map.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Parrot")));

    feedback.ClearFeedback();
    // Clearing ends the reactions of both characters at once.
    EXPECT_THAT(running(), testing::IsEmpty());
    feedback.OnFeedback("MainRoleCheer", Role::MainRole);
    // The manager has also forgotten what was running. If it still took the cheer for the current
    // reaction, this request would change nothing and the list would stay empty.
    EXPECT_THAT(running(), testing::ElementsAre("Feedback_MainRoleCheer"));
}

TEST_F(RoleActionsTest, TheCarsAreMadeHiddenAndDriveFromPointToPoint) {
    // The first state loads the car, finds its Body and places that on (1, 1); the second drives
    // the body to (1, 4). The controller that moves is on the body, while the CarController is on
    // the car's root.
    const Handle<ScriptRunner> patrol = Play(R"({"variables": {"car": null, "body": null}, "start": "go", "states": {
        "go": {"next": "drive", "actions": [{"type": "LoadCar", "name": "Car", "index": 0, "storeResult": "$car"},
            {"type": "FindObject", "object": "$car", "path": "Body", "result": "$body"},
            {"type": "RolePosition2D", "roleObject": "$body", "pos": [1, 1]}]},
        "drive": [{"type": "CarMove", "roleObject": "$body", "target": [1, 4], "speed": 2}]}})");
    RunFrames();
    const NodeHandle car = patrol->Locals().Get("car").As<NodeHandle>();
    ASSERT_TRUE(car);
    // LoadCar leaves the car inactive, so the test switches it on itself before it waits for the
    // drive.
    EXPECT_FALSE(car->IsActiveSelf());
    EXPECT_TRUE(car->Get<CarController>());
    car->SetActive(true);
    // Three tiles at speed 2 take a second and a half, which leaves room for the frames spent on
    // loading and placing.
    EXPECT_LT(Finish(patrol), 3);
    const Handle<RoleController3D> body = patrol->Locals().Get("body").As<NodeHandle>()->Get<RoleController3D>();
    EXPECT_EQ(body->pos, Vec2(1, 4));
    EXPECT_TRUE(patrol->IsDone());
}

TEST(RoleAnimationAssertTest, AllowsOnlyTheKnownChangesOfAnimation) {
    struct Case {
        const char* current;
        Role role;
        const char* anim;
        bool error;
    };
    // The last value says whether the change is an error. It can depend on the role: from walk,
    // slip is allowed for the Parrot but not for Brisko. It can also depend on the new animation:
    // from talk, Brisko may go to shake_head but not to celebrate, and from walk the Farmer may go
    // to sit_sofa but not to run.
    for (const Case& c : {
             Case{"idle", Role::Butler, "dance", false},
             Case{"dance", Role::Butler, "sit", false},
             Case{"talk", Role::Brisko, "shake_head", false},
             Case{"talk", Role::Brisko, "celebrate", true},
             Case{"walk", Role::Parrot, "slip", false},
             Case{"walk", Role::Brisko, "slip", true},
             Case{"carry", Role::Deliveryman, "put_box", false},
             Case{"look_screen", Role::MainRole, "look_45doubt", false},
             Case{"hold_arm", Role::MainRole, "distrust", false},
             Case{"walk", Role::Butler, "stand_unstable", false},
             Case{"walk", Role::Farmer, "sit_sofa", false},
             Case{"walk", Role::Farmer, "run", true},
         })
        EXPECT_EQ(actions::RoleAnimationAssert::isError(c.current, c.role, c.anim), c.error)
            << c.current << " " << c.anim;
}

} // namespace
} // namespace map
