#pragma once

#include "board/data/StageRecords.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace board {
class Match3Logic;
class StageData;
} // namespace board

namespace devtools {

// A control of the editor panel that does not hold a decimal integer; the save stops there.
class EditorInputError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// What the save reads from the editor panel.
class EditorControls {
public:
    virtual ~EditorControls() = default;

    // The text of a named input, or nothing when the panel has none.
    virtual std::optional<std::string> Input(std::string_view name) const = 0;
    virtual bool Toggle(std::string_view name) const = 0;
    // The text inputs directly on the random-box page, in their order there, as name and text.
    virtual std::vector<std::pair<std::string, std::string>> RandBoxInputs() const = 0;
    // The count typed into a target slot.
    virtual std::string TargetCount(int slot) const = 0;
    // Stands in for the random honey creator's hit points when its input gives none.
    virtual int EditRandHoneyCreatorCD() const = 0;
};

// What the random-box page shows of a level's table.
struct RandBoxPage {
    // The weight text of each input that an entry stands for, by the input's name.
    std::vector<std::pair<std::string, std::string>> weights;
    // The entries that have no input, in the table's encoding joined by ",".
    std::string leftovers;
    // The hit points of the first random honey creator, or 0.
    int honeyCreatorCD = 0;
};

// Turns the edited board and the panel's settings into a level file.
class StageEditorSave {
public:
    static constexpr int MaxTargets = 4;

    // The settings, colour weights, random boxes and targets into the level data; the level number to save under.
    // `targetKinds` are the kinds of the level's targets as the panel shows them. Throws EditorInputError, with the
    // fields taken so far kept, and std::length_error for more targets than the panel has slots.
    static int TakeSettings(board::StageData& data, const EditorControls& controls,
                            const std::vector<board::CollectData>& targetKinds);
    // A level's random-box table as the page shows it, given the names of the page's inputs. Throws
    // std::invalid_argument for a table that ends inside an entry.
    static RandBoxPage ReadRandBoxConfig(const std::optional<std::vector<int>>& table,
                                         const std::vector<std::string>& inputNames);
    // The random-box page back into the level's table. Throws EditorInputError for a weight, or an entry of the
    // leftovers, that is not a whole number; the table is then left as it was.
    static void SaveRandBoxConfig(board::StageData& data, const EditorControls& controls);
    // The pieces on the board become the fixed pieces; the lists that the board owns are brought up to date.
    static void CaptureBoard(board::StageData& data, board::Match3Logic& logic);

    // The save up to the written file: the level number it was written under. Nothing is written when it throws.
    static int Save(board::StageData& data, board::Match3Logic& logic, const EditorControls& controls,
                    const std::vector<board::CollectData>& targetKinds);

    // The input as a decimal integer: rejects "12x" and overflow.
    static int ReadInt(const EditorControls& controls, std::string_view name);
};

} // namespace devtools
