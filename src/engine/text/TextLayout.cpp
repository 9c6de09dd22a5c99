#include "engine/text/TextLayout.h"

#include "engine/text/Fonts.h"
#include "engine/text/Markup.h"

#include <hb.h>
#include <linebreak.h>
#include <raqm.h>

namespace engine {

namespace {

// Text is shaped once, unhinted, at this size, and scaled from there.
constexpr int ShapingPixels = 256;
constexpr float ShapingUnitsPerEm = ShapingPixels * 64;

// In ems. The baseline lies where it centres a capital in its line.
constexpr float LineHeight = 1.2f;
constexpr float BaselineDepth = 0.95f;
// The empty part of a line's height, which may stick out of the box.
constexpr float Leading = 0.2f;
constexpr float ShrinkStep = 0.96f;
constexpr float FitTolerance = 0.01f;

// Lengths are in ems of the text's size.
struct ShapedGlyph {
    uint32_t index;
    size_t character;
    float advance;
    Vec2 offset;
};

struct Span {
    size_t begin;
    size_t end;
};

struct Paragraph {
    Span span;
    bool rightToLeft;
    std::vector<ShapedGlyph> glyphs;
};

// Its span leaves out the blanks at which it was broken.
struct Line {
    const Paragraph* paragraph;
    Span span;
    float width;
    float scale;
};

struct Lines {
    std::vector<Line> lines;
    Vec2 size{0};
    bool splitsWord = false;
};

hb_script_t ScriptOf(char32_t character) {
    return hb_unicode_script(hb_unicode_funcs_get_default(), character);
}

bool IsRightToLeft(char32_t character) {
    return hb_script_get_horizontal_direction(ScriptOf(character)) == HB_DIRECTION_RTL;
}

// Korean is set with its words whole, broken only where a space or a mark allows, and not between the syllables of
// one word as the general rules would let it.
void KeepKoreanWordsWhole(const std::u32string& characters, std::vector<char>& breaks) {
    const auto isHangul = [](char32_t character) { return ScriptOf(character) == HB_SCRIPT_HANGUL; };
    const auto isPartOfWord = [](char32_t character) {
        switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
        case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
            return true;
        default:
            return false;
        }
    };
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        const char32_t before = characters[i];
        const char32_t after = characters[i + 1];
        if (breaks[i] == LINEBREAK_ALLOWBREAK && (isHangul(before) || isHangul(after)) && isPartOfWord(before) &&
            isPartOfWord(after))
            breaks[i] = LINEBREAK_NOBREAK;
    }
}

bool IsNeutral(char32_t character) {
    const hb_script_t script = ScriptOf(character);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED;
}

// A paragraph reads from the right when its first letter does.
bool ReadsFromTheRight(std::u32string_view paragraph) {
    const auto firstLetter = std::ranges::find_if_not(paragraph, IsNeutral);
    return firstLetter != paragraph.end() && IsRightToLeft(*firstLetter);
}

// Marks the place where a line that reads from the right would part a sign from its number.
constexpr char32_t LeftToRightMark = U'\u200E';

bool IsDigit(char32_t character) {
    return character >= U'0' && character <= U'9';
}

// A line that reads from the right sets a sign before a number on the number's right, as "1-", and the numbers of a
// range the other way round, as "4-3": the sign belongs to neither side, so it takes the line's direction. A mark that
// reads from the left before the sign has the sign and what follows read as one, "-1" and "3-4", as the player reads
// numbers anywhere. Gives where the marks went, in the text as it is now.
std::vector<size_t> KeepSignsWithTheirNumbers(StyledText& text) {
    std::vector<size_t> marks;
    std::u32string& characters = text.characters;
    for (size_t begin = 0; begin < characters.size();) {
        size_t end = std::min(characters.find(U'\n', begin), characters.size());
        if (ReadsFromTheRight(std::u32string_view(characters).substr(begin, end - begin))) {
            for (size_t i = begin; i + 1 < end; ++i) {
                constexpr std::u32string_view signs = U"-+\u2212";
                if (signs.find(characters[i]) == std::u32string_view::npos || !IsDigit(characters[i + 1]))
                    continue;
                const CharacterStyle style = text.styles[i];
                characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(i), LeftToRightMark);
                text.styles.insert(text.styles.begin() + static_cast<std::ptrdiff_t>(i), style);
                marks.push_back(i);
                ++i;
                ++end;
            }
        }
        begin = end + 1;
    }
    return marks;
}

