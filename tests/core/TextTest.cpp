/*
 * Covers the core's text and data helpers: localization tables, token expansion, the bad-word
 * filter, time and number formats, list parsers, packing, level files and the wiping of saved
 * data. Localization asks a loader for its files, and the fixture answers from an in-memory map,
 * so a test changes the input by changing that map. Other tests feed files through the fake layer
 * above the core and read back the calls it recorded. Language, settings and saved values are
 * shared state, so tests that vary the settings relaunch before they look again.
 */
#include "core/CoreTest.h"
#include "core/StoredKeys.h"
#include "core/config/GameEnviroment.h"
#include "core/helpers/EditorFileUtil.h"
#include "core/helpers/MD5.h"
#include "core/helpers/StringHelper.h"
#include "core/helpers/TypeExtend.h"
#include "core/helpers/Util.h"
#include "core/helpers/ZipHelper.h"
#include "core/player/LocalUser.h"
#include "core/text/FilterWord.h"
#include "core/text/Localization.h"
#include "engine/platform/Host.h"
#include "engine/util/Numbers.h"

#include <nlohmann/json.hpp>

namespace core {
namespace {

using namespace engine;

class TextTest : public CoreTest {
protected:
    TextTest() { ServeResources(); }

    // The loader reads the map at the time of the call, so a test that replaces resources later is
    // served the new content without registering again.
    void ServeResources() {
        Localization::SetLoadFunction([this](const std::string& name) { return FindIn(resources, name); });
    }

    // The table mixes the cases a parser must take: both kinds of line end, a row with a column
    // missing, a quoted cell holding a comma, doubled quotes and a line break, and an escaped \n
    // in a plain cell.
    TextFiles resources{{"Localization", "KEY,English,German\r\n"
                                         "Hello,Hello,Hallo\r\n"
                                         "Short,Only English\n"
                                         "Quoted,\"a, \"\"b\"\"\nc\",x\\ny\n"
                                         "Tap,Click,Klick\nTap Mobile,Touch,Tippen\n"
                                         "Sum,%1+%2=%3\nTxtDays,d\nTxtHours,h\nTxtMin,m\n"
                                         "NameRichPrefix,<c>\nParrotDefaultName,Pip\n"
                                         "Line,%user_name% and %parrot_name% say %Hello% 100%\n"
                                         "Loop,%Loop%%Loop%\n"}};
};

TEST_F(TextTest, TheTableFallsBackToItsFirstColumnAndThenToTheKey) {
    EXPECT_EQ(Localization::Get("Quoted"), "a, \"b\"\nc");
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::Get("Quoted"), "x\ny");
    // The German column is missing in this row, so the English one is used. On the next line the
    // "Tap Mobile" row is preferred to "Tap".
    EXPECT_EQ(Localization::Get("Short"), "Only English");
    EXPECT_EQ(Localization::Get("Tap"), "Tippen");
    EXPECT_EQ(Localization::Get("Unknown"), "Unknown");
    EXPECT_EQ(Localization::GetReplace("Sum", {"1", "2", "3"}), "1+2=3");

    Localization::SetLanguage("Korean");
    // An unknown language leaves German behind: the answer is "Hello" and not "Hallo".
    EXPECT_EQ(Localization::Get("Hello"), "Hello");
    EXPECT_THAT(LogLines(), ElementsAre("Language not found: Korean"));
}

TEST_F(TextTest, TheServersTextsComeFirstAndLeaveTheTableWhole) {
    Localization::SetLanguage("German");
    // Only the first = divides a line, so New becomes "a = b". An empty value does not hide the
    // table's text, and keys not sent, such as Quoted, still come from the table.
    Localization::Set("German", "// Tap = no\nHello = Moin\nNew = a = b\n= x\nShort =\n");
    EXPECT_EQ(Localization::Get("Hello"), "Moin");
    EXPECT_EQ(Localization::Get("New"), "a = b");
    EXPECT_EQ(Localization::Get("Quoted"), "x\ny");
    EXPECT_EQ(Localization::Get("Short"), "Only English");
    // The texts were set for German alone, so English shows its own column again.
    Localization::SetLanguage("English");
    EXPECT_EQ(Localization::Get("Hello"), "Hello");
}

TEST_F(TextTest, WithoutATableEachLanguageHasItsOwnDictionary) {
    // There is no "Localization" entry now, so before a language is chosen a lookup gives an empty
    // string and an error instead of the key.
    resources = {{"German", "Hello = Hallo"}, {"French", "Hello = Salut"}};
    EXPECT_EQ(Localization::Get("Hello"), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("No localization data present"));
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::Get("Hello"), "Hallo");
    Localization::SetLanguage("French");
    EXPECT_EQ(Localization::Get("Hello"), "Salut");
}

