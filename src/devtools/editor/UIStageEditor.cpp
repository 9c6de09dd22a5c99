/*
 * Drives the in-game level editor panel: it looks up the panel's controls by name, connects them
 * to handlers and records the chosen tool for the board editing code. The constructor does all the
 * binding, and a missing required control makes it throw. A click on a page toggle runs OpenPage,
 * which shows the page and puts a definite tool in force, while a toggle within a page sets
 * EditState and its parameters. That state lives in Tools() and GlobalVars, so the tool selected
 * last decides it. Handlers take numbers from control names, which makes the layout's naming part
 * of the logic. Init runs once each time the panel is opened.
 */
#include "devtools/editor/UIStageEditor.h"

#include "board/data/StageData.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "devtools/editor/BlockAreaEditLayer.h"
#include "engine/scene/Node.h"
#include "engine/util/Numbers.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Toggle.h"
#include "level/replay/GamePlayAutoPlay.h"
#include "level/replay/GamePlayRecord.h"
#include "level/scene/BlockAreaGame.h"
#include "level/stage/Match3GameMain.h"

#include <fmt/format.h>

#include <stdexcept>

namespace devtools {

using board::TBlockColor;
using core::GlobalVars;
using engine::NodeHandle;
using engine::TextInput;
using engine::Toggle;

namespace {

// The board's cell width that the panel is laid out for.
constexpr float DesignCellWidth = 108;
// Indexes m_pageLastSel, where page 3 remembers its last tool so that OpenPage can select it
// again.
constexpr int Page3 = 3;

// A text that is not a whole number is refused with a logged format error; the caller keeps its value.
std::optional<int> ParseSetting(const std::string& text, std::string_view what) {
    // An empty field is normal while the user is typing, so it gives nothing and logs nothing.
    // Callers treat it like a bad number and keep the value they had.
    if (text.empty())
        return std::nullopt;
    const std::optional<int> value = engine::TryParseInt(text);
    if (!value)
        core::Debug::LogError(fmt::format("{}: input string was not in a correct format: \"{}\"", what, text));
    return value;
}

} // namespace

// Takes the parts of one target slot from the layout. NumInput and ColorBtn are required and their
// absence throws. The icon is searched for below the button and is not checked here.
UIStageEditor::CollectItem::CollectItem(NodeHandle slot, int index, std::function<void(int)> onSel)
    : m_index(index), m_onSel(std::move(onSel)) {
    const engine::Handle<TextInput> input = slot->FindDeep<TextInput>("NumInput");
    const engine::Handle<engine::Button> button = slot->FindDeep<engine::Button>("ColorBtn");
    if (!input || !button)
        throw std::runtime_error("the editor's target slot " + slot->Name() + " lacks NumInput or ColorBtn");
    numInput = input.Get();
    colorBtn = button.Get();
    icon = button->Owner().FindDeep("Icon");
    // The slot is copied into a list that may move, so the handler holds its own copies.
    colorBtn->Clicked.Subscribe([onSel = m_onSel, index] { onSel(index); });
}

// ---- Construction

UIStageEditor::UIStageEditor(NodeHandle parent, level::Match3GameMain& blockArea, BlockAreaEditLayer& editLayer,
                             std::shared_ptr<board::StageData> stageData)
    : m_stageData(std::move(stageData)), m_logic(&blockArea), m_editLayer(&editLayer) {
    m_name = "UIStageEditor";
    m_uiObject = parent->FindDeep("UIAnchor/UIStageEditor");
    if (!m_uiObject)
        throw std::runtime_error("the editor's layout has no UIAnchor/UIStageEditor");
    m_uiObject->SetActive(false);
    // The panel is scaled with the board: a cell width of 54 against the design width of 108 gives
    // a scale of 0.5.
    SetScale(blockArea.Geometry().CurBlockWidth / DesignCellWidth);

    // Every page and page toggle must exist, even for pages that have no tools. This loop has to
    // precede the page bindings, because BindGridFlags reads m_pages.
    for (int i = 0; i < PageCount; ++i) {
        m_pages[i] = Required(fmt::format("Page{}", i));
        m_pageToggles[i] = &RequiredToggle(fmt::format("Pages/PageToggle{}", i));
    }
    // The position in this table is the page number. Init also calls an entry directly to open the
    // current page, so the order must stay the same as that of m_pages.
    m_onPageToggleAction = {
        [this] { OpenPage(0); },  [this] { OpenPage(1); }, [this] { OpenPage(2); },  [this] { OpenPage(3); },
        [this] { OpenPage(4); },  [this] { OpenPage(5); }, [this] { OpenPage(6); },  [this] { OpenPage(7); },
        [this] { OpenPage(8); },  [this] { OpenPage(9); }, [this] { OpenPage(10); }, [this] { OpenPage(11); },
        [this] { OpenPage(12); },
    };
    for (int i = 0; i < PageCount; ++i)
        m_pageToggles[i]->Clicked.Subscribe(Bind([this, i] { m_onPageToggleAction[i](); }));

    BindPage0();
    BindPage1();
    BindPage2();
    BindPage3();
    BindPage6();
    // The second argument is a count that starts at GridFlag0, so page 7 binds up to GridFlag22
    // and page 8 up to GridFlag21.
    BindGridFlags(7, 23);
    BindGridFlags(8, 22);
    BindPage10();
    BindPage11();

    m_collectBoard = Required("CollectionBoard");
    m_collectTargetBoard = Required("CollectTargetBoard");
    // The panel has four target slots, the same number as StageEditorSave::MaxTargets; the two
    // have to change together.
    for (int n = 0; n < 4; ++n) {
        const std::string name = fmt::format("Collect{}", n);
        const NodeHandle slot = m_collectBoard->FindDeep(name);
        if (!slot)
            throw std::runtime_error("the editor's layout has no CollectionBoard/" + name);
        m_collectItems.emplace_back(slot, n, Bind([this](int index) { OnCollectItemSel(index); }));
    }
    // Not every kind needs a button in the layout. Kinds without one are passed over, and each
    // button found keeps its own k.
    for (int k = 0; k < board::KindCount; ++k) {
        const NodeHandle button = m_collectTargetBoard->FindDeep(fmt::format("CollectColor{}", k));
        if (button)
            ui::UIBase::RegButttonEvent(button->Get<engine::Button>(), Bind([this, k] { OnCollectColorSel(k); }));
    }
    BindClick("CloseCollectColorBtn", [this] { OnCloseCollectColorBtn(); });
    BindClick("SaveBtn", [this] { OnSaveClicked(); });
    BindClick("CloseBtn", [this] { OnCloseClicked(); });
    m_randomColorShowToggle = &RequiredToggle("BaseBoard/RandomColorShow");
    // Set before the handler is subscribed and without raising a change, so building the panel
    // does not run OnRandomColorShow.
    m_randomColorShowToggle->SetOnSilently(true);
    m_randomColorShowToggle->Changed.Subscribe(Bind([this](bool on) { OnRandomColorShow(on); }));
    BindSettings();
}

UIStageEditor::~UIStageEditor() = default;

// Resolves a path relative to the panel. "Page7/GridFlag0" finds Page7 somewhere below the panel
// and then GridFlag0 somewhere below that. The result is empty as soon as one name is not found.
NodeHandle UIStageEditor::Find(std::string_view path) const {
    // Each name is looked for at any depth under the one before.
    NodeHandle node = m_uiObject;
    size_t start = 0;
    while (node && start <= path.size()) {
        // Without a further "/" the find result is clamped to the path's length, so the last name
        // runs to the end. The start then lands one past the length, which ends the loop.
        const size_t end = std::min(path.find('/', start), path.size());
        node = node->FindDeep(path.substr(start, end - start));
        start = end + 1;
    }
    return node;
}

// For controls the editor cannot work without. Used during construction, it turns a wrong layout
// into an immediate error that names the path.
NodeHandle UIStageEditor::Required(std::string_view path) const {
    const NodeHandle node = Find(path);
    if (!node)
        throw std::runtime_error("the editor's layout has no " + std::string(path));
    return node;
}

Toggle& UIStageEditor::RequiredToggle(std::string_view path) const {
    const engine::Handle<Toggle> toggle = Required(path)->Get<Toggle>();
    if (!toggle)
        throw std::runtime_error("the editor's " + std::string(path) + " is not a toggle");
    return *toggle;
}

TextInput& UIStageEditor::RequiredInput(std::string_view path) const {
    const engine::Handle<TextInput> input = Required(path)->Get<TextInput>();
    if (!input)
        throw std::runtime_error("the editor's " + std::string(path) + " is not a text input");
    return *input;
}

// The counterpart of RequiredInput for controls a layout may leave out: a missing node gives null
// instead of an exception, so the caller has to test the pointer.
TextInput* UIStageEditor::OptionalInput(std::string_view path) const {
    const NodeHandle node = Find(path);
    return node ? node->Get<TextInput>().Get() : nullptr;
}

// Looks at direct children only and keeps their order, which matters to callers that take the
// first toggle as the default.
std::vector<Toggle*> UIStageEditor::TogglesByPrefix(const NodeHandle& parent, std::string_view prefix) const {
    std::vector<Toggle*> toggles;
    for (const NodeHandle& child : parent->Children()) {
        if (!child->Name().starts_with(prefix))
            continue;
        // Only a number may follow the prefix: "ChangeSpecial" is not a "ChangeS" toggle.
        if (!engine::TryParseInt(std::string_view(child->Name()).substr(prefix.size())))
            continue;
        if (const engine::Handle<Toggle> toggle = child->Get<Toggle>())
            toggles.push_back(toggle.Get());
    }
    return toggles;
}

// Reads the number that a control's name carries: "ChangeColor12" with the prefix "ChangeColor"
// gives 12. It throws for anything else. Toggles collected by TogglesByPrefix have passed the same
// test, so they cannot throw here as long as binding and handler use the same prefix.
int UIStageEditor::GetNumSufix(std::string_view name, std::string_view prefix) {
    const std::optional<int> number =
        name.starts_with(prefix) ? engine::TryParseInt(name.substr(prefix.size())) : std::nullopt;
    if (!number)
        throw std::invalid_argument(fmt::format("{} has no number after {}", name, prefix));
    return *number;
}

// Adds the toggle to its page's list, which SwitchOffTools goes through. A toggle that is not
// tracked stays as it is when the page is reset.
void UIStageEditor::Track(int page, Toggle& toggle) {
    m_toggles[page].push_back(&toggle);
}

// The handler is called for switching on and for switching off alike, and the new state is not
// passed on. Each handler therefore has to ask the toggle itself whether it is on.
void UIStageEditor::BindToggle(Toggle& toggle, ToggleHandler handler) {
    Toggle* raising = &toggle;
    toggle.Changed.Subscribe(Bind([this, raising, handler](bool) { (this->*handler)(raising); }));
}

void UIStageEditor::BindClick(std::string_view path, std::function<void()> action) {
    RegButttonEvent(Find<engine::Button>(path), Bind(std::move(action)));
}

void UIStageEditor::BindInput(TextInput& input, std::function<void(const std::string&)> action) {
    input.Changed.Subscribe(Bind([action = std::move(action)](const std::string& text) { action(text); }));
}

// Uses SetOn, so handlers may run. On pages 2 and 11, where this is used, each of them finds its
// toggle off and returns without touching the tool state.
void UIStageEditor::SwitchOffTools(int page) {
    for (Toggle* toggle : m_toggles[page])
        toggle->SetOn(false);
}

// Goes through SetOn and not SetOnSilently, so the toggle's own handler may run. Callers that need
// a particular state set it themselves instead of relying on that.
void UIStageEditor::SetSelected(Toggle& toggle) {
    toggle.SetOn(true);
}

// ---- Pages

void UIStageEditor::OnPageToggle(int index) {
    // Hides all pages first, since _OnPageToggle only shows the new one and would otherwise leave
    // the previous page visible.
    for (const NodeHandle& page : m_pages)
        page->SetActive(false);
    _OnPageToggle(index);
}

void UIStageEditor::_OnPageToggle(int index) {
    m_pages[index]->SetActive(true);
    m_pageToggles[index]->SetOnSilently(true);
    // Remembered for Init, which reopens this page, and for the empty pages in OpenPage, which
    // switch back to it.
    m_page = index;
    CancleBatchMode();
}

// Shows a page and brings the shared tool state in line with what the page displays. The page is
// switched before the tool is set, so a tool from the previous page does not remain in force where
// the new page chooses its own.
void UIStageEditor::OpenPage(int index) {
    GlobalVars& vars = GlobalVars::Instance();
    switch (index) {
    case 0: {
        OnPageToggle(0);
        Tools().EditState = GameEditState::ChangeColor;
        // The toggle is found through the current colour's number: a colour with the value 5 is
        // looked for as "ChangeColor5".
        const std::string wanted = fmt::format("ChangeColor{}", engine::ToInt(vars.EditingColor));
        Toggle* chosen = nullptr;
        for (Toggle* toggle : TogglesByPrefix(Required("Page0/Kinds"), "ChangeColor")) {
            if (toggle->Owner().Name() == wanted)
                chosen = toggle;
        }
        // The current colour may have no toggle on this page. Falling back to Block1 changes the
        // global too, so that the highlighted toggle and the colour in use agree.
        if (!chosen) {
            vars.EditingColor = TBlockColor::Block1;
            chosen = &RequiredToggle("Page0/Kinds/ChangeColor1");
        }
        SetSelected(*chosen);
        break;
    }
    case 1: {
        OnPageToggle(1);
        m_normalSpPages[0]->SetActive(true);
        m_normalSpPages[1]->SetActive(false);
        // Set silently, because OnNormalSpPageToggle would do the same sub-page switching and tool
        // selection over again.
        m_normalSpPageToggles[0]->SetOnSilently(true);
        const std::vector<Toggle*> specials = TogglesByPrefix(Required("Page1/SubPage0/Specials"), "ChangeSpecial");
        if (!specials.empty())
            SetSelected(*specials.front());
        // Has to follow SetSelected, whose handler may store the kind named by the first toggle.
        // Written last, Plane1 is in force whatever number that toggle carries.
        vars.EditingSpecialColor = TBlockColor::Plane1;
        Tools().EditState = GameEditState::ChangeSpecialColor;
        break;
    }
    case 2:
    case 11:
        // These two pages open with no tool chosen: everything is switched off, and None stays in
        // force until the user picks a toggle.
        OnPageToggle(index);
        SwitchOffTools(index);
        Tools().EditState = GameEditState::None;
        break;
    case 3: {
        OnPageToggle(3);
        // Reopens the page with the tool used last, or with EditTransporter when none has been
        // picked yet.
        Toggle* remembered = m_pageLastSel[Page3] ? m_pageLastSel[Page3] : &RequiredToggle("Page3/EditTransporter");
        SetSelected(*remembered);
        // The tool's handler is called directly because selecting a toggle that is already on need
        // not raise a change. Null tells the handler to apply its tool without a toggle to check.
        // The last branch is reached only for a remembered GridFlagIce toggle, since the other
        // tools of the page are all named above.
        const std::string& name = remembered->Owner().Name();
        if (name == "EditTransporter")
            OnEditTransporter(nullptr);
        else if (name == "DeleteTransporter")
            OnDeleteTranspoter(nullptr);
        else if (name == "EditPortal")
            OnEditPortal(nullptr);
        else if (name == "EditPortalInvisible")
            OnEditPortalInvisible(nullptr);
        else if (name == "DeleteIce")
            OnDeleteIce(nullptr);
        else if (name == "StrengthIce")
            OnStrengthIce(nullptr);
        else if (name == "SelfGrowIce")
            OnEditSpecialLayerSelfGrowIce(nullptr);
        else
            OnGridFlagIce(nullptr);
        break;
    }
    case 4:
    case 5:
        // These pages are empty; their toggles leave everything as it was.
        m_pageToggles[index]->SetOnSilently(false);
        // OnPageToggle was not called, so m_page is still the visible page and its toggle is lit
        // again.
        m_pageToggles[m_page]->SetOnSilently(true);
        break;
    case 6:
        OnPageToggle(6);
        // The settings and the create button stay hidden until a drop kind is picked.
        m_dropConfig->SetActive(false);
        m_createDropConfigBtn->SetActive(false);
        // With nothing shown, no kind looks chosen either, so that any of them can be picked again.
        for (Toggle* toggle : TogglesByPrefix(Required("Page6/Drops"), "Drop"))
            toggle->SetOnSilently(false);
        break;
    case 7:
        OnPageToggle(7);
        Tools().EditState = GameEditState::EditStageGrid;
        // Page 7 starts with flag 0, which stands for no bits. The toggle is set silently, so
        // state and value are written here directly.
        vars.EditingGrid = 0;
        RequiredToggle("Page7/GridFlag0").SetOnSilently(true);
        break;
    case 8:
        OnPageToggle(8);
        Tools().EditState = GameEditState::EditTerrain;
        // Page 8 starts with flag 1 instead, whose value is 1, the same as OnEditGridCheck
        // computes for n = 1.
        vars.EditingGrid = 1;
        RequiredToggle("Page8/GridFlag1").SetOnSilently(true);
        break;
    case 10:
        OnPageToggle(10);
        // The directions and their toggles are cleared together; a toggle left on would show a
        // direction that is no longer set.
        Tools().EditingRopeDir = {};
        Tools().EditState = GameEditState::EditRope;
        for (Toggle* toggle : m_ropeToggles)
            toggle->SetOnSilently(false);
        m_ropeDelToggle->SetOnSilently(false);
        break;
    // Pages that only need to be shown, such as 9 and 12. The tool state is left as it was.
    default:
        OnPageToggle(index);
        break;
    }
}

// ---- Page bindings

void UIStageEditor::BindPage0() {
    for (Toggle* toggle : TogglesByPrefix(Required("Page0/Kinds"), "ChangeColor")) {
        Track(0, *toggle);
        BindToggle(*toggle, &UIStageEditor::OnChangeColor);
    }
    m_colorHPInput = &RequiredInput("Page0/ColorHPInput");
    m_groupInput = &RequiredInput("Page0/GroupInput");
    BindInput(*m_colorHPInput, [this](const std::string& text) { OnChangeColorHP(text); });
    BindInput(*m_groupInput, [this](const std::string& text) { OnChangeGroup(text); });
    const std::pair<const char*, ToggleHandler> tools[] = {
        {"Page0/PlaneExtraScore", &UIStageEditor::OnPlaneExtraScore},
        {"Page0/UnResort", &UIStageEditor::OnUnResort},
        {"Page0/BlockSeqAdd", &UIStageEditor::OnChangeBottleSeqAdd},
        {"Page0/BlockSeqMinus", &UIStageEditor::OnChangeBottleSeqMinus},
    };
    for (const auto& [path, handler] : tools) {
        Toggle& toggle = RequiredToggle(path);
        Track(0, toggle);
        BindToggle(toggle, handler);
    }
}

void UIStageEditor::BindPage1() {
    for (int i = 0; i < 2; ++i) {
        m_normalSpPages[i] = Required(fmt::format("Page1/SubPage{}", i));
        m_normalSpPageToggles[i] = &RequiredToggle(fmt::format("Page1/SubPageToggle{}", i));
        BindToggle(*m_normalSpPageToggles[i], &UIStageEditor::OnNormalSpPageToggle);
    }
    const std::pair<const char*, ToggleHandler> prefixed[] = {
        {"ChangeSpecial", &UIStageEditor::OnChangeSpecial},
        {"SpecialBlockColor", &UIStageEditor::OnChangeSpecialBlockColor},
        {"BlockDir", &UIStageEditor::OnChangeBlockDir},
    };
    // Matched with the prefixes above by position, so an entry added or moved in one array needs
    // the same change in the other.
    const char* const holders[] = {"Page1/SubPage0/Specials", "Page1/SubPage0/BaseColors", "Page1/SubPage0/Directions"};
    for (int i = 0; i < 3; ++i) {
        for (Toggle* toggle : TogglesByPrefix(Required(holders[i]), prefixed[i].first)) {
            Track(1, *toggle);
            BindToggle(*toggle, prefixed[i].second);
        }
    }
    Toggle& deleteLayer = RequiredToggle("Page1/SubPage1/DeleteNormalBlockLayer");
    Track(1, deleteLayer);
    BindToggle(deleteLayer, &UIStageEditor::OnDeleteNormalBlockLayer);
    // The number in the name is what the handler stores as hit points: Cage3 stands for 3.
    for (int n = 1; n <= 5; ++n) {
        Toggle& cage = RequiredToggle(fmt::format("Page1/SubPage1/Cage{}", n));
        Track(1, cage);
        BindToggle(cage, &UIStageEditor::OnEditSpecialLayerCage);
    }
    // These need a handler of their own, because "CageMove1" read with the prefix "Cage" leaves
    // "Move1", which is not a number.
    for (int n = 1; n <= 2; ++n) {
        Toggle& cage = RequiredToggle(fmt::format("Page1/SubPage1/CageMove{}", n));
        Track(1, cage);
        BindToggle(cage, &UIStageEditor::OnEditSpecialLayerCageMove);
    }
    m_foldingPaperInput = &RequiredInput("FoldingPaperInput");
    BindInput(*m_foldingPaperInput, [this](const std::string& text) { OnChangeFoldingPaper(text); });
    BindInput(RequiredInput("PlaneHpInput"), [](const std::string& text) {
        if (const std::optional<int> value = ParseSetting(text, "PlaneHpInput"))
            Tools().EditingHp = *value;
    });
}

void UIStageEditor::BindPage2() {
    const std::pair<const char*, ToggleHandler> tools[] = {
        {"Page2/Cream", &UIStageEditor::OnEditSpecialLayerCream},
        {"Page2/CreamEmpty", &UIStageEditor::OnEditSpecialLayerCreamEmpty},
        {"Page2/DeleteLayerCream", &UIStageEditor::OnDeleteLayerCream},
    };
    for (const auto& [path, handler] : tools) {
        Toggle& toggle = RequiredToggle(path);
        Track(2, toggle);
        BindToggle(toggle, handler);
    }
}

void UIStageEditor::BindPage3() {
    // OpenPage compares these names to restore the last tool. A control renamed here has to be
    // renamed there too, or it ends up in the ice layer branch.
    const std::pair<const char*, ToggleHandler> tools[] = {
        {"Page3/EditTransporter", &UIStageEditor::OnEditTransporter},
        {"Page3/DeleteTransporter", &UIStageEditor::OnDeleteTranspoter},
        {"Page3/EditPortal", &UIStageEditor::OnEditPortal},
        {"Page3/EditPortalInvisible", &UIStageEditor::OnEditPortalInvisible},
        {"Page3/DeleteIce", &UIStageEditor::OnDeleteIce},
        {"Page3/StrengthIce", &UIStageEditor::OnStrengthIce},
        {"Page3/SelfGrowIce", &UIStageEditor::OnEditSpecialLayerSelfGrowIce},
    };
    for (const auto& [path, handler] : tools) {
        Toggle& toggle = RequiredToggle(path);
        Track(3, toggle);
        BindToggle(toggle, handler);
    }
    for (Toggle* toggle : TogglesByPrefix(Required("Page3/IceLayers"), "GridFlagIce")) {
        Track(3, *toggle);
        BindToggle(*toggle, &UIStageEditor::OnGridFlagIce);
    }
    BindClick("Page3/ClearEditingPorterBtn", [this] { OnClearEditingPorterBtn(); });
}

void UIStageEditor::BindPage6() {
    const NodeHandle drops = Required("Page6/Drops");
    // Only switching on counts. The kind that is switched off when another is chosen must not open
    // its settings again.
    for (Toggle* toggle : TogglesByPrefix(drops, "Drop")) {
        Toggle* raising = toggle;
        toggle->Changed.Subscribe(Bind([this, raising](bool on) {
            if (on)
                OnDropConfigChange(*raising);
        }));
    }
    m_createDropConfigBtn = Required("Page6/CreateDropConfigBtn");
    m_dropConfig = Required("Page6/Config");
    BindClick("Page6/CreateDropConfigBtn", [this] { OnCreateDropConfig(); });
    BindClick("Page6/Config/DeleteDropConfigBtn", [this] { OnDeleteDropConfig(); });
    BindClick("Page6/Config/ApplyDropConfigBtn", [this] { OnApplyDropConfigChange(); });
    RequiredToggle("Page6/Config/LimitByCollect").Changed.Subscribe(Bind([this](bool on) {
        OnDropConfigLimitByCollectChanged(on);
    }));
}

// Binds the flags numbered 0 to count - 1. Gaps in the numbering and controls without a button are
// skipped, so a layout may offer fewer flags.
void UIStageEditor::BindGridFlags(int page, int count) {
    for (int n = 0; n < count; ++n) {
        const NodeHandle control = m_pages[page]->FindDeep(fmt::format("GridFlag{}", n));
        if (!control)
            continue;
        if (const engine::Handle<engine::Button> button = control->Get<engine::Button>())
            button->Clicked.Subscribe(Bind([this, page, n] { OnEditGridCheck(page, n); }));
    }
}

void UIStageEditor::BindPage10() {
    // The four toggles are independent: each one controls its own entry of EditingRopeDir, so a
    // rope can have several directions at once.
    for (int d = 0; d < 4; ++d) {
        m_ropeToggles[d] = &RequiredToggle(fmt::format("Page10/GridRope{}", d));
        BindToggle(*m_ropeToggles[d], &UIStageEditor::OnRopeDir);
    }
    m_ropeDelToggle = &RequiredToggle("Page10/GridRopeDel");
    BindToggle(*m_ropeDelToggle, &UIStageEditor::OnRopeDel);
}

void UIStageEditor::BindPage11() {
    std::vector<std::pair<std::string, ToggleHandler>> tools{
        {"DeleteLayerBox", &UIStageEditor::OnDeleteSpecialLayerBox},
        {"BoxCollect", &UIStageEditor::OnEditSpecialLayerBoxCollect},
        {"BubbleCollect", &UIStageEditor::OnEditSpecialLayerBubbleCollect},
        {"DeleteBubbleCollect", &UIStageEditor::OnEditSpecialLayerDeleteBubbleCollect},
    };
    for (int n = 1; n <= 5; ++n)
        tools.emplace_back(fmt::format("Box{}", n), &UIStageEditor::OnEditSpecialLayerBox);
    // ColorBox has its own handler, which puts the number in the tens digit and leaves the units
    // for the hit points.
    for (int c = 1; c <= 6; ++c)
        tools.emplace_back(fmt::format("ColorBox{}", c), &UIStageEditor::OnEditSpecialLayerColorBox);
    for (int n = 0; n <= 2; ++n)
        tools.emplace_back(fmt::format("Bubble{}", n), &UIStageEditor::OnEditSpecialLayerBubbleCover);
    for (const auto& [name, handler] : tools) {
        Toggle& toggle = RequiredToggle("Page11/" + name);
        Track(11, toggle);
        BindToggle(toggle, handler);
    }
    m_colorBoxHPInput = &RequiredInput("Page11/ColorBoxHPInput");
    BindInput(*m_colorBoxHPInput, [this](const std::string& text) { OnColorBoxHPInputChange(text); });
}

void UIStageEditor::BindSettings() {
    // Binds an input to an integer field of the level. The level is reached through m_stageData at
    // the moment of typing, so after ResetStageData the same inputs write to the new level. The
    // name is kept as a pointer, which is fine for the literals passed below.
    auto settingInput = [this](const char* name, int board::StageData::*field) {
        BindInput(RequiredInput(name), [this, name, field](const std::string& text) {
            if (const std::optional<int> value = ParseSetting(text, name))
                (*m_stageData).*field = *value;
        });
    };
    settingInput("NutHp", &board::StageData::NutHp);
    settingInput("DropHoneyCreatorCD", &board::StageData::HoneyCreatorCD);
    settingInput("CatPawCandyHp", &board::StageData::CatPawCandyHp);
    settingInput("StepHp", &board::StageData::StepHp);
    BindInput(RequiredInput("RandHoneyCreatorCDInput"), [](const std::string& text) {
        if (const std::optional<int> value = ParseSetting(text, "RandHoneyCreatorCDInput"))
            Tools().EditRandHoneyCreatorCD = *value;
    });
    // ColorWeight1 to ColorWeight9 go into slots 0 to 8. A weight missing from the layout leaves a
    // null slot that users of the array have to allow for.
    for (int n = 1; n <= 9; ++n)
        m_colorWeightInput[n - 1] = OptionalInput(fmt::format("ColorWeight{}", n));
    m_maxColorInput = &RequiredInput("Page9/ColorCount");
    m_levelCreateJumpInput = &RequiredInput("LevelCreateJumpInput");
    RequiredToggle("ShowFoldPaperDetailCheck").Changed.Subscribe(Bind([this](bool on) { OnFoldPaperDebugChange(on); }));

    BindClick("RestartBtn", [this] { OnRestartBtn(); });
    BindClick("ResortBtn", [this] { m_logic->PlayAutoResortEffect(); });
    BindClick("HelpBtn", [this] {
        // The hint is played only when the check reports a possible exchange.
        if (m_logic->CheckExchangeablePos())
            m_logic->PlayHelpAnim();
    });
    BindClick("OneKeyClearBtn", [this] { OnOneKeyClearBtn(); });
    BindClick("RefreshLayersBtn", [this] { OnRefreshLayersBtn(); });
    BindClick("ShowPlaneScoreBtn", [this] { OnShowPlaneScoreBtn(); });
    BindClick("SaveGamePlayBtn", [this] {
        // A game without a recorder has nothing to save, and the click is then ignored.
        if (const level::GamePlayRecord* record = m_logic->Recorder())
            record->Save();
    });
    BindClick("AutoPlayBtn", [] {
        GlobalVars::Instance().AutoPlayMode = true;
        level::GamePlayAutoPlay::GetStageNum();
    });
    BindClick("StopAutoPlayBtn", [] { GlobalVars::Instance().AutoPlayMode = false; });
    BindClick("CreateLevelBtn", [this] { OnCreateLevelBtn(); });
    BindClick("JumpLevelBtn", [this] { OnJumpLevelBtn(); });
    BindClick("NextLevelBtn", [this] { OnNextLevelBtn(); });
    BindClick("PrevLevelBtn", [this] { OnPrevLevelBtn(); });
}

// ---- The frame

void UIStageEditor::Tick(float /*dt*/) {
    // The window's own update runs OnUpdate.
    Update();
}

// Despite its name, firstFrame is true once the first visible frame has been handled. It is set
// before Init, so an Init that throws is not repeated on every frame, and closing the panel clears
// it so that the next opening initialises again.
void UIStageEditor::OnUpdate() {
    if (!IsVisible() || firstFrame)
        return;
    firstFrame = true;
    Init();
}

void UIStageEditor::Init() {
    ShowCollectTargetBoard(false);
    // Opens the current page through the same table as a click, which also sets up that page's
    // tool.
    m_onPageToggleAction[m_page]();
    RefreshControlls();
    // The flag and its toggle are reset together, and silently, so that the handler does not run
    // during the refresh.
    m_showRandomColor = true;
    m_randomColorShowToggle->SetOnSilently(true);
}

// Only replaces the level that the editor works on. The controls keep their old texts until
// RefreshControlls runs.
void UIStageEditor::ResetStageData(std::shared_ptr<board::StageData> stageData) {
    m_stageData = std::move(stageData);
}

// ---- Tool handlers

namespace {

// Null counts as off, so handlers guarded by this do nothing when called without a toggle. The
// page 3 handlers differ: they use Page3Selected, which accepts null.
bool IsOn(const Toggle* toggle) {
    return toggle && toggle->IsOn();
}

} // namespace

void UIStageEditor::OnChangeColor(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    GlobalVars::Instance().EditingColor = board::ToKind(GetNumSufix(toggle->Owner().Name(), "ChangeColor"));
    // Both inputs are read again when a colour is picked. An empty or malformed text keeps the hit
    // points or group set before.
    if (const std::optional<int> hp = ParseSetting(m_colorHPInput->Text(), "ColorHPInput"))
        Tools().EditingColorHp = *hp;
    if (const std::optional<int> group = ParseSetting(m_groupInput->Text(), "GroupInput"))
        Tools().EditingGroup = *group;
    Tools().EditState = GameEditState::ChangeColor;
    CancleBatchMode();
}

void UIStageEditor::OnChangeSpecial(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    GlobalVars::Instance().EditingSpecialColor = board::ToKind(GetNumSufix(toggle->Owner().Name(), "ChangeSpecial"));
    Tools().EditState = GameEditState::ChangeSpecialColor;
    CancleBatchMode();
}

// Base colour and direction are extra parameters of the special kind, so picking one brings back
// the ChangeSpecialColor tool. EditingSpecialColor and batch mode are left alone, here and in
// OnChangeBlockDir.
void UIStageEditor::OnChangeSpecialBlockColor(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditingBaseColor = board::ToKind(GetNumSufix(toggle->Owner().Name(), "SpecialBlockColor"));
    Tools().EditState = GameEditState::ChangeSpecialColor;
}

void UIStageEditor::OnChangeBlockDir(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    // The number in the name is used directly as the enum value, so the layout's numbering has to
    // follow TDirection.
    Tools().EditingDir = static_cast<board::TDirection>(GetNumSufix(toggle->Owner().Name(), "BlockDir"));
    Tools().EditState = GameEditState::ChangeSpecialColor;
}

void UIStageEditor::OnEditGridCheck(int page, int n) {
    // Flag n becomes a single bit, with 0 reserved for no flag: n = 1 gives 1 and n = 5 gives 1 <<
    // 4 = 16. The page decides only whether the value is meant for the terrain or for the stage
    // grid.
    GlobalVars::Instance().EditingGrid = n == 0 ? 0 : 1 << (n - 1);
    Tools().EditState = page == 8 ? GameEditState::EditTerrain : GameEditState::EditStageGrid;
    CancleBatchMode();
}

// Tells whether a page 3 handler should go ahead. A toggle going off says no; one going on is
// remembered for the next time the page opens. Null comes from OpenPage, which applies the tool
// again and must not overwrite the memory.
bool UIStageEditor::Page3Selected(Toggle* toggle) {
    if (toggle && !toggle->IsOn())
        return false;
    if (toggle)
        m_pageLastSel[Page3] = toggle;
    return true;
}

void UIStageEditor::SelectPortalTool(GameEditState tool) {
    // Tested before the state is overwritten. The layer's portal edit is reset only on a change of
    // tool, so applying the same tool twice, as OpenPage may do, keeps it.
    if (Tools().EditState != tool)
        m_editLayer->ResetPortalEdit();
    Tools().EditState = tool;
}

void UIStageEditor::OnEditPortal(Toggle* toggle) {
    if (Page3Selected(toggle))
        SelectPortalTool(GameEditState::EditPortal);
}

void UIStageEditor::OnEditPortalInvisible(Toggle* toggle) {
    if (Page3Selected(toggle))
        SelectPortalTool(GameEditState::EditPortalInvisible);
}

void UIStageEditor::OnEditTransporter(Toggle* toggle) {
    if (Page3Selected(toggle))
        SelectPortalTool(GameEditState::EditPortalTransporter);
}

void UIStageEditor::OnDeleteTranspoter(Toggle* toggle) {
    if (Page3Selected(toggle))
        Tools().EditState = GameEditState::DeleteTransporter;
}

void UIStageEditor::OnGridFlagIce(Toggle* toggle) {
    if (!Page3Selected(toggle))
        return;
    // When called with null, the remembered toggle supplies the layer number.
    const Toggle* source = toggle ? toggle : m_pageLastSel[Page3];
    if (!source)
        return;
    const int k = GetNumSufix(source->Owner().Name(), "GridFlagIce");
    // The same number is stored in two forms: GridFlagIce3 gives 3 hit points and the grid bit 1
    // << 2 = 4, while GridFlagIce0 gives 0 for both.
    Tools().EditingHp = k;
    GlobalVars::Instance().EditingGrid = k == 0 ? 0 : 1 << (k - 1);
    Tools().EditState = GameEditState::EditIce;
    CancleBatchMode();
}

void UIStageEditor::OnStrengthIce(Toggle* toggle) {
    if (Page3Selected(toggle))
        Tools().EditState = GameEditState::EditSpecialLayerStrengthIce;
}

void UIStageEditor::OnDeleteIce(Toggle* toggle) {
    if (Page3Selected(toggle))
        Tools().EditState = GameEditState::DeleteIce;
}

void UIStageEditor::OnEditSpecialLayerSelfGrowIce(Toggle* toggle) {
    if (!Page3Selected(toggle))
        return;
    Tools().EditState = GameEditState::EditSpecialLayerSelfGrowIce;
    CancleBatchMode();
}

// Has no check for being on, because switching a direction off must clear its entry as well.
// Changing a direction also leaves delete mode.
void UIStageEditor::OnRopeDir(Toggle* toggle) {
    if (!toggle)
        return;
    const int d = GetNumSufix(toggle->Owner().Name(), "GridRope");
    Tools().EditingRopeDir[d] = toggle->IsOn();
    m_ropeDelToggle->SetOnSilently(false);
    Tools().EditState = GameEditState::EditRope;
}

void UIStageEditor::OnRopeDel(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    // Switched off silently, because OnRopeDir would otherwise run for these toggles, switch the
    // delete toggle off and could go back to EditRope.
    for (Toggle* rope : m_ropeToggles)
        rope->SetOnSilently(false);
    Tools().EditingRopeDir = {};
    Tools().EditState = GameEditState::DeleteRope;
}

void UIStageEditor::OnDeleteNormalBlockLayer(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditState = GameEditState::DeleteNormalBlockLayer;
    CancleBatchMode();
}

void UIStageEditor::OnEditSpecialLayerBox(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    // EditingHp is shared by the box, cage, bubble, ice and colour box tools and by PlaneHpInput,
    // so each selection replaces what another one stored.
    Tools().EditingHp = GetNumSufix(toggle->Owner().Name(), "Box");
    Tools().EditState = GameEditState::EditSpecialLayerBox;
    CancleBatchMode();
}

void UIStageEditor::OnEditSpecialLayerCage(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditingHp = GetNumSufix(toggle->Owner().Name(), "Cage");
    Tools().EditState = GameEditState::EditSpecialLayerCage;
    CancleBatchMode();
}

void UIStageEditor::OnEditSpecialLayerCageMove(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditingHp = GetNumSufix(toggle->Owner().Name(), "CageMove");
    Tools().EditState = GameEditState::EditSpecialLayerCageMove;
    CancleBatchMode();
}

void UIStageEditor::OnEditSpecialLayerCream(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditState = GameEditState::EditSpecialLayerCream;
    CancleBatchMode();
}

void UIStageEditor::OnEditSpecialLayerCreamEmpty(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditState = GameEditState::EditSpecialLayerCreamEmpty;
    CancleBatchMode();
}

void UIStageEditor::OnEditSpecialLayerColorBox(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    // Packs colour and hit points into one number, colour times ten plus hit points: ColorBox3
    // with "4" in the input gives 34, and with an empty input 30. The hit points have to stay
    // within 0 to 9, or they run into the colour digit.
    Tools().EditingHp = GetNumSufix(toggle->Owner().Name(), "ColorBox") * 10;
    if (const std::optional<int> hp = ParseSetting(m_colorBoxHPInput->Text(), "ColorBoxHPInput"))
        Tools().EditingHp += *hp;
    Tools().EditState = GameEditState::EditSpecialLayerColorBox;
    CancleBatchMode();
}

void UIStageEditor::OnEditSpecialLayerBoxCollect(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditState = GameEditState::EditSpecialLayerColorBoxCollect;
    CancleBatchMode();
}

void UIStageEditor::OnDeleteLayerCream(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditState = GameEditState::DeleteSpecialLayerCream;
    CancleBatchMode();
}

void UIStageEditor::OnDeleteSpecialLayerBox(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditState = GameEditState::DeleteSpecialLayerBox;
    CancleBatchMode();
}

// This handler and the three that follow for resorting and block sequence set only the tool;
// unlike the layer tools, they do not call CancleBatchMode.
void UIStageEditor::OnPlaneExtraScore(Toggle* toggle) {
    if (IsOn(toggle))
        Tools().EditState = GameEditState::EditPlaneExtraScore;
}

void UIStageEditor::OnUnResort(Toggle* toggle) {
    if (IsOn(toggle))
        Tools().EditState = GameEditState::EditUnResort;
}

void UIStageEditor::OnChangeBottleSeqAdd(Toggle* toggle) {
    if (IsOn(toggle))
        Tools().EditState = GameEditState::EditBlockSeqAdd;
}

void UIStageEditor::OnChangeBottleSeqMinus(Toggle* toggle) {
    if (IsOn(toggle))
        Tools().EditState = GameEditState::EditBlockSeqMinus;
}

void UIStageEditor::OnEditSpecialLayerBubbleCover(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    // Bubble0 is a valid choice and stores 0 hit points.
    Tools().EditingHp = GetNumSufix(toggle->Owner().Name(), "Bubble");
    Tools().EditState = GameEditState::EditSpecialLayerBubbleCover;
    CancleBatchMode();
}

void UIStageEditor::OnEditSpecialLayerBubbleCollect(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditState = GameEditState::EditSpecialLayerBubbleCollect;
    CancleBatchMode();
}

void UIStageEditor::OnEditSpecialLayerDeleteBubbleCollect(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    Tools().EditState = GameEditState::EditSpecialLayerDeleteBubbleCollect;
    CancleBatchMode();
}

void UIStageEditor::OnNormalSpPageToggle(Toggle* toggle) {
    if (!IsOn(toggle))
        return;
    // Swaps the two sub-pages of page 1 and selects the first tool of the one shown. Anything but
    // the second toggle counts as the first sub-page.
    const int index = toggle == m_normalSpPageToggles[1] ? 1 : 0;
    for (const NodeHandle& page : m_normalSpPages)
        page->SetActive(false);
    m_normalSpPages[index]->SetActive(true);
    if (index == 1) {
        SetSelected(RequiredToggle("Page1/SubPage1/DeleteNormalBlockLayer"));
        Tools().EditState = GameEditState::DeleteNormalBlockLayer;
    } else {
        const std::vector<Toggle*> specials = TogglesByPrefix(Required("Page1/SubPage0/Specials"), "ChangeSpecial");
        if (!specials.empty())
            SetSelected(*specials.front());
        Tools().EditState = GameEditState::ChangeSpecialColor;
        // As in OpenPage, this comes after SetSelected so that Plane1 wins over the kind stored by
        // the toggle's handler.
        GlobalVars::Instance().EditingSpecialColor = TBlockColor::Plane1;
    }
}

void UIStageEditor::OnColorBoxHPInputChange(const std::string& text) {
    // With another tool active, EditingHp holds that tool's value and must not be changed. Nothing
    // is lost, since picking a colour box reads this input again.
    if (Tools().EditState != GameEditState::EditSpecialLayerColorBox)
        return;
    int hp = 0;
    // Here an empty text means 0 hit points, while most other inputs keep their old value when
    // emptied. A malformed text still changes nothing.
    if (!text.empty()) {
        const std::optional<int> value = ParseSetting(text, "ColorBoxHPInput");
        if (!value)
            return;
        hp = *value;
    }
    // Replaces the units digit and keeps the colour in the tens: 34 with the input "7" becomes 34
    // - 4 + 7 = 37.
    Tools().EditingHp = Tools().EditingHp - Tools().EditingHp % 10 + hp;
}

void UIStageEditor::OnChangeColorHP(const std::string& text) {
    // Stored whichever tool is active, and without changing the tool; the value is there when
    // colour editing is next used.
    if (const std::optional<int> value = ParseSetting(text, "ColorHPInput"))
        Tools().EditingColorHp = *value;
}

void UIStageEditor::OnChangeGroup(const std::string& text) {
    if (const std::optional<int> value = ParseSetting(text, "GroupInput"))
        Tools().EditingGroup = *value;
}

void UIStageEditor::OnChangeFoldingPaper(const std::string& text) {
    if (const std::optional<int> value = ParseSetting(text, "FoldingPaperInput"))
        Tools().EditingFoldingPaper = *value;
}

void UIStageEditor::OnClearEditingPorterBtn() {
    m_editLayer->ResetPortalEdit();
}

// ---- Close

void UIStageEditor::OnCloseClicked() {
    m_uiObject->SetActive(false);
    // Lets OnUpdate run Init again when the panel is next shown.
    firstFrame = false;
    // The tool, the edit mode and the edit layer are all reset before the game is told to drop its
    // pieces and close its own edit state.
    Tools().EditState = GameEditState::None;
    GlobalVars::Instance().EditStageMode = false;
    m_editLayer->Clear();
    m_logic->DropDown();
    m_logic->CloseEditState();
}

} // namespace devtools
