/*
 * Drives the widget layer end to end: a test builds nodes under a root canvas, injects pointer,
 * key or text input, runs frames, and then checks positions, values, events or pixels. Pages come
 * either from JSON templates or from small helpers that create one sized widget. Layout and input
 * take effect as frames run, so a check placed before the next frame may still see the old state.
 * The expected numbers are worked out for a screen of 1920 by 1080 units with its origin in the
 * middle and y pointing up. Reading direction is a static setting shared by the rectangles, so the
 * tests that turn it on also turn it off again.
 */
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "engine/text/Fonts.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/CellScrollView.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/OverlayText.h"
#include "engine/widgets/PointerRouter.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <map>
#include <numeric>

namespace engine {
namespace {

using testing::ElementsAre;
using Phase = PointerEvent::Phase;

// Points count from the middle of the screen.
class WidgetsTest : public test::EngineTest {
protected:
    // The root member is already built here, since its initializer runs before the constructor
    // body. Widgets made by the tests hang below this canvas, which needs a camera to place and
    // draw them.
    WidgetsTest() { root->Add<Canvas>()->SetWorldCamera(Node::Create("Camera")->Add<Camera>()); }

    NodeHandle Build(const char* json) { return Template(Json::parse(json)).Instantiate(root); }

    // Adds the sized rectangle before the widget itself, so the widget finds its area in place.
    // GetOrAdd lets T be AnchoredRect too, in which case the rectangle just added is returned
    // instead of a second one. Without a parent the node goes under the root.
    template <class T>
    Handle<T> Make(Vec2 position, Vec2 size, NodeHandle parent = nullptr) {
        const NodeHandle node = Node::Create("Widget", parent ? parent : root);
        node->Add<AnchoredRect>()->SetSize(size);
        node->SetLocalPosition({position, 0});
        return node->GetOrAdd<T>();
    }

    // Input counts from the corner of the screen, so half the screen size is added: (100, 0) is
    // sent as (1060, 540) on a 1920 by 1080 screen. A frame runs after the event, so successive
    // phases are handled in separate frames.
    void Send(Phase phase, Vec2 point) {
        Input::Inject({phase, point + Screen::Size() / 2.0f});
        RunFrames();
    }

    // The release comes at the same point as the move, so the whole distance is covered while the
    // pointer is down. With equal points it is a press and release on the spot, which is how Tap
    // uses it.
    void Drag(Vec2 from, Vec2 to) {
        Send(Phase::Down, from);
        Send(Phase::Move, to);
        Send(Phase::Up, to);
    }

    void Tap(Vec2 point) { Drag(point, point); }

    // Both halves of the key stroke are injected before the frame runs, so the widget has to act
    // on a key that is pressed and let go within one frame.
    void PressKey(Key key) {
        Input::InjectKey(key, true);
        Input::InjectKey(key, false);
        RunFrames();
    }

    static NodeHandle TargetAt(Vec2 point) { return PointerRouter::TapTarget(point + Screen::Size() / 2.0f); }
    static Vec2 PlaceOf(NodeHandle node) { return node->LocalPosition(); }

    // Turns a point counted from the middle, y up, into a pixel counted from the top left, y down.
    // In a 1920 by 1080 picture (-450, 50) lands at about (510, 490). The point must lie inside
    // the screen: x = 960 would give column 1920, one past the last.
    static Color PixelAt(const Bitmap& picture, Vec2 point) {
        const Vec2 pixel = (Vec2(point.x, -point.y) / Screen::Size() + 0.5f) * Vec2(picture.Size());
        return picture.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    NodeHandle root = Node::Create("Root");
};

// Covers a rectangle tied to its parent's corner: where it stands at first, what moving it by code
// does to its anchored offset, and whether that offset survives cloning, a new screen size and a
// new parent.
TEST_F(WidgetsTest, AnchoredObjectsFollowTheScreenAndKeepWhatCodeSet) {
    const NodeHandle page = Build(R"({"name": "Page", "components": [
        {"type": "AnchoredRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-20, 0]}], "children": [
        {"name": "Corner", "active": false, "position": [-50, -40], "components": [
            {"type": "AnchoredRect", "anchorMin": [1, 1], "anchorMax": [1, 1]}]}]})");
    const NodeHandle corner = page->Find("Corner");
    // The page stretches over the screen less 20 units of width, so it is 1900 by 1080 and its top
    // right corner is at (950, 540). Adding the offset (-50, -40) gives (900, 500), although the
    // corner is inactive.
    EXPECT_EQ(PlaceOf(corner), Vec2(900, 500));

