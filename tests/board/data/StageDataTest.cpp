/*
 * Checks the level format from text to StageData and back, together with the editing calls that
 * keep its packed lists consistent. Parse either yields a stage or throws a StageDataError that
 * names the level and the reason. SavePreProcess prepares a stage for ToJson, while
 * CheckDataUpdate converts old data after parsing. The editing tests start from a default stage
 * and compare the raw lists, so they pin down the number packing as well.
 */
#include "board/data/StageData.h"

#include "engine/storage/Files.h"
#include "support/Fixtures.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace test {
namespace {

using namespace board;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using IntLists = StageData::IntLists;

// GridData is supplied here because a document without it is refused. The doubled braces are fmt's
// escapes for single ones.
StageData ParseWith(std::string_view members) {
    return StageData::Parse(fmt::format(R"({{"GridData": [[1]], {}}})", members), "Level7");
}

// Only StageDataError counts as a refusal; another exception leaves the helper and fails the test.
// The word "accepted" matches none of the expected reasons, so a wrongly accepted document fails
// too.
std::string RefusalOf(const std::string& text) {
    try {
        StageData::Parse(text, "Level7");
    } catch (const StageDataError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(LevelFile, SurvivesLoadAndSaveKeyForKey) {
    const std::string text = engine::ReadFile(FixturePath("fuzz/levels/every-key.json"));
    // The three bytes are a UTF-8 byte order mark, which Parse has to skip.
    StageData stage = StageData::Parse("\xEF\xBB\xBF" + text, "Level7");
    stage.SavePreProcess();
    EXPECT_EQ(stage.ToJson().dump(), engine::Json::parse(text).dump());
    // Together with the comparison above, this holds the sample to all 57 keys. A new key in
    // ToJson needs an entry in the sample file and a higher count here.
    EXPECT_EQ(stage.ToJson().size(), 57u);
}

TEST(LevelFile, MissingKeysKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // A null counts as a missing key. Box then stays an empty list, whereas the absent Ice is
    // written as null, so the two defaults differ in the saved file.
    const StageData stage = ParseWith(R"("Theme": {"a": ["]"]}, "Box": null)");
    EXPECT_EQ(stage.ColorCount, 7);
    EXPECT_EQ(stage.PlaneExtraScoreStep, 100);
    EXPECT_EQ(stage.CreateConfigs.size(), 16u);
    EXPECT_TRUE(stage.ToJson()["Ice"].is_null());
    EXPECT_TRUE(stage.ToJson()["Box"].is_array());
}

TEST(LevelFile, ThePlayingCopyIsIndependent) {
    const auto stage = StageData::LoadFromText(R"({"GridData": [[0, 9]], "Statue": [0]})", "Level7");
    // Flag and statue are removed from the copy only, and the stage itself must still report both.
    // The statue at cell 0 also answers for 1,1, which it covers.
    stage->Copy->RemoveAllFlags(1, 0);
    stage->Copy->Del(TStageDataStruct::Statue, {0, 0});
    EXPECT_TRUE(stage->CheckGridFlag(1, 0, GridFlag::Birth));
    EXPECT_EQ(stage->GetStatuLeftTopPoint(1, 1), Position(0, 0));
}

TEST(LevelFile, SavingTrimsTrailingHoles) {
    // Both 0 and -1 are trimmed at the end of a row, but a hole between cells stays. The second
    // row keeps one 0 because the row after it must not move up; the last row holds nothing and
    // goes entirely.
    StageData stage = StageData::Parse(R"({"GridData": [[1, 0, 1, 0], [0, 0], [1, -1], [0]]})", "Level7");
    stage.SavePreProcess();
    EXPECT_EQ(stage.GridDataTight, (IntLists{{1, 0, 1}, {0}, {1}}));
}

TEST(LevelFile, ABrokenDocumentIsRefusedWithItsNameAndTheReason) {
    // The last three cases are refused for size, depth and length rather than as bad JSON, so
    // these limits have to be checked before the text is parsed in full.
    const std::pair<std::string, const char*> cases[]{
        {"", "not JSON"},
        {R"({"GridData": [[1)", "not JSON"},
        {"[]", "expected an object"},
        {"{}", "\"GridData\": is missing"},
        {R"({"GridData": [[1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1]]})", "row length 21"},
        {std::string(2 << 20, ' '), "too large"},
        {std::string(5000, '['), "too deeply"},
        {"[" + std::string(5000, ','), "too long"}};
    for (const auto& [text, reason] : cases)
        EXPECT_THAT(RefusalOf(text), AllOf(HasSubstr("Level7"), HasSubstr(reason)));
}

TEST(LevelFile, AValueOfTheWrongTypeOrOutOfRangeIsRefusedUnderItsKey) {
    // Many cases are just past a limit. Ice 20001 is one layer at cell 2000, which is row 20, and
    // a statue at 1900 would reach from row 19 into row 20. Box has a cell without its value,
    // Transporter visits cell 0 twice, and in RandBoxConfig the entry 165 lacks its third number.
    const std::pair<const char*, const char*> cases[]{
        {"StepLimit", R"("20")"},
        {"StepLimit", "1.5"},
        {"Seed", "4294967296"},
        {"ColorCount", "0"},
        {"ColorWeights", "[2000000000]"},
        {"CollectTargets", R"([{"BlockColor": 192}])"},
        {"StagePortalToMap", R"({"x": {}})"},
        {"StagePortalToMap", R"({"0": {"from": {"x": 0, "y": 20}, "to": {"x": 0, "y": 0}}})"},
        {"TransporterTo", R"({"0": [0]})"},
        {"Transporter", "[[0, 1, 0]]"},
        {"StageStaticBlockMap", R"({"0": {"Special": 5, "BlockColor": 99}})"},
        {"StaticNormalBlock", "[-1]"},
        {"StaticBlockTightExpand", "[9990]"},
        {"StaticBlockTightExpand", "[191309]"},
        {"Box", "[0, 1, 2]"},
        {"Cream", "[20, 1]"},
        {"Cage", "[0, 3]"},
        {"Ice", "[20001]"},
        {"Statue", "[1900]"},
        {"BigIceCreator", "[0]"},
        {"VerticalCover", "[180003]"},
        {"Fish", "[1817, 204, 202]"},
        {"RandBoxConfig", "[300, 1, 165, 3]"},
        {"RotateColors", R"([{"size": 1, "rotate": 4}])"},
        {"Bottle", R"([{"color": 52, "dir": 8}])"},
        {"MultipleColor", R"([{"colors": []}])"},
        {"MultipleColor", R"([{"colors": [27], "randNum": [1]}])"},
        {"TableCloth", R"([{"collectData": {"BlockColor": 1}}, {"collectData": {"BlockColor": 1}}])"}};
    // The message must name the top-level key even when the bad value lies deeper, as with the y
    // of 20 inside StagePortalToMap.
    for (const auto& [key, value] : cases) {
        EXPECT_THAT(RefusalOf(fmt::format(R"({{"GridData": [[1]], "{}": {}}})", key, value)),
                    HasSubstr(fmt::format("Level7: \"{}\"", key)))
            << value;
    }
}

TEST(LevelFile, OldConveyorLinksBecomeChains) {
    // Each old link is a pair of from and to. A loop is listed without repeating its first cell,
    // and links in any order join into one chain from its head. Separate chains keep the order of
    // the file, and a Transporter list that is present, even an empty one, wins over the old
    // links.
    const std::pair<const char*, IntLists> cases[]{
        {R"("TransporterTo": {"0": [0, 1], "1": [1, 2], "2": [2, 0]})", {{0, 1, 2}}},
        {R"("TransporterTo": {"2": [2, 3], "0": [0, 1], "3": [3, 4], "1": [1, 2]})", {{0, 1, 2, 3, 4}}},
        {R"("TransporterTo": {"5": [5, 6], "0": [0, 1]})", {{5, 6}, {0, 1}}},
        {R"("TransporterTo": {"0": [0, 1]}, "Transporter": [])", {}}};
    for (const auto& [members, chains] : cases) {
        StageData stage = ParseWith(members);
        stage.CheckDataUpdate();
        EXPECT_EQ(stage.Transporter, chains) << members;
    }
}

TEST(LevelEditing, ListsHoldACellOnce) {
    StageData stage;
    // The second round meets cells that are already listed. Box and ice take the new value, while
    // the bottle keeps its first hp of 1.
    for (const int value : {1, 2}) {
        stage.Add(TStageDataStruct::Box, {2, 0}, value);
        stage.Add(TStageDataStruct::UnResort, {2, 0});
        stage.Add(TStageDataStruct::TreasureBox, {2, 0});
        stage.AddOrModifyIce({2, 0}, value);
        stage.AddBubbleCover({2, 0}, value);
        stage.AddBottle({.pos = 2, .hp = value});
    }
    stage.Add(TStageDataStruct::Box, {3, 0}, 2);
    EXPECT_THAT(stage.Box, ElementsAre(2, 2, 3, 2));
    EXPECT_THAT(stage.UnResort, ElementsAre(2));
    ASSERT_EQ(stage.Bottle.size(), 1u);
    EXPECT_EQ(stage.Bottle[0].hp, 1);

    stage.DelSpecialLayers({2, 0});
    // Repeating the call must not remove a neighbour's entry: the pair for cell 3 stays. The ice,
    // packed as 22 for cell 2 with two layers, is not among the layers deleted.
    stage.DelSpecialLayers({2, 0});
    EXPECT_THAT(stage.Box, ElementsAre(3, 2));
    EXPECT_THAT(stage.BubbleCover, IsEmpty());
    EXPECT_THAT(*stage.Ice, ElementsAre(22));
}

TEST(LevelEditing, TheRopesOfACellShareAPair) {
    StageData stage;
    // The second number of the pair adds up the sides: 1 for up and 8 for left give 9, and
    // deleting up leaves 8.
    stage.AddRope(5, 1, TDirection::EDir_Up);
    stage.AddRope(5, 1, TDirection::EDir_Left);
    EXPECT_THAT(stage.Ropes, ElementsAre(105, 9));
    EXPECT_TRUE(stage.DelRope(5, 1, TDirection::EDir_Up));
    EXPECT_THAT(stage.Ropes, ElementsAre(105, 8));
    EXPECT_TRUE(stage.DelRope(5, 1, TDirection::EDir_Left));
    EXPECT_FALSE(stage.DelRope(5, 1, TDirection::EDir_Left));
}

TEST(LevelEditing, APieceIsPackedOnlyWhenItsHpIsOneDigit) {
    StageData stage;
    // Packed as cell, three digits of kind and one of hp: 1203, 001 and 3 give 12030013. An hp of
    // 10 or -9999 does not fit the single digit, so those two pieces go to StaticBlockMap.
    stage.AddStaticBlock(1203, {.BlockColor = TBlockColor::Block1, .Hp = 3});
    stage.AddStaticBlock(1, {.BlockColor = TBlockColor::Chips, .Hp = 10});
    stage.AddStaticBlock(2, {.BlockColor = TBlockColor::Bomb1, .Hp = -9999});
    EXPECT_THAT(stage.StaticBlockTightExpand, ElementsAre(12030013));
    EXPECT_EQ(stage.StaticBlockMap.size(), 2u);
}

} // namespace
} // namespace test
