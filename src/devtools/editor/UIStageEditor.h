#pragma once

#include "board/model/BoardEnums.h"
#include "board/model/Position.h"
#include "board/model/TBlockColor.h"
#include "devtools/editor/EditorTools.h"
#include "engine/util/Enum.h"
#include "ui/windows/UI.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace board {
class StageData;
}

namespace engine {
class Button;
class TextInput;
class Toggle;
} // namespace engine

namespace level {
class Match3GameMain;
}

namespace devtools {

class BlockAreaEditLayer;

// The level editor's panel over a running level: its pages choose the tool that a click on a cell applies, and the
// tool's parameters; it also edits the level's settings, targets, drops and random boxes, and saves the level. It is
// not on the window stack, so that the level still takes taps while it shows.
class UIStageEditor : public ui::UI {
public:
    static constexpr int PageCount = 13;

    // The editing state, shared with the running level's edits and kept from one level to the next.
    static EditorTools& Tools() { return EditorTools::Instance(); }
    // Back to the values of a fresh start.
    static void ResetEditing() { Tools().Reset(); }

    // One target slot of the collection board.
    class CollectItem {
    public:
        CollectItem(engine::NodeHandle slot, int index, std::function<void(int)> onSel);

        engine::TextInput* numInput;
        engine::Button* colorBtn;
        engine::NodeHandle icon;
        int m_index;
        std::function<void(int)> m_onSel;
    };

    // Instantiates the panel as "UIAnchor/UIStageEditor" under `parent`; throws when a control that it needs is
    // missing.
    UIStageEditor(engine::NodeHandle parent, level::Match3GameMain& blockArea, BlockAreaEditLayer& editLayer,
                  std::shared_ptr<board::StageData> stageData);
    ~UIStageEditor() override;

    // The holder calls it once a frame.
    void Tick(float dt);
    void OnUpdate() override;

    void ResetStageData(std::shared_ptr<board::StageData> stageData);
    static int GetNumSufix(std::string_view name, std::string_view prefix);
    void CancleBatchMode() { Tools().BatchEditState = GameEditState::None; }

    // Pages.
    void OnPageToggle(int index);
    void OnPageToggle0() { OnPageToggle(0); }
    void OnPageToggle12() { OnPageToggle(12); }
    int CurrentPage() const { return m_page; }

    void OnCloseClicked();
    void OnSaveClicked();

    // Settings, targets, drops and random boxes.
    void RefreshControlls();
    void RefreshColorWeight();
    void RefreshCollectTarget();
    void RefreshRandBoxConfig();
    void SaveRandBoxConfig();
    void OnCollectItemSel(int index);
    void OnCollectColorSel(int kind);
    void OnCloseCollectColorBtn();
    void OnDropConfigChange(engine::Toggle& toggle);
    void OnCreateDropConfig();
    void OnDropConfigLimitByCollectChanged(bool on);
    void OnDeleteDropConfig();
    void OnApplyDropConfigChange();
    void OnRandomColorShow(bool on);
    void OnFoldPaperDebugChange(bool on);
    void OnOneKeyClearBtn();
    void OnShowPlaneScoreBtn();
    // Draws the under-ice, vertical-cover, table-cloth and puzzle layers again from the level data, as they stood
    // before play took parts of them away.
    void OnRefreshLayersBtn();
    // The panel does not create levels or move between them; these buttons are there and do nothing.
    void OnCreateLevelBtn() {}
    void CreateLevel(const std::string& /*path*/) {}
    void OnJumpLevelBtn();
    void JumpLevel(int /*stage*/, bool /*isBLevel*/) {}
    void OnNextLevelBtn() {}
    void OnPrevLevelBtn() {}

    board::StageData& StageData() const { return *m_stageData; }
    level::Match3GameMain& Level() const { return *m_logic; }
    // A path of names, each found at any depth under the one before; null on a miss.
    engine::NodeHandle Find(std::string_view path) const;
    template <class T>
    engine::Handle<T> Find(std::string_view path) const {
        const engine::NodeHandle node = Find(path);
        return node ? node->Get<T>() : nullptr;
    }

private:
    using ToggleHandler = void (UIStageEditor::*)(engine::Toggle*);

    void Init();
    void _OnPageToggle(int index);
    void OpenPage(int index);
    void ShowPage(int index);

    // Controls.
    engine::NodeHandle Page(int index) const { return m_pages.at(index); }
    engine::NodeHandle Required(std::string_view path) const;
    engine::Toggle& RequiredToggle(std::string_view path) const;
    engine::TextInput& RequiredInput(std::string_view path) const;
    engine::TextInput* OptionalInput(std::string_view path) const;
    // The toggles among the node's direct children whose names begin with the prefix.
    std::vector<engine::Toggle*> TogglesByPrefix(const engine::NodeHandle& parent, std::string_view prefix) const;
    // The tool toggles of a page, so that opening it can switch them off.
    void Track(int page, engine::Toggle& toggle);
    void BindToggle(engine::Toggle& toggle, ToggleHandler handler);
    void BindClick(std::string_view path, std::function<void()> action);
    void BindInput(engine::TextInput& input, std::function<void(const std::string&)> action);
    void SwitchOffTools(int page);
    void SetSelected(engine::Toggle& toggle);

