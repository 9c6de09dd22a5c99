/*
 * Turns the editor panel's inputs and the running board back into stage data and writes it out.
 * Save takes the settings first, then captures the board, then writes the file. A bad number
 * throws before the capture and the writing, though the data in memory may by then hold some of
 * the new settings. The random box table is shown and saved through input names that encode type,
 * value and hit points, so the method that reads it and the one that saves it have to keep to the
 * same names.
 */
#include "devtools/editor/StageEditorSave.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/randbox/Match3Randbox.h"
#include "board/rules/Match3Logic.h"
#include "core/base/Debug.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <algorithm>
#include <functional>
#include <set>

namespace devtools {

using board::LogicBlock;
using board::Match3Randbox;
using board::Position;
using board::StageBlock;
using board::StageData;
using board::StageDataRuntime;
using board::TBlockColor;
using Randbox = Match3Randbox::Config;
using RandboxType = Match3Randbox::ERandboxType;

namespace {

// The board's side in cells: the capture walks x and y from 0 to 19.
constexpr int Size = 20;
// The kinds of the honey creators, whose hit points the page takes from one shared input.
constexpr int HoneyCreatorFirst = 89;
constexpr int HoneyCreatorLast = 95;

// A family of pieces that the editor can place as its random member, and the runtime set of such cells.
struct RandomFamily {
    // Pointers to members, so that one loop in CaptureBoard can test every family. A new family
    // needs only a row in the table below.
    bool (LogicBlock::*isMember)() const;
    TBlockColor randomKind;
    std::set<int> StageDataRuntime::*cells;
};

// Searched from the top, and the first row that fits is taken.
const RandomFamily RandomFamilies[] = {
    {&LogicBlock::IsHardBlock, TBlockColor::HardBlockRand, &StageDataRuntime::hardBlockRand},
    {&LogicBlock::IsRandbox, TBlockColor::RandboxRand, &StageDataRuntime::randboxRand},
    {&LogicBlock::IsHoneyCreator, TBlockColor::HoneyCreatorRand, &StageDataRuntime::honeyCreatorRand},
    {&LogicBlock::IsFlower, TBlockColor::FlowerRand, &StageDataRuntime::FlowerRand},
    {&LogicBlock::IsKey, TBlockColor::KeyRand, &StageDataRuntime::KeyRand},
    {&LogicBlock::IsPuzzlePiece, TBlockColor::PuzzlePieceRand, &StageDataRuntime::PuzzlePieceRand},
    {&LogicBlock::IsPlane, TBlockColor::PlaneRand, &StageDataRuntime::PlaneRand},
    {&LogicBlock::IsPlaneFactory, TBlockColor::PlaneFactoryRand, &StageDataRuntime::PlaneFactoryRand},
    {&LogicBlock::IsFoldingPaper, TBlockColor::FoldingPaperRand, &StageDataRuntime::FoldingPaperRand},
};

// The number that follows a prefix of that many characters, up to `end`.
std::optional<int> NumberIn(std::string_view name, size_t from, size_t end = std::string_view::npos) {
    // The end is a position in the name, not a length: for "RandboxColor12HP3" with from 12 and
    // end 14 it reads "12". The start must not lie past the end of the name, or substr throws;
    // callers check the prefix first.
    return engine::TryParseInt(name.substr(from, end == std::string_view::npos ? end : end - from));
}

// An empty weight input is the 0 that it shows greyed; any other text that is not a whole number stops the save, as
// the other inputs do.
int WeightOf(const std::string& name, const std::string& text) {
    if (text.empty())
        return 0;
    const std::optional<int> weight = engine::TryParseInt(text);
    if (!weight)
        throw EditorInputError(name + " is not a whole number: \"" + text + "\"");
    return *weight;
}

} // namespace

int StageEditorSave::ReadInt(const EditorControls& controls, std::string_view name) {
    const std::optional<std::string> text = controls.Input(name);
    const std::optional<int> value = text ? engine::TryParseInt(*text) : std::nullopt;
    // A missing input and a text that is no number end the same way; the missing one is reported
    // with empty quotes.
    if (!value)
        throw EditorInputError(std::string(name) + " is not a whole number: \"" + text.value_or("") + "\"");
    return *value;
}

int StageEditorSave::TakeSettings(StageData& data, const EditorControls& controls,
                                  const std::vector<board::CollectData>& targetKinds) {
    data.StepLimit = ReadInt(controls, "StepLimit");
    data.ColorCount = ReadInt(controls, "ColorCount");
    data.EnergyLevel = ReadInt(controls, "EnergyLevel");
    data.PlaneExtraScoreStep = ReadInt(controls, "PlaneExtraScoreStep");
    // Not stored in the stage data. It is handed back, and Save uses it to name the level to
    // write.
    const int level = ReadInt(controls, "LevelInput");
    data.Seed = ReadInt(controls, "SeedInput");
    data.NutHp = ReadInt(controls, "NutHp");
    data.HoneyCreatorCD = ReadInt(controls, "DropHoneyCreatorCD");

    data.ColorWeights.clear();
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "ColorWeight" + std::to_string(i);
        // An input that the page lacks still adds a 0, so that each weight keeps its place: index
        // 0 is always ColorWeight1.
        data.ColorWeights.push_back(controls.Input(name) ? ReadInt(controls, name) : 0);
    }
    // The list holds either all nine weights or none; nine zeros are saved as no weights at all.
    if (std::ranges::all_of(data.ColorWeights, [](int weight) { return weight == 0; }))
        data.ColorWeights.clear();

