/*
 * Drives number, time and typewriter widgets on a single node and compares what they show with
 * expected texts. Number widgets are read back through their digit images, each written as a
 * character and its x place, while typewriters are read through the successive texts of their
 * label. Most checks therefore cover content and layout in one string.
 */
#include "content/GameBundleManager.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "support/EngineTest.h"
#include "ui/numbers/NumberDrawerUGUI.h"
#include "ui/numbers/TimeNumberUGUI.h"
#include "ui/widgets/AocTypewriterEffect.h"
#include "ui/widgets/TypewriterEffectUGUI.h"

#include <nlohmann/json.hpp>

namespace ui {
namespace {

using namespace engine;
using core::NumberAlign;
using testing::ElementsAre;

class TextWidgets : public test::EngineTest {
protected:
    TextWidgets() { content::GameBundleManager::LoadPackagedBundles(); }

    // Puts the given number of images under the node before the widget is added, then points its
    // digits at the atlas. The count must cover the longest value a test shows.
    template <class Widget>
    Widget& WithDigits(int images) {
        for (int i = 0; i < images; ++i)
            Node::Create("Digit", node)->Add<Image>();
        Widget& widget = *node->Add<Widget>();
        widget.digits.atlasName = "Digits";
        widget.digits.prefix = Prefix;
        return widget;
    }

    // Each visible image as its character and its place.
    std::string Drawn() const {
        std::string drawn;
        // The last character of the sprite's name stands for the picture: with the prefix "white",
        // the sprite "white4" is written as 4. Every entry ends in a space, so the expected
        // strings do too.
        for (const Handle<Image>& image : node->GetAllInChildren<Image>())
            drawn += fmt::format("{}@{} ", image->GetSprite()->Name().back(), image->Owner().LocalPosition().x);
        return drawn;
    }

    // What the label says after each change.
    std::vector<std::string> Typed(const Label& label, float seconds) {
        std::vector<std::string> texts{label.Text()};
        // The condition never holds, so the frames run for the full time and the result is
        // ignored. It is asked before the first frame and after each one, so several changes
        // within one frame would show as one entry.
        RunUntil(
            [&] {
                if (label.Text() != texts.back())
                    texts.push_back(label.Text());
                return false;
            },
            seconds);
        return texts;
    }

    static constexpr const char* Prefix = "white";
    const NodeHandle node = Node::Create("Widget");
};

TEST_F(TextWidgets, DigitsAreAlignedAroundTheOrigin) {
    // Digits stand 20 apart. Centred, 42 takes -10 and 10, and the minus of -5 takes a place like
    // a digit. Left-aligned, 107 begins half a step in, at 10; right-aligned, 31 ends half a step
    // before the origin, at -10. A lone left-aligned 0 stands at 0.
    const std::tuple<NumberAlign, int, std::string_view> cases[] = {
        {NumberAlign::Center, 42, "4@-10 2@10 "}, {NumberAlign::Center, -5, "-@-10 5@10 "},
        {NumberAlign::Left, 0, "0@0 "},           {NumberAlign::Left, 107, "1@10 0@30 7@50 "},
        {NumberAlign::Right, 31, "3@-30 1@-10 "},
    };
    // The same three images serve all cases: 31 comes after 107, so the image it does not need
    // must disappear again.
    NumberDrawerUGUI& number = WithDigits<NumberDrawerUGUI>(3);
    for (const auto& [align, value, expected] : cases) {
        number.Align = align;
        number.SetNumberRapid(value);
        EXPECT_EQ(Drawn(), expected);
    }
}

// A number that stands at the left of its box stands at its right where the screen reads from the right, with its
// digits in their order, and comes back when the screen turns again.
TEST_F(TextWidgets, ANumberTurnsToTheOtherSideOfItsBoxButNotItsDigits) {
    const NodeHandle page = Template(Json::parse(R"({"name": "Page", "components": [
        {"type": "AnchoredRect", "size": [400, 100]}], "children": [
        {"name": "Count", "components": [
            {"type": "AnchoredRect", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "size": [100, 50],
             "leftToRight": true},
            {"type": "NumberDrawerUGUI", "atlasName": "Digits", "prefix": "white", "NumberInterval": 20,
             "Align": "Left"}],
         "children": [{"name": "A", "components": [{"type": "AnchoredRect"}, {"type": "Image"}]},
                      {"name": "B", "components": [{"type": "AnchoredRect"}, {"type": "Image"}]},
                      {"name": "C", "components": [{"type": "AnchoredRect"}, {"type": "Image"}]}]}]})"))
                                .Instantiate(nullptr);
    Node& count = *page->Find("Count");
    const auto drawn = [&] {
        std::string text;
        for (const Handle<Image>& image : count.GetAllInChildren<Image>())
            text += fmt::format("{}@{} ", image->GetSprite()->Name().back(), image->Owner().LocalPosition().x);
        return text;
    };
    RunFrames();
    count.Get<NumberDrawerUGUI>()->SetNumberRapid(107);
    EXPECT_EQ(drawn(), "1@10 0@30 7@50 ");