TEST_F(TextTest, TheFirstLanguageFollowsTheDeviceAndIsThenKept) {
    const std::tuple<const char*, const char*, SystemLanguage> cases[] = {
        {"de_AT", "StoreCN=false", SystemLanguage::German},
        {"nl", "StoreCN=false", SystemLanguage::English},
        {"zh_CN", "StoreCN=false", SystemLanguage::Chinese},
        {"zh_TW", "StoreCN=false", SystemLanguage::ChineseTraditional},
        {"zh_CN", "ExcludeCHS=true", SystemLanguage::ChineseTraditional},
        {"de", "Channel=IOSPellun", SystemLanguage::Chinese},
    };
    for (const auto& [tag, setting, expected] : cases) {
        // An empty store and a relaunch keep the language chosen in one case from deciding the
        // next.
        DB::DeleteAll();
        options.settings = {setting};
        Relaunch();
        ServeResources();
        // The device changes to French for the second turn, and the language chosen in the first
        // must stay.
        for (const char* deviceLanguage : {tag, "fr"}) {
            Host::Device().language = deviceLanguage;
            Localization::SetCurLanguage();
            EXPECT_EQ(GameEnviroment::Instance().CurLanguage, expected) << tag << " " << setting;
        }
    }
}

TEST_F(TextTest, ChaptersLoadUpToTheOneReachedAndTheFirstFileWins) {
    // Each file claims the shared key First and sets one key of its own, so In1 to In42 show which
    // files are loaded and First shows which was read first.
    for (const int chapter : {1, 2, 3, 40, 41, 42})
        above->bundled[fmt::format("English_{}", chapter)] = fmt::format("First = {0}\nIn{0} = yes", chapter);
    above->bundled["English_2_B"] = "In2 = variant";
    above->bundled["English_ftue"] = "First = tutorial\nHint = swipe";
    EXPECT_TRUE(Localization::LoadFTUE());

    const auto loadedBy = [](int reached) {
        Localization::LoadChapter(reached);
        std::vector<int> loaded{1, 2, 3, 40, 41, 42};
        // A chapter that is not loaded returns its key, and one loaded as a variant returns
        // "variant"; neither is "yes", so both drop out.
        std::erase_if(loaded, [](int chapter) { return Localization::Get(fmt::format("In{}", chapter)) != "yes"; });
        return loaded;
    };
    EXPECT_THAT(loadedBy(1), ElementsAre(1, 42));
    // A call replaces the chapters of the one before: 42 is gone here, and 2 and 3 are gone after
    // the call with 41.
    EXPECT_THAT(loadedBy(3), ElementsAre(1, 2, 3));
    EXPECT_THAT(loadedBy(41), ElementsAre(1, 40, 41));
    // Chapter 1 and the tutorial also define First, but 40 was read before them. Hint, which only
    // the tutorial has, is still found.
    EXPECT_EQ(Localization::Get("First"), "40");
    EXPECT_EQ(Localization::Get("Hint"), "swipe");

    LocalUser::Current().ABTest = 1;
    // Group 1 reads chapter 2 from its _B file, so it is missing from this list. Chapters 1 and 3
    // have no _B file and use the plain one without an error; chapter 4 has neither and logs one.
    EXPECT_THAT(loadedBy(4), ElementsAre(1, 3));
    EXPECT_EQ(Localization::Get("In2"), "variant");
    EXPECT_THAT(TakeErrors(), ElementsAre("不能读取文本文件：English_4"));
}

TEST_F(TextTest, TokensExpandButNamesAreTakenLiterally) {
    LocalUser::Current().DisplayName = "Ada";
    EXPECT_EQ(Util::GetLocalizeReplaceKey("Line"), "<c>Ada</color> and <c>Pip</color> say Hello 100%");
    // A name that looks like a token must come out as typed and not be expanded again.
    LocalUser::Current().ParrotName = "%parrot_name%";
    EXPECT_EQ(Util::GetLocalizeReplaceKey("Line"), "<c>Ada</color> and <c>%parrot_name%</color> say Hello 100%");
    // The text is 12 characters long and doubles with each full expansion. Eight doublings give
    // 3072 and a ninth 6144, so the bound shows that expansion stops early.
    EXPECT_LT(Util::GetLocalizeReplaceKey("Loop").size(), 5000u);
}

