/*
 * Drives StageEditorSave from a faked editor panel against a real Match3Logic and checks what ends
 * up in the stage data and in the saved level file. Panel answers from maps and lists that a test
 * fills, and the fixture passes its level to the logic as JSON text through the fake context. A
 * test calls one step, such as the settings, the random boxes or the board capture, or the whole
 * Save, on the same StageData that the logic plays. Tests that take the settings fill panel.counts
 * first, one count per target.
 */
#include "devtools/editor/StageEditorSave.h"

#include "board/FakeBoardContext.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/rules/Match3Logic.h"
#include "core/helpers/Util.h"
#include "engine/platform/Settings.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <map>

namespace devtools {
namespace {

using board::GridFlag;
using board::Position;
using board::StageData;
using board::TBlockColor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// A panel that holds what the test typed.
struct Panel : EditorControls {
    // A name without an entry gives nullopt, while a field typed as empty gives an empty string,
    // so the two cases stay distinct.
    std::optional<std::string> Input(std::string_view name) const override {
        const auto found = inputs.find(std::string(name));
        return found == inputs.end() ? std::nullopt : std::optional(found->second);
    }
    bool Toggle(std::string_view name) const override { return toggles.contains(std::string(name)); }
    std::vector<std::pair<std::string, std::string>> RandBoxInputs() const override { return boxes; }
    // A slot that the test gave no count throws std::out_of_range here instead of reading past the
    // end.
    std::string TargetCount(int slot) const override { return counts.at(static_cast<size_t>(slot)); }
    int EditRandHoneyCreatorCD() const override { return honeyCountdown; }

    // Valid defaults, so that a test changes just the fields it is about. LevelInput 7 is the
    // number that a save returns and the 7 in Level7.txt.
    std::map<std::string, std::string> inputs{
        {"StepLimit", "25"}, {"ColorCount", "5"}, {"EnergyLevel", "2"}, {"PlaneExtraScoreStep", "100"},
        {"LevelInput", "7"}, {"SeedInput", "0"},  {"NutHp", "3"},       {"DropHoneyCreatorCD", "4"}};
    std::set<std::string> toggles;
    std::vector<std::pair<std::string, std::string>> boxes;
    std::vector<std::string> counts;
    int honeyCountdown = 7;
};

class StageEditorSaveTest : public test::EngineTest {
protected:
    // A 3 x 3 board whose top row is fixed: a red piece and a hard block; the rest is dealt by the board.
    StageEditorSaveTest() {
        StageData level;
        level.ColorCount = 5;
        level.StepLimit = 20;
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                level.AddFlag(x, y, GridFlag::GenerateCap);
        level.AddFlag(2, 2, GridFlag::IceOld1);
        level.AddStaticBlock(Position(0, 0).ToInt(), {.BlockColor = TBlockColor::Block1, .Hp = 1});
        level.AddStaticBlock(Position(1, 0).ToInt(), {.BlockColor = TBlockColor::HardBlock1, .Hp = 1});
        level.CollectTargets = {{TBlockColor::Block1, 10}, {TBlockColor::Block2, 5}};
        level.SavePreProcess();
        // Create below is given no level as an argument, so the text has to be in the context
        // before it runs.
        context.SetLevelText(level.ToJson().dump());
        logic = board::Match3Logic::Create<board::Match3Logic>();
    }

    // Hands out the logic's own stage data, not a copy, so that a change made by the editor code
    // shows in the next call.
    StageData& Data() const { return *logic->PlayingStageData; }