float Aligned(float room, float used, int alignment) {
    return room == TextLayout::Unbounded ? 0 : (room - used) * static_cast<float>(alignment) / 2;
}

class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style)
        : m_style(style), m_text(ParseMarkup(text, style)), m_marks(KeepSignsWithTheirNumbers(m_text)) {
        const std::u32string& characters = m_text.characters;
        ChooseFonts();
        m_breaks.resize(characters.size());
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(characters.data()), characters.size(), "",
                             m_breaks.data());
        m_anyBreaks = m_breaks;
        KeepKoreanWordsWhole(characters, m_breaks);
        KeepJapanesePhrasesWhole();
        m_advances.resize(characters.size());
        for (size_t begin = 0; begin <= characters.size();) {
            const size_t end = std::min(characters.find(U'\n', begin), characters.size());
            AddParagraph({begin, end});
            begin = end + 1;
        }
    }

    TextLayout Set(Vec2 box) const {
        Fitted fitted = Shrink(box, m_breaks);
        // Whole words and phrases are worth no smaller text: the breaks between any two characters serve then.
        if (m_anyBreaks != m_breaks && fitted.size < m_style.size) {
            Fitted anywhere = Shrink(box, m_anyBreaks);
            if (anywhere.size > fitted.size)
                fitted = std::move(anywhere);
        }
        TextLayout layout = Place(fitted.lines, fitted.size, box);
        layout.fits = Fits(fitted.lines, box / fitted.size);
        // The carets are those of the text as it was given.
        for (auto mark = m_marks.rbegin(); mark != m_marks.rend(); ++mark)
            layout.carets.erase(layout.carets.begin() + static_cast<std::ptrdiff_t>(*mark));
        return layout;
    }

