/*
 * Tests the small helpers for numbers, text, dates, encodings, JSON, enums, containers, events,
 * random numbers and singletons, without starting the engine. Many tests go through a table of
 * inputs and expected results, with the edge cases beside the plain ones. ParseJson has no such
 * expected values: it is held against the JSON library's own parser, errors included. The last
 * test empties the singleton registry, so nothing may rely on a singleton made before it.
 */
#include "engine/util/Codec.h"
#include "engine/util/DateTime.h"
#include "engine/util/Enum.h"
#include "engine/util/Event.h"
#include "engine/util/JsonParse.h"
#include "engine/util/Numbers.h"
#include "engine/util/OrderedMap.h"
#include "engine/util/Random.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Counting goes on from each given value: Left is 0, Right 1 and Beyond 8. The gap between 1 and 7
// gives the test below a value without a name.
NAMED_ENUM(Side, Nowhere = -1, Left, Right, Both = 7, Beyond);

TEST(Numbers, ParsingTakesSignsAndBlanksButNoJunkOrOverflow) {
    // An empty optional stands for refused text. -2147483648 is the lowest int and passes;
    // 2147483648 is one above the highest and must not wrap round.
    const std::pair<std::string_view, std::optional<int>> cases[] = {
        {" 12\t", 12}, {"+7", 7},   {"-2147483648", INT_MIN}, {"12x", {}}, {"", {}},
        {"+-1", {}},   {"1.0", {}}, {"2147483648", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TryParseInt(text), expected) << text;
    EXPECT_THROW(ParseFloat("1,5"), FormatError);
    EXPECT_THROW(ParseFloat("nan"), FormatError);
    EXPECT_EQ(ToText(ParseFloat("0.1")), "0.1");
}

TEST(Numbers, ConversionToIntIsDefinedEverywhere) {
    EXPECT_EQ(TruncateToInt(-1.9), -1);
    // A plain cast of NaN or of a number out of range is undefined in C++; here both give INT_MIN.
    EXPECT_EQ(TruncateToInt(NAN), INT_MIN);
    EXPECT_EQ(TruncateToInt(3e9), INT_MIN);
    // Halves go to the even neighbor, so 2.5 goes down and 3.5 up.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Strings, SplitKeepsOrDropsEmptyParts) {
    EXPECT_THAT(Split("|a||b", '|'), ElementsAre("", "a", "", "b"));
    // Empty text is one empty part, not an empty list.
    EXPECT_THAT(Split("", '|'), ElementsAre(""));
    EXPECT_THAT(SplitAny(" a\t b ", " \t", EmptyParts::Drop), ElementsAre("a", "b"));
}

TEST(Strings, ReplaceTakesEveryOccurrenceFromTheLeftOnce) {
    // In "aaa" the first two letters are taken and one is left over. Text put in is not searched
    // again, or x to xx would never end. An empty search text changes nothing.
    const std::tuple<std::string_view, std::string_view, std::string_view, std::string_view> cases[] = {
        {"a\\nb\\n", "\\n", "\n", "a\nb\n"},
        {"plain", "\\n", "\n", "plain"},
        {"", "x", "y", ""},
        {"aaa", "aa", "b", "ba"},
        {"xx", "x", "xx", "xxxx"},
        {"abc", "", "-", "abc"},
        {"abc", "abc", "", ""},
    };
    for (const auto& [text, from, to, expected] : cases)
        EXPECT_EQ(Replace(text, from, to), expected) << text << " " << from;
}

TEST(Strings, UnicodeIsCountedCutAndFoldedByCharacter) {
    EXPECT_EQ(Utf16Length("a汉😀"), 4);
    // The emoji takes two UTF-16 units, so a cut after three would split it. The prefix stops
    // before it, at two.
    EXPECT_EQ(Utf16Prefix("a汉😀b", 3), "a汉");
    EXPECT_EQ(ToLower("ÉCLAIR Борщ"), "éclair борщ");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("a汉😀")), "a汉😀");
    // The first two bytes begin a character of three, which the "!" breaks off: they become one
    // replacement mark and the "!" survives. The byte C0 is never valid in UTF-8.
    EXPECT_EQ(DecodeUtf8("\xE6\xB1!\xC0"), U"\uFFFD!\uFFFD");
}