    test::FakeBoardContext& context = test::FakeBoardContext::Install();
    std::shared_ptr<board::Match3Logic> logic;
    Panel panel;
};

TEST_F(StageEditorSaveTest, SettingsWeightsAndTargetsAreTakenFromThePanel) {
    // Copied, because TakeSettings rewrites CollectTargets: after the first call only Block1 is
    // left there, yet the second call passes both kinds again for the two counts.
    const std::vector<board::CollectData> kinds = Data().CollectTargets;
    panel.counts = {"12", "0"};
    for (int i = 1; i <= 9; ++i)
        panel.inputs["ColorWeight" + std::to_string(i)] = i == 1 ? "3" : i == 3 ? "2" : "0";
    EXPECT_EQ(StageEditorSave::TakeSettings(Data(), panel, kinds), 7);
    EXPECT_EQ(Data().StepLimit, 25);
    EXPECT_EQ(Data().NutHp, 3);
    // The number in the input's name gives the place in the list: ColorWeight1 is 3 and
    // ColorWeight3 is 2, which makes 3, 0, 2 and six more zeros.
    EXPECT_THAT(Data().ColorWeights, ElementsAre(3, 0, 2, 0, 0, 0, 0, 0, 0));
    // A target whose count is 0 is dropped.
    EXPECT_THAT(Data().CollectTargets, ElementsAre(board::CollectData{TBlockColor::Block1, 12}));

    // Weights that are all 0 are stored as an empty list, not as nine zeros.
    for (int i = 1; i <= 9; ++i)
        panel.inputs["ColorWeight" + std::to_string(i)] = "0";
    StageEditorSave::TakeSettings(Data(), panel, kinds);
    EXPECT_THAT(Data().ColorWeights, IsEmpty());
}

TEST_F(StageEditorSaveTest, ABadNumberStopsTheSaveAndWritesNoFile) {
    panel.counts = {"1", "1"};
    // A trailing letter, an empty field and a number too large for 32 bits.
    for (const char* bad : {"12x", "", "99999999999"}) {
        panel.inputs["SeedInput"] = bad;
        EXPECT_THROW(StageEditorSave::Save(Data(), *logic, panel, Data().CollectTargets), EditorInputError) << bad;
    }
    // The fields before it are taken all the same.
    EXPECT_EQ(Data().StepLimit, 25);
    EXPECT_FALSE(std::filesystem::exists(core::Util::LevelSaveFolder() / "Level7.txt"));

    panel.inputs["SeedInput"] = "0";
    // The seed is valid again and the panel holds two counts, so reading slot 2 would throw
    // std::out_of_range. A length_error shows that five targets are refused before that.
    EXPECT_THROW(StageEditorSave::Save(Data(), *logic, panel, std::vector<board::CollectData>(5)), std::length_error);
}

TEST_F(StageEditorSaveTest, RandomBoxesAreWrittenBackWithTheEntriesThatHadNoInput) {
    // Colour 1 gives the pair 1, 5; colour 93 gives 193, the countdown 7 and its weight 2; type 3
    // gives 300, 1. The layer with weight 0 is left out, the free list 401,9 is appended as typed,
    // and NutHp is no random box and adds nothing.
    panel.boxes = {{"RandboxColor1", "5"}, {"RandboxColor93HP0", "2"},  {"RandboxType3", "1"},
                   {"RandboxLayer1", "0"}, {"BoxWeightInput", "401,9"}, {"NutHp", "8"}};
    StageEditorSave::SaveRandBoxConfig(Data(), panel);
    ASSERT_TRUE(Data().RandBoxConfig);
    // The honey creator without hit points takes the panel's countdown.
    EXPECT_THAT(*Data().RandBoxConfig, ElementsAre(1, 5, 193, 7, 2, 300, 1, 401, 9));

    // With no weight above 0 the table becomes an unset optional, not an empty list.
    panel.boxes = {{"RandboxColor1", "0"}};
    StageEditorSave::SaveRandBoxConfig(Data(), panel);
    EXPECT_FALSE(Data().RandBoxConfig);
}

TEST_F(StageEditorSaveTest, ABadWeightStopsTheSaveAndKeepsTheTable) {
    // An earlier table, there to show that a refused input leaves it whole.
    Data().RandBoxConfig = std::vector<int>{300, 1};
    // Each row is tried alone. In the last one 401 is readable and the fault comes after it, so a
    // table filled while reading would already have changed.
    for (const auto& box : std::vector<std::pair<std::string, std::string>>{
             {"RandboxColor1", "5x"}, {"RandboxType3", "1 2"}, {"BoxWeightInput", "401,nine"}}) {
        panel.boxes = {box};
        EXPECT_THROW(StageEditorSave::SaveRandBoxConfig(Data(), panel), EditorInputError) << box.second;
        EXPECT_THAT(*Data().RandBoxConfig, ElementsAre(300, 1));
    }
    // panel.boxes still holds the last bad row, so the settings are taken and it is the box
    // weights that stop the whole save.
    panel.counts = {"1", "1"};
    EXPECT_THROW(StageEditorSave::Save(Data(), *logic, panel, Data().CollectTargets), EditorInputError);
    EXPECT_FALSE(std::filesystem::exists(core::Util::LevelSaveFolder() / "Level7.txt"));
}

TEST_F(StageEditorSaveTest, AnEntryWithoutAnInputIsShownApartAndSurvivesTheSave) {
    // Colour 1 weight 5, honey creator 93 with 6 hit points weight 2, caged pieces weight 4 (no input), colour 2
    // weight 3.
    const std::vector<int> table{1, 5, 193, 6, 2, 400, 4, 2, 3};
    // The names are the inputs that the page offers. RandboxType3 is offered but has no entry in
    // the table, so it is absent from the weights.
    const RandBoxPage page = StageEditorSave::ReadRandBoxConfig(
        table, {"RandboxColor1", "RandboxColor2", "RandboxColor93HP0", "RandboxType3"});
    EXPECT_THAT(page.weights, ElementsAre(std::pair<std::string, std::string>{"RandboxColor1", "5"},
                                          std::pair<std::string, std::string>{"RandboxColor93HP0", "2"},
                                          std::pair<std::string, std::string>{"RandboxColor2", "3"}));
    EXPECT_EQ(page.leftovers, "400,4");
    EXPECT_EQ(page.honeyCreatorCD, 6);

    // From here on the page is typed back into the panel unchanged, as if the user had saved
    // without editing.
    panel.honeyCountdown = page.honeyCreatorCD;
    panel.boxes = page.weights;
    // An empty weight is accepted and adds no entry, unlike the empty seed above.
    panel.boxes.emplace_back("RandboxType3", "");
    panel.boxes.emplace_back("BoxWeightInput", page.leftovers);
    StageEditorSave::SaveRandBoxConfig(Data(), panel);
    ASSERT_TRUE(Data().RandBoxConfig);
    // Nothing is lost, but the order changes: 400, 4 stood before colour 2 and now comes last with
    // the leftovers.
    EXPECT_THAT(*Data().RandBoxConfig, ElementsAre(1, 5, 193, 6, 2, 2, 3, 400, 4));

    const RandBoxPage none = StageEditorSave::ReadRandBoxConfig(std::nullopt, {"RandboxColor1"});
    EXPECT_THAT(none.weights, IsEmpty());
    EXPECT_EQ(none.leftovers, "");
    EXPECT_EQ(none.honeyCreatorCD, 0);
}

TEST_F(StageEditorSaveTest, TheBoardKeepsItsFixedPiecesAndLosesTheDealtOnes) {
    // Marks the hard block's cell as random, which makes the capture write HardBlockRand in place
    // of HardBlock1.
    logic->runtimeStageData->hardBlockRand.insert(Position(1, 0).ToInt());
    StageEditorSave::CaptureBoard(Data(), *logic);
    // Cell * 10000 + kind * 10 + hit points; the hard block on a random cell becomes the random hard block.
    EXPECT_THAT(
        Data().StaticBlockTightExpand,
        UnorderedElementsAre(0 * 10000 + 1 * 10 + 1, 1 * 10000 + engine::ToInt(TBlockColor::HardBlockRand) * 10 + 1));
    // The old grid flag is cleared and the same ice reappears in the Ice list, as cell * 10 + 1.
    EXPECT_FALSE(Data().CheckGridFlag(2, 2, GridFlag::IceOld1));
    ASSERT_TRUE(Data().Ice);
    EXPECT_THAT(*Data().Ice, ElementsAre(Position(2, 2).ToInt() * 10 + 1));

    // With the whole board fixed, the dealt pieces are kept as well.
    Data().FixupStageInit = 1;
    StageEditorSave::CaptureBoard(Data(), *logic);
    // The 3 x 3 board has nine cells. The first capture kept two pieces; now each cell has one,
    // split between the two containers.
    EXPECT_EQ(Data().StaticBlockTightExpand.size() + Data().StaticBlockMap.size(), 9u);
}

TEST_F(StageEditorSaveTest, ASavedLevelIsWhatTheLevelLoaderReadsNext) {
    engine::Settings::Set("DeveloperBuild", "true");
    panel.counts = {"8", "3"};
    EXPECT_EQ(StageEditorSave::Save(Data(), *logic, panel, Data().CollectTargets), 7);
    const std::filesystem::path file = core::Util::LevelSaveFolder() / "Level7.txt";
    // The file begins with the UTF-8 byte order mark, and the text that the loader returns below
    // still has to parse.
    EXPECT_TRUE(engine::ReadFile(file).starts_with("\xEF\xBB\xBF"));
    const std::optional<std::string> read = StageData::LoadFileWindowsPlayer("Level7");
    ASSERT_TRUE(read);
    const StageData loaded = StageData::Parse(*read, "Level7");
    EXPECT_EQ(loaded.Version, "2.6.0");
    EXPECT_EQ(loaded.StepLimit, 25);
    EXPECT_THAT(loaded.CollectTargets,
                ElementsAre(board::CollectData{TBlockColor::Block1, 8}, board::CollectData{TBlockColor::Block2, 3}));
}

} // namespace
} // namespace devtools