    corner->SetLocalPosition({800, 500, 0});
    corner->SetActive(true);
    // Setting the local position rewrites the offset from the anchor: 800 - 950 = -150 and 500 -
    // 540 = -40. Activating the node afterwards must not bring back the offset from the template.
    EXPECT_EQ(corner->Get<AnchoredRect>()->AnchoredPosition(), Vec2(-150, -40));
    EXPECT_EQ(PlaceOf(corner->Clone(page)), Vec2(800, 500));

    Screen::SetPixels({2400, 1080});
    RunFrames();
    EXPECT_EQ(page->Get<AnchoredRect>()->Width(), 2380);
    // The page is now 2380 wide, so its right edge is at 1190, and the offset set by code still
    // applies: 1190 - 150 = 1040. The height did not change, so y stays 500.
    EXPECT_EQ(PlaceOf(corner), Vec2(1040, 500));

    // The new parent is only 10 by 10 and sits in the middle, so an offset carried over unchanged
    // would move the corner far away. The world position has to be kept and the offset worked out
    // anew.
    corner->SetParent(Make<AnchoredRect>({0, 0}, {10, 10})->GetNode());
    EXPECT_EQ(Vec2(corner->Position()), Vec2(1040, 500));
}

// Screen units: the page is 1920 wide, from -960 to 960.
TEST_F(WidgetsTest, AScreenThatReadsFromTheRightIsAMirrorExceptWhatKeepsLeftToRight) {
    const char* page = R"({"name": "Page", "components": [
        {"type": "AnchoredRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}], "children": [
        {"name": "Corner", "position": [60, -40], "components": [
            {"type": "AnchoredRect", "anchorMin": [0, 1], "anchorMax": [0, 1], "size": [100, 60]}]},
        {"name": "Tail", "position": [-8, 0], "angles": [0, 0, -90], "components": [
            {"type": "AnchoredRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [40, 40]}]},
        {"name": "Row", "position": [0, -300], "components": [{"type": "AnchoredRect"},
            {"type": "RowLayout", "spacing": [10, 0], "fitWidth": true, "fitHeight": true}], "children": [
            {"name": "First", "components": [{"type": "AnchoredRect", "size": [100, 50]}]},
            {"name": "Second", "components": [{"type": "AnchoredRect", "size": [200, 50]}]}]},
        {"name": "Caption", "components": [{"type": "AnchoredRect", "size": [400, 60]},
            {"type": "Label", "align": "Left", "text": "a"}]},
        {"name": "Bar", "position": [0, 200], "components": [{"type": "AnchoredRect", "size": [400, 40]},
            {"type": "Slider", "value": 0.25, "fill": "Fill"}], "children": [
            {"name": "Fill", "components": [{"type": "AnchoredRect", "size": [0, 0]}]}]},
        {"name": "Number", "position": [20, 100], "components": [
            {"type": "AnchoredRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5],
             "size": [300, 50], "leftToRight": true}], "children": [
            {"name": "Digit", "position": [30, 0], "components": [
                {"type": "AnchoredRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [40, 50]}]}]}]})";
    const auto bounds = [](const NodeHandle& node, const char* name) {
        return node->FindDeep<AnchoredRect>(name)->WorldBounds();
    };
    // Reflects a rectangle about the vertical line through the middle of the screen. Its old right
    // edge, negated, becomes its new left edge: x = -950 with width 100 becomes x = 850.
    const auto mirrored = [](Rect rect) { return Rect{-rect.Max().x, rect.y, rect.width, rect.height}; };
    // Digit is left out because it lies inside Number, which keeps left to right, so it does not
    // end at its own mirror image. It is checked separately.
    const char* names[] = {"Corner", "Tail", "Row", "First", "Second", "Caption", "Fill", "Number"};

    const NodeHandle plain = Build(page);
    RunFrames();
    std::map<std::string, Rect> before;
    for (const char* name : names)
        before[name] = bounds(plain, name);
    // The left top anchor is (-960, 540). The offset puts the centre at (-900, 500), and half of
    // 100 by 60 taken off gives (-950, 470).
    EXPECT_EQ(before["Corner"], (Rect{-950, 470, 100, 60}));
    // The bar runs from x = -200 to 200, and a value of 0.25 fills 100 of its 400 units.
    EXPECT_EQ(before["Fill"], (Rect{-200, 180, 100, 40}));
    EXPECT_LT(before["First"].x, before["Second"].x);
    EXPECT_EQ(bounds(plain, "Digit"), (Rect{-930, 75, 40, 50}));

    // Turned while on screen, and built while turned, the page is the same mirror of itself.
    AnchoredRect::SetRightToLeft(true);
    // The page already on screen is laid out again during this frame, before the second page is
    // built, so both ways of reaching the turned state are compared.
    RunFrames();
    const NodeHandle built = Build(page);
    RunFrames();
    for (const NodeHandle& node : {plain, built}) {
        for (const char* name : names)
            EXPECT_EQ(bounds(node, name), mirrored(before[name])) << name;
        EXPECT_GT(bounds(node, "First").x, bounds(node, "Second").x);
        // The style that is shown is turned, while the style that was set stays Left. Code that
        // reads the setting back therefore gets what it wrote, and turning the direction off again
        // loses nothing.
        EXPECT_EQ(node->FindDeep<Label>("Caption")->ShownStyle().align, TextAlign::Right);
        EXPECT_EQ(node->FindDeep<Label>("Caption")->GetStyle().align, TextAlign::Left);
        EXPECT_EQ(node->Find("Tail")->LocalAngles().z, 90);
        // What keeps left to right stands at its mirrored place, and lays out what it holds from its left.
        EXPECT_EQ(bounds(node, "Number"), (Rect{640, 75, 300, 50}));
        // Number begins at 640, and its digit is centred 30 from that left edge, at 670, so it
        // starts at 650. Had it been mirrored like the rest, it would start at 890.
        EXPECT_EQ(bounds(node, "Digit"), (Rect{650, 75, 40, 50}));
        // The anchored position also stays as written in the template; the mirroring is applied
        // only when the rectangle is placed.
        EXPECT_EQ(node->Find("Corner")->Get<AnchoredRect>()->AnchoredPosition(), Vec2(60, -40));
    }

    // A fill grows from the right, and the pointer reads the bar so (the later page is in front).
    Drag({150, 200}, {150, 200});
    // The press is 50 units from the right end of a bar 400 wide, and 50 / 400 = 0.125. Read from
    // the left it would have been 0.875.
    EXPECT_EQ(built->FindDeep<Slider>("Bar")->Value(), 0.125f);
    built->FindDeep<AnchoredRect>("Corner")->SetAnchoredPosition({160, -40});
    // An offset set while turned is also given in unmirrored terms. 160 in from the right edge
    // puts the centre at 800, and half the width of 100 leaves 750.
    EXPECT_EQ(bounds(built, "Corner").x, 750);

    AnchoredRect::SetRightToLeft(false);
    RunFrames();
    // The drag changed only the page in front, so the first page still has its slider at 0.25 and
    // can be compared with the bounds taken at the start.
    for (const char* name : names)
        EXPECT_EQ(bounds(plain, name), before[name]) << name;
    EXPECT_EQ(bounds(plain, "Digit"), (Rect{-930, 75, 40, 50}));
    EXPECT_EQ(plain->Find("Tail")->LocalAngles().z, -90);
}

// A window that slides in from the left and tilts as it comes slides in from the right, tilted the other way, where
// the screen reads from the right; what keeps left to right moves as a whole, so it slides so too.
TEST_F(WidgetsTest, WhatAClipAddsToAPlaceOrATurnIsMirroredWithTheRectangle) {
    const char* page = R"({"name": "Page", "components": [
        {"type": "AnchoredRect", "anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}], "children": [
        {"name": "Panel", "position": [100, 0], "components": [
            {"type": "AnchoredRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [200, 400]},
            {"type": "ClipPlayer", "autoPlay": false, "clips": {"in": {"tracks": {
                "offset.x": [[0, -500], [1, 0]], "turn": [[0, 30], [1, 0]]}}}}]},
        {"name": "Wheel", "position": [300, 0], "components": [
            {"type": "AnchoredRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "size": [100, 100],
             "leftToRight": true},
            {"type": "ClipPlayer", "autoPlay": false, "clips": {"in": {"tracks": {"offset.x": [[0, -500], [1, 0]]}}}}],
         "children": [
            {"name": "Spoke", "position": [20, 0], "components": [
                {"type": "AnchoredRect", "size": [10, 10]},
                {"type": "ClipPlayer", "autoPlay": false, "clips": {"in": {"tracks": {"offset.x": [[0, 40], [1, 0]]}}}}
            ]}]}]})";
    // Poses the part at a given time of its clip and returns the world x of its middle with its
    // local turn. The clips do not play by themselves, so the pose stays until the next call.
    const auto middleAt = [](const NodeHandle& node, const char* name, float time) {
        const NodeHandle part = node->FindDeep(name);
        part->Get<ClipPlayer>()->ShowFrame("in", time);
        return std::pair(part->Get<AnchoredRect>()->WorldBounds().Center().x, part->LocalAngles().z);
    };
    // How far each part stands from where it comes to rest, at the start of its clip, and its turn then.
    const auto starts = [&middleAt](const NodeHandle& node) {
        std::vector<std::pair<float, float>> found;
        for (const char* name : {"Panel", "Wheel", "Spoke"}) {
            // Time 1 is the end of the clip, where the added offset and turn are zero. Subtracting
            // this resting place leaves only what the clip adds, so the results do not depend on
            // where the part is anchored.
            const float rest = middleAt(node, name, 1).first;
            const auto [x, turn] = middleAt(node, name, 0);
            // Puts the part back at rest, so the page is left settled for later calls. Spoke is a
            // child of Wheel and would otherwise be measured on a displaced parent.
            middleAt(node, name, 1);
            found.emplace_back(x - rest, turn);
        }
        return found;
    };
    const NodeHandle plain = Build(page);
    RunFrames();
    const auto before = starts(plain);
    EXPECT_THAT(before, ElementsAre(std::pair(-500.0f, 30.0f), std::pair(-500.0f, 0.0f), std::pair(40.0f, 0.0f)));

    AnchoredRect::SetRightToLeft(true);
    RunFrames();
    const NodeHandle built = Build(page);
    RunFrames();
    // Inside what keeps left to right, the spoke moves as laid out.
    for (const NodeHandle& node : {plain, built})
        EXPECT_THAT(starts(node),
                    ElementsAre(std::pair(500.0f, -30.0f), std::pair(500.0f, 0.0f), std::pair(40.0f, 0.0f)));
    AnchoredRect::SetRightToLeft(false);
    RunFrames();
    EXPECT_EQ(starts(plain), before);
}

// A click takes a press and a release on the same button while both the button and its group are
// interactable. The cases that break one of these conditions run in a row and must leave the count
// at 1.
TEST_F(WidgetsTest, AClickNeedsAPressAndAReleaseOnAUsableButton) {
    const auto group = Make<CanvasGroup>({0, 0}, {0, 0});
    const auto button = Make<Button>({100, 0}, {100, 100}, group->GetNode());
    int clicks = 0;
    button->Clicked.Subscribe([&] { ++clicks; });

    Tap({100, 0});
    EXPECT_EQ(clicks, 1);
    // The button spans x from 100 - 50 to 100 + 50, so 300 is outside it. The first drag leaves
    // the button before the release, and the second arrives with a press made elsewhere.
    Drag({100, 0}, {300, 0});
    Drag({300, 0}, {100, 0});
    Send(Phase::Down, {100, 0});
    Send(Phase::Cancel, {100, 0});
    button->SetInteractable(false);
    Tap({100, 0});
    button->SetInteractable(true);
    group->SetInteractable(false);
    Tap({100, 0});
    EXPECT_EQ(clicks, 1);
    // A button that cannot be used still covers what lies behind it, so the pointer counts as
    // being over a widget.
    EXPECT_TRUE(Input::IsOverWidget(Screen::Size() / 2.0f + Vec2(100, 0)));

    group->SetInteractable(true);
    // An exception from a subscriber must not escape through the frame loop; it has to end up as
    // one recorded error, which TakeErrors hands to the test.
    button->Clicked.Subscribe([] { throw std::runtime_error("broken handler"); });
    Tap({100, 0});
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(WidgetsTest, TheFrontmostBlockerTakesTheTap) {
    const NodeHandle button = Make<Button>({0, 0}, {100, 100})->GetNode();
    const auto cover = Make<Image>({0, 0}, {500, 500});
    // The image lies over the button, but does not stop the pointer until told to, so the button
    // behind it is found.
    EXPECT_EQ(TargetAt({0, 0}), button);
    cover->SetBlocksPointer(true);
    EXPECT_EQ(TargetAt({0, 0}), cover->GetNode());

    const auto lift = button->Add<Canvas>();
    // With its own sorting the button is lifted in front of the image, although it was created
    // earlier. Once that canvas is gone, the order of creation counts again.
    lift->SetOverrideSorting(true);
    lift->SetSortingOrder(102);
    EXPECT_EQ(TargetAt({0, 0}), button);
    lift->Destroy();
    RunFrames();
    EXPECT_EQ(TargetAt({0, 0}), cover->GetNode());

    cover->Owner().Add<CanvasGroup>()->SetTakesPointer(false);
    EXPECT_EQ(TargetAt({0, 0}), button);
    // The image lets the pointer through by now, and a button scaled to nothing has no area to
    // hit, so there is no target left.
    button->SetLocalScale({0, 0, 0});
    EXPECT_FALSE(TargetAt({0, 0}));
}

TEST_F(WidgetsTest, AGroupKeepsOneToggleOn) {
    const auto group = root->Add<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Handle<Toggle>> toggles;
    for (const int i : {0, 1}) {
        toggles.push_back(Make<Toggle>({i * 200, 0}, {100, 100}));
        toggles[i]->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time the toggles
        // change.
        toggles[i]->Changed.Subscribe([&changes, i](bool on) { changes.push_back(fmt::format("{} {}", i, on)); });
    }
    toggles[0]->SetOn(true);
    toggles[0]->SetOn(true);
    Tap({200, 0});
    Tap({200, 0});
    toggles[1]->SetOn(false);
    // Setting a toggle to the state it already has reports nothing. Tapping the second one turns
    // the first off before the second reports true. Another tap cannot turn off the only one that
    // is on, but code can, hence the final "1 false".
    EXPECT_THAT(changes, ElementsAre("0 true", "0 false", "1 true", "1 false"));
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndStretchesItsFill) {
    const NodeHandle node = Build(R"({"name": "Bar", "components": [
        {"type": "AnchoredRect", "size": [400, 40]}, {"type": "Slider", "max": 8, "fill": "Fill"}], "children": [
        {"name": "Fill", "components": [{"type": "AnchoredRect", "size": [0, 0]}]}]})");
    Drag({0, 0}, {100, 300});
    // The pointer ends 300 units from the left end of a bar 400 wide, so the value is 300 / 400 *
    // 8 = 6. Its y is far off the bar by then: once pressed, the slider keeps following.
    EXPECT_EQ(node->Get<Slider>()->Value(), 6);
    EXPECT_EQ(node->FindDeep<AnchoredRect>("Fill")->WorldBounds(), (Rect{-200, -20, 300, 40}));
    // NaN compares false with everything, so it can slip through a plain range clamp. The slider
    // must fall back to its minimum, here 0.
    node->Get<Slider>()->SetValue(std::nanf(""));
    EXPECT_EQ(node->Get<Slider>()->Value(), 0);
}

TEST_F(WidgetsTest, AnInputTakesTypingCompositionAndPasteUpToItsLimit) {
    const NodeHandle node = Build(R"({"name": "Name", "components": [
        {"type": "AnchoredRect"}, {"type": "TextInput", "characterLimit": 5, "label": "Text"}], "children": [
        {"name": "Text", "components": [{"type": "AnchoredRect"}, {"type": "Label"}]}]})");
    const auto input = node->Get<TextInput>();
    std::vector<std::string> changes;
    input->Changed.Subscribe([&](const std::string& text) { changes.push_back(text); });

    Tap({0, 0});
    Input::InjectText("añb");
    // Moves the caret between "ñ" and "b", so the backspace removes the whole two-byte "ñ" and
    // leaves "ab" with the caret in the middle.
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Input::InjectComposition("ni");
    RunFrames();
    // Text still being composed is shown at the caret but is not part of the value, so no change
    // is reported for it.
    EXPECT_EQ(node->FindDeep<Label>("Text")->Text(), "anib");
    Input::InjectText("你");
    Input::SetClipboard("1\n234");
    Input::InjectKey(Key::Control, true);
    PressKey(Key::V);
    // The paste drops the line break and stops at the limit: "a你b" has three characters, so only
    // "12" of "1234" fits. The limit counts characters, not bytes, as the result takes seven bytes
    // in UTF-8.
    EXPECT_THAT(changes, ElementsAre("añb", "ab", "a你b", "a你12b"));

    Tap({500, 0});
    EXPECT_FALSE(input->HasFocus());
    EXPECT_FALSE(Input::IsTyping());
}

TEST_F(WidgetsTest, NestedLayoutsSettleInOneFrameAndOnlyWhileEnabled) {
    const NodeHandle column = Build(R"({"name": "Column", "components": [
        {"type": "AnchoredRect"}, {"type": "ColumnLayout", "spacing": [0, 10], "fitWidth": true, "fitHeight": true}],
        "children": [{"name": "Row", "components": [
            {"type": "AnchoredRect"}, {"type": "RowLayout", "spacing": [20, 0], "fitWidth": true}]},
        {"name": "Text", "components": [{"type": "AnchoredRect"}, {"type": "Label", "fit": "Height"}]}]})");
    const NodeHandle row = column->Find("Row");
    const NodeHandle first = Make<Image>({0, 0}, {100, 100}, row)->GetNode();
    const NodeHandle second = Make<Image>({0, 0}, {60, 60}, row)->GetNode();
    RunFrames();
    // The row is 100 + 20 + 60 = 180 wide, so its right edge is at 90 and the middle of the second
    // image is at 90 - 30 = 60. The column takes its width from the row in the same frame.
    EXPECT_EQ(PlaceOf(second), Vec2(60, 0));
    EXPECT_EQ(column->Get<AnchoredRect>()->Width(), 180);

    first->SetActive(false);
    column->FindDeep<Label>("Text")->SetText("a\nb");
    RunFrames();
    // An inactive child takes neither room nor spacing, so the row shrinks to 60 and the remaining
    // image is centred.
    EXPECT_EQ(PlaceOf(second), Vec2(0, 0));
    // The two lines of text come from font metrics, so the height is compared with a tolerance.
    EXPECT_NEAR(column->Get<AnchoredRect>()->Height(), 206, 1);

    row->Get<Layout>()->SetEnabled(false);
    first->SetActive(true);
    RunFrames();
    // With the layout switched off, the returning first image does not push the second one aside.
    EXPECT_EQ(PlaceOf(second), Vec2(0, 0));
}

TEST_F(WidgetsTest, ALayoutScalesDownWhileItOutgrowsItsLimit) {
    const NodeHandle row = Build(R"({"name": "Row", "components": [
        {"type": "AnchoredRect"}, {"type": "RowLayout", "fitWidth": true, "shrinkTo": [200, 0]}]})");
    const NodeHandle wide = Make<Image>({0, 0}, {400, 100}, row)->GetNode();
    RunFrames();
    // The fitted width is 400 and the limit is 200, so the row is scaled by 200 / 400. Its size
    // stays fitted; only the scale changes, and it must return to 1 when the content gets smaller.
    EXPECT_EQ(row->LocalScale().x, 0.5f);
    wide->Destroy();
    RunFrames(2);
    EXPECT_EQ(row->LocalScale().x, 1);
}

TEST_F(WidgetsTest, AGridCentresItsShortLastRow) {
    const NodeHandle grid = Make<GridLayout>({0, 0}, {250, 200})->GetNode();
    for (int i = 0; i < 3; ++i)
        Make<Image>({0, 0}, {1, 1}, grid);
    RunFrames();
    // Two columns fit into 250, and neighbouring cells lie 100 apart, so the first row has its
    // middles at x = -50 and 50. The third image is alone in its row and goes to x = 0.
    EXPECT_EQ(PlaceOf(grid->Child(1)), Vec2(50, 50));
    EXPECT_EQ(PlaceOf(grid->Child(2)), Vec2(0, -50));
}

TEST_F(WidgetsTest, DraggingAListScrollsItInsteadOfClickingAndSpringsBack) {
    const NodeHandle node = Build(R"({"name": "List", "components": [
        {"type": "AnchoredRect", "size": [200, 200]}, {"type": "Mask"},
        {"type": "ScrollView", "vertical": true, "content": "Content"}], "children": [
        {"name": "Content", "components": [{"type": "AnchoredRect", "size": [200, 600]}, {"type": "Button"}]}]})");
    const auto view = node->Get<ScrollView>();
    int clicks = 0;
    node->FindDeep<Button>("Content")->Clicked.Subscribe([&] { ++clicks; });
    // The content is 600 high and reaches below the view, but the mask cuts it off at y = -100, so
    // the button inside it cannot be hit there.
    EXPECT_FALSE(TargetAt({0, -150}));