TEST(Strings, PatternsFillAndPad) {
    EXPECT_EQ(FormatPattern("{1}:{0:D2} {{ok}}", {"7", "x"}), "x:07 {ok}");
    // An index without an argument, a brace left open, one never opened, and braces without an
    // index.
    for (const char* malformed : {"{2}", "{0", "0}", "{}"})
        EXPECT_THROW(FormatPattern(malformed, {"7"}), FormatError) << malformed;
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime leapDay(2024, 2, 29, 23, 59, 58);
    // Ticks are 100 ns long and count from the first day of year 1, which is also the value of
    // DateTime(), so a day less is out of range.
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(leapDay.DayOfYear(), 60);
    EXPECT_EQ(leapDay.AddSeconds(2).ToString(), "03/01/2024 00:00:00");
    EXPECT_EQ(leapDay.ToHttpDate(), "Thu, 29 Feb 2024 23:59:58 GMT");
    EXPECT_EQ((leapDay - DateTime()).WholeSeconds(), 63844847998);
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    EXPECT_THROW(leapDay.AddSeconds(1e300), std::out_of_range);
}

TEST(DateTime, ReadsEveryFormThatPeersSend) {
    // All are the same moment. Slashes with the year last put the month first, and an offset is
    // taken off: 17:05 at +08:00 is 09:05.
    for (const char* text :
         {"03/02/2026 09:05:00", "2026-03-02T09:05:00Z", "2026/3/2 9:05", "2026-03-02T17:05:00+08:00",
          "2026-03-02T09:05:00.0000000", "Mon, 02 Mar 2026 09:05:00 GMT"})
        EXPECT_EQ(DateTime::TryParse(text), DateTime(2026, 3, 2, 9, 5, 0)) << text;
    for (const char* text : {"", "12345", "02/30/2026", "2026-03-02T25:00:00", "2026-03-02T09:05:00 soon"})
        EXPECT_FALSE(DateTime::TryParse(text)) << text;
}

TEST(Codec, MatchesKnownValuesAndRefusesDamage) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Base64Encode("any c"), "YW55IGM=");
    EXPECT_EQ(Base64Decode("YW55\nIGM="), "any c");
    EXPECT_EQ(PercentEncode("a b&é"), "a%20b%26%C3%A9");
    // Three characters without padding are not a whole group of four.
    EXPECT_THROW(Base64Decode("YW5"), FormatError);
    EXPECT_THROW(Base64Decode("Y$55"), FormatError);

    const std::string text(200'000, 'q');
    const std::string packed = GzipCompress(text);
    EXPECT_TRUE(packed.starts_with("\x1F\x8B"));
    EXPECT_EQ(GzipDecompress(packed), text);
    // A gzip stream ends in eight bytes of checksum and length. The cut falls inside them, so the
    // packed data is complete and still has to be refused.
    EXPECT_THROW(GzipDecompress(packed.substr(0, packed.size() - 5)), FormatError);
    // The second argument limits the unpacked size: a small input may grow to 200,000 bytes.
    EXPECT_THROW(GzipDecompress(packed, 1000), FormatError);
}

