/*
 * Runs the core's scene helpers on live nodes: number drawing, re-parenting, clip playback,
 * animator state behaviours, masks, capture and Arabic labels. Most tests turn a JSON template
 * into a node tree with Build and act on one component of it. Where a result depends on time, the
 * test then moves the runtime on by frames or seconds before it looks. Results are read back from
 * the nodes as positions, active flags, sorting orders or text.
 */
#include "core/CoreTest.h"
#include "core/config/GameEnviroment.h"
#include "core/helpers/Util.h"
#include "core/scene/AppExtensions.h"
#include "core/scene/NumberDrawerSR.h"
#include "core/scene/RenderTex.h"
#include "core/scene/SpriteRendererMaskHelper.h"
#include "core/text/Localization.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Template.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"

#include <nlohmann/json.hpp>

namespace core {
namespace {

using namespace engine;

NodeHandle Build(std::string_view json) {
    return Template(Json::parse(json)).Instantiate();
}

class SceneHelpersTest : public CoreTest {
protected:
    // The digits and their renderers are in place before the drawer joins the root. Three is also
    // the most it can show.
    static Handle<NumberDrawerSR> ThreeDigits() {
        const NodeHandle root = Node::Create("Number");
        for (int i = 0; i < 3; ++i)
            Node::Create("Digit", root)->Add<SpriteRenderer>();
        return root->Add<NumberDrawerSR>();
    }

    // Hidden digits are left out, so the length of the result tells how many are shown.
    static std::vector<float> ShownPlaces(const Component& drawer) {
        std::vector<float> places;
        for (const NodeHandle& digit : drawer.Owner().Children()) {
            if (digit->IsActiveSelf())
                places.push_back(digit->LocalPosition().x);
        }
        return places;
    }

    // The clip moves x from 10 to 70 in one second, so a position tells how far it has played.
    // With autoPlay off nothing moves before a test asks.
    static Handle<ClipPlayer> SlidingObject() {
        return Build(R"({"name": "Drawer", "components": [{"type": "ClipPlayer", "autoPlay": false,
                         "clips": {"Slide": {"tracks": {"position.x": [[0, 10], [1, 70]]}}}}]})")
            ->Get<ClipPlayer>();
    }
};

TEST_F(SceneHelpersTest, DigitsAreLaidOutByTheirAlignment) {
    // Digits stand 20 apart. 12345 fills just the three places there are, -7 needs a second one
    // for its sign, and a lone 0 sits at 0 even when aligned Right. One drawer serves the cases in
    // turn, so a shorter number must also hide what a longer one left on.
    const std::tuple<int, NumberAlign, std::vector<float>> cases[] = {
        {12345, NumberAlign::Center, {-20, 0, 20}},
        {-7, NumberAlign::Left, {10, 30}},
        {45, NumberAlign::Right, {-30, -10}},
        {0, NumberAlign::Right, {0}},
    };
    const Handle<NumberDrawerSR> drawer = ThreeDigits();
    for (const auto& [number, align, places] : cases) {
        drawer->Align = align;
        drawer->SetNumberRapid(number);
        EXPECT_EQ(ShownPlaces(*drawer), places) << number;
    }
}

TEST_F(SceneHelpersTest, ACountStopsOnItsTargetAfterAStall) {
    const Handle<NumberDrawerSR> drawer = ThreeDigits();
    drawer->SetNumberRapid(0);
    drawer->SetNumber(100, 1);
    RunSeconds(0.5f);
    EXPECT_THAT(drawer->GetNumber(), testing::AllOf(testing::Gt(10), testing::Lt(100)));
    // A single step of 30 seconds goes far beyond the one-second count, which must still end on
    // exactly 100.
    runtime->Frame(30);
    EXPECT_EQ(drawer->GetNumber(), 100);
}

TEST_F(SceneHelpersTest, AnObjectReturnsToItsFirstPlace) {
    const NodeHandle home = Build(R"({"name": "Home", "children": [{"name": "A"}, {"name": "B"}]})");
    const NodeHandle a = home->Find("A");
    AppExtensions::SetMemoryParent(a, Node::Create("Away"));
    // The second move must not replace the remembered place: the reset leads back to Home, at
    // index 0 before B, and not to Away.
    AppExtensions::SetMemoryParent(a, Node::Create("Farther"));
    AppExtensions::ResetMemoryParent(a);
    EXPECT_TRUE(home->Child(0) == a);

    // The first reset used up the memory, so this one has no place to return to and logs an error.
    AppExtensions::ResetMemoryParent(a);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SetMemoryParent")));
}

TEST_F(SceneHelpersTest, AClipIsPosedAtAFrame) {
    const Handle<ClipPlayer> player = SlidingObject();
    // Frame 30 is half a second at 60 frames a second: 10 + 60 * 0.5 = 40.
    AppExtensions::SetToFrame(*player, "Slide", 30);
    EXPECT_FLOAT_EQ(player->Owner().LocalPosition().x, 40);
    AppExtensions::SetToEnd(*player, "Slide");
    EXPECT_FLOAT_EQ(player->Owner().LocalPosition().x, 70);
    AppExtensions::ResetAnimation(*player, "Slide");
    // Running on after the reset shows that the clip rests on its first key.
    RunFrames(5);
    EXPECT_FLOAT_EQ(player->Owner().LocalPosition().x, 10);
}