    Drag({0, -50}, {0, 50});
    RunSeconds(0.2f);
    // The pointer moved 100 units. The offset must go beyond that, because the list keeps gliding
    // after the release.
    EXPECT_GT(view->Offset(), 100);
    Drag({0, 0}, {0, 500});
    RunSeconds(2);
    // The furthest offset is 600 - 200 = 400. The second drag pulls past it, and the list has to
    // spring back to exactly that end.
    EXPECT_EQ(view->Offset(), 400);
    EXPECT_EQ(clicks, 0);

    Tap({0, 0});
    Input::InjectWheel(1);
    RunFrames();
    EXPECT_EQ(clicks, 1);
    EXPECT_LT(view->Offset(), 400);
}

// The context is one int shared by the strip and its cells. Adding to it in Initialize counts how
// many cells were created, and naming the node after its item lets the test find a cell by number.
struct NumberCell : ScrollCell<int, int> {
    void Initialize() override { ++GetContext(); }
    void UpdateContent(int& item) override { Owner().SetName(std::to_string(item)); }
};
REGISTER_COMPONENT(NumberCell);

struct NumberStrip : CellScrollView<int, int> {
    NodeHandle CellTemplate() const override { return cell; }
    float CellSize() const override { return 100; }

    NodeHandle cell = Node::Create("Cell")->Add<NumberCell>()->GetNode();
};

TEST_F(WidgetsTest, AStripReusesItsCells) {
    const auto strip = Make<NumberStrip>({0, 0}, {300, 100});
    std::vector<int> items(50);
    std::iota(items.begin(), items.end(), 0);
    strip->SetItems(items);
    strip->JumpTo(20);
    // The jump centres item 20. Three cells fit into 300, so the item at the left edge is 19, and
    // that is the position reported.
    EXPECT_EQ(strip->Position(), 19);
    EXPECT_EQ(PlaceOf(strip->Owner().Find("20")), Vec2(0, 0));
    // Three cells fill the view and one more covers a partly scrolled edge. The jump across twenty
    // items creates no others.
    EXPECT_EQ(strip->GetContext(), 4);

    strip->SetItems({7, 8});
    // Two items do not fill the strip, so the old position is given up for 0 and the items start
    // at the left edge, with the middle of the first at -150 + 50 = -100. The spare cells no
    // longer count among the children.
    EXPECT_EQ(strip->Position(), 0);
    EXPECT_EQ(strip->Owner().GetAllInChildren<NumberCell>().size(), 2u);
    EXPECT_EQ(PlaceOf(strip->Owner().Find("7")), Vec2(-100, 0));
}

TEST_F(WidgetsTest, NothingIsShapedUntilItIsMeasuredOrDrawn) {
    const auto label = Make<Label>({0, 0}, {300, 100});
    label->SetText("Moves");
    OverlayText::Add({20, 20}, "<color=red>Debug</color>");
    EXPECT_EQ(OverlayText::Lines().size(), 1u);
    RunFrames(3);
    EXPECT_TRUE(OverlayText::Lines().empty());
    // Setting text and running frames must not even create the font store. Asking for the
    // preferred width below is what first needs it.
    EXPECT_FALSE(Singletons::Find<Fonts>());
    EXPECT_GT(label->PreferredWidth(), 80);
}

TEST_F(WidgetsTest, DrawsFillsMasksInlaysAndOutlinedText) {
    const Color red{1, 0, 0, 1};
    const auto white = Sprite::FromTexture(Texture::FromBitmap(Bitmap({200, 200}, Color::White())));
    const auto dial = Make<Image>({-500, 0}, {200, 200});
    dial->SetSprite(white);
    dial->SetFill(ImageFill::Clockwise);
    // Three quarters clockwise from the top cover the right half and the lower left quarter. The
    // upper left quarter stays empty, which is why (-550, 50) is expected to be black.
    dial->SetFillAmount(0.75f);

    const NodeHandle window = Build(R"({"name": "Window", "layer": 7, "components": [
        {"type": "AnchoredRect"}, {"type": "Mask"}], "children": [
        {"name": "Sprite", "components": [{"type": "Inlay"}, {"type": "SpriteRenderer"}]}]})");
    window->FindDeep<SpriteRenderer>("Sprite")->SetSprite(white);

    const auto label = Make<Label>({500, 0}, {600, 600});
    label->SetText("I");
    label->SetFontSize(400);
    label->Effects() = {.outline = 40, .outlineColor = red};
    RunFrames();

    const Bitmap picture = Graphics::Screenshot();
    // After the three points on the dial come two for the mask, one inside its edge and one
    // beyond, and three outward from the letter: its stem, its outline and the empty background.
    const std::pair<Vec2, Color> expected[] = {{{-450, 50}, Color::White()},
                                               {{-550, -50}, Color::White()},
                                               {{-550, 50}, Color::Black()},
                                               {{30, 0}, Color::White()},
                                               {{70, 0}, Color::Black()},
                                               {{500, 0}, Color::White()},
                                               {{545, 0}, red},
                                               {{590, 0}, Color::Black()}};
    for (const auto& [point, color] : expected)
        EXPECT_EQ(PixelAt(picture, point), color) << point.x << ", " << point.y;
}