TEST(Json, TheQuickReadingGivesTheParsersDocumentAndErrors) {
    const std::string_view documents[] = {
        R"({"name": "Lamp", "position": [0, -1.5, 2e3], "children": [{"name": "Bulb", "components": []}]})",
        R"({"b": 1, "a": {"y": [true, false, null], "x": {}}, "b": "twice", "c": [[], [[1]]], "a": 3})",
        R"([18446744073709551615, -9223372036854775808, 0.1, "\u00e9\u4e2d\ud83d\ude00", "a\nb"])",
        R"( "alone" )",
        "42",
        "null",
        "[]",
        "{}",
    };
    for (const std::string_view text : documents) {
        const Json expected = Json::parse(text);
        const Json read = ParseJson(text);
        EXPECT_EQ(read, expected) << text;
        // The library's == treats 1 and 1.0 as equal; the printed text also shows a number read as
        // the wrong kind.
        EXPECT_EQ(read.dump(), expected.dump()) << text;
    }
    for (const std::string_view text : {"", "{", R"({"a": 1,})", "[1 2]", "{} {}", R"({"a" 1})", "tru"}) {
        // Takes the message from the library itself, so wording and position must both match. If
        // the library accepted the text, this would stay empty and the check below would fail.
        std::string expected;
        try {
            const Json ignored = Json::parse(text);
        } catch (const Json::parse_error& error) {
            expected = error.what();
        }
        EXPECT_THAT([&] { const Json ignored = ParseJson(text); },
                    testing::ThrowsMessage<Json::parse_error>(testing::StrEq(expected)))
            << text;
    }
}

TEST(Enum, NamesFollowExplicitValues) {
    EXPECT_EQ(EnumName(Side::Left), "Left");
    EXPECT_EQ(EnumName(static_cast<Side>(5)), "5");
    EXPECT_EQ(ParseEnum<Side>("Beyond"), Side::Beyond);
    EXPECT_FALSE(ParseEnum<Side>("left"));
}

TEST(OrderedMap, KeepsInsertionOrderAcrossErasing) {
    OrderedMap<std::string, int> map{{"z", 1}, {"m", 2}, {"a", 3}};
    // Erased and added again, "z" goes to the end, while a new value for "a" leaves it in its
    // place.
    map.erase("z");
    map["z"] = 4;
    map["a"] = 5;
    EXPECT_THAT(map, ElementsAre(Pair("m", 2), Pair("a", 5), Pair("z", 4)));
}

TEST(Event, HandlersMayChangeTheListOrDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    std::string calls;
    // Adds a handler and then destroys the event in the middle of its call. The call must still
    // get to b, which was there when it began, but not to x.
    event->Subscribe([&] {
        calls += 'a';
        event->Subscribe([&] { calls += 'x'; });
        event.reset();
    });
    event->Subscribe([&] { calls += 'b'; });
    (*event)();
    EXPECT_EQ(calls, "ab");
}

TEST(Random, RangesCoverTheirBoundsAndNoMore) {
    Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i)
        seen.insert(random.Range(-2, 2));
    // The upper bound is left out, so 2 never comes. With four possible values, 200 draws are
    // ample to meet them all, and the fixed seed makes the draws repeat.
    EXPECT_THAT(seen, ElementsAre(-2, -1, 0, 1));
    EXPECT_EQ(random.Range(5, 5), 5);
}

TEST(Singletons, AreDestroyedAfterThoseThatUsedThem) {
    // Static because a local class cannot use the ordinary local variables of the function around
    // it.
    static std::string destroyed;
    struct Store {
        ~Store() { destroyed += "store "; }
    };
    struct Wallet {
        // Asking for Store here completes it before Wallet, although Wallet was requested first.
        // Destruction runs the other way, so Wallet could still use Store while it is destroyed.
        Wallet() { Singletons::Get<Store>(); }
        ~Wallet() { destroyed += "wallet "; }
    };
    Singletons::Get<Wallet>();
    EXPECT_THROW(Singletons::Create<Wallet>(), std::logic_error);
    Singletons::DestroyAll();
    EXPECT_EQ(destroyed, "wallet store ");
    EXPECT_EQ(Singletons::Find<Wallet>(), nullptr);
}

} // namespace
} // namespace engine