    void BindPage0();
    void BindPage1();
    void BindPage2();
    void BindPage3();
    void BindPage6();
    void BindGridFlags(int page, int count);
    void BindPage10();
    void BindPage11();
    void BindSettings();

    // Tool handlers; a null toggle re-selects the remembered tool of page 3.
    void OnChangeColor(engine::Toggle* toggle);
    void OnChangeSpecial(engine::Toggle* toggle);
    void OnChangeSpecialBlockColor(engine::Toggle* toggle);
    void OnChangeBlockDir(engine::Toggle* toggle);
    void OnEditGridCheck(int page, int n);
    void OnEditPortal(engine::Toggle* toggle);
    void OnEditPortalInvisible(engine::Toggle* toggle);
    void OnEditTransporter(engine::Toggle* toggle);
    void OnDeleteTranspoter(engine::Toggle* toggle);
    void OnGridFlagIce(engine::Toggle* toggle);
    void OnStrengthIce(engine::Toggle* toggle);
    void OnDeleteIce(engine::Toggle* toggle);
    void OnEditSpecialLayerSelfGrowIce(engine::Toggle* toggle);
    void OnRopeDir(engine::Toggle* toggle);
    void OnRopeDel(engine::Toggle* toggle);
    void OnDeleteNormalBlockLayer(engine::Toggle* toggle);
    void OnEditSpecialLayerBox(engine::Toggle* toggle);
    void OnEditSpecialLayerCage(engine::Toggle* toggle);
    void OnEditSpecialLayerCageMove(engine::Toggle* toggle);
    void OnEditSpecialLayerCream(engine::Toggle* toggle);
    void OnEditSpecialLayerCreamEmpty(engine::Toggle* toggle);
    void OnEditSpecialLayerColorBox(engine::Toggle* toggle);
    void OnEditSpecialLayerBoxCollect(engine::Toggle* toggle);
    void OnDeleteLayerCream(engine::Toggle* toggle);
    void OnDeleteSpecialLayerBox(engine::Toggle* toggle);
    void OnPlaneExtraScore(engine::Toggle* toggle);
    void OnUnResort(engine::Toggle* toggle);
    void OnChangeBottleSeqAdd(engine::Toggle* toggle);
    void OnChangeBottleSeqMinus(engine::Toggle* toggle);
    void OnEditSpecialLayerBubbleCover(engine::Toggle* toggle);
    void OnEditSpecialLayerBubbleCollect(engine::Toggle* toggle);
    void OnEditSpecialLayerDeleteBubbleCollect(engine::Toggle* toggle);
    void OnNormalSpPageToggle(engine::Toggle* toggle);
    void OnColorBoxHPInputChange(const std::string& text);
    void OnChangeColorHP(const std::string& text);
    void OnChangeGroup(const std::string& text);
    void OnChangeFoldingPaper(const std::string& text);
    void OnClearEditingPorterBtn();
    // Selects a portal tool; another tool's half-made portal is dropped.
    void SelectPortalTool(GameEditState tool);
    // A page-3 tool: it is remembered for the next opening of the page.
    bool Page3Selected(engine::Toggle* toggle);

    void OnRestartBtn();
    void ShowCollectTargetBoard(bool show);
    void RefreshCreateState(int slot);

    std::array<engine::NodeHandle, PageCount> m_pages;
    std::array<engine::NodeHandle, 2> m_normalSpPages;
    std::array<engine::Toggle*, 2> m_normalSpPageToggles{};
    std::array<std::vector<engine::Toggle*>, PageCount> m_toggles;
    std::array<engine::Toggle*, PageCount> m_pageToggles{};
    std::array<engine::Toggle*, 4> m_ropeToggles{};
    engine::Toggle* m_ropeDelToggle = nullptr;
    engine::Toggle* m_randomColorShowToggle = nullptr;
    std::array<engine::TextInput*, 9> m_colorWeightInput{};
    engine::TextInput* m_maxColorInput = nullptr;
    engine::TextInput* m_colorHPInput = nullptr;
    engine::TextInput* m_groupInput = nullptr;
    engine::TextInput* m_foldingPaperInput = nullptr;
    engine::TextInput* m_colorBoxHPInput = nullptr;
    engine::TextInput* m_levelCreateJumpInput = nullptr;
    engine::NodeHandle m_createDropConfigBtn;
    engine::NodeHandle m_dropConfig;
    engine::NodeHandle m_collectTargetBoard;
    engine::NodeHandle m_collectBoard;
    int m_collectTargetIndex = 0;
    std::vector<CollectItem> m_collectItems;
    std::array<std::function<void()>, PageCount> m_onPageToggleAction;
    int m_page = 9;
    bool m_showRandomColor = true;
    std::array<engine::Toggle*, PageCount> m_pageLastSel{};
    int m_editingDropConfigId = 0;
    std::shared_ptr<board::StageData> m_stageData;
    level::Match3GameMain* m_logic;
    BlockAreaEditLayer* m_editLayer;
    bool firstFrame = false;
};

} // namespace devtools
