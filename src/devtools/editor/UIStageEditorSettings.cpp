// The configuration side of the editor panel: the level's settings, its targets and their kind board, the drop
// configurations, the random-box weights, the buttons that act on the running level, and the save.

#include "board/data/StageData.h"
#include "board/elements/foldingpaper/Match3FoldingPaperLogic.h"
#include "content/GameBundleManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "devtools/editor/BlockAreaEditLayer.h"
#include "devtools/editor/Match3InLevelEditor.h"
#include "devtools/editor/StageEditorSave.h"
#include "devtools/editor/UIStageEditor.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "engine/widgets/RawImage.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "level/GameLogic.h"
#include "level/stage/Match3GameMain.h"

#include <fmt/format.h>

namespace devtools {

using board::TBlockColor;
using core::GlobalVars;
using engine::NodeHandle;
using engine::TextInput;
using engine::Toggle;

namespace {

// Index into m_pages, which holds PageCount = 13 entries, so 12 is the last valid page. The
// accesses below use operator[] and get no range check.
constexpr int RandBoxPageIndex = 12;

// Skips a null input, so the refresh code can pass on the result of OptionalInput without testing
// it at each call.
void SetInput(TextInput* input, const std::string& text) {
    if (input)
        input->SetText(text);
}

// What the save reads from the panel.
class PanelControls final : public EditorControls {
public:
    // Keeps the panel and the item list by reference and copies neither, so an instance must not
    // outlive them. The code below builds one for a single save call and then drops it.
    PanelControls(const UIStageEditor& panel, NodeHandle randBoxPage,
                  const std::vector<UIStageEditor::CollectItem>& items)
        : m_panel(panel), m_randBoxPage(randBoxPage), m_items(items) {}

    // An empty optional means that the panel has no such input, while a present but blank input
    // gives an empty string. The save can therefore tell the two cases apart.
    std::optional<std::string> Input(std::string_view name) const override {
        const engine::Handle<TextInput> input = m_panel.Find<TextInput>(name);
        return input ? std::optional<std::string>(input->Text()) : std::nullopt;
    }

    // A toggle that the panel does not have reads as off.
    bool Toggle(std::string_view name) const override {
        const engine::Handle<engine::Toggle> toggle = m_panel.Find<engine::Toggle>(name);
        return toggle && toggle->IsOn();
    }

    // Looks at the page's direct children only and passes over those without a text input. The
    // node name is the key of each pair, so renaming a node on this page changes what the save
    // receives.
    std::vector<std::pair<std::string, std::string>> RandBoxInputs() const override {
        std::vector<std::pair<std::string, std::string>> inputs;
        for (const NodeHandle& child : m_randBoxPage->Children()) {
            if (const engine::Handle<TextInput> input = child->Get<TextInput>())
                inputs.emplace_back(child->Name(), input->Text());
        }
        return inputs;
    }

    // A slot past the last item counts as "0", in line with what RefreshCollectTarget shows for an
    // unused slot. Only the upper bound is tested, so the slot must not be negative.
    std::string TargetCount(int slot) const override {
        return slot < static_cast<int>(m_items.size()) ? m_items[slot].numInput->Text() : "0";
    }