    SaveRandBoxConfig(data, controls);
    data.FixupStageInit = controls.Toggle("UseColorArrayCheck") ? 1 : 0;

    // Checked before the old targets are cleared, so a list that is too long leaves them as they
    // were.
    if (static_cast<int>(targetKinds.size()) > MaxTargets)
        throw std::length_error("the editor has four target slots");
    // The kinds may be the very list that is rebuilt here, so they are copied first.
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
    const std::vector<board::CollectData> kinds = targetKinds;
    data.CollectTargets.clear();
    for (int i = 0; i < static_cast<int>(kinds.size()); ++i) {
        // The slot number is the index in the list of kinds, not in the saved targets, which can
        // be shorter.
        const std::string text = controls.TargetCount(i);
        const std::optional<int> count = engine::TryParseInt(text);
        if (!count)
            throw EditorInputError("target " + std::to_string(i) + " is not a whole number: \"" + text + "\"");
        // A count of 0 or less drops the target: counts of 10, 0 and 5 save the first and third
        // kinds only.
        if (*count > 0)
            data.CollectTargets.push_back({.BlockColor = kinds[i].BlockColor, .CollectCount = *count});
    }
    return level;
}

int StageEditorSave::Save(StageData& data, board::Match3Logic& logic, const EditorControls& controls,
                          const std::vector<board::CollectData>& targetKinds) {
    const int level = TakeSettings(data, controls, targetKinds);
    // Has to follow the settings, because the capture reads FixupStageInit, which TakeSettings has
    // just set from its toggle.
    CaptureBoard(data, logic);
    // The writer replaces the file only once the new one is complete.
    data.SaveStageData(level);
    return level;
}

// Works out for each entry the name of the input that would show it. Entries whose input is on the
// page become weights; the rest are turned back into text, which SaveRandBoxConfig later reads
// from BoxWeightInput.
RandBoxPage StageEditorSave::ReadRandBoxConfig(const std::optional<std::vector<int>>& table,
                                               const std::vector<std::string>& inputNames) {
    Match3Randbox boxes;
    boxes.InitConfig(table);
    RandBoxPage page;
    std::vector<Randbox> leftovers;
    bool honeyFound = false;
    for (const Randbox& entry : boxes.configs) {
        const bool honey = entry.value >= HoneyCreatorFirst && entry.value <= HoneyCreatorLast;
        std::string name;
        switch (entry.type) {
        case RandboxType::Color:
            name = "RandboxColor" + std::to_string(entry.value);
            break;
        case RandboxType::ColorHp:
            // Honey creators share one hit point input, so their names end in HP0: kind 91 with 4
            // hit points becomes "RandboxColor91HP0", while kind 12 with 3 becomes
            // "RandboxColor12HP3".
            name = "RandboxColor" + std::to_string(entry.value) + "HP" + std::to_string(honey ? 0 : entry.hp);
            // The shared input can show one number only, so the first honey creator in the table
            // supplies it.
            if (honey && !honeyFound) {
                page.honeyCreatorCD = entry.hp;
                honeyFound = true;
            }
            break;
        case RandboxType::Layer:
            name = "RandboxLayer" + std::to_string(entry.value);
            break;
        case RandboxType::NormalBlock:
        case RandboxType::CagedNormalBlock:
            // These two types are told apart by the type's number alone; the entry's value is not
            // part of the name.
            name = "RandboxType" + std::to_string(engine::ToInt(entry.type));
            break;
        }
        if (std::ranges::find(inputNames, name) != inputNames.end())
            page.weights.emplace_back(name, std::to_string(entry.weight));
        else
            leftovers.push_back(entry);
    }
    page.leftovers = Match3Randbox::ParseConfigToData(leftovers);
    return page;
}