TEST_F(TextTest, BadWordsAreFoundOnlyInTheChineseStore) {
    // The list has a full-width entry and a blank line. The blank line must not become an empty
    // word, which would match any text.
    above->downloaded["BadWords"] = "ＡＢＣ\r\n\r\n坏蛋\n";
    // IsIllegal returns true for text that is accepted. Outside the Chinese store even a listed
    // word passes.
    EXPECT_TRUE(FilterWord::Create().IsIllegal("abc"));

    options.settings = {"StoreCN=true"};
    Relaunch();
    const FilterWord& filter = FilterWord::Create();
    // A space or another Chinese character between the letters breaks a match, and full-width
    // input is not matched with the list.
    for (const char* allowed : {"", "ab c", "ａｂｃ", "坏人蛋", "😀"})
        EXPECT_TRUE(filter.IsIllegal(allowed)) << allowed;
    // Case is ignored, and a digit or an emoji inside a word is skipped when matching.
    for (const char* refused : {"xABcx", "坏1蛋", "好坏😀蛋"})
        EXPECT_FALSE(filter.IsIllegal(refused)) << refused;
    // Each matched character becomes one star, and the emoji in front must not shift the place.
    EXPECT_EQ(filter.ReplaceBadWord("😀xAbc好"), "😀x***好");
}

