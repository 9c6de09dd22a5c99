/*
 * Checks how the window manager stacks, hides, closes and scales windows, using small windows
 * built from JSON instead of packaged ones. The fixture loads the root nodes, creates the manager
 * and wires in a host that records what it is told, in that order, because a window hangs itself
 * under a parent that the manager supplies. Tests on WindowEffect run twice, once with an animator
 * graph and once with a tween, and the rest mostly use windows without an effect, which open and
 * close without a move. Waits are chosen against the 0.3 s clips: three frames land inside a move
 * and one second lies past its end.
 */
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "support/EngineTest.h"
#include "ui/transitions/UIEffect.h"
#include "ui/transitions/UIEffectSimple.h"
#include "ui/widgets/UIAtlasRefCountManager.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowHost.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ui {
namespace {

using namespace engine;
using testing::ElementsAre;

constexpr std::string_view Roots = R"({"children": [
    {"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "UGUIRootUI", "tag": "UGUIRootUI", "components": [{"type": "Canvas", "camera": "Camera"}],
     "children": [{"name": "UIRoot"}, {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})";

// The triggers move_in and move_out work from any state, so a closing can cut into an opening and
// the other way round. Each clip scales for 0.3 s and then goes on to its next state; the close
// behaviour sits on "closed", behind the "out" clip, not on the clip itself.
constexpr std::string_view Animated = R"([{"type": "UIEffect"}, {"type": "Animator", "graph": {
    "start": "hidden",
    "states": {"hidden": {},
               "in": {"clip": {"tracks": {"scale": [[0, 0], [0.3, 1]]}}, "next": "shown",
                      "behaviours": ["UIStateMachineShow"]},
               "shown": {},
               "out": {"clip": {"tracks": {"scale": [[0, 1], [0.3, 0]]}}, "next": "closed"},
               "closed": {"behaviours": ["UIStateMachineClose"]}},
    "any": {"move_in": "in", "move_out": "out"}}}])";

constexpr std::string_view Tweened = R"([{"type": "UIEffectSimple"}, {"type": "ShowSimpleUIEffect", "to": [0, 50]}])";

// A window with one button that closes it and one that it does not register. The component list
// decides its effect: Animated, Tweened, or "[]" for none.
class Window : public UI {
public:
    Window(std::string name, std::string_view components) {
        m_name = std::move(name);
        Json layout = Json::parse(R"({"active": false, "children": [{"name": "Ok", "components": [{"type": "Button"}]},
                                                          {"name": "Cell", "components": [{"type": "Button"}]}]})");
        layout["components"] = Json::parse(components);
        // The parent comes from the manager, so the roots must be loaded and UIManager::Create
        // must have run before a window is made.
        m_uiObject = Template(layout).Instantiate(UIManager::Instance().GetUGUIParent());
        m_effect = m_uiObject->Get<UIEffect>();
        m_effectSimple = m_uiObject->Get<UIEffectSimple>();
        SetButttonEvent("Ok", [this] {
            // The pop comes before the count on purpose: the increment touches this window after
            // it has been closed, so it works only if the manager keeps the window alive until the
            // handler returns.
            UIManager::Instance().Pop();
            ++clicks;
        });
    }

    void Click() const { Child<Button>("Ok").Click(); }
    void OnBackKey() override { ++backs; }

    int clicks = 0;
    int backs = 0;
};

struct RecordingHost : WindowHost {
    void DisableMap() override { calls.emplace_back("freeze"); }
    void EnableMap() override { calls.emplace_back("thaw"); }
    void BlurMap(bool blur) override { calls.emplace_back(blur ? "blur" : "sharp"); }
    void ApplyHudState(HudState) override { calls.emplace_back("hud"); }
    bool IsStoryMode() override { return story; }

    // Holds the calls in the order they came, so a test can check sequence as well as number. The
    // story query is answered without being recorded.
    std::vector<std::string> calls;
    bool story = false;
};