    // Comes from the shared editing state and not from a control, unlike the other values here.
    int EditRandHoneyCreatorCD() const override { return UIStageEditor::Tools().EditRandHoneyCreatorCD; }

private:
    const UIStageEditor& m_panel;
    NodeHandle m_randBoxPage;
    const std::vector<UIStageEditor::CollectItem>& m_items;
};

// Returns the live target list of the global current level data, not a copy and not the list
// reached through m_stageData. Changes through the reference take effect at once. The reference
// must not be kept across an assignment to CurStageData, as restart and save both replace that
// object.
std::vector<board::CollectData>& TargetKinds() {
    GlobalVars& vars = GlobalVars::Instance();
    if (!vars.CurStageData)
        throw std::logic_error("the editor has no level data for its targets");
    return vars.CurStageData->CollectTargets;
}

} // namespace

// ---- Settings

void UIStageEditor::RefreshControlls() {
    // Everything below is read from m_stageData except the level number and the targets, which
    // come from GlobalVars. The refresh overwrites whatever was typed in these inputs and not yet
    // saved.
    const board::StageData& data = *m_stageData;
    SetInput(OptionalInput("LevelInput"), std::to_string(GlobalVars::Instance().CurStageNum));
    SetInput(OptionalInput("StepLimit"), std::to_string(data.StepLimit));
    SetInput(m_maxColorInput, std::to_string(data.ColorCount));
    SetInput(OptionalInput("SeedInput"), std::to_string(data.Seed));
    SetInput(OptionalInput("NutHp"), std::to_string(data.NutHp));
    SetInput(OptionalInput("DropHoneyCreatorCD"), std::to_string(data.HoneyCreatorCD));
    RefreshColorWeight();
    RefreshCollectTarget();
    SetInput(OptionalInput("EnergyLevel"), std::to_string(data.EnergyLevel));
    SetInput(OptionalInput("PlaneExtraScoreStep"), std::to_string(data.PlaneExtraScoreStep));
    // Only the value 1 shows as checked; any other number shows as off.
    RequiredToggle("UseColorArrayCheck").SetOn(data.FixupStageInit == 1);
    // Here the data flows the other way: the toggle is the source, and its state is pushed into
    // the static debug setting again on each refresh.
    board::Match3FoldingPaperLogic::SetDebugShow(RequiredToggle("ShowFoldPaperDetailCheck").IsOn());
    RefreshRandBoxConfig();
}

// The list may be shorter or longer than the nine inputs. With five weights, inputs 0 to 4 show
// them and inputs 5 to 8 show "0"; a tenth weight would not be shown.
void UIStageEditor::RefreshColorWeight() {
    const std::vector<int>& weights = m_stageData->ColorWeights;
    for (size_t i = 0; i < m_colorWeightInput.size(); ++i)
        SetInput(m_colorWeightInput[i], i < weights.size() ? std::to_string(weights[i]) : "0");
}

// Redraws all slots from the data, matching each item to a target by its m_index. With two
// targets, the items with index 0 and 1 show a kind and a count, and the others lose their icon
// and show "0". Count inputs are overwritten too, so text that must survive has to be set after
// this call.
void UIStageEditor::RefreshCollectTarget() {
    const std::vector<board::CollectData>& targets = TargetKinds();
    for (CollectItem& item : m_collectItems) {
        // The icon is optional and is skipped when absent, whereas numInput is used without a test
        // and must exist.
        const engine::Handle<engine::RawImage> icon = item.icon ? item.icon->Get<engine::RawImage>() : nullptr;
        if (item.m_index < static_cast<int>(targets.size())) {
            const board::CollectData& target = targets[item.m_index];
            if (icon) {
                // The texture name is the fixed prefix plus the enumerator's name, so renaming an
                // enumerator also changes which texture is asked for.
                icon->SetTexture(
                    content::GameBundleManager::GetTexture("GameElemCollect_" + engine::EnumName(target.BlockColor)));
                icon->Owner().SetActive(true);
            }
            item.numInput->SetText(std::to_string(target.CollectCount));
        } else {
            if (icon) {
                icon->SetTexture(nullptr);
                icon->Owner().SetActive(false);
            }
            item.numInput->SetText("0");
        }
    }
}

// Gathers the names of the page's inputs first, because ReadRandBoxConfig needs them to split the
// stored configuration into per-input weights and leftovers. The leftovers go to BoxWeightInput
// rather than being dropped from view.
void UIStageEditor::RefreshRandBoxConfig() {
    const NodeHandle page = m_pages[RandBoxPageIndex];
    std::vector<std::string> names;
    for (const NodeHandle& child : page->Children()) {
        if (child->Get<TextInput>())
            names.push_back(child->Name());
    }
    const RandBoxPage shown = StageEditorSave::ReadRandBoxConfig(m_stageData->RandBoxConfig, names);
    for (const auto& [name, weight] : shown.weights) {
        if (const NodeHandle child = page->FindDeep(name))
            child->Get<TextInput>()->SetText(weight);
    }
    SetInput(OptionalInput("BoxWeightInput"), shown.leftovers);
    SetInput(OptionalInput("RandHoneyCreatorCDInput"), std::to_string(shown.honeyCreatorCD));
}

// Uses the same adapter over the panel as the full save, so both read the page's inputs in the
// same way.
void UIStageEditor::SaveRandBoxConfig() {
    StageEditorSave::SaveRandBoxConfig(*m_stageData, PanelControls(*this, m_pages[RandBoxPageIndex], m_collectItems));
}

// ---- Targets

void UIStageEditor::ShowCollectTargetBoard(bool show) {
    // The two boards exclude each other: showing one always hides the other.
    m_collectTargetBoard->SetActive(show);
    m_collectBoard->SetActive(!show);
}

// The slot is stored even when the kind board is already open, so clicking another slot simply
// redirects the next choice.
void UIStageEditor::OnCollectItemSel(int index) {
    m_collectTargetIndex = index;
    if (!m_collectTargetBoard->IsActiveSelf())
        ShowCollectTargetBoard(true);
}

// Applies the chosen kind to the slot remembered by OnCollectItemSel. None removes the target, a
// filled slot gets the new kind, and an empty slot appends a target. For example, with two targets
// and a click on slot 3, the new target lands at index 2, and its count is written to item 2.
void UIStageEditor::OnCollectColorSel(int kind) {
    std::vector<board::CollectData>& targets = TargetKinds();
    const int slot = m_collectTargetIndex;
    int landed = slot;
    if (kind != engine::ToInt(TBlockColor::None)) {
        if (slot < static_cast<int>(targets.size())) {
            targets[slot].BlockColor = board::ToKind(kind);
        } else {
            // The list may not outgrow the slots that display it. This return leaves the kind
            // board open and the targets unchanged.
            if (targets.size() >= m_collectItems.size())
                return;
            targets.push_back({.BlockColor = board::ToKind(kind), .CollectCount = 0});
            // The new target sits at the end of the list, which may be before the slot that was clicked.
            landed = static_cast<int>(targets.size()) - 1;
        }
    } else {
        if (slot >= static_cast<int>(targets.size()))
            return;
        // Later targets move down by one slot, which is why all slots are redrawn below and not
        // just this one.
        targets.erase(targets.begin() + slot);
    }
    ShowCollectTargetBoard(false);
    RefreshCollectTarget();
    // Must follow RefreshCollectTarget, which would otherwise overwrite the text with the stored
    // count, 0 for a new target. The number from the running level goes into the input only;
    // CollectCount is not touched here.
    if (kind != engine::ToInt(TBlockColor::None))
        m_collectItems[landed].numInput->SetText(std::to_string(m_logic->GetColorNum(board::ToKind(kind))));
}

void UIStageEditor::OnCloseCollectColorBtn() {
    ShowCollectTargetBoard(false);
}

// ---- Drop configurations

void UIStageEditor::OnDropConfigChange(Toggle& toggle) {
    // The number after "Drop" in the toggle's name is the slot in CreateConfigs, so these node
    // names are part of the logic.
    m_editingDropConfigId = GetNumSufix(toggle.Owner().Name(), "Drop");
    RefreshCreateState(m_editingDropConfigId);
}

// Shows either the create button or the configuration form. A slot outside the list is treated
// like an empty one; the range is tested before the element is accessed, and that order must stay.
void UIStageEditor::RefreshCreateState(int slot) {
    const std::vector<std::optional<board::StageBlockCreateConfig>>& configs = m_stageData->CreateConfigs;
    const bool filled = slot >= 0 && slot < static_cast<int>(configs.size()) && configs[slot].has_value();
    m_createDropConfigBtn->SetActive(!filled);
    m_dropConfig->SetActive(filled);
    if (!filled)
        return;
    const board::StageBlockCreateConfig& config = *configs[slot];
    const std::pair<const char*, int> values[] = {{"Page6/Config/Min", config.Min},
                                                  {"Page6/Config/Max", config.Max},
                                                  {"Page6/Config/Space", config.Space},
                                                  {"Page6/Config/Num", config.Num},
                                                  {"Page6/Config/LimitMax", config.LimitMax}};
    for (const auto& [path, value] : values)
        RequiredInput(path).SetText(std::to_string(value));
    // The value has just been read from the configuration, so the toggle is set silently instead
    // of being reported as a change by the user.
    RequiredToggle("Page6/Config/LimitByCollect").SetOnSilently(config.LimitByCollect);
}

// Does nothing for a slot that is out of range or already filled, so an existing configuration is
// never overwritten by a fresh one.
void UIStageEditor::OnCreateDropConfig() {
    std::vector<std::optional<board::StageBlockCreateConfig>>& configs = m_stageData->CreateConfigs;
    const int slot = m_editingDropConfigId;
    if (slot < 0 || slot >= static_cast<int>(configs.size()) || configs[slot])
        return;
    using board::TCreateConfigIndex;
    const auto index = static_cast<TCreateConfigIndex>(slot);
    // The slot number doubles as a TCreateConfigIndex. The limit starts on for Nut, HardBlock and
    // PlaneDesign and off for other slots; the remaining fields keep their default values.
    configs[slot] = board::StageBlockCreateConfig{.LimitByCollect = index == TCreateConfigIndex::Nut ||
                                                                    index == TCreateConfigIndex::HardBlock ||
                                                                    index == TCreateConfigIndex::PlaneDesign};
    RefreshCreateState(slot);
}

// Takes effect in the data at once, whereas the numeric fields wait for OnApplyDropConfigChange.
void UIStageEditor::OnDropConfigLimitByCollectChanged(bool on) {
    std::vector<std::optional<board::StageBlockCreateConfig>>& configs = m_stageData->CreateConfigs;
    const int slot = m_editingDropConfigId;
    if (slot >= 0 && slot < static_cast<int>(configs.size()) && configs[slot])
        configs[slot]->LimitByCollect = on;
}

void UIStageEditor::OnDeleteDropConfig() {
    std::vector<std::optional<board::StageBlockCreateConfig>>& configs = m_stageData->CreateConfigs;
    const int slot = m_editingDropConfigId;
    if (slot < 0 || slot >= static_cast<int>(configs.size()))
        return;
    // Empties the slot instead of erasing it from the vector. Positions carry meaning as
    // TCreateConfigIndex, and an erase would shift every later configuration to another index.
    configs[slot].reset();
    m_createDropConfigBtn->SetActive(true);
    m_dropConfig->SetActive(false);
}

void UIStageEditor::OnApplyDropConfigChange() {
    std::vector<std::optional<board::StageBlockCreateConfig>>& configs = m_stageData->CreateConfigs;
    const int slot = m_editingDropConfigId;
    if (slot < 0 || slot >= static_cast<int>(configs.size()) || !configs[slot])
        return;
    board::StageBlockCreateConfig& config = *configs[slot];
    // Pairs each input's name with the member it fills, so one loop can parse them all. The order
    // of the table decides what has been stored when an input fails to parse.
    const std::pair<const char*, int board::StageBlockCreateConfig::*> fields[] = {
        {"Min", &board::StageBlockCreateConfig::Min},           {"Max", &board::StageBlockCreateConfig::Max},
        {"Space", &board::StageBlockCreateConfig::Space},       {"Num", &board::StageBlockCreateConfig::Num},
        {"LimitMax", &board::StageBlockCreateConfig::LimitMax},
    };
    // With a valid Min and "abc" in Max, Min is stored, the error is logged, and Space, Num,
    // LimitMax and LimitByCollect keep their old values.
    for (const auto& [name, field] : fields) {
        const std::string& text = RequiredInput(fmt::format("Page6/Config/{}", name)).Text();
        const std::optional<int> value = engine::TryParseInt(text);
        if (!value) {
            // What was copied before this input stays copied.
            core::Debug::LogError(
                fmt::format("Config/{}: input string was not in a correct format: \"{}\"", name, text));
            return;
        }
        config.*field = *value;
    }
    config.LimitByCollect = RequiredToggle("Page6/Config/LimitByCollect").IsOn();
}

// ---- Buttons on the running level

void UIStageEditor::OnRandomColorShow(bool on) {
    // m_showRandomColor remembers the last state passed on, so the level is told only about real
    // changes. It starts as true, so a first call with on does nothing.
    if (on && !m_showRandomColor) {
        m_logic->BlockColorEditState(true);
        m_showRandomColor = true;
    } else if (!on && m_showRandomColor) {
        m_logic->BlockColorEditState(false);
        m_showRandomColor = false;
    }
}

void UIStageEditor::OnFoldPaperDebugChange(bool on) {
    board::Match3FoldingPaperLogic::SetDebugShow(on);
}

// Goes over the whole BoardSize by BoardSize square without first asking whether a position holds
// anything.
void UIStageEditor::OnOneKeyClearBtn() {
    for (int x = 0; x < board::BoardSize; ++x) {
        for (int y = 0; y < board::BoardSize; ++y)
            m_logic->EditorDeleteElement({x, y});
    }
}

void UIStageEditor::OnShowPlaneScoreBtn() {
    m_logic->OnShowPlaneScore();
}

void UIStageEditor::OnRefreshLayersBtn() {
    m_logic->EditorRefreshUnderIceLayer();
    m_logic->EditorRefreshVerticalCover();
    m_logic->EditorRefreshTableCloth();
    m_logic->EditorRefreshPuzzle();
}

// Only checks the text and loads no level. A trailing "_B" is cut from a local copy, so "12_B" is
// tested as "12"; a remainder that is not a number is logged.
void UIStageEditor::OnJumpLevelBtn() {
    std::string text = m_levelCreateJumpInput->Text();
    if (text.ends_with("_B"))
        text.resize(text.size() - 2);
    if (!engine::TryParseInt(text))
        core::Debug::LogError(
            fmt::format("LevelCreateJumpInput: input string was not in a correct format: \"{}\"", text));
}

void UIStageEditor::OnRestartBtn() {
    GlobalVars& vars = GlobalVars::Instance();
    // Loads the data again under the current number before the restart, replacing the global
    // object and with it any target edits made there.
    vars.CurStageData = board::StageData::LoadStageData(vars.CurStageNum);
    // The level and this panel are replaced; the panel lives to the end of the frame.
    const std::shared_ptr<UIStageEditor> keep = Shared(this);
    core::AppFlow::Get().RestartGameEditor();
    // Still runs on this object after the restart, which is why the shared pointer above has to be
    // held until here.
    RefreshControlls();
}

// ---- Save

void UIStageEditor::OnSaveClicked() {
    GlobalVars& vars = GlobalVars::Instance();
    const PanelControls controls(*this, m_pages[RandBoxPageIndex], m_collectItems);
    int level = 0;
    try {
        // Returns the number of the saved level, which becomes the current one below. Either
        // caught error leaves before that, so the current level, its global data pointer and the
        // open window stay as they were.
        level = StageEditorSave::Save(*m_stageData, *m_logic, controls, TargetKinds());
    } catch (const EditorInputError& error) {
        core::Debug::LogError(std::string("The level was not saved: ") + error.what());
        return;
    } catch (const std::length_error& error) {
        core::Debug::LogError(std::string("The level was not saved: ") + error.what());
        return;
    }
    // The number is set and the data loaded again before the restart is scheduled, so the globals
    // already describe the saved level when the timer fires.
    vars.CurStageNum = level;
    vars.CurStageData = board::StageData::LoadStageData(level);
    RefreshControlls();

    // The restart is put off through a timer, after this handler has finished with the panel. The
    // lambda captures nothing and goes through globals, so it does not depend on this panel still
    // existing.
    core::Timer::AddDelayFunc(1, [] {
        // Edit mode goes off before the restart, so that the restart already runs with the flag
        // cleared.
        GlobalVars::Instance().EditStageMode = false;
        core::AppFlow::Get().RestartGameEditor();
        // The holder belongs to the new level now; it is fetched again rather than kept.
        if (const level::GameLogic* logic = level::GameLogic::Find(); logic && logic->IsAvailable())
            Match3InLevelEditor::ResetStageData(logic->CurrentGame().PlayingStageData);
    });
    m_logic->HideEditorWindow();
}

} // namespace devtools
