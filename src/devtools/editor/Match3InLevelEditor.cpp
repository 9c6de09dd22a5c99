#include "devtools/editor/Match3InLevelEditor.h"

#include "content/GameBundleManager.h"
#include "devtools/DeveloperTools.h"
#include "devtools/editor/UIStageEditor.h"
#include "engine/input/Input.h"
#include "engine/platform/Time.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/TextInput.h"
#include "level/GameLogic.h"
#include "ui/windows/UIManager.h"

#include <cmath>

namespace devtools {

REGISTER_COMPONENT(Match3InLevelEditor);
REGISTER_COMPONENT(EditorMouseListener);

namespace {

struct Holder {
    engine::Handle<Match3InLevelEditor> instance;
};

Holder& Current() {
    return engine::Singletons::Get<Holder>();
}

// A press that moves further than this is a drag, not a click.
constexpr float ClickSlop = 24;

} // namespace

Match3InLevelEditor* Match3InLevelEditor::Instance() {
    return Current().instance.Get();
}

UIStageEditor* Match3InLevelEditor::Panel() {
    const Match3InLevelEditor* holder = Instance();
    return holder ? holder->m_ui.get() : nullptr;
}

void Match3InLevelEditor::LoadEditor(level::Match3GameMain& blockArea, BlockAreaEditLayer& editLayer,
                                     std::shared_ptr<board::StageData> stageData) {
    if (!DeveloperTools::IsDeveloperBuild())
        return;
    // The layout's root holds the panel at "UIAnchor/UIStageEditor".
    const engine::NodeHandle node = content::GameBundleManager::GetInstantiatePrefab(
        "Match3InLevelEditor", ui::UIManager::Instance().GetUGUIParent());
    if (!node)
        throw std::runtime_error("there is no layout for the level editor");
    const engine::Handle<Match3InLevelEditor> holder = node->Add<Match3InLevelEditor>();
    holder->m_ui = std::make_shared<UIStageEditor>(node, blockArea, editLayer, std::move(stageData));
    Current().instance = holder;
}

void Match3InLevelEditor::LoadAndShow(level::Match3GameMain& blockArea, BlockAreaEditLayer& editLayer,
                                      std::shared_ptr<board::StageData> stageData) {
    if (!Instance())
        LoadEditor(blockArea, editLayer, std::move(stageData));
    Show();
}

void Match3InLevelEditor::Show() {
    if (UIStageEditor* panel = Panel())
        panel->Show();
}

void Match3InLevelEditor::Hide() {
    if (UIStageEditor* panel = Panel())
        panel->GetNode()->SetActive(false);
}

bool Match3InLevelEditor::IsVisible() {
    const UIStageEditor* panel = Panel();
    return panel && panel->IsVisible();
}

void Match3InLevelEditor::ResetStageData(std::shared_ptr<board::StageData> stageData) {
    if (UIStageEditor* panel = Panel())
        panel->ResetStageData(std::move(stageData));
}

void Match3InLevelEditor::Release() {
    if (Match3InLevelEditor* holder = Instance())
        holder->Owner().Destroy();
    Current().instance = nullptr;
}

void Match3InLevelEditor::Update() {
    if (m_ui)
        m_ui->Tick(engine::Time::Delta());
}

// ---- Mouse and keys

void EditorMouseListener::Attach(const engine::NodeHandle& node) {
    if (node && DeveloperTools::IsDeveloperBuild())
        node->GetOrAdd<EditorMouseListener>();
}

void EditorMouseListener::Update() {
    using engine::Input;
    level::GameLogic* logic = level::GameLogic::Find();
    if (!logic || !logic->IsAvailable())
        return;
    if (Input::WentDown(engine::Key::F2) && !engine::TextInput::Focused())
        logic->OnEditMode();
    for (const engine::PointerEvent& event : Input::PointerEvents()) {
        if (event.finger != 0)
            continue;
        const int button = event.button == engine::PointerButton::Primary ? 0 : 1;
        if (event.phase == engine::PointerEvent::Phase::Down) {
            m_down = true;
            m_downAt = event.position;
            m_button = button;
            m_overWidget = Input::IsOverWidget(event.position);
        } else if (event.phase == engine::PointerEvent::Phase::Cancel) {
            m_down = false;
        } else if (event.phase == engine::PointerEvent::Phase::Up && m_down) {
            m_down = false;
            const engine::Vec2 moved = event.position - m_downAt;
            if (m_overWidget || button != m_button || std::hypot(moved.x, moved.y) > ClickSlop)
                continue;
            const bool control = Input::IsHeld(engine::Key::Control);
            if (button == 0)
                logic->OnLeftClick(event.position.x, event.position.y, control);
            else
                logic->OnRightClick(event.position.x, event.position.y, control);
        }
    }
}

} // namespace devtools
