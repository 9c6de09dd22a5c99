/*
 * Checks how injected keys, pointer events and wheel steps become per-frame input state and
 * gestures, and how colliders are found by ray and by point. Injected input takes effect in the
 * next frame, so a test injects, runs frames and then looks. The fixture subscribes to the gesture
 * events and appends a word for each to one string, so the string also shows the order in which
 * different events fired.
 */
#include "engine/input/Input.h"

#include "engine/input/Colliders.h"
#include "engine/input/Gestures.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace test {

using namespace engine;
using Phase = PointerEvent::Phase;

class InputTest : public EngineTest {
protected:
    InputTest() {
        Gestures& gestures = Gestures::Instance();
        // Each word ends in a space so that joined words stay apart. The most recent gesture
        // overwrites the one before, so it belongs to the final word of the string.
        const std::pair<Event<const Gesture&>*, const char*> events[] = {
            {&gestures.TouchStart, "start "}, {&gestures.TouchUp, "up "},   {&gestures.SimpleTap, "tap "},
            {&gestures.DoubleTap, "double "}, {&gestures.LongTap, "long "}, {&gestures.Swipe, "swipe "},
            {&gestures.SwipeEnd, "end "},     {&gestures.PinchIn, "in "},   {&gestures.PinchOut, "out "}};
        for (const auto& event : events) {
            event.first->Subscribe([this, name = event.second](const Gesture& gesture) {
                m_heard += name;
                last = gesture;
            });
        }
    }

    // The gestures that so many frames bring.
    std::string Heard(int frames = 1) {
        // Taking the string also empties it, so a gesture shows up in one call only.
        RunFrames(frames);
        return std::exchange(m_heard, {});
    }

    static void Click(Vec2 position) {
        // No frame runs between the two, so the press and the release arrive together.
        Input::Inject({Phase::Down, position});
        Input::Inject({Phase::Up, position});
    }

    Gesture last;

private:
    std::string m_heard;
};

TEST_F(InputTest, APressAndItsReleaseInOneFrameBothShow) {
    Input::InjectKey(Key::Control, true);
    Input::InjectKey(Key::Escape, true);
    Input::InjectKey(Key::Escape, false);
    Input::InjectText("é");
    EXPECT_FALSE(Input::WentDown(Key::Escape));
    RunFrames();
    EXPECT_TRUE(Input::WentDown(Key::Escape) && Input::WentUp(Key::Escape) && !Input::IsHeld(Key::Escape));
    // The three are Control down, Escape down and the text; the release of Escape adds none.
    ASSERT_EQ(Input::TypingEvents().size(), 3u);
    EXPECT_TRUE(Input::TypingEvents()[1].control);
    EXPECT_EQ(Input::TypingEvents()[2].text, "é");
    RunFrames();
    EXPECT_TRUE(Input::IsHeld(Key::Control) && !Input::WentDown(Key::Control) && Input::TypingEvents().empty());
}

TEST_F(InputTest, TapsPairUpOnlyWhenCloseInTimeAndPlace) {
    Click({100, 100});
    EXPECT_EQ(Heard(), "start tap up ");
    Click({105, 100});
    EXPECT_EQ(Heard(), "start double up ");
    // The double tap used up the first two clicks, so a third at the same place counts as a first
    // one again.
    Click({105, 100});
    EXPECT_EQ(Heard(), "start tap up ");
    // 95 units away is too far to pair up. The 30 frames run afterwards make the next click too
    // late, although its place is the same.
    Click({200, 100});
    EXPECT_EQ(Heard(30), "start tap up ");
    Click({200, 100});
    EXPECT_EQ(Heard(), "start tap up ");

    Input::Inject({Phase::Down, {500, 100}});
    // Holding still for 90 frames gives one long tap, not a series, and the release then brings no
    // tap.
    EXPECT_EQ(Heard(90), "start long ");
    Input::Inject({Phase::Up, {500, 100}});
    EXPECT_EQ(Heard(), "up ");
}

