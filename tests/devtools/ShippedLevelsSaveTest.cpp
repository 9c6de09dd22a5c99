#include "board/FakeBoardContext.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/randbox/Match3Randbox.h"
#include "board/rules/Match3Logic.h"
#include "core/GlobalVars.h"
#include "devtools/editor/StageEditorSave.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <tuple>

namespace devtools {
namespace {

using board::Position;
using board::StageData;

// The random-box inputs of the panel's last page, in their order there.
const char* const RandBoxInputNames[] = {
    "RandboxColor1",     "RandboxColor2",           "RandboxColor3",  "RandboxColor4",  "RandboxColor5",
    "RandboxColor6",     "RandboxColor8",           "RandboxColor13", "RandboxColor14", "RandboxColor17",
    "RandboxColor34HP1", "RandboxColor89HP0",       "RandboxLayer1",  "RandboxLayer2",  "RandboxType3",
    "RandboxType4",      "RandHoneyCreatorCDInput", "BoxWeightInput",
};

// The panel as its refresh fills it from a level, before anything is typed.
class RefreshedPanel final : public EditorControls {
public:
    RefreshedPanel(const StageData& level, int number) {
        const std::pair<const char*, int> settings[] = {
            {"LevelInput", number},
            {"StepLimit", level.StepLimit},
            {"ColorCount", level.ColorCount},
            {"SeedInput", level.Seed},
            {"NutHp", level.NutHp},
            {"DropHoneyCreatorCD", level.HoneyCreatorCD},
            {"EnergyLevel", level.EnergyLevel},
            {"PlaneExtraScoreStep", level.PlaneExtraScoreStep},
        };
        for (const auto& [name, value] : settings)
            m_inputs[name] = std::to_string(value);
        // All nine inputs get a value: a level with six weights fills ColorWeight1 to ColorWeight6
        // and shows "0" in the last three. A save can therefore return a longer list than the
        // level had, which is why the test compares the weights through Trimmed.
        for (size_t i = 0; i < 9; ++i)
            m_inputs["ColorWeight" + std::to_string(i + 1)] =
                std::to_string(i < level.ColorWeights.size() ? level.ColorWeights[i] : 0);
        m_fixed = level.FixupStageInit == 1;
        for (const board::CollectData& target : level.CollectTargets)
            m_counts.push_back(std::to_string(target.CollectCount));

        std::vector<std::string> names(std::begin(RandBoxInputNames), std::end(RandBoxInputNames));
        const RandBoxPage page = StageEditorSave::ReadRandBoxConfig(level.RandBoxConfig, names);
        for (const std::string& name : names) {
            // An input without a weight on the page stays at "0". The two special inputs below are
            // set after the search, so their values replace whatever it found.
            std::string text = "0";
            for (const auto& [shown, weight] : page.weights) {
                if (shown == name)
                    text = weight;
            }
            if (name == "BoxWeightInput")
                text = page.leftovers;
            if (name == "RandHoneyCreatorCDInput")
                text = std::to_string(page.honeyCreatorCD);
            m_boxes.emplace_back(name, text);
        }
        m_honey = page.honeyCreatorCD;
    }