class WindowStack : public test::EngineTest {
protected:
    WindowStack() {
        Scene::Load("Roots", Template(Json::parse(Roots)));
        UIManager::Create();
        WindowHost::Wire(host);
        core::GlobalVars::Instance().SetCurAppFlow(core::TAppFlow::Map);
    }

    static UIManager& Windows() { return UIManager::Instance(); }

    const std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

class WindowEffect : public WindowStack, public testing::WithParamInterface<std::string_view> {};

INSTANTIATE_TEST_SUITE_P(Both, WindowEffect, testing::Values(Animated, Tweened));

TEST_P(WindowEffect, OnlyTheTopShowsAndAnswersBackOnceItIsIn) {
    const auto lower = Windows().Push<Window>("Lower", GetParam());
    RunSeconds(1);
    const auto upper = Windows().Push<Window>("Upper", GetParam());
    // This key comes while Upper is still moving in and is dropped. Only the one sent a second
    // later counts, which is why Upper ends with 1 and not 2.
    Windows().OnBackKey();
    RunSeconds(1);
    Windows().OnBackKey();
    EXPECT_FALSE(lower->IsVisible());
    EXPECT_EQ(upper->backs, 1);
    EXPECT_EQ(lower->backs, 0);

    upper->Click();
    // The first click has already started the closing, so this one must find the button dead. The
    // window is released only when its move-out is over, hence the check before and after the
    // wait.
    upper->Click();
    EXPECT_EQ(upper->clicks, 1);
    EXPECT_FALSE(upper->IsReleased());
    RunSeconds(1);
    EXPECT_FALSE(upper->GetNode());
    EXPECT_TRUE(lower->IsVisible());
    EXPECT_EQ(lower->GetScale(), 1);
}

// Cells and list items take their taps straight from their buttons, which the window does not register; its hide
// effect stills them too, and its next show gives them back.
TEST_P(WindowEffect, AWindowOnItsWayOutAnswersNoTapOnAnyOfItsButtons) {
    const auto lower = Windows().Push<Window>("Lower", GetParam());
    int taps = 0;
    Button& cell = lower->Child<Button>("Cell");
    cell.Clicked.Subscribe([&taps] { ++taps; });
    RunSeconds(1);
    cell.Click();
    EXPECT_EQ(taps, 1);

    Windows().Push<Window>("Upper", GetParam());
    RunFrames(3);
    cell.Click();
    EXPECT_EQ(taps, 1) << "hiding";
    Windows().Pop();
    RunSeconds(1);
    cell.Click();
    EXPECT_EQ(taps, 2) << "shown again";

    Windows().Pop();
    // Three frames keep the closing under way, so the node that owns the button still exists.
    // After a full second it would be gone and the reference to the button would dangle.
    RunFrames(3);
    cell.Click();
    EXPECT_EQ(taps, 2) << "closing";
}

TEST_P(WindowEffect, AWindowThatIsWantedAgainWhileItHidesStays) {
    const auto lower = Windows().Push<Window>("Lower", GetParam());
    RunSeconds(1);
    Windows().Push<Window>("Upper", GetParam());
    RunFrames(3);
    // Lower is three frames into hiding when it becomes the top again. The hide must not finish
    // afterwards and leave it invisible, with dead buttons or at a partial scale.
    Windows().Pop();
    RunSeconds(1);
    EXPECT_TRUE(lower->IsVisible());
    EXPECT_TRUE(lower->IsButtonEnable());
    EXPECT_EQ(lower->GetScale(), 1);
}

TEST_P(WindowEffect, WindowsGoWhetherTheyWereCoveredOrNeverDrawn) {
    const int nodes = Scene::NodeCount();
    Windows().Push<Window>("Covered", GetParam());
    RunSeconds(1);
    Windows().Push<Window>("Top", GetParam());
    RunSeconds(1);
    // Covered is taken out by name from beneath Top, while Fleeting is pushed and closed with no
    // frame in between, so its effect never gets to start. Both must still give their nodes back.
    Windows().ForceDestory("Covered");
    Windows().Push<Window>("Fleeting", GetParam());
    Windows().CloseAll();
    RunSeconds(1);
    EXPECT_EQ(Scene::NodeCount(), nodes);
}

TEST_P(WindowEffect, AThousandOpeningsLeaveNothingBehind) {
    content::GameBundleManager::LoadPackagedBundles();
    // Counted after the bundles are loaded, so that nodes made by the loading, if there are any,
    // belong to the baseline.
    const int nodes = Scene::NodeCount();
    std::vector<std::weak_ptr<Window>> opened;
    for (int i = 0; i < 1000; ++i) {
        const auto window = Windows().Push<Window>("Window", GetParam());
        ASSERT_TRUE(window->LoadUIAtlas("Theme"));
        opened.push_back(window);
        // Waits run from 0 to 24 frames, 40 times each. At 60 frames a second the 0.3 s clip lasts
        // 18 frames, so the pops fall before, during and after the move-in, and a new window often
        // opens while earlier ones are still closing.
        RunFrames(i % 25);
        Windows().Pop();
    }
    RunSeconds(1);
    EXPECT_EQ(Scene::NodeCount(), nodes);
    EXPECT_EQ(UIAtlasRefCountManager::Instance().UserCount("Theme"), 0);
    EXPECT_TRUE(std::ranges::all_of(opened, &std::weak_ptr<Window>::expired));
}

// The update after a window is shown sets its move-in going, and the animation pass of that frame takes it at its
// start, where the window looks as it did before: it is coming into sight only once a frame has moved the clip on.
TEST_F(WindowStack, AShownWindowWaitsToComeInUntilItsMoveInHasPlayedAWhile) {
    Windows().Push<Window>("Still", "[]");
    EXPECT_FALSE(Windows().IsAnyWaitingToComeIn()) << "a window without a move-in";
    const auto animated = Windows().Push<Window>("Animated", Animated);
    // The first entry is taken before any frame has run; the loop adds one after each of three
    // frames. The window therefore waits through the first frame and is done with the second.
    std::vector<bool> waiting{Windows().IsAnyWaitingToComeIn()};
    for (int frame = 0; frame < 3; ++frame) {
        RunFrames();
        waiting.push_back(Windows().IsAnyWaitingToComeIn());
    }
    EXPECT_THAT(waiting, ElementsAre(true, true, false, false));

    Windows().Pop();
    const auto stopped = Windows().Push<Window>("Stopped", Animated);
    // With its animator off the move-in would never advance, so a window that counted as waiting
    // here would do so forever.
    stopped->GetNode()->Get<Animator>()->SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(Windows().IsAnyWaitingToComeIn()) << "an animator that does not run";
    Windows().Pop();
    EXPECT_FALSE(Windows().IsAnyWaitingToComeIn()) << "a window on its way out";
}

TEST_F(WindowStack, AHandlerMayCloseItsOwnWindowAndGoOnUsingIt) {
    // Only a weak pointer is kept, so nothing in the test holds the window while its handler pops
    // it. It must survive the click and be gone one frame later.
    const std::weak_ptr<Window> window = Windows().Push<Window>("Plain", "[]");
    Scene::Find("Ok")->Get<Button>()->Click();
    EXPECT_EQ(window.lock()->clicks, 1);
    RunFrames();
    EXPECT_TRUE(window.expired());
}

TEST_F(WindowStack, TheMapIsGivenBackWithTheLastWindowUnlessAStoryRuns) {
    Windows().Push<Window>("A", "[]");
    Windows().Push<Window>("B", "[]");
    Windows().Pop();
    Windows().Pop();
    // Thaw and hud appear once, at the end, so popping B with A still beneath it gives nothing
    // back. The exchange also empties the list for the second half.
    EXPECT_THAT(std::exchange(host->calls, {}),
                ElementsAre("blur", "freeze", "blur", "freeze", "sharp", "thaw", "hud"));

    host->story = true;
    Windows().Push<Window>("A", "[]");
    Windows().PopIfName("B");
    Windows().PopIfName("A");
    // While a story runs the blur is lifted, but the map stays frozen and the HUD is left alone.
    EXPECT_THAT(host->calls, ElementsAre("blur", "freeze", "sharp"));
}

TEST_F(WindowStack, ListedWindowsAreFoundAfterStackedOnesAndCountFromTwo) {
    const auto listed = std::make_shared<Window>("Same", "[]");
    Windows().ShowUI(listed);
    // Showing the same window again must not count twice: HasShowUI turns true only with a second,
    // different window.
    Windows().ShowUI(listed);
    EXPECT_FALSE(Windows().HasShowUI());
    Windows().ShowUI(std::make_shared<Window>("Other", "[]"));
    EXPECT_TRUE(Windows().HasShowUI());

    const auto stacked = Windows().Push<Window>("Same", "[]");
    EXPECT_EQ(Windows().GetUI("Same"), stacked);
    // ReleaseAll clears the stack but not the listed windows, so the name now leads to the listed
    // one.
    Windows().ReleaseAll();
    EXPECT_EQ(Windows().GetUI("Same"), listed);
}

TEST_F(WindowStack, ANarrowScreenShrinksTheWindowAndKeepsItsPartsAtTheEdge) {
    options.size = {1440, 1080};
    Relaunch();
    // The size takes effect with the relaunch, after which the roots and the manager from the
    // fixture have to be set up again.
    Scene::Load("Roots", Template(Json::parse(Roots)));
    const auto window = UIManager::Create().Push<Window>("Plain", "[]");
    window->Child("Ok").SetLocalPosition({0, -540, 0});
    window->SetScale();
    window->AlignBottom("Ok");
    UIBase::AlignRight2(window->Find("Ok"), 0);
    // The scale is 1440 / 1920 = 0.75. It would pull the part from -540 up to -405, so the
    // alignment has to move it back to the screen's edges, half of 1440 to the right and half of
    // 1080 down.
    EXPECT_EQ(window->GetScale(), 0.75f);
    EXPECT_EQ(Vec2(window->Child("Ok").Position()), Vec2(720, -540));
}

TEST_F(WindowStack, AWindowShrinksOnlyAsFarAsItsPartsNeedAndItsEdgesFollowTheScreen) {
    options.size = {1440, 1080};
    Relaunch();
    Scene::Load("Roots", Template(Json::parse(Roots)));
    UIManager::Create();
    struct Case {
        int needs;
        float scale;
    };
    // A need of 1200 fits into 1440 and keeps scale 1; 1600 gives 1440 / 1600 = 0.9; 0 states no
    // need and falls back to 0.75. The aligned part then sits at a local x of 720, 800 and 960.
    for (const Case c : {Case{1200, 1}, Case{1600, 0.9f}, Case{0, 0.75f}}) {
        const auto window = UIManager::Instance().Push<Window>(
            "Fitted", fmt::format(R"([{{"type": "ScreenFit", "width": {}}}])", c.needs));
        window->Child("Ok").SetLocalPosition({0, -540, 0});
        window->SetScale();
        UIBase::AlignRight2(window->Find("Ok"), 0);
        EXPECT_FLOAT_EQ(window->GetScale(), c.scale) << c.needs;
        EXPECT_EQ(window->GetIsScale(), c.scale < 1) << c.needs;
        // The part's place in the window's units is the screen's right edge once the window's scale is applied.
        EXPECT_FLOAT_EQ(window->Child("Ok").LocalPosition().x * c.scale, 720) << c.needs;
        UIManager::Instance().Pop();
    }
}

} // namespace
} // namespace ui