void StageEditorSave::SaveRandBoxConfig(StageData& data, const EditorControls& controls) {
    std::vector<Randbox> table;
    std::string leftovers;
    for (const auto& [name, text] : controls.RandBoxInputs()) {
        if (name == "BoxWeightInput") {
            // Only kept here and parsed after the loop, so these entries end up behind the table's
            // own wherever the input stands in the list.
            leftovers = text;
            continue;
        }
        const bool isColor = name.starts_with("RandboxColor");
        const bool isType = name.starts_with("RandboxType");
        const bool isLayer = name.starts_with("RandboxLayer");
        if (!isColor && !isType && !isLayer)
            continue;
        const int weight = WeightOf(name, text);
        // A weight of 0 means that the entry is absent, so no row is written for it.
        if (weight == 0)
            continue;
        if (isColor) {
            // 12 is the length of "RandboxColor". In "RandboxColor12HP3" the "HP" is found at 14,
            // so the kind is 12 and the hit points are read from 16 on. Without "HP" the entry is
            // a plain colour.
            const size_t hp = name.find("HP", 12);
            if (hp == std::string::npos) {
                if (const std::optional<int> kind = NumberIn(name, 12))
                    table.push_back({.type = RandboxType::Color, .value = *kind, .weight = weight});
                continue;
            }
            const std::optional<int> kind = NumberIn(name, 12, hp);
            const std::optional<int> hitPoints = NumberIn(name, hp + 2);
            // A name with unreadable numbers is passed over, whereas a weight text that is no
            // number stops the save.
            if (!kind || !hitPoints)
                continue;
            // The counterpart of the HP0 names: 0 hit points stand for the shared input's value,
            // so with 4 entered there "RandboxColor91HP0" is saved with 4.
            table.push_back({.type = RandboxType::ColorHp,
                             .value = *kind,
                             .weight = weight,
                             .hp = *hitPoints > 0 ? *hitPoints : controls.EditRandHoneyCreatorCD()});
        } else if (isType) {
            // 11 is the length of "RandboxType". The number is cast straight to the type, and the
            // value is saved as 0.
            if (const std::optional<int> type = NumberIn(name, 11))
                table.push_back({.type = static_cast<RandboxType>(*type), .value = 0, .weight = weight});
        } else if (const std::optional<int> layer = NumberIn(name, 12)) {
            table.push_back({.type = RandboxType::Layer, .value = *layer, .weight = weight});
        }
    }
    std::vector<int> numbers = Match3Randbox::ParseConfigToArray(table);
    // Entries that no input stands for are shown there; they go back unchanged rather than being lost.
    for (const std::string& field : engine::Split(leftovers, ',')) {
        const std::string trimmed(engine::Trim(field));
        // Empty fields are dropped, so "1, 2,,3" gives 1, 2 and 3.
        if (trimmed.empty())
            continue;
        const std::optional<int> number = engine::TryParseInt(trimmed);
        // Thrown before RandBoxConfig is assigned, so the old table stays in the data.
        if (!number)
            throw EditorInputError("BoxWeightInput is not a list of whole numbers: \"" + leftovers + "\"");
        numbers.push_back(*number);
    }
    if (numbers.empty())
        data.RandBoxConfig.reset();
    else
        data.RandBoxConfig = std::move(numbers);
}