TEST_F(SceneHelpersTest, ADelayedClipCallsBackUnlessASecondCallCancelsIt) {
    const Handle<ClipPlayer> player = SlidingObject();
    int calls = 0;
    const auto play = [&] {
        AppExtensions::PlayWitchCallback(
            player, "Slide", [&calls] { ++calls; }, 0.5f);
    };
    play();
    // The callback is due after the 0.5 s delay plus the 1 s clip. At 1.4 s the clip is 0.9 s in,
    // near x = 64, and at 1.6 s it has ended.
    RunSeconds(1.4f);
    EXPECT_EQ(calls, 0);
    EXPECT_GT(player->Owner().LocalPosition().x, 50);
    RunSeconds(0.2f);
    EXPECT_EQ(calls, 1);

    play();
    // A second call while the first is pending cancels it and starts nothing itself, so the count
    // stays at 1.
    play();
    RunSeconds(2);
    play();
    player->Owner().Destroy();
    RunSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneHelpersTest, StatesWriteParametersAsTheyAreEnteredAndLeft) {
    // The int behaviour names no state and writes on entry; the bool one waits for the exit that
    // the trigger causes.
    const NodeHandle hero = Build(R"({"name": "Hero", "components": [{"type": "Animator", "graph": {
        "start": "Hero_Idle", "parameters": {"mood": 0, "left": false},
        "states": {"Hero_Idle": {"clip": {"tracks": {"position.x": [[0, 0], [2, 1]]}}, "on": {"go": "gone"},
                                 "behaviours": [
                       {"type": "StateMachineSetInt", "varName": "mood", "var": 3},
                       {"type": "StateMachineSetBool", "state": "OnStateExit", "varName": "left", "var": true}]},
                   "gone": {}}}}]})");
    const Handle<Animator> animator = hero->Get<Animator>();
    RunFrames();
    EXPECT_EQ(animator->GetInt("mood"), 3);
    EXPECT_FALSE(animator->GetBool("left"));
    animator->SetTrigger("go");
    RunFrames();
    EXPECT_TRUE(animator->GetBool("left"));

    // A lower-case part of the state name finds the clip, whose last key is at 2, though the
    // animator has already moved on to "gone". "Idle" with a capital finds nothing and gives 0.
    EXPECT_EQ(Util::GetClipLength(*animator, "idle"), 2);
    EXPECT_EQ(Util::GetClipLength(*animator, "Idle"), 0);
}

TEST_F(SceneHelpersTest, AMaskCoversAllItsRenderers) {
    const NodeHandle root = Build(R"({"name": "Mask",
        "components": [{"type": "SpriteMask"}, {"type": "SpriteRendererMaskHelper", "spriteRenderers": ["A", "B"]}],
        "children": [{"name": "A", "components": [{"type": "SpriteRenderer", "order": 7}]},
                     {"name": "B", "components": [{"type": "SpriteRenderer", "order": 3}]}]})");
    root->Get<SpriteRendererMaskHelper>()->Refresh();
    // The range reaches one beyond the renderers on both sides: 3 - 1 = 2 and 7 + 1 = 8.
    EXPECT_EQ(root->Get<SpriteMask>()->BackSortingOrder(), 2);
    EXPECT_EQ(root->Get<SpriteMask>()->FrontSortingOrder(), 8);
}

TEST_F(SceneHelpersTest, TheCaptureRigIsOnOnlyForACapture) {
    const NodeHandle rig = Build(R"({"name": "Rig", "children": [
        {"name": "Camera", "components": [{"type": "Camera"}, {"type": "RenderTex"}]}]})");
    const Handle<RenderTex> capture = rig->FindDeep<RenderTex>("Camera");
    RunFrames();
    EXPECT_FALSE(rig->IsActiveSelf());

    bool captured = false;
    // The flag turns true only if the texture exists while the callback runs, so the wait below
    // checks that as well.
    capture->Clip([&] { captured = capture->Screen != nullptr; });
    EXPECT_TRUE(RunUntil([&] { return captured; }, 0.1f));
    EXPECT_FALSE(rig->IsActiveSelf());
}

TEST_F(SceneHelpersTest, LabelsAdaptOnlyToArabic) {
    for (const SystemLanguage language : {SystemLanguage::English, SystemLanguage::Arabic}) {
        GameEnviroment::Instance().CurLanguage = language;
        AnchoredRect::SetRightToLeft(Localization::ReadsRightToLeft(EnumName(language)));
        const Handle<Label> label = Build(R"({"name": "Line", "components": [{"type": "AnchoredRect"},
            {"type": "Label", "align": "Left", "text": "<color=#FF0000>a</color><color=red>b"},
            {"type": "UI_ArabicText", "clearRichText": true}]})")
                                        ->Get<Label>();
        RunFrames();
        const bool isArabic = language == SystemLanguage::Arabic;
        // Arabic turns Left into Right and strips the hex colour tag and the closing tag, while
        // the named colour tag stays. English must keep both alignment and text.
        EXPECT_EQ(label->ShownStyle().align == TextAlign::Right, isArabic);
        EXPECT_EQ(label->Text() == "a<color=red>b", isArabic);
    }
}

} // namespace
} // namespace core