private:
    // Japanese may break between any two characters, but reads best broken between phrases: a phrase is a word in
    // kanji or katakana with the kana that follow it, so a line breaks only where kana meet the next word. Chinese,
    // which has no kana, breaks anywhere.
    void KeepJapanesePhrasesWhole() {
        enum class Kind { Kanji, Hiragana, Katakana, Digit, Other };
        const auto kindOf = [](char32_t character) {
            if (character == U'\u30FC' || character == U'\u3005')
                return Kind::Katakana;
            if ((character >= U'0' && character <= U'9') || (character >= U'\uFF10' && character <= U'\uFF19'))
                return Kind::Digit;
            switch (ScriptOf(character)) {
            case HB_SCRIPT_HAN:
                return Kind::Kanji;
            case HB_SCRIPT_HIRAGANA:
                return Kind::Hiragana;
            case HB_SCRIPT_KATAKANA:
                return Kind::Katakana;
            default:
                return Kind::Other;
            }
        };
        const std::u32string& characters = m_text.characters;
        const bool japanese = std::ranges::any_of(characters, [&](char32_t character) {
            const Kind kind = kindOf(character);
            return kind == Kind::Hiragana || kind == Kind::Katakana;
        });
        if (!japanese)
            return;
        // One kana between two kanji that is no particle belongs to a compound such as 入れ替える.
        const auto joinsKanji = [&](size_t at) {
            constexpr std::u32string_view particles = U"のにをはがへとでもや";
            return at > 0 && at + 1 < characters.size() && kindOf(characters[at - 1]) == Kind::Kanji &&
                   kindOf(characters[at]) == Kind::Hiragana && kindOf(characters[at + 1]) == Kind::Kanji &&
                   particles.find(characters[at]) == std::u32string_view::npos;
        };
        for (size_t i = 0; i + 1 < characters.size(); ++i) {
            const Kind left = kindOf(characters[i]);
            const Kind right = kindOf(characters[i + 1]);
            const bool wordGoesOn = left == right || right == Kind::Hiragana || joinsKanji(i);
            if (m_breaks[i] == LINEBREAK_ALLOWBREAK && left != Kind::Other && right != Kind::Other && wordGoesOn)
                m_breaks[i] = LINEBREAK_NOBREAK;
        }
    }

    void ChooseFonts() {
        Fonts& fonts = Fonts::Instance();
        for (const char32_t character : m_text.characters) {
            // A mark has to be shaped together with the letter that carries it.
            const bool staysWithLast =
                !m_fonts.empty() && ScriptOf(character) == HB_SCRIPT_INHERITED && m_fonts.back()->Has(character);
            m_fonts.push_back(staysWithLast ? m_fonts.back() : &fonts.For(m_style.font, std::max(character, U' ')));
        }
        // The marks put in here show nothing, and go in one run with the sign after them.
        for (const size_t mark : m_marks)
            m_fonts[mark] = m_fonts[mark + 1];
    }

    void AddParagraph(Span span) {
        const bool rightToLeft =
            ReadsFromTheRight(std::u32string_view(m_text.characters).substr(span.begin, span.end - span.begin));
        m_paragraphs.push_back({span, rightToLeft, Shape(span, rightToLeft)});
        for (const ShapedGlyph& glyph : m_paragraphs.back().glyphs)
            m_advances[glyph.character] += glyph.advance;
    }

    // The glyphs from left to right.
    std::vector<ShapedGlyph> Shape(Span span, bool rightToLeft) const {
        if (span.begin == span.end)
            return {};
        const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
        raqm_set_text(shaper.get(), reinterpret_cast<const uint32_t*>(&m_text.characters[span.begin]),
                      span.end - span.begin);
        raqm_set_par_direction(shaper.get(), rightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
        for (size_t i = span.begin; i < span.end; ++i) {
            m_fonts[i]->SetPixelSize(ShapingPixels);
            raqm_set_freetype_face_range(shaper.get(), m_fonts[i]->face, i - span.begin, 1);
        }
        raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING);
        // Ligatures would make letters jump while a text is being typed out.
        raqm_add_font_feature(shaper.get(), "-liga", -1);
        size_t count = 0;
        const raqm_glyph_t* glyphs = raqm_layout(shaper.get()) ? raqm_get_glyphs(shaper.get(), &count) : nullptr;

        std::vector<ShapedGlyph> shaped;
        for (const raqm_glyph_t& glyph : std::span(glyphs, count)) {
            const size_t character = span.begin + glyph.cluster;
            const float scale = m_text.styles.at(character).scale / ShapingUnitsPerEm;
            shaped.push_back({glyph.index, character, static_cast<float>(glyph.x_advance) * scale,
                              Vec2(glyph.x_offset, glyph.y_offset) * scale});
        }
        return shaped;
    }

    static bool Fits(const Lines& lines, Vec2 box) {
        return !lines.splitsWord && lines.size.x <= box.x + FitTolerance && lines.size.y - Leading <= box.y;
    }

    struct Fitted {
        Lines lines;
        float size;
    };

    Fitted Shrink(Vec2 box, const std::vector<char>& breaks) const {
        float size = m_style.size;
        Lines lines = Break(box.x / size, breaks);
        const float smallest = std::max(m_style.minSize, 1.0f);
        while (m_style.shrink && size > smallest && !Fits(lines, box / size)) {
            size = std::max(size * ShrinkStep, smallest);
            lines = Break(box.x / size, breaks);
        }
        return {std::move(lines), size};
    }

    Lines Break(float width, const std::vector<char>& breaks) const {
        Lines result;
        for (const Paragraph& paragraph : m_paragraphs) {
            const size_t first = result.lines.size();
            size_t begin = paragraph.span.begin;
            do {
                const size_t end = m_style.wrap ? LineEnd({begin, paragraph.span.end}, width, breaks, result.splitsWord)
                                                : paragraph.span.end;
                const Line line = Measure(paragraph, {begin, end});
                result.size.y += line.scale * LineHeight * (result.lines.empty() ? 1 : m_style.lineSpacing);
                result.lines.push_back(line);
                begin = end;
            } while (begin < paragraph.span.end);
            if (m_style.wrap && result.lines.size() - first >= 2)
                KeepCompanyOnTheLastLine(result.lines.end()[-2], result.lines.back(), breaks);
        }
        for (const Line& line : result.lines)
            result.size.x = std::max(result.size.x, line.width);
        return result;
    }

    // Chinese and Japanese may break anywhere, which can leave a single character on the last line of a paragraph,
    // often half of a word; it takes the one before it along.
    void KeepCompanyOnTheLastLine(Line& before, Line& last, const std::vector<char>& breaks) const {
        const std::u32string& characters = m_text.characters;
        const auto isIdeographic = [](char32_t character) {
            const hb_script_t script = ScriptOf(character);
            return script == HB_SCRIPT_HAN || script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA;
        };
        const auto isLetter = [&](size_t i) { return !IsNeutral(characters[i]) || isIdeographic(characters[i]); };
        size_t letters = 0;
        for (size_t i = last.span.begin; i < last.span.end; ++i)
            letters += isLetter(i) ? 1 : 0;
        const size_t end = before.span.end;
        if (letters != 1 || !isIdeographic(characters[last.span.begin]) || end != last.span.begin ||
            end - before.span.begin < 3 || !isIdeographic(characters[end - 1]) ||
            breaks[end - 2] != LINEBREAK_ALLOWBREAK)
            return;
        before = Measure(*before.paragraph, {before.span.begin, end - 1});
        last = Measure(*last.paragraph, {end - 1, last.span.end});
    }

    size_t LineEnd(Span rest, float width, const std::vector<char>& breaks, bool& splitsWord) const {
        size_t lastBreak = rest.begin;
        float used = 0;
        for (size_t i = rest.begin; i < rest.end; ++i) {
            used += m_advances[i];
            if (used > width + FitTolerance && i > rest.begin && m_text.characters[i] != U' ') {
                splitsWord |= lastBreak == rest.begin;
                return lastBreak == rest.begin ? i : lastBreak;
            }
            if (breaks[i] == LINEBREAK_ALLOWBREAK || breaks[i] == LINEBREAK_MUSTBREAK)
                lastBreak = i + 1;
        }
        return rest.end;
    }

    Line Measure(const Paragraph& paragraph, Span span) const {
        const bool wasBroken = span.end != paragraph.span.end;
        while (wasBroken && span.end > span.begin && m_text.characters[span.end - 1] == U' ')
            --span.end;
        Line line{&paragraph, span, 0, span.begin == span.end ? 1.0f : 0.0f};
        for (size_t i = span.begin; i < span.end; ++i) {
            line.width += m_advances[i];
            line.scale = std::max(line.scale, m_text.styles[i].scale);
        }
        return line;
    }

    TextLayout Place(const Lines& lines, float size, Vec2 box) const {
        TextLayout layout;
        layout.fontSize = size;
        layout.size = lines.size * size;
        layout.lineCount = static_cast<int>(lines.lines.size());
        layout.carets.resize(m_text.characters.size() + 1);
        float depth = Aligned(box.y, layout.size.y, ToInt(m_style.verticalAlign));
        for (const Line& line : lines.lines) {
            const float em = line.scale * size;
            depth += em * LineHeight * (&line == &lines.lines.front() ? 1 : m_style.lineSpacing);
            const float left = Aligned(box.x, line.width * size, ToInt(m_style.align));
            PlaceLine(line, {left, em * (LineHeight - BaselineDepth) - depth}, layout);
        }
        return layout;
    }

    void PlaceLine(const Line& line, Vec2 pen, TextLayout& layout) const {
        const Paragraph& paragraph = *line.paragraph;
        const bool isWhole = line.span.begin == paragraph.span.begin && line.span.end == paragraph.span.end;
        const float size = layout.fontSize;
        layout.carets[line.span.end] = pen.x + (paragraph.rightToLeft ? 0 : line.width * size);
        // Mixed directions are ordered line by line, so a part of a paragraph is shaped anew.
        for (const ShapedGlyph& glyph : isWhole ? paragraph.glyphs : Shape(line.span, paragraph.rightToLeft)) {
            if (std::ranges::binary_search(m_marks, glyph.character)) {
                pen.x += glyph.advance * size;
                continue;
            }
            const CharacterStyle& style = m_text.styles[glyph.character];
            layout.glyphs.push_back({m_fonts[glyph.character], glyph.index, pen + glyph.offset * size,
                                     size * style.scale, style.color, style.italic});
            const float advance = glyph.advance * size;
            layout.carets[glyph.character] = pen.x + (IsRightToLeft(m_text.characters[glyph.character]) ? advance : 0);
            pen.x += advance;
        }
    }

    const TextStyle& m_style;
    StyledText m_text;
    // Where marks that the text did not hold were put in, in order.
    std::vector<size_t> m_marks;
    // One of each for every character.
    std::vector<const Font*> m_fonts;
    std::vector<char> m_breaks;
    // Where the line breaking rules alone allow a break, before words and phrases were kept whole.
    std::vector<char> m_anyBreaks;
    std::vector<float> m_advances;
    std::vector<Paragraph> m_paragraphs;
};

} // namespace

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, Vec2 box) {
    return Typesetter(text, style).Set(box);
}

} // namespace engine
