/*
 * Lays out short texts in several scripts and checks where lines break, which way characters run
 * and how far the type shrinks. Many tests first measure a sample without limits and build the box
 * from its width, so they don't depend on the exact measures of a font. Direction is read from the
 * carets, which are indexed by character in reading order, and lines from the height of the
 * glyphs. Tests of line breaking mostly turn shrinking off, as smaller type could otherwise make
 * the text fit unbroken.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/Markup.h"
#include "support/EngineTest.h"

#include <map>

namespace engine {
namespace {

using TextLayoutTest = test::EngineTest;

const Vec2 NoLimit(TextLayout::Unbounded);

TEST(MarkupTest, TakesOutKnownTagsAndLeavesTheRestAsText) {
    // Styles are indexed by the characters that remain: a, b, c, d are 0 to 3. Size 80 against the
    // default 40 gives c the scale 2. An unknown tag, or a color that cannot be read, stays in the
    // text.
    const StyledText text = ParseMarkup("a<color=red>b<size=80>c</size></color><b>d</b> 1<2 <x><color=zz>", {});
    EXPECT_EQ(text.characters, U"abcd 1<2 <x><color=zz>");
    EXPECT_FALSE(text.styles[0].color);
    EXPECT_EQ(text.styles[2].color, Color::Parse("red"));
    EXPECT_EQ(text.styles[2].scale, 2);
    EXPECT_FALSE(text.styles[3].color);
    EXPECT_EQ(ParseMarkup("<b>a</b>", {.rich = false}).characters, U"<b>a</b>");
}

TEST_F(TextLayoutTest, EveryScriptFindsItsGlyphs) {
    for (const char* text : {"Größe", "Привет", "关卡", "レベル", "레벨", "مرحبا"}) {
        const TextLayout layout = TextLayout::Build(text, {}, NoLimit);
        EXPECT_GT(layout.size.x, 40) << text;
        // Glyph 0 is what a font gives for a character that it lacks.
        for (const PlacedGlyph& glyph : layout.glyphs)
            EXPECT_NE(glyph.index, 0u) << text;
    }
}

TEST_F(TextLayoutTest, ArabicRunsFromTheRightWithItsNumbersFromTheLeft) {
    // Characters 0 to 4 are the letters, 5 the space, 6 and 7 the digits. A larger caret lies
    // further right, so the letters run leftwards, the number stands left of them, and 1 comes
    // before 2.
    const std::vector<float> carets = TextLayout::Build("مرحبا 12", {}, NoLimit).carets;
    EXPECT_GT(carets[0], carets[4]);
    EXPECT_GT(carets[4], carets[7]);
    EXPECT_LT(carets[6], carets[7]);
}

// A sign reads with the number that it leads, in Arabic as anywhere: "-1", never "1-"; and a range as "3-4".
TEST_F(TextLayoutTest, ArabicKeepsASignBeforeItsNumber) {
    struct Case {
        const char* text;
        // In characters: the sign, and the digit after it.
        size_t sign;
        size_t characters;
    };
    for (const Case& test : {
             Case{"+3 حركات", 0, 8},
             Case{"حركات -1", 6, 8},
             Case{"خصم -50%", 4, 8},
             Case{"قلب \u22121", 4, 6},
             Case{"سطر\n-1 قلب", 4, 10},
         }) {
        SCOPED_TRACE(test.text);
        const std::vector<float> carets = TextLayout::Build(test.text, {}, NoLimit).carets;
        // One caret for each character, not byte, and one for the end. It is an ASSERT because the
        // next line indexes the carets.
        ASSERT_EQ(carets.size(), test.characters + 1);
        EXPECT_LT(carets[test.sign], carets[test.sign + 1]);
    }
    const std::vector<float> range = TextLayout::Build("حركات 3-4", {}, NoLimit).carets;
    EXPECT_LT(range[6], range[7]);
    EXPECT_LT(range[7], range[8]);
}

TEST_F(TextLayoutTest, BreaksLines) {
    const TextStyle style{.shrink = false};
    const float width = TextLayout::Build("one two", style, NoLimit).size.x;
    // An empty text still counts as one line, and so does the gap between two newlines. The row of
    // m has no place to break and is split where the width ends.
    const std::pair<const char*, int> cases[] = {{"", 1},           {"one two", 1},      {"one two one two", 2},
                                                 {"one\n\ntwo", 3}, {"关卡关卡关卡", 2}, {"mmmmmm", 2}};
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = TextLayout::Build(text, style, {width, TextLayout::Unbounded});
        EXPECT_EQ(layout.lineCount, lines) << text;
        EXPECT_LE(layout.size.x, width + 1) << text;
    }
}

// Chinese and Japanese may break between any two characters; Korean only between its words.
TEST_F(TextLayoutTest, BreaksKoreanBetweenWords) {
    const TextStyle style{.shrink = false};
    const float width = TextLayout::Build("가나 다", style, NoLimit).size.x + 1;
    const auto firstLine = [&](const char* text) {
        const TextLayout layout = TextLayout::Build(text, style, {width, TextLayout::Unbounded});
        // Counts the glyphs at the height of the first one. The text must not be empty, because of
        // front().
        return std::ranges::count(layout.glyphs, layout.glyphs.front().position.y,
                                  [](const PlacedGlyph& glyph) { return glyph.position.y; });
    };
    // The width has room for four characters, counting the space. Chinese fills it with 关卡 关;
    // Korean moves 다 down with the rest of its word, and the space at the break does not count,
    // which leaves 2.
    EXPECT_EQ(firstLine("가나 다라마바"), 2);
    EXPECT_EQ(firstLine("关卡 关卡关卡"), 4);
    // A word longer than the line is still split rather than lost.
    EXPECT_EQ(TextLayout::Build("가나다라마바", style, {width, TextLayout::Unbounded}).lineCount, 2);
}

TEST_F(TextLayoutTest, LeavesNoCharacterAloneOnTheLastLineOfChinese) {
    const TextStyle style{.shrink = false};
    const float width = TextLayout::Build("关卡关卡", style, NoLimit).size.x + 1;
    const auto lineWidths = [&](const char* text) {
        const TextLayout layout = TextLayout::Build(text, style, {width, TextLayout::Unbounded});
        std::map<float, int> glyphs;
        // Heights grow upwards, so the negated key makes the map run from the top line to the
        // bottom one.
        for (const PlacedGlyph& glyph : layout.glyphs)
            ++glyphs[-glyph.position.y];
        std::vector<int> counts;
        for (const auto& [depth, count] : glyphs)
            counts.push_back(count);
        return counts;
    };
    EXPECT_THAT(lineWidths("关卡关卡"), testing::ElementsAre(4));
    // Filling the lines would give 4 and 1, so one character moves down. With nine characters 4,
    // 4, 1 becomes 4, 3, 2: the line before the last gives one up and the first stays full.
    EXPECT_THAT(lineWidths("关卡关卡关"), testing::ElementsAre(3, 2));
    EXPECT_THAT(lineWidths("关卡关卡关卡关卡关"), testing::ElementsAre(4, 3, 2));
}

TEST_F(TextLayoutTest, BreaksJapaneseBetweenPhrases) {
    const TextStyle style{.shrink = false};
    const float firstLine = TextLayout::Build("最初の料理に", style, NoLimit).size.x;
    const float character = TextLayout::Build("必", style, NoLimit).size.x;
    // Not between the two kanji of one word, nor before the kana that end it: 最初の料理に|必要なものを|集めよう。
    const TextLayout layout =
        TextLayout::Build("最初の料理に必要なものを集めよう。", style, {firstLine + character * 1.5f, 1000});
    EXPECT_EQ(layout.lineCount, 3);
    // The box has room for one and a half characters more, so 必 would have fitted on the first
    // line. That no line is so wide shows that it went down with 要.
    EXPECT_LE(layout.size.x, firstLine + 1);
    // Nor inside a compound such as 入れ替える: 手数を|入れ替える
    const float partWay = TextLayout::Build("手数を入れ", style, NoLimit).size.x + character / 2;
    const std::vector<PlacedGlyph> glyphs = TextLayout::Build("手数を入れ替える", style, {partWay, 1000}).glyphs;
    // One glyph for each character, so that index 2 is を, 3 is 入 and 5 is 替.
    ASSERT_EQ(glyphs.size(), 8u);
    EXPECT_NE(glyphs[2].position.y, glyphs[3].position.y);
    EXPECT_EQ(glyphs[3].position.y, glyphs[5].position.y);
    // Three characters fit on a line, so eight take three lines. Keeping each 必要 whole would take
    // four.
    EXPECT_EQ(TextLayout::Build("必要必要必要必要", style, {character * 3.5f, 1000}).lineCount, 3);
}

TEST_F(TextLayoutTest, SplitsAPhraseRatherThanShrinkForIt) {
    // Kept whole, the ten full-width characters of the katakana word would fit 300 wide only at 30 or less.
    EXPECT_GT(TextLayout::Build("盛大なリニューアルオープン", {.size = 60}, {300, 200}).fontSize, 33);
}

TEST_F(TextLayoutTest, ShrinksToFitRatherThanSplitAWord) {
    EXPECT_EQ(TextLayout::Build("Play", {}, {200, 48}).fontSize, 40);
    const TextLayout word = TextLayout::Build("Einstellungen", {}, {200, 200});
    EXPECT_EQ(word.lineCount, 1);
    // The lower bound catches type that shrinks further than the width asks for.
    EXPECT_THAT(word.size.x, testing::AllOf(testing::Gt(185), testing::Le(201)));
    // The text cannot fit at this size either, but minSize is the floor.
    EXPECT_EQ(TextLayout::Build(std::string(500, 'x'), {.minSize = 20}, {100, 40}).fontSize, 20);
}

} // namespace
} // namespace engine