TEST_F(TextTest, TimesReadAsThePlayerSeesThem) {
    // Hours run past 24 and minutes past 60 where no larger unit is shown. The day form begins at
    // 90000 s, which is 25 hours. A countdown drops leading zero units but keeps inner ones
    // (2d0h5m), shows 1Min for one second and nothing below zero. Dates are written as seconds
    // since the start of 2000.
    const std::pair<std::string, const char*> cases[] = {
        {Util::GetTimeStrHM(3725), "01h 02m"},
        {Util::GetTimeStrHMS(360005), "100:00:05"},
        {Util::GetTimeStrDH_Or_HMS(89999), "24:59:59"},
        {Util::GetTimeStrDH_Or_HMS(90000), "1d1h"},
        {Util::GetTimeStrMS(-5), "00:00"},
        {Util::GetTimeStrMS(6000), "100:00"},
        {StringHelper::GetTimeCountDownString(TimeSpan::FromMinutes(2 * 1440 + 5)), "2d0h5m"},
        {StringHelper::GetTimeCountDownString(TimeSpan::FromMinutes(59)), "59m"},
        {StringHelper::GetTimeCountDownString(TimeSpan::FromSeconds(1)), "1Min"},
        {StringHelper::GetTimeCountDownString(TimeSpan::FromSeconds(-90)), ""},
        {StringHelper::GetTimeCountDownString(3725, false), "02:05"},
        {Util::ParseDateTimeToString({2000, 1, 2}), "86400"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);

    EXPECT_EQ(Util::ParseStringToDateTime("-86400"), DateTime(1999, 12, 31));
    // A text date is read month first, so this is 2 March.
    EXPECT_EQ(Util::ParseStringToDateTime("03/02/2026 09:00:00"), DateTime(2026, 3, 2, 9));
    EXPECT_THROW(Util::ParseStringToDateTime("9000000000000000000"), FormatError);
    // Weeks begin on Sunday: 3 January 2026 is a Saturday and ends week 1.
    EXPECT_EQ(TypeExtend::WeekOfYear({2026, 1, 3}), 1);
    EXPECT_EQ(TypeExtend::WeekOfYear({2026, 1, 4}), 2);
}

TEST_F(TextTest, EachListParserForgivesInItsOwnWay) {
    // This form splits at commas only. Empty or unreadable parts, "3|4" among them, become 0, the
    // blank before 5 is ignored, and the trailing comma adds a last 0.
    EXPECT_THAT(Util::StringToIntArray("1,,3|4, 5,"), ElementsAre(1, 0, 0, 5, 0));
    // With a length and a filler, the bad part still becomes 0 and the missing third one becomes
    // 9.
    EXPECT_THAT(Util::StringToIntArray("1|x", 3, 9), ElementsAre(1, 0, 9));
    EXPECT_THAT(Util::StringToIntArray("1,,2|3", ",|"), ElementsAre(1, 2, 3));
    EXPECT_THROW(Util::StringToIntArray2("1,2||3"), FormatError);
    EXPECT_THAT(StringHelper::TransStringToIntArray("1|2,3", 4), ElementsAre(1, 2, 3, 0));
    // More entries than asked for, or one unreadable entry, turns the whole result into zeros; too
    // few are filled up with 0.
    EXPECT_THAT(StringHelper::TransStringToIntArray("1|2,3", 2), ElementsAre(0, 0));
    EXPECT_THAT(StringHelper::TransStringToIntArray("1,x", 2), ElementsAre(0, 0));
    // The first slot comes out as 0 though both arrays hold 5 there. The others are added, with 0
    // for what the shorter array lacks: 1 + 2 and 0 + 3.
    EXPECT_THAT(Util::ArrayAdd({5, 1}, {5, 2, 3}), ElementsAre(0, 3, 3));
}

TEST_F(TextTest, NumbersConvert) {
    // The fraction is cut towards zero unless the value lies very close to the next whole number:
    // 2.98 becomes 3 but 2.96 becomes 2.
    for (const auto& [value, whole] : {std::pair{2.98f, 3}, {2.96f, 2}, {-2.98f, -3}, {-2.5f, -2}})
        EXPECT_EQ(Util::FloatToInt(value), whole);
    EXPECT_EQ(Util::StringToFloat("-1x2.5.0"), -12.5f);
    EXPECT_EQ(TypeExtend::ToInt(Json(2.5)), 2);
    EXPECT_EQ(TypeExtend::ToInt(Json("12")), 12);
    EXPECT_THROW(TypeExtend::ToInt(Json(1e12)), FormatError);
    EXPECT_THROW(TypeExtend::ToInt(Json()), FormatError);
    EXPECT_FALSE(TypeExtend::Has(Json{{"a", nullptr}}, "a"));

    // Ten has no leading 一 by itself but takes one after a hundred, a skipped tens place reads 零,
    // and 1000 gives an empty string.
    const std::pair<int, const char*> numerals[] = {{7, "七"},     {10, "十"},        {13, "十三"},      {20, "二十"},
                                                    {100, "一百"}, {105, "一百零五"}, {110, "一百一十"}, {1000, ""}};
    for (const auto& [number, numeral] : numerals)
        EXPECT_EQ(StringHelper::GetChineseNumber(number), numeral);
}

TEST_F(TextTest, DataIsPackedDigestedAndSaved) {
    EXPECT_EQ(ZipHelper::GZipDecompressString(ZipHelper::GZipCompressString("金币 coins")), "金币 coins");
    EXPECT_EQ(MD5::GetDataMD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
    EXPECT_EQ(MD5::GetFileMD5(options.profile / "missing"), "");

    const std::filesystem::path file = Util::SaveLevelData(Json{{"StepLimit", 9}}, 7, true);
    EXPECT_EQ(file.filename(), "Level7_B.txt");
    // The saved file starts with a UTF-8 byte order mark, which loading must remove before the
    // text reaches a JSON parser.
    EXPECT_THAT(ReadFile(file), testing::StartsWith("\xEF\xBB\xBF{"));
    EXPECT_THAT(EditorFileUtil::LoadFromFile(file), testing::StartsWith("{"));

    above->bundled["Level7"] = "plain";
    // The variant is not among the bundled files, so the plain level is returned and the failed
    // name is reported in lower case.
    EXPECT_EQ(Util::LoadLevelText("Level7_B", "Level7"), "plain");
    EXPECT_THAT(above->calls, ElementsAre("DebugLevelABTestFailed level7_b.txt"));
}

TEST_F(TextTest, LocalDataIsWipedOnlyAfterTheClouds) {
    DB::SetInt(core::keys::Coins, 5);
    // The refused turn comes first because the coins are stored once: they must survive it and be
    // gone after the second.
    for (const bool cloudAgrees : {false, true}) {
        above->loggedIn = cloudAgrees;
        Util::ClearServerDataAlert();
        above->question->onConfirm();
        EXPECT_EQ(DB::HasKey(core::keys::Coins), !cloudAgrees);
    }
    EXPECT_THAT(above->calls, ElementsAre("Close", "清除失败", "Close", "已清除服务器和本地数据，将重启游戏"));
}

} // namespace
} // namespace core