    AnchoredRect::SetRightToLeft(true);
    // Three digits fill 60 of the box's 100 units, so at the right they begin 40 further along:
    // 10, 30, 50 become 50, 70, 90. No frame runs between the turn and this reading.
    EXPECT_EQ(drawn(), "1@50 0@70 7@90 ");
    // The page is 400 wide around the origin, so a box 100 wide at its right edge spans 100 to
    // 200.
    EXPECT_EQ(count.Get<AnchoredRect>()->WorldBounds().x, 100);
    // The direction is set by a static call, not on this page, so it has to be put back. The
    // checks before it do not end the test when they fail, so this line is still reached.
    AnchoredRect::SetRightToLeft(false);
    EXPECT_EQ(drawn(), "1@10 0@30 7@50 ");
}

TEST_F(TextWidgets, ACountSurvivesAPauseAndCanBeAskedForAgain) {
    NumberDrawerUGUI& number = WithDigits<NumberDrawerUGUI>(3);
    number.SetNumberRapid(0);
    number.SetNumber(50, 1);
    RunSeconds(0.5f);
    // The bounds are wide on purpose: the count must be under way after half its time, but need
    // not follow an exact curve.
    EXPECT_THAT(number.GetNumber(), testing::AllOf(testing::Gt(5), testing::Lt(50)));
    // One frame of 600 seconds goes far beyond the one-second count, which must end on 50 and not
    // overshoot.
    runtime->Frame(600);
    EXPECT_EQ(number.GetNumber(), 50);

    number.SetNumber(10, 0);
    // Asked for before any frame has run since the count to 10, this later request is the one that
    // must win.
    number.SetNumber(50, 0.1f);
    RunSeconds(2);
    EXPECT_EQ(number.GetNumber(), 50);
}

TEST_F(TextWidgets, TheHoursKeepTheirPlacesAndLongTimesStayRight) {
    using Mode = TimeNumberUGUI::Mode;
    // 3725 seconds are 1:02:05. The single hour digit stands at 20, leaving 0 free for a tens
    // digit, so the minutes begin at 40, as they do for 125 seconds without hours. 360000 seconds
    // are 100 hours, whose third digit pushes the minutes to 60. Without hours, 6005 seconds read
    // as 100 minutes and 5 seconds.
    const std::tuple<Mode, int, std::string_view> cases[] = {
        {Mode::Hour_Min_Sec, 3725, "1@20 -@30 0@40 2@60 -@70 0@80 5@100 "},
        {Mode::Hour_Min_Sec, 125, "0@40 2@60 -@70 0@80 5@100 "},
        {Mode::Hour_Min_Sec, 360000, "1@0 0@20 0@40 -@50 0@60 0@80 -@90 0@100 0@120 "},
        {Mode::Min_Sec, 6005, "1@0 0@20 0@40 -@50 0@60 5@80 "},
    };
    TimeNumberUGUI& time = WithDigits<TimeNumberUGUI>(10);
    // The colon's sprite name ends in "-", which is why colons appear as - in the expected
    // strings.
    time.colonSprite = std::string(Prefix) + "-";
    // Half the digit step, so a colon stands 10 from the digit on either side.
    time.ColonInterval = 10;
    for (const auto& [mode, seconds, expected] : cases) {
        time.mode = mode;
        time.SetSecond(seconds);
        RunFrames();
        EXPECT_EQ(Drawn(), expected);
    }
}

TEST_F(TextWidgets, TypingKeepsTagsBalancedAndStepsByCharacter) {
    Label& label = *node->Add<Label>();
    TypewriterEffectUGUI& typewriter = *node->Add<TypewriterEffectUGUI>();
    int finished = 0;
    typewriter.onFinished.Subscribe([&] { ++finished; });
    label.SetText("你<b>好吗</b>?");
    typewriter.StartEffect();
    // While typing is inside the bold part, the closing tag is already added, so no step shows an
    // open tag. Each Chinese character takes several bytes and must never appear cut.
    EXPECT_THAT(Typed(label, 2), ElementsAre("", "你<b>好</b>", "你<b>好吗</b>", "你<b>好吗</b>?"));
    typewriter.Finish();
    // One call in all, over the typing that ran to its end and the Finish after it.
    EXPECT_EQ(finished, 1);
}

TEST_F(TextWidgets, BracketedMarkupIsTypedWholeAndAnUnclosedBracketIsText) {
    const Label& label = *node->Add<Label>();
    bool finished = false;
    node->Add<AocTypewriterEffect>()->Play("a[b]c[d", [&] { finished = true; });
    // "[b]" arrives in a single step, while the bracket before d, which nothing closes, is typed
    // as a character of its own.
    EXPECT_THAT(Typed(label, 1), ElementsAre("", "a", "a[b]", "a[b]c", "a[b]c[", "a[b]c[d"));
    EXPECT_TRUE(finished);
}

} // namespace
} // namespace ui