    // An unknown name gives nullopt rather than an empty string, so a caller can tell a missing
    // input from a blank one.
    std::optional<std::string> Input(std::string_view name) const override {
        const auto found = m_inputs.find(std::string(name));
        return found == m_inputs.end() ? std::nullopt : std::optional(found->second);
    }
    bool Toggle(std::string_view name) const override { return name == "UseColorArrayCheck" && m_fixed; }
    std::vector<std::pair<std::string, std::string>> RandBoxInputs() const override { return m_boxes; }
    // Slots follow the order of the level's CollectTargets. A slot beyond them, or a negative one,
    // makes at() throw instead of returning a made-up count.
    std::string TargetCount(int slot) const override { return m_counts.at(static_cast<size_t>(slot)); }
    int EditRandHoneyCreatorCD() const override { return m_honey; }

private:
    std::map<std::string, std::string> m_inputs;
    std::vector<std::pair<std::string, std::string>> m_boxes;
    std::vector<std::string> m_counts;
    bool m_fixed = false;
    int m_honey = 0;
};

using Piece = std::tuple<int, int, int>;

// The fixed pieces of a level by cell: kind, special and hit points, whichever list holds them.
std::map<int, Piece> FixedPieces(const StageData& level) {
    std::map<int, Piece> pieces;
    // The lists are read in turn into one map, so if two of them hold the same cell, the later
    // list wins. Only this first one carries a special; the packed lists below record it as 0.
    for (const auto& [cell, block] : level.StaticBlockMap)
        pieces[cell] = {engine::ToInt(block.BlockColor), engine::ToInt(block.Special), block.Hp};
    // The last digit is the kind and the rest is the cell: 123 is cell 12, kind 3. Hit points are
    // not stored here and count as 1.
    for (const int entry : level.StaticNormalBlock)
        pieces[entry / 10] = {entry % 10, 0, 1};
    // Two digits of kind, then one of hit points: 12345 is cell 12, kind 34, hit points 5.
    for (const int entry : level.StaticBlockTight)
        pieces[entry / 1000] = {entry % 1000 / 10, 0, entry % 10};
    // The same layout with three digits of kind: 123456 is cell 12, kind 345, hit points 6.
    for (const int entry : level.StaticBlockTightExpand)
        pieces[entry / 10000] = {entry % 10000 / 10, 0, entry % 10};
    return pieces;
}

// Drops only the zeros at the end, since a weight's position says which colour it belongs to: {3,
// 0, 2, 0, 0} becomes {3, 0, 2}, and a list of zeros becomes empty.
std::vector<int> Trimmed(std::vector<int> weights) {
    while (!weights.empty() && weights.back() == 0)
        weights.pop_back();
    return weights;
}

// Parses the table and turns each entry back into an array by itself. The multiset makes the
// comparison ignore the order of entries while still noticing a lost or doubled one.
std::multiset<std::vector<int>> RandBoxEntries(const std::optional<std::vector<int>>& table) {
    board::Match3Randbox boxes;
    boxes.InitConfig(table);
    std::multiset<std::vector<int>> entries;
    for (const board::Match3Randbox::Config& entry : boxes.configs)
        entries.insert(board::Match3Randbox::ParseConfigToArray({entry}));
    return entries;
}

// What the capture rewrites from the board, or what a save brings into its written form.
const char* const CapturedKeys[] = {
    "StaticBlockMap",   "StaticNormalBlock",
    "StaticBlockTight", "StaticBlockTightExpand",
    "CollectBoardSeq",  "Salmon",
    "LinkGroup",        "MultipleColor",
    "TreasureBox",      "FoldingPaper",
    "CatPawCandy",      "Ice",
    "GridDataTight",    "CreateConfigs",
    "Version",          "DataVersion",
    "ColorWeights",     "RandBoxConfig",
    "CollectTargets",   "StepLimit",
    "GridData",
};

class ShippedLevelsSaveTest : public test::EngineTest {
protected:
    test::FakeBoardContext& context = test::FakeBoardContext::Install();
};

// Each shipped level, saved before its first move, keeps its settings, targets, drops and the rest of its file, and its
// fixed pieces stay where they were.
TEST_F(ShippedLevelsSaveTest, ALevelSavedBeforeItsFirstMoveMeansWhatItDid) {
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(test::SourcePath("assets/levels"))) {
        const std::string name = entry.path().stem().string();
        // Takes names such as Level12, whose number starts after the five letters of "Level";
        // names with an underscore are skipped.
        if (!name.starts_with("Level") || name.find('_') != std::string::npos)
            continue;
        const int number = std::stoi(name.substr(5));
        SCOPED_TRACE(name);
        const std::string text = engine::ReadFile(entry.path());
        const StageData original = StageData::Parse(text, name);

        // The stage number and the text must be in place before the logic is created, because its
        // PlayingStageData has to describe this same level.
        core::GlobalVars::Instance().CurStageNum = number;
        context.SetLevelText(text);
        const std::shared_ptr<board::Match3Logic> logic = board::Match3Logic::Create<board::Match3Logic>();
        // A reference into the logic, so the steps below edit its data directly. The baseline is a
        // separate parse and stays unchanged.
        StageData& playing = *logic->PlayingStageData;
        const RefreshedPanel panel(original, number);
        EXPECT_EQ(StageEditorSave::TakeSettings(playing, panel, original.CollectTargets), number);
        StageEditorSave::CaptureBoard(playing, *logic);
        playing.RemoveZeroDropConfig();
        playing.SavePreProcess();

        EXPECT_EQ(playing.StepLimit, original.StepLimit);
        EXPECT_EQ(playing.CollectTargets, original.CollectTargets);
        EXPECT_EQ(Trimmed(playing.ColorWeights), Trimmed(original.ColorWeights));
        EXPECT_EQ(RandBoxEntries(playing.RandBoxConfig), RandBoxEntries(original.RandBoxConfig));
        // Runs one way only: a drop with something in it must still be present, while an empty or
        // all-zero one may be gone after the save.
        for (int i = 0; i < static_cast<int>(original.CreateConfigs.size()); ++i) {
            const auto& before = original.CreateConfigs[i];
            if (before && !before->AllZero()) {
                EXPECT_TRUE(playing.CreateConfigs[i].has_value()) << "drop " << i;
            }
        }
        const std::map<int, Piece> before = FixedPieces(original);
        const std::map<int, Piece> after = FixedPieces(playing);
        // This pass finds pieces the save added; the next finds those it lost or altered. Both are
        // needed, as neither notices the other's case.
        for (const auto& [cell, piece] : after)
            EXPECT_TRUE(before.contains(cell))
                << "a piece at " << cell << " of kind " << std::get<0>(piece) << " is new";
        for (const auto& [cell, piece] : before) {
            const auto saved = after.find(cell);
            const auto [kind, special, hp] = piece;
            // The end() test comes first here and in the message, so a missing piece is reported
            // without dereferencing the iterator.
            EXPECT_TRUE(saved != after.end() && saved->second == piece)
                << "the piece at " << cell << ": " << kind << " of " << hp << " (special " << special << ")"
                << (saved == after.end() ? " is gone"
                                         : " has changed to " + std::to_string(std::get<0>(saved->second)) + " of " +
                                               std::to_string(std::get<2>(saved->second)));
        }

        // The old ice flags become ice; every other bit of every cell stays.
        constexpr int OldIce = engine::ToInt(board::GridFlag::IceOld1) | engine::ToInt(board::GridFlag::IceOld2);
        for (const Position p : board::AllCells)
            EXPECT_EQ(playing.GridData[p], original.GridData[p] & ~OldIce) << p.x << "," << p.y;

        nlohmann::ordered_json was = original.ToJson();
        nlohmann::ordered_json now = playing.ToJson();
        // These keys are removed from both sides because their written form may differ. Several of
        // them, such as StepLimit and GridData, have already been compared above.
        for (const char* key : CapturedKeys) {
            was.erase(key);
            now.erase(key);
        }
        // A level without the newer conveyor list has none.
        for (nlohmann::ordered_json* document : {&was, &now}) {
            // Indexing a missing key inserts null, so an absent list and a null one both end up as
            // an empty array.
            if ((*document)["Transporter"].is_null())
                (*document)["Transporter"] = nlohmann::ordered_json::array();
        }
        EXPECT_EQ(now, was);
        ++checked;
        logic->ClearLogic();
    }
    // Without this, a directory with no matching levels would pass, as the loop would check
    // nothing.
    EXPECT_GT(checked, 50);
}

} // namespace
} // namespace devtools