void StageEditorSave::CaptureBoard(StageData& data, board::Match3Logic& logic) {
    StageDataRuntime& runtime = *logic.runtimeStageData;
    // Emptied first, so that pieces taken off the board since the last save do not stay in the
    // level.
    data.StaticBlockMap.clear();
    data.StaticNormalBlock.clear();
    data.StaticBlockTight.clear();
    data.StaticBlockTightExpand.clear();

    std::vector<int> collectBoards;
    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            if (data.GridData(x, y) == 0)
                continue;
            const board::BlockPtr block = logic.GetBlock(x, y);
            if (!block)
                continue;
            const int cell = Position(x, y).ToInt();
            // Noted before the tests below, any of which may skip the cell, so that the sequence
            // built afterwards knows every collect board that the scan met.
            if (block->color == TBlockColor::CollectBoard || block->color == TBlockColor::CollectBoardH)
                collectBoards.push_back(cell);
            // Statues and bottles are not written as static blocks.
            if (block->IsStatue() || block->IsBottle())
                continue;
            const RandomFamily* family = nullptr;
            for (const RandomFamily& candidate : RandomFamilies) {
                // Both tests must hold: the piece belongs to the family and the runtime lists its
                // cell as random. A member placed as itself fails the second test and is saved
                // with its own kind.
                if (std::invoke(candidate.isMember, *block) && (runtime.*candidate.cells).contains(cell)) {
                    family = &candidate;
                    break;
                }
            }
            if (family) {
                // Saves the random kind in place of the colour that the piece has now, so the
                // actual member is not fixed in the level. Only its special state and hit points
                // are taken from the board.
                data.AddStaticBlock(cell,
                                    {.Special = block->special, .BlockColor = family->randomKind, .Hp = block->Hp});
                continue;
            }
            if (block->color == TBlockColor::ItemCreator && runtime.ItemCreatorRand.contains(cell))
                continue;
            // A plain piece that the board dealt itself is not part of the level.
            if (data.FixupStageInit != 1 && block->special == board::TSpecialBlock::Normal &&
                !block->IsEditorStaticBlock() && !data.SpecialStaticBlocksMap(x, y))
                continue;
            // Reached by special pieces, by those that the editor placed and by cells marked in
            // SpecialStaticBlocksMap. When FixupStageInit is 1, plain pieces get here as well.
            data.AddStaticBlock(cell, StageBlock::FromBlock(*block));
        }
    }

    // Keeps the old sequence for the boards that are still there, then adds new ones in scan
    // order: an old sequence of 5, 9, 3 and boards at 3, 5, 7 give 5, 3, 7.
    std::vector<int> order;
    for (const int cell : data.CollectBoardSeq) {
        if (std::ranges::find(collectBoards, cell) != collectBoards.end())
            order.push_back(cell);
    }
    for (const int cell : collectBoards) {
        if (std::ranges::find(order, cell) == order.end())
            order.push_back(cell);
    }
    data.CollectBoardSeq = std::move(order);

    data.RemoveZeroDropConfig();
    data.Salmon = runtime.GetSalmonRandAreaData();
    runtime.RefreshLinkGroupData(logic);
    logic.SaveBlockStageData();

    for (int x = 0; x < Size; ++x) {
        for (int y = 0; y < Size; ++y) {
            // Turns the old ice flags into ice entries of 1 or 2. Each flag is removed once it is
            // converted, so a later save does not apply it again over ice edited since. For a cell
            // with both flags the call with 2 comes last.
            if (data.CheckGridFlag(x, y, board::GridFlag::IceOld1)) {
                data.AddOrModifyIce(Position(x, y), 1);
                data.RemoveFlag(x, y, board::GridFlag::IceOld1);
            }
            if (data.CheckGridFlag(x, y, board::GridFlag::IceOld2)) {
                data.AddOrModifyIce(Position(x, y), 2);
                data.RemoveFlag(x, y, board::GridFlag::IceOld2);
            }
        }
    }
}

} // namespace devtools