TEST_F(InputTest, ASwipeLosesNoDistanceAndReportsComingToRest) {
    Input::Inject({Phase::Down, {100, 100}});
    Input::Inject({Phase::Move, {105, 100}});
    EXPECT_EQ(Heard(), "start ");
    // The first 5 units were too few for a swipe but are not lost: the delta is 130 - 100 = 30,
    // not 25.
    Input::Inject({Phase::Move, {130, 100}});
    EXPECT_EQ(Heard(), "swipe ");
    EXPECT_EQ(last.deltaPosition, Vec2(30, 0));
    // Of these 30 frames at rest only one reports a swipe, with a delta of zero.
    EXPECT_EQ(Heard(30), "swipe ");
    EXPECT_EQ(last.deltaPosition, Vec2(0));
    Input::Inject({Phase::Up, {130, 100}});
    EXPECT_EQ(Heard(), "end up ");

    // Even without a move in between, the 100 units from press to release make a swipe and rule
    // out a tap.
    Input::Inject({Phase::Down, {100, 100}});
    Input::Inject({Phase::Up, {200, 100}});
    EXPECT_EQ(Heard(), "start swipe end up ");
}

TEST_F(InputTest, LosingTheFocusEndsATouchWithoutATap) {
    Input::Inject({Phase::Down, {100, 100}});
    Input::InjectReleaseAll();
    EXPECT_EQ(Heard(), "start up ");
    EXPECT_FALSE(Input::IsHeld(PointerButton::Primary));
}

TEST_F(InputTest, TouchesThatBeginOnAWidgetAreWithheldOrMarked) {
    Input::SetWidgetTest([](Vec2 position) { return position.x < 50; });
    Input::Inject({Phase::Down, {10, 10}});
    // Where the touch began decides: this release is off the widget at x = 300, yet it is withheld
    // too.
    Input::Inject({Phase::Up, {300, 10}});
    EXPECT_EQ(Heard(), "");
    Gestures::Instance().SetWidgetDetection(false);
    Click({10, 10});
    EXPECT_EQ(Heard(), "start tap up ");
    EXPECT_TRUE(last.isOverWidget);
}

TEST_F(InputTest, TwoFingersAndTheWheelPinch) {
    Input::Inject({Phase::Down, {100, 100}, 0});
    Input::Inject({Phase::Down, {300, 100}, 1});
    EXPECT_EQ(Heard(), "start start ");
    // The distance shrinks from 200 to 160, and the delta is the positive 40; the direction shows
    // in which event fires.
    Input::Inject({Phase::Move, {260, 100}, 1});
    EXPECT_EQ(Heard(), "swipe in ");
    EXPECT_EQ(last.deltaPinch, 40);
    Input::Inject({Phase::Up, {260, 100}, 1});
    Input::Inject({Phase::Up, {100, 100}, 0});
    EXPECT_EQ(Heard(), "end up up ");

    Input::InjectWheel(1);
    EXPECT_THAT(Heard(30), testing::StartsWith("out out "));
    Gestures::Instance().SetTwoFingerGestures(false);
    Input::InjectWheel(1);
    EXPECT_EQ(Heard(), "");
}

TEST_F(InputTest, QueriesFindTheirOwnKindOfColliderNearestFirst) {
    const auto far = Node::Create("Far")->Add<BoxCollider>();
    const auto near = Node::Create("Near")->Add<BoxCollider>();
    const auto flat = Node::Create("Flat")->Add<BoxCollider2D>();
    far->SetSize({100, 100, 1});
    near->SetSize({100, 100, 1});
    near->SetCenter({40, 0, -5});
    flat->SetSize({100, 10, 0});
    flat->Owner().SetLocalAngles({0, 0, 90});
    flat->Owner().SetLocalScale({2, 1, 0});

    // The near box spans x from -10 to 90 with its front at z = -5.5, the far one x from -50 to 50
    // with its front at z = -0.5. So a ray at x = -20 misses the near box, and one of length 6
    // from z = -10 ends at -4, short of the far one. The flat collider also lies across x = 0, but
    // rays pass over its kind.
    EXPECT_THAT(Colliders::AlongRay({{0, 0, -10}}, 100), testing::ElementsAre(near, far));
    EXPECT_THAT(Colliders::AlongRay({{-20, 0, -10}}, 100), testing::ElementsAre(far));
    EXPECT_THAT(Colliders::AlongRay({{0, 0, -10}}, 6), testing::ElementsAre(near));
    // Scaled to 200 by 10 and turned by 90 degrees, the flat box covers x within 5 and y within
    // 100 of the origin. The point (20, 0) is inside the far box, which a point query ignores.
    EXPECT_EQ(Colliders::AtPoint({0, 90}), flat);
    EXPECT_FALSE(Colliders::AtPoint({20, 0}));
    flat->Owner().SetActive(false);
    EXPECT_FALSE(Colliders::AtPoint({0, 90}));
}

} // namespace test
