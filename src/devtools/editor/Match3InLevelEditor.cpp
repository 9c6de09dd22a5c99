/*
 * Ties the level editor to the running game. One holder component owns the panel and ticks it, and
 * a separate listener turns mouse and key input into calls on the game logic. The static methods
 * reach the holder through one shared handle; showing, hiding and resetting do nothing while there
 * is no panel. Showing and hiding both end in FitBoard, which also runs on each update, so the
 * board's camera is shifted while the panel is visible and put back afterwards.
 */
#include "devtools/editor/Match3InLevelEditor.h"

#include "content/GameBundleManager.h"
#include "devtools/DeveloperTools.h"
#include "devtools/editor/UIStageEditor.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/util/Singletons.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/TextInput.h"
#include "level/GameLogic.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3GameMain.h"
#include "ui/windows/UIManager.h"

#include <algorithm>
#include <cmath>

namespace devtools {

REGISTER_COMPONENT(Match3InLevelEditor);
REGISTER_COMPONENT(EditorMouseListener);

namespace {

// The one shared slot for the running holder. LoadEditor fills it and Release empties it.
struct Holder {
    engine::Handle<Match3InLevelEditor> instance;
};

Holder& Current() {
    return engine::Singletons::Get<Holder>();
}

// A press that moves further than this is a drag, not a click.
constexpr float ClickSlop = 24;
// The board's frame and a little air, in cells, on each side of the cells.
constexpr float BoardFrameCells = 0.3f;

engine::Handle<engine::Camera> BoardCamera(const level::Match3GameMain& game) {
    return game.match3Root ? game.match3Root->match3Camera : nullptr;
}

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
    // Outside a developer build no holder is made, so the Show that follows in LoadAndShow finds
    // no panel and does nothing.
    if (!DeveloperTools::IsDeveloperBuild())
        return;
    // The layout's root holds the panel at "UIAnchor/UIStageEditor".
    const engine::NodeHandle node = content::GameBundleManager::GetInstantiatePrefab(
        "Match3InLevelEditor", ui::UIManager::Instance().GetUGUIParent());
    if (!node)
        throw std::runtime_error("there is no layout for the level editor");
    const engine::Handle<Match3InLevelEditor> holder = node->Add<Match3InLevelEditor>();
    holder->m_ui = std::make_shared<UIStageEditor>(node, blockArea, editLayer, std::move(stageData));
    // Stored last, so that a missing layout or a panel that fails to build does not leave a
    // half-made holder behind as the current one.
    Current().instance = holder;
}

void Match3InLevelEditor::LoadAndShow(level::Match3GameMain& blockArea, BlockAreaEditLayer& editLayer,
                                      std::shared_ptr<board::StageData> stageData) {
    // When a holder exists already, the stage data passed in is not used; ResetStageData is the
    // way to give an open panel new data.
    if (!Instance())
        LoadEditor(blockArea, editLayer, std::move(stageData));
    Show();
}

void Match3InLevelEditor::Show() {
    if (UIStageEditor* panel = Panel()) {
        panel->Show();
        Instance()->FitBoard();
    }
}

void Match3InLevelEditor::Hide() {
    if (UIStageEditor* panel = Panel()) {
        // Only the object is switched off. The panel itself is kept, so Show can bring it back.
        panel->GetNode()->SetActive(false);
        Instance()->FitBoard();
    }
}

// May be called on every frame, because both branches return early once the board stands where
// they want it.
void Match3InLevelEditor::FitBoard() {
    if (m_ui && m_ui->IsVisible())
        MakeRoomForPanel();
    else
        GiveBackRoom();
}

void Match3InLevelEditor::MakeRoomForPanel() {
    // A shift other than 0 means that the camera has been moved already; without this test it
    // would move further on each frame. When no shift was needed the value stays 0, and the
    // measuring is done again next time.
    if (m_boardShift != 0 || !m_ui)
        return;
    const level::Match3GameMain& game = m_ui->Level();
    const engine::Handle<engine::Camera> camera = BoardCamera(game);
    const engine::Handle<engine::Camera> uiCamera = ui::UIManager::Instance().GetUICamera();
    const engine::Handle<engine::AnchoredRect> rect = m_ui->GetNode()->Get<engine::AnchoredRect>();
    if (!camera || !uiCamera || !rect)
        return;
    const engine::Rect bounds = rect->WorldBounds();
    const float panelRight = uiCamera->WorldToScreen(engine::Vec3(bounds.Max(), 0)).x;

    // The touch mapping follows the camera, so clicks still land on the cells that they show.
    const level::BlockAreaGame& area = game.Geometry();
    const int first = area.BlockXStart;
    // With a first column of 2 and a width of 9 the last column is 10. A width of 0 is taken as 1,
    // so the last column never falls before the first.
    const int last = first + std::max(area.BlockAreaWidth, 1) - 1;
    const int row = area.BlockYStart;
    // Half a cell to reach the outer cell's edge plus 0.3 for the frame: 80 units for a cell that
    // is 100 wide.
    const float frame = area.CurBlockWidth * (0.5f + BoardFrameCells);
    const float left = area.GetBlockScreenPosition(first, row).x - frame;
    const float right = area.GetBlockScreenPosition(last, row).x + frame;
    const float room = std::max(static_cast<float>(engine::Screen::Width()) - right, 0.0f);
    // The wish is to bring the board's left edge to the panel's right edge. With the panel ending
    // at 500, the board from 300 to 1700 and a screen of 1920, the wish is 200 and the room 220,
    // so it moves 200. If the board ended at 1800 it would move only 120 and stay partly covered.
    // A board already clear of the panel gives 0.
    m_boardShift = std::clamp(panelRight - left, 0.0f, room);
    if (m_boardShift == 0)
        return;
    engine::Node& owner = camera->Owner();
    const engine::Vec3 place = owner.LocalPosition();
    // Moving the camera left makes the board appear further right.
    owner.SetLocalPosition({place.x - m_boardShift, place.y, place.z});
}

void Match3InLevelEditor::GiveBackRoom() {
    if (m_boardShift == 0 || !m_ui)
        return;
    // Adds the stored distance back instead of restoring a saved place, so other moves of the
    // camera in the meantime are kept. Without a camera the shift is still forgotten below.
    if (const engine::Handle<engine::Camera> camera = BoardCamera(m_ui->Level())) {
        engine::Node& owner = camera->Owner();
        const engine::Vec3 place = owner.LocalPosition();
        owner.SetLocalPosition({place.x + m_boardShift, place.y, place.z});
    }
    m_boardShift = 0;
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
    // The destruction waits for the end of the frame, but the handle is cleared now, so Instance
    // gives null at once.
    Current().instance = nullptr;
}

void Match3InLevelEditor::Update() {
    if (m_ui)
        m_ui->Tick(engine::Time::Delta());
    // The panel's own close button hides it without the holder.
    FitBoard();
}

// ---- Mouse and keys

void EditorMouseListener::Attach(const engine::NodeHandle& node) {
    // GetOrAdd keeps a second call on the same object from adding another listener, which would
    // handle each click twice.
    if (node && DeveloperTools::IsDeveloperBuild())
        node->GetOrAdd<EditorMouseListener>();
}

void EditorMouseListener::Update() {
    using engine::Input;
    level::GameLogic* logic = level::GameLogic::Find();
    if (!logic || !logic->IsAvailable())
        return;
    // Ignored while a text input has the focus.
    if (Input::WentDown(engine::Key::F2) && !engine::TextInput::Focused())
        logic->OnEditMode();
    for (const engine::PointerEvent& event : Input::PointerEvents()) {
        // Only the first finger edits; the others must not disturb the press that is being
        // tracked.
        if (event.finger != 0)
            continue;
        // Any button other than the primary one counts as a right click.
        const int button = event.button == engine::PointerButton::Primary ? 0 : 1;
        if (event.phase == engine::PointerEvent::Phase::Down) {
            m_down = true;
            m_downAt = event.position;
            m_button = button;
            // Taken when the press begins, so a press that starts on a widget and ends over the
            // board does not edit a cell.
            m_overWidget = Input::IsOverWidget(event.position);
        } else if (event.phase == engine::PointerEvent::Phase::Cancel) {
            m_down = false;
        } else if (event.phase == engine::PointerEvent::Phase::Up && m_down) {
            m_down = false;
            const engine::Vec2 moved = event.position - m_downAt;
            // A click must begin off the widgets, end with the same button and stay near its
            // start: a move of 14, 14 is about 19.8 long and counts, one of 20, 15 is 25 and is a
            // drag.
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