// Each renderer is drawn by the nearest inlay at or above it, once, and none under an inactive object.
TEST_F(WidgetsTest, AnInlayDrawsWhatLiesUnderItButForWhatAnotherInlayUnderItDraws) {
    const NodeHandle window = Build(R"({"name": "Window", "components": [{"type": "AnchoredRect"}], "children": [
        {"name": "Outer", "position": [-400, 0], "components": [{"type": "Inlay"}, {"type": "SpriteRenderer"}],
         "children": [
            {"name": "Plain", "position": [200, 0], "components": [{"type": "SpriteRenderer"}]},
            {"name": "Inner", "position": [400, 0], "components": [{"type": "Inlay"}], "children": [
                {"name": "Deep", "components": [{"type": "SpriteRenderer"}]}]},
            {"name": "Hidden", "active": false, "position": [800, 0], "children": [
                {"name": "Sprite", "components": [{"type": "SpriteRenderer"}]}]}]}]})");
    // Half see-through, so that a second drawing would show.
    const auto grey = Sprite::FromTexture(Texture::FromBitmap(Bitmap({100, 100}, Color(1, 1, 1, 0.5f))));
    // The sprite under the inactive node gets its picture too, so that the black found at its
    // place comes from the node being inactive and not from a missing sprite.
    for (const char* path : {"Outer", "Outer/Plain", "Outer/Inner/Deep", "Outer/Hidden/Sprite"})
        Require(window->FindDeep<SpriteRenderer>(path)).SetSprite(grey);
    RunFrames();

    const Bitmap picture = Graphics::Screenshot();
    const Color once = PixelAt(picture, {-400, 0});
    // Without this check the comparisons below would also pass if nothing had been drawn at all.
    EXPECT_NE(once, Color::Black());
    EXPECT_EQ(PixelAt(picture, {-200, 0}), once);
    // Deep lies under both inlays, at -400 + 400 = 0. If the outer one drew it as well, two half
    // see-through layers would add up to a brighter colour.
    EXPECT_EQ(PixelAt(picture, {0, 0}), once);
    EXPECT_EQ(PixelAt(picture, {400, 0}), Color::Black());
}

} // namespace
} // namespace engine
