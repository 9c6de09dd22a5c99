/*
 * Plays one group of tutorial steps. LoadFtueData takes the group, ShowFTUE starts a step,
 * NextDialog types its pages, and OnTypingFinished sets m_state to what the step then waits for.
 * OnFtuePress goes by that state to turn a page or move on, and ChangeToNextFtueStep cleans up
 * with ResetFtueState before the next step or hands over to EndFTUE. A step whose object is out of
 * sight is put on hold and searched for again from OnUpdate. An object pointed at may be moved
 * onto the overlay's panel, and must be put back before m_pointObj changes.
 */
#include "levelui/tutorial/UIFTUENew.h"

#include "ads_analytics/ads/IAdsAdapter.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "buildings/objects/Building.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/text/Localization.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/input/Colliders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweeners.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "level/GameLogic.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/PreGameItem.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/tutorial/FtueManager.h"
#include "map/camera/MapDrag.h"
#include "map/scene/MapGlobal.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/widgets/TypewriterEffectUGUI.h"
#include "ui/windows/UIManager.h"

#include <algorithm>

namespace levelui {

using namespace core;
using namespace engine;
using board::Position;

namespace {

// The pointer comes this long after the last page is typed, through a timer, so PointDisplay has
// to check the step's object again.
constexpr float PointDisplaySeconds = 0.01f;
// The theme's smallest body text, below which nothing on the screen is set.
constexpr float ReadableTextSize = 30;
constexpr float WaitLimitSeconds = 10;
constexpr float SearchSeconds = 0.3f;
constexpr int LoopMilliseconds = 2500;
constexpr float ShowBuildingSeconds = 0.6f;
// The view's middle goes this far below the building, which then stands clear of a dialog at the bottom.
constexpr float ShowBuildingBelow = 160;
// Far out of view, so that a pointer just switched on is not seen at its old place before
// UpdatePointer puts it on a cell.
const Vec3 Parked{-10000, -10000, -10000};

level::Match3GameMain* Game() {
    return level::GameLogic::FindGame();
}

void SetActive(const NodeHandle& node, bool active) {
    if (node)
        node->SetActive(active);
}

// "a@b" gives two pages and an empty dialog gives one empty page, so the result has at least one
// entry.
std::vector<std::string> SplitPages(const std::string& dialog) {
    std::vector<std::string> pages;
    size_t start = 0;
    while (true) {
        const size_t at = dialog.find('@', start);
        pages.push_back(dialog.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            break;
        start = at + 1;
    }
    return pages;
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Depth first: the path is tried from the node itself, then from each child in turn, so "A/B" is
// found at any depth and the first match wins.
NodeHandle SearchBoard(const NodeHandle& node, std::string_view path) {
    if (const NodeHandle hit = node->Find(path))
        return hit;
    for (const NodeHandle& child : node->Children())
        if (const NodeHandle hit = SearchBoard(child, path))
            return hit;
    return nullptr;
}

// The building that a map step speaks of glides into the middle of the view, where the player may have dragged it
// away from.
void BringIntoView(const std::string& name) {
    const Handle<buildings::BuildingObjectManager> objects = buildings::BuildingObjectManager::Singleton();
    map::MapGlobal* map = map::MapGlobal::Find();
    if (name.empty() || !objects || !map || !map->MapDrag)
        return;
    if (const Handle<buildings::Building> building = objects->GetBuildingObject(objects->GetBuildingGroupByName(name)))
        map->MapDrag->GlideTo(building->Owner().Position() - Vec3(0, ShowBuildingBelow, 0), ShowBuildingSeconds);
}

} // namespace

std::shared_ptr<UIFTUENew> UIFTUENew::Create() {
    return std::make_shared<UIFTUENew>();
}

UIFTUENew::UIFTUENew() : UI("UIFTUENew", HudState::NotChange, ShowType::Normal) {
    SetBlurScene(false);
    m_dialogText = Find<Label>("DialogText");
    m_typewriter = Find<ui::TypewriterEffectUGUI>("DialogText");
    m_dialogBoard = Find("DialogBoard");
    m_clickLabel = Find<Label>("ClickLabel");
    m_fingerUGUI = Find("FTUEPointer");
    m_pointToPanel = Find("PointToPanel");
    m_background = Find("FtueBackGround");
    m_continueBtn = Find("FtueContinueBtn");
    m_jumpBtn = Find("DialogJumpBtn");
    m_skipBtn = Find("SkipBtn");
    m_ftueAtlas = LoadUIAtlas("UIFtue");
    SetActive(Find("PosTxt"), false);
    SetButttonEvent("FtueContinueBtn", [this] { OnFtuePress(); });
    SetButttonEvent("DialogJumpBtn", [this] { OnDialogJump(); });
    SetButttonEvent("SkipBtn", [this] { OnFtueSkip(); });
    // The mask and the board's pointer hang under the board's root, so an overlay made outside a
    // level has neither.
    if (InLevel())
        AddMask();
}

// Asks for the game object as well as the flow, because FindPointObject uses Game() after this
// without a null test.
bool UIFTUENew::InLevel() const {
    return GlobalVars::Instance().CurAppFlow() == TAppFlow::GameMode_Normal && Game();
}

bool UIFTUENew::IsGameScript() const {
    return m_script && m_script->ftueType == FtueType::Game;
}

// A town tutorial points at a control of the town: a window over the town covers it and keeps its taps from it.
bool UIFTUENew::IsPointObjShown() const {
    if (!m_pointObj || !m_pointObj->IsActiveInHierarchy())
        return false;
    const ui::UIManager* windows = ui::UIManager::Find();
    return !(m_script && m_script->ftueType == FtueType::Map && windows && windows->HasUI());
}

// Only a step locked to a named object waits here. Other steps may go on when their object
// disappears after the step has started.
bool UIFTUENew::WaitsForHiddenObject(const FtueItem& step) const {
    return step.lockEvent && !step.pointToGameObject.empty() && !IsPointObjShown();
}

void UIFTUENew::WaitForPointObject(Action callback) {
    // Both clocks start now: the first search comes 0.3 seconds later, and the step is given up
    // after 10 seconds.
    m_waittingObjDisplay = true;
    m_waittingTime = Timer::GetSysTimeSinceStartUp();
    m_lastFindObjTime = m_waittingTime;
    m_saveCallback = std::move(callback);
    m_hasSavedCallback = true;
}

void UIFTUENew::AddMask() {
    level::Match3GameMain* game = Game();
    if (!game || !game->match3Root)
        return;
    const level::Match3Root::LayerTop& top = game->match3Root->layerTop;
    if (top.ftueMaskTop)
        m_mask = &top.ftueMaskTop->Owner();
    const NodeHandle holder = top.ftuePointer;
    if (!holder)
        return;
    // An earlier overlay may have left its pointer under the holder; taking that one avoids a
    // second pointer on the board.
    m_fingerGame = holder->Find("Match3Layer_FTUEPointer");
    if (m_fingerGame)
        return;
    m_fingerGame = content::GameBundleManager::GetInstantiatePrefab("Match3Layer_FTUEPointer", holder, true);
    // Only the board's camera draws it, and that camera sees the board's layer alone.
    if (m_fingerGame)
        m_fingerGame->SetLayerRecursively(holder->Layer());
}

void UIFTUENew::LoadFtueData(const FtueItems& ftueItems, std::shared_ptr<FtueProgress> script) {
    // An empty group changes nothing: the steps and the script loaded before stay in place.
    if (ftueItems.empty())
        return;
    m_ftueData = ftueItems;
    m_script = std::move(script);
    m_FTUEIndex = 0;
    m_currentFtue = m_ftueData.front();
    if (!m_currentFtue)
        Debug::LogError("LoadFtueData: m_currentFtue == null");
    // FindPointObject also sets m_isPointObjInMatch3, so the flag belongs to whichever object was
    // looked up last.
    m_pointObj = m_currentFtue ? FindPointObject(m_currentFtue->pointToGameObject) : nullptr;
    if (IsGameScript()) {
        if (m_background)
            m_background->SetActive(false);
        else
            Debug::LogError("LoadFtueData: m_bg == null");
        m_finger = m_fingerGame;
        if (!m_finger) {
            Debug::LogError("LoadFtueData: m_finger == null");
        } else {
            if (const NodeHandle click = m_finger->FindDeep("fingerclick"))
                m_fingerAnim = click->Get<ClipPlayer>();
            m_pointerSprite = m_finger->FindDeep("Point2/Point2Sprite");
        }
        // Only board scripts can be skipped by the player; the other types hide the button.
        SetActive(m_skipBtn, true);
    } else {
        m_finger = m_fingerUGUI;
        SetActive(m_skipBtn, false);
    }
}

NodeHandle UIFTUENew::FindPointObject(const std::string& name) {
    // Reset on each search, so that an object found in the scene, or none at all, is not taken for
    // one that the board's camera draws.
    m_isPointObjInMatch3 = false;
    if (name.empty())
        return nullptr;
    if (InLevel()) {
        const level::Match3GameMain* game = Game();
        if (game->match3Root)
            if (const NodeHandle hit = SearchBoard(&game->match3Root->Owner(), name)) {
                // The widgets' anchors stand under the board's root too, but the windows' camera draws them: only
                // what the board's camera draws is moved between the two cameras when it is lifted.
                const Handle<Camera> boardCamera = game->match3Root->match3Camera;
                m_isPointObjInMatch3 = !boardCamera || boardCamera->SeesLayer(hit->Layer());
                return hit;
            }
    }
    // The search is polled while the object appears, so it takes active objects only.
    return Scene::Find(name);
}

void UIFTUENew::ShowFTUE(Action callback) {
    if (!m_currentFtue)
        return;
    const FtueItem& step = *m_currentFtue;
    BringIntoView(step.showBuilding);
    if (IsGameScript()) {
        // A board script has two pointers: the board's own for cells, and the overlay's for a step
        // that names an object. The one not in use is hidden or left hidden.
        if (step.pointToGameObject.empty()) {
            m_finger = m_fingerGame;
            SetActive(m_finger, true);
            UpdatePointer();
        } else {
            m_finger = m_fingerUGUI;
            SetActive(m_fingerGame, false);
        }
    }
    if (m_typewriter)
        m_typewriter->Reset();
    // Locked before the step may be put on hold, so the back key stays locked through the wait.
    // EndFTUE unlocks it.
    GlobalVars::Instance().LockBackButton = true;
    // Any step that names an object waits for it here, locked or not. UpdateWaiting calls this
    // method again with the saved callback once the object shows.
    if (!step.pointToGameObject.empty() && !IsPointObjShown()) {
        WaitForPointObject(std::move(callback));
        return;
    }
    // During the delay neither the mask nor the dialog shows; the start action below brings both
    // back.
    if (step.delyTime > 0) {
        SetMaskVisible(false);
        SetActive(m_dialogBoard, false);
    }
    m_timer.NotifyDestroy();
    const Action start = Bind([this, callback]() {
        SetMaskVisible(true);
        // The background stays off while the text is typed; PointDisplay switches it on for a step
        // that points at an object.
        SetActive(m_background, false);
        SetActive(m_dialogBoard, true);
        // Only a real callback replaces the stored one. Later steps of a group pass null, so the
        // first step's callback lasts until EndFTUE.
        if (callback)
            m_ftueEndCallback = callback;
        if (!IsVisible())
            Show();
        SetPointerVisible(false);
        StartStep();
    });
    if (step.delyTime > 0)
        m_timer = PrivateTimer(step.delyTime, start);
    else
        start();
}

void UIFTUENew::StartStep() {
    if (!m_currentFtue)
        return;
    m_dialogContents = SplitPages(m_currentFtue->dialog);
    m_curDialogIndex = 0;
    if (m_dialogBoard) {
        float x = static_cast<float>(m_currentFtue->dialogX);
        // On a narrow screen the column beside the board would meet the chef at the card's left end.
        const NodeHandle chef = m_dialogBoard->FindDeep("Chef");
        const Handle<AnchoredRect> chefRect = chef ? chef->Get<AnchoredRect>() : nullptr;
        const Handle<AnchoredRect> boardRect = m_dialogBoard->Get<AnchoredRect>();
        float scale = 1;
        // The widget columns are there only in a level; elsewhere the card keeps the script's x
        // and its full size.
        if (InLevel() && chefRect && boardRect) {
            const float half = static_cast<float>(Screen::Width()) / 2;
            // Both limits are measured from the middle of the screen: with a width of 1080 and a
            // left column of 200, clear is 200 - 540 = -340.
            const float clear = level::BlockAreaGame::LeftWidgets * level::BlockAreaGame::WidgetScale() - half;
            const float clearRight = half - level::BlockAreaGame::RightWidgets * level::BlockAreaGame::WidgetScale();
            // Where the chef's left end is, as seen from the left: on a screen that reads from the right the chef and
            // the column are both mirrored.
            float chefLeft = chef->LocalPosition().x + chefRect->LocalRect().x;
            // A point p mirrored about the centre c lies at 2c - p: with the centre at 0 and the
            // chef's right end at 450, the left end on the screen is -450.
            if (boardRect->TurnsContent())
                chefLeft =
                    2 * boardRect->LocalRect().Center().x - (chef->LocalPosition().x + chefRect->LocalRect().Max().x);
            const float width = boardRect->LocalRect().Max().x - chefLeft;
            // Where the card, clear of the one column, would reach over the boosters' column, as at 4:3, it shrinks
            // to the room between them.
            const float pushed = x + std::max(0.0f, clear - (x + chefLeft));
            // With limits -340 and 390, a card from -450 to 400 and x 0, the push is 110 and the
            // right end would reach 510. The card is 850 wide and the room 730, so the scale
            // becomes about 0.86.
            if (pushed + boardRect->LocalRect().Max().x > clearRight && width > 0)
                scale = std::min(1.0f, (clearRight - clear) / width);
            // Worked out again with the scale, since a smaller card needs a smaller push: at 0.86
            // the left end is at about -386, so x moves by about 46 and the card just fills the
            // room from -340 to 390.
            x += std::max(0.0f, clear - (x + scale * chefLeft));
        }
        FitCard(scale);
        m_dialogBoard->SetLocalPosition(
            {boardRect ? boardRect->PlaceX(x) : x, static_cast<float>(m_currentFtue->dialogY), 0});
    }
    if (m_clickLabel)
        m_clickLabel->Owner().SetActive(false);
    SetActive(Find("PosTxt"), false);
    NextDialog();
}

// A card shrunk to the room beside the board keeps its texts readable, as a window that must shrink does: a text set
// larger gets a box widened as much, from the side that it is pinned to, and the page's box may grow downwards.
void UIFTUENew::FitCard(float scale) {
    const NodeHandle card = m_dialogBoard ? m_dialogBoard->Find("Card") : nullptr;
    const Handle<AnchoredRect> cardBox = card ? card->Get<AnchoredRect>() : nullptr;
    if (!cardBox)
        return;
    // The original sizes and places are recorded once, before the first change. Later calls work
    // from these, so that steps with different scales do not add up.
    if (m_cardTexts.empty()) {
        m_cardSize = cardBox->Size();
        m_cardPlace = cardBox->AnchoredPosition();
        for (const Handle<Label>& label : m_dialogBoard->GetAllInChildren<Label>(Inactive::Include))
            if (const Handle<AnchoredRect> box = label->Owner().Get<AnchoredRect>())
                m_cardTexts.push_back({label, label->FontSize(), label->GetStyle().minSize, box->Size(),
                                       label->MaxSize(), box->AnchoredPosition()});
    }
    m_dialogBoard->SetLocalScale({scale, scale, 1});
    // The size in the card's own units that comes out as 30 after scaling: at scale 0.75 it is 40.
    const float readable = ReadableTextSize / scale;
    float taller = 0;
    for (const CardText& text : m_cardTexts) {
        if (!text.label)
            continue;
        const Handle<AnchoredRect> box = text.label->Owner().Get<AnchoredRect>();
        // With 40 as the readable size, a text of 32 is raised by 1.25, and its box of 400 widens
        // by 100. A text already large enough keeps 1 and its width.
        const float raised = std::max(1.0f, readable / text.size);
        const float wider = text.box.x * (raised - 1);
        engine::TextStyle style = text.label->GetStyle();
        style.size = text.size * raised;
        // Automatic shrinking may not go below the readable size or the label's own minimum,
        // whichever is larger; the readable size is itself capped at the new text size.
        style.minSize = std::max(text.least, std::min(readable, style.size));
        text.label->SetStyle(style);
        Vec2 size{text.box.x + wider, text.box.y};
        // The page's box grows with its text up to its most, which grows as the card shrinks: each line of it
        // holds less, so a long page takes more lines than at full size.
        if (text.label == m_dialogText && text.most.y > 0) {
            // A most height of 120 at scale 0.8 becomes 120 / 0.64 = 187.5, so the card may have
            // to grow by 67.5. At full scale the growth is 0.
            taller = text.most.y / (scale * scale) - text.most.y;
            text.label->SetMaxSize({text.most.x, text.most.y + taller});
            m_pageMost = text.most.y;
        }
        box->SetSize(size);
        // Keeps the pinned side in place: with the anchor at 0, the pivot at 0.5 and 100 more
        // width, the box moves 50 to the right and its left edge stays where it was. With the
        // anchor at the pivot it widens evenly.
        box->SetAnchoredPosition(text.place - Vec2((box->AnchorMin().x - box->Pivot().x) * wider, 0));
    }
    // This is the upper limit only; FitCardToPage takes as much of it as the current page uses.
    m_cardRoom = taller;
    FitCardToPage();
}

// Only as far as the page shown needs, so that a short page leaves no empty band over the board.
void UIFTUENew::FitCardToPage() {
    const NodeHandle card = m_dialogBoard ? m_dialogBoard->Find("Card") : nullptr;
    const Handle<AnchoredRect> cardBox = card ? card->Get<AnchoredRect>() : nullptr;
    // Without the sizes that FitCard records there is nothing to grow from.
    if (!cardBox || m_cardTexts.empty())
        return;
    float taller = 0;
    if (m_cardRoom > 0 && m_dialogText) {
        // The box must be fitted to the text just set before its height is read, or the previous
        // page's height would be used.
        m_dialogText->ApplyFit();
        if (const Handle<AnchoredRect> page = m_dialogText->Owner().Get<AnchoredRect>())
            taller = std::clamp(page->Size().y - m_pageMost, 0.0f, m_cardRoom);
    }
    cardBox->SetSize({m_cardSize.x, m_cardSize.y + taller});
    // Growth goes downwards: with the pivot at 0.5 and 40 more height, the card moves down 20 and
    // its top edge stays.
    cardBox->SetAnchoredPosition(m_cardPlace - Vec2(0, (1 - cardBox->Pivot().y) * taller));
}

std::string UIFTUENew::ToRichText(std::string text) {
    // The closing mark must go first, or the next replacement would turn its bracket into an
    // opening tag. "[ff0000]hi[-]" becomes "<color=#ff0000>hi</color>".
    ReplaceAll(text, "[-]", "</color>");
    ReplaceAll(text, "[", "<color=#");
    ReplaceAll(text, "]", ">");
    return text;
}

void UIFTUENew::NextDialog() {
    // Set before the typing starts, since OnTypingFinished does nothing in any other state.
    m_state = State::PlayingDialog;
    if (m_clickLabel)
        m_clickLabel->Owner().SetActive(false);
    SetActive(m_continueBtn, false);
    SetActive(m_jumpBtn, true);
    if (m_typewriter)
        m_typewriter->Reset();
    // An index past the last page gives an empty key instead of reading outside the list.
    const std::string key = m_curDialogIndex < static_cast<int>(m_dialogContents.size())
                                ? m_dialogContents[m_curDialogIndex]
                                : std::string();
    if (m_dialogText)
        m_dialogText->SetText(ToRichText(Localization::Get(key)));
    // Comes after the new text is set, because the card's height follows the page on show.
    FitCardToPage();
    SetPointerAlpha(1);
    if (m_typewriter) {
        // The typewriter forgets its handlers each time it finishes.
        m_typewriter->onFinished.Subscribe(Bind([this] { OnTypingFinished(); }));
        m_typewriter->StartEffect();
    } else
        OnTypingFinished();
}

void UIFTUENew::OnTypingFinished() {
    // An end of typing that arrives after the step was reset is ignored, so it cannot bring back
    // the buttons or a state of the old step.
    if (m_state != State::PlayingDialog || !m_currentFtue)
        return;
    const FtueItem& step = *m_currentFtue;
    SetActive(m_jumpBtn, false);
    // A Text dialog offers the continue button. A Button dialog shows none, and goes on by the
    // action on the screen.
    if (step.dialogType == DialogType::Text) {
        if (m_clickLabel)
            m_clickLabel->Owner().SetActive(true);
        SetActive(m_continueBtn, true);
    }
    const bool pagesLeft = m_curDialogIndex + 1 < static_cast<int>(m_dialogContents.size());
    // The index still names the page just typed: with two pages, 0 + 1 < 2 waits for a tap to turn
    // the page, and 1 + 1 < 2 fails, so the second page goes on to the step's own ending.
    if (pagesLeft) {
        m_state = State::WaittingDialogClick;
        if (m_clickLabel)
            m_clickLabel->SetText(Localization::Get("Click"));
    } else {
        // The step waits for a tap on its object, so it cannot end while that is out of sight: it waits for it again.
        if (WaitsForHiddenObject(step)) {
            m_state = State::None;
            // No callback is passed, since the group's is already stored. When the object returns,
            // ShowFTUE starts the step again from its first page.
            WaitForPointObject(nullptr);
            return;
        }
        // A locked object in sight comes before a cell to move from, and a step with neither ends
        // on a tap. The state chosen here decides whether OnFtuePress will react.
        if (step.lockEvent && IsPointObjShown()) {
            m_state = State::WaittingPointClick;
        } else if (step.from.IsAvailable()) {
            if (m_clickLabel)
                m_clickLabel->SetText(Localization::Get("MoveBlock"));
            SetPointerVisible(true);
            curLoopTime = 0;
            PlacePointer(Parked);
            MirrorPointer();
            m_state = State::WaittingMoveBlock;
        } else {
            if (m_clickLabel)
                m_clickLabel->SetText(Localization::Get("Click"));
            SetPointerVisible(false);
            m_state = State::EndingDialog;
        }
        Timer::AddDelayFunc(PointDisplaySeconds, Bind([this] { PointDisplay(); }));
    }
    ++m_curDialogIndex;
}

void UIFTUENew::SetPointerSprite(const char* name) {
    if (!m_pointerSprite || !m_ftueAtlas)
        return;
    const std::shared_ptr<Sprite> sprite = m_ftueAtlas->Find(name);
    if (const Handle<SpriteRenderer> renderer = m_pointerSprite->Get<SpriteRenderer>())
        renderer->SetSprite(sprite);
    else if (const Handle<Image> image = m_pointerSprite->Get<Image>())
        image->SetSprite(sprite);
}

void UIFTUENew::SetPointerAlpha(float alpha) {
    if (!m_pointerSprite)
        return;
    // The board's pointer is drawn by a sprite renderer and the overlay's by an image, so both are
    // tried. The colour is set to white with this alpha, replacing any tint.
    if (const Handle<SpriteRenderer> renderer = m_pointerSprite->Get<SpriteRenderer>())
        renderer->SetColor(Color::White().WithAlpha(alpha));
    else if (const Handle<Image> image = m_pointerSprite->Get<Image>())
        image->SetColor(Color::White().WithAlpha(alpha));
}

void UIFTUENew::SetPointerStillVisible(bool visible) {
    // On the board the still finger is a child sprite, which is switched as a node. On the overlay
    // it is the image of the pointer itself, where switching the node would also hide the click
    // animation under it.
    if (IsGameScript() && m_currentFtue && m_currentFtue->pointToGameObject.empty()) {
        SetActive(m_pointerSprite, visible);
        return;
    }
    if (m_fingerUGUI)
        if (const Handle<Image> image = m_fingerUGUI->Get<Image>())
            image->SetEnabled(visible);
}

void UIFTUENew::SetPointerVisible(bool visible) {
    SetActive(m_finger, visible);
}

void UIFTUENew::MirrorPointer() {
    // A scale of -1 across turns the finger the other way; the other axes stay at 1.
    if (m_finger && m_currentFtue)
        m_finger->SetLocalScale({m_currentFtue->pointInvert ? -1.0f : 1.0f, 1, 1});
}

void UIFTUENew::PlacePointer(Vec3 local) {
    if (m_finger)
        m_finger->SetLocalPosition(local);
}

void UIFTUENew::PointDisplay() {
    if (!m_currentFtue)
        return;
    const FtueItem& step = *m_currentFtue;
    // The object may have gone in the short delay since the typing ended, so the step goes back to
    // waiting instead of pointing at nothing.
    if (WaitsForHiddenObject(step)) {
        m_state = State::None;
        SetActive(m_background, false);
        WaitForPointObject(nullptr);
        return;
    }
    // The tapping animation takes the place of the still finger. A step with a cell to move from
    // undoes this swap below, because UpdatePointer animates the still finger there.
    SetPointerStillVisible(false);
    const NodeHandle click = m_finger ? m_finger->FindDeep("fingerclick") : nullptr;
    SetActive(click, true);
    if (click)
        if (const Handle<ClipPlayer> anim = click->Get<ClipPlayer>())
            anim->Restart("click");
    // Steps that name an object, and all steps off the board, end here with the background on and
    // the board's mask off; only cell steps go on to the highlights.
    if (!step.pointToGameObject.empty() || !IsGameScript()) {
        if (m_pointObj)
            PointAtObject();
        SetMaskVisible(false);
        SetActive(m_background, true);
        return;
    }
    if (step.from.IsAvailable()) {
        SetPointerVisible(true);
        curLoopTime = 0;
        PlacePointer(Parked);
        MirrorPointer();
        // The pointer lies over the cells that the player must touch, so its colliders are
        // switched off to let the touches reach them.
        if (m_finger)
            for (const Handle<Collider>& collider : m_finger->GetAllInChildren<Collider>(Inactive::Include))
                collider->SetEnabled(false);
        SetPointerStillVisible(true);
        SetActive(click, false);
    }
    HighlightBoard();
    SetActive(m_background, false);
    SetMaskVisible(true);
}

void UIFTUENew::HighlightBoard() {
    level::Match3GameMain* game = Game();
    if (!game || !m_currentFtue)
        return;
    const FtueItem& step = *m_currentFtue;
    // The two cells of the move and the extra area are highlighted independently, so a step may
    // use any of them alone.
    if (step.from.IsAvailable())
        game->SetHighLight(step.from, step.highlightType);
    if (step.to.IsAvailable())
        game->SetHighLight(step.to, step.highlightType);
    for (const Position& cell : step.highlightArea)
        game->SetHighLight(cell, step.highlightType);
}

void UIFTUENew::PointAtObject() {
    if (!m_pointObj || !m_pointObj->IsActiveInHierarchy() || !m_currentFtue)
        return;
    const FtueItem& step = *m_currentFtue;
    if ((step.displayPoint || step.lockEvent) && m_finger) {
        m_finger->SetPosition(m_pointObj->Position());
        // The script's offset is added in the pointer's local space, after it is put on the
        // object; the height of the area's position counts too.
        m_finger->SetLocalPosition(m_finger->LocalPosition() +
                                   Vec3(step.point.x, step.point.y + step.pointAreaPos.y, step.point.z));
        SetPointerVisible(true);
        curLoopTime = 0;
        MirrorPointer();
    }
    // From now on a click on the object itself also presses the tutorial on. RestorePointObject
    // switches the receiver off again.
    if (step.lockEvent)
        m_pointObj->GetOrAdd<FtuePressReceiver>()->SetEnabled(true);
    const Vec3 area = step.pointArea;
    // Only a step without an area lifts its object onto the panel; with an area, the object stays
    // under its own parent.
    if (area.x * area.x + area.y * area.y + area.z * area.z >= 1e-10f || !m_pointToPanel)
        return;
    // Parent, order and position are noted before the move, as RestorePointObject needs them to
    // put the object back.
    m_pointToObjParent = m_pointObj->Parent();
    m_pointToObjSibling = m_pointObj->SiblingIndex();
    m_pointSavePos = m_pointObj->Position();
    const Vec3 scale = m_pointObj->LocalScale();
    Vec3 place = m_pointObj->Position();
    if (m_isPointObjInMatch3)
        if (level::Match3GameMain* game = Game(); game && game->match3Root && game->match3Root->match3Camera)
            if (const Handle<Camera> uiCamera = ui::UIManager::Instance().GetUICamera()) {
                // The board and the windows have different cameras, so the position goes through
                // screen coordinates: the object stays at the same point of the screen although
                // another camera now draws it.
                place = uiCamera->ScreenToWorld(game->match3Root->match3Camera->WorldToScreen(place));
                place.z = 0;
            }
    // Must be taken before the parent changes: FollowLiftedObject uses it to find where the old
    // parent would have the object now.
    m_liftedLocal = m_pointToObjParent ? m_pointToObjParent->InverseTransformPoint(m_pointObj->Position()) : Vec3(0);
    m_pointObj->SetParent(m_pointToPanel, Keep::World);
    m_pointObj->SetAsFirstSibling();
    m_pointObj->SetPosition(place);
    // Keeping the world transform may change the local scale under the new parent, so the earlier
    // one is set again.
    m_pointObj->SetLocalScale(scale);
    m_pointToPanel->SetActive(true);
    m_lifted = true;
    if (m_finger) {
        // The pointer moves to the same panel as the object; ResetFtueState takes it back to the
        // overlay.
        m_finger->SetParent(m_pointToPanel, Keep::World);
        if (m_isPointObjInMatch3)
            m_finger->SetPosition(place);
    }
}

// The board pointer's holder shares the frame of the board's layers, in which a cell is already placed.
Vec3 UIFTUENew::CellPosition(Position cell) const {
    const level::Match3GameMain* game = level::GameLogic::FindGame();
    return game ? game->GetBlockWorldPos(cell.x, cell.y) : Vec3(0);
}

void UIFTUENew::UpdatePointer() {
    // Runs each frame but acts only for a board step with a cell to start from and the board's own
    // pointer in use.
    if (!IsGameScript() || !m_currentFtue || !m_currentFtue->from.IsAvailable() || m_finger != m_fingerGame ||
        !m_finger)
        return;
    const FtueItem& step = *m_currentFtue;
    const NodeHandle click = m_finger->FindDeep("fingerclick");
    const bool tapShown = click && click->IsActiveSelf();
    // Equal cells mean a tap, not a move. The click animation is started once, when it is not yet
    // shown, and only the position is refreshed on later frames.
    if (step.from == step.to) {
        if (!tapShown) {
            SetActive(m_pointerSprite, false);
            SetActive(click, true);
            if (click)
                if (const Handle<ClipPlayer> anim = click->Get<ClipPlayer>())
                    anim->Restart(UIGameItem::IsFTUEStage() ? "click" : "clickDouble");
        }
        PlacePointer(CellPosition(step.from));
        return;
    }
    if (tapShown) {
        SetActive(click, false);
        SetActive(m_pointerSprite, true);
    }
    // Whole milliseconds a frame, as the loop was tuned with.
    curLoopTime = (curLoopTime + static_cast<int>(Time::Delta() * 1000)) % LoopMilliseconds;
    // One loop fades in over the start cell until 300, presses until 500, travels until 1500,
    // rests on the target until 1700, lifts until 1800, fades out until 2100 and stays hidden
    // until 2500.
    const int t = curLoopTime;
    const Vec3 from = CellPosition(step.from);
    const Vec3 to = CellPosition(step.to);
    if (t <= 300) {
        SetPointerSprite("Point2");
        SetPointerAlpha(static_cast<float>(t) / 300);
        PlacePointer(from);
    } else if (t <= 500) {
        SetPointerSprite("Point1");
        PlacePointer(from);
    } else if (t <= 1500) {
        // At 1000 the factor is (1000 - 500) / 1000 = 0.5, halfway between the cells.
        PlacePointer(from + (to - from) * (static_cast<float>(t - 500) / 1000));
    } else if (t <= 1700) {
        PlacePointer(to);
    } else if (t <= 1800) {
        SetPointerSprite("Point2");
        PlacePointer(to);
    } else if (t <= 2100) {
        SetPointerAlpha(1 - static_cast<float>(t - 1800) / 300);
        PlacePointer(to);
    } else {
        SetPointerAlpha(0);
        PlacePointer(to);
    }
}

void UIFTUENew::UpdateWaiting() {
    if (!m_waittingObjDisplay || !m_currentFtue)
        return;
    // Repeated on each frame of the wait, so the dialog stays hidden until the object is there.
    SetActive(m_dialogBoard, false);
    const float now = Timer::GetSysTimeSinceStartUp();
    // The town's controls are covered on purpose while a window is open: only the time after counts.
    const ui::UIManager* windows = ui::UIManager::Find();
    if (m_script && m_script->ftueType == FtueType::Map && windows && windows->HasUI())
        m_waittingTime = now;
    if (now - m_waittingTime > WaitLimitSeconds) {
        m_waittingObjDisplay = false;
        Debug::LogError("超过10秒还未出现配置的Ftue物件!dialog = " + m_currentFtue->dialog);
        // Waiting on would leave the back key locked and the map's pop-ups blocked for good.
        if (m_hasSavedCallback && m_saveCallback)
            m_ftueEndCallback = std::move(m_saveCallback);
        // The callback was passed to m_ftueEndCallback above, so the EndFTUE inside SkipScript
        // still runs it and whoever started the group learns that it is over.
        m_hasSavedCallback = false;
        SkipScript();
        return;
    }
    // Searching walks through the nodes, so it is done at intervals and not on each frame.
    if (now - m_lastFindObjTime <= SearchSeconds)
        return;
    m_lastFindObjTime = now;
    m_pointObj = FindPointObject(m_currentFtue->pointToGameObject);
    if (!IsPointObjShown())
        return;
    // The waiting state is cleared before ShowFTUE, which may put the step on hold again; clearing
    // it afterwards would wipe out that new wait.
    m_waittingObjDisplay = false;
    Action callback = std::exchange(m_saveCallback, nullptr);
    m_hasSavedCallback = false;
    ShowFTUE(std::move(callback));
    SetActive(m_dialogBoard, true);
}

// A lifted window object goes on where its old parent takes it: a button may be lifted while its corner of the HUD
// is still sliding in, and would otherwise stay out of sight.
void UIFTUENew::FollowLiftedObject() {
    if (!m_lifted || m_isPointObjInMatch3 || !m_pointObj || !m_pointToObjParent)
        return;
    // If the old parent would now have the object at x 210 and it stands at 190, object and
    // pointer both move by 20. Offsets under a thousandth are left alone.
    const Vec3 offset = m_pointToObjParent->TransformPoint(m_liftedLocal) - m_pointObj->Position();
    if (glm::length(offset) < 1e-3f)
        return;
    m_pointObj->SetPosition(m_pointObj->Position() + offset);
    // A pointer that was not moved to the panel has its own place and must not be shifted along.
    if (m_finger && m_finger->Parent() == m_pointToPanel)
        m_finger->SetPosition(m_finger->Position() + offset);
}

void UIFTUENew::OnUpdate() {
    FollowLiftedObject();
    UpdatePointer();
    UpdateWaiting();
    // The timer that delays a step's start advances here.
    m_timer.Update();
}

void UIFTUENew::OnFtuePress() {
    // Presses while a page is being typed or a block move is awaited do nothing. A move step goes
    // on when ChangeToNextFtueStep is called directly.
    switch (m_state) {
    case State::WaittingDialogClick:
        NextDialog();
        break;
    case State::EndingDialog:
    case State::WaittingPointClick:
    case State::WaittingClickBlock:
        ChangeToNextFtueStep();
        break;
    default:
        break;
    }
}

void UIFTUENew::OnDialogJump() {
    // Completes the page being typed but does not turn it; that takes a further press.
    if (m_state == State::PlayingDialog && m_typewriter && m_typewriter->IsActive())
        m_typewriter->Finish();
}

void UIFTUENew::ChangeToNextFtueStep() {
    if (m_FTUEIndex + 1 >= static_cast<int>(m_ftueData.size())) {
        EndFTUE();
        return;
    }
    // The reset works on the old step's object and pointer, so it must run before m_currentFtue
    // and m_pointObj are replaced.
    ResetFtueState();
    ++m_FTUEIndex;
    m_currentFtue = m_ftueData[m_FTUEIndex];
    m_pointObj = m_currentFtue ? FindPointObject(m_currentFtue->pointToGameObject) : nullptr;
    ShowFTUE(nullptr);
}

void UIFTUENew::RestorePointObject() {
    if (!m_pointObj || !m_pointObj->IsActiveInHierarchy())
        return;
    const bool lifted = m_lifted && m_pointToObjParent;
    if (lifted) {
        const Vec3 scale = m_pointObj->LocalScale();
        Vec3 place = m_pointObj->Position();
        if (m_isPointObjInMatch3)
            if (level::Match3GameMain* game = Game(); game && game->match3Root && game->match3Root->match3Camera)
                if (const Handle<Camera> uiCamera = ui::UIManager::Instance().GetUICamera()) {
                    // The reverse of the conversion made when the object was lifted: from the
                    // windows' camera through the screen back to the board's camera.
                    place = game->match3Root->match3Camera->ScreenToWorld(uiCamera->WorldToScreen(place));
                    place.z = 0;
                }
        m_pointObj->SetParent(m_pointToObjParent, Keep::World);
        m_pointObj->SetSiblingIndex(m_pointToObjSibling);
        // Position and scale are set after the parent, since changing the parent can alter the
        // local values.
        m_pointObj->SetPosition(place);
        m_pointObj->SetLocalScale(scale);
    }
    m_lifted = false;
    // Off and on, so that its widgets settle where they now are.
    m_pointObj->SetActive(false);
    m_pointObj->SetActive(true);
    // Only a lifted button has a remembered place: one skipped before it was pointed at stays where it is.
    if (lifted && m_pointObj->Name().find("InGameItem") != std::string::npos) {
        m_pointObj->SetPosition(m_pointSavePos);
        m_pointObj->SetLocalScale(Vec3(1));
    }
    // The receiver stays on the object but is switched off, so later ordinary clicks no longer
    // reach the tutorial.
    if (const Handle<FtuePressReceiver> receiver = m_pointObj->Get<FtuePressReceiver>())
        receiver->SetEnabled(false);
    if (const Handle<FtueAnim> anim = m_pointObj->Get<FtueAnim>()) {
        // The tween is stopped before the rest pose is set, or it would go on moving the object
        // away from it. Its recorded settings are then written back.
        anim->SetEnabled(false);
        Tweener* tween = m_pointObj->Get<Tweener>().Get();
        if (tween)
            tween->SetEnabled(false);
        anim->Restore();
        anim->ReloadTweener(tween);
    }
}

void UIFTUENew::ResetFtueState() {
    // Comes first, because it needs the old parent that the next line forgets.
    RestorePointObject();
    m_pointToObjParent = nullptr;
    SetMaskVisible(true);
    SetActive(m_pointToPanel, false);
    // With no state set, a late press or end of typing has no effect until the next step starts.
    m_state = State::None;
    SetPointerVisible(false);
    if (m_finger) {
        // The overlay pointer may have been lifted with its object.
        if (m_finger == m_fingerUGUI && m_finger->Parent() == m_pointToPanel)
            m_finger->SetParent(m_uiObject, Keep::World);
        m_finger->SetLocalPosition({-10000, -10000, 0});
    }
    if (IsGameScript())
        HideHighLight();
    for (const char* frame : {"Top", "Bottom", "Left", "Right"})
        SetActive(Find(frame), false);
    SetActive(m_jumpBtn, false);
}

void UIFTUENew::EndFTUE() {
    ResetFtueState();
    m_FTUEIndex = 0;
    if (m_dialogText)
        m_dialogText->SetText("");
    Hide();
    // Taken out of the member before it runs, so it runs once even if it leads back into this
    // method.
    if (Action callback = std::exchange(m_ftueEndCallback, nullptr))
        callback();
    const FtueItem* ending = m_currentFtue;
    m_pointObj = nullptr;
    GlobalVars::Instance().LockBackButton = false;
    SetMaskVisible(false);
    // A group may end in the middle of a script. Only the script's very last step finishes it;
    // otherwise it stays current for its later groups.
    if (!m_script || !m_script->IsEndFtue(ending))
        return;
    if (level::Match3GameMain* game = Game()) {
        game->InitMoveWhenDroping();
        level::PreGameItem::Instance().CheckPreGameItem();
    }
    if (FtueManager* tutorial = FtueManager::Instance())
        tutorial->FinishedFtue();
}

void UIFTUENew::HideHighLight() {
    if (level::Match3GameMain* game = Game())
        game->HideHighLight();
}

void UIFTUENew::SkipScript() {
    // FinishedFtue drops the manager's reference to this overlay, which may be the last one, while
    // this method is still running; this copy keeps it alive to the end.
    const auto keep = std::static_pointer_cast<UIFTUENew>(shared_from_this());
    const std::shared_ptr<FtueProgress> script = m_script;
    if (IsGameScript())
        HideHighLight();
    // Without its script the group ends without finishing it twice.
    m_script = nullptr;
    EndFTUE();
    // EndFTUE returns early without a script, so the check for pre-level items that follows a last
    // step is made here instead. An item in use is put away first.
    if (Game()) {
        if (GlobalVars::Instance().UsingItem != PurchasedItem::None)
            level::GameLogic::Singleton().GameHeadHideUserItemState();
        level::PreGameItem::Instance().CheckPreGameItem();
    }
    m_script = script;
    if (FtueManager* tutorial = FtueManager::Instance())
        tutorial->FinishedFtue();
}

void UIFTUENew::OnFtueSkip() {
    // The box may outlive the manager's hold on the overlay, so its confirm action keeps a
    // reference of its own.
    const auto self = std::static_pointer_cast<UIFTUENew>(shared_from_this());
    // The box's two buttons leave closing it to their actions.
    const auto close = [] { ui::UIManager::Instance().PopIfName("UIMessageBox"); };
    ui::UIMessageBox::ShowCancleConfirmText(
        "UIGameFTUESkipHint", close,
        [self, close] {
            self->SkipScript();
            close();
        },
        "UICancel", "Confirm", "UIMessageTitle");
}

bool UIFTUENew::CheckMoveFrom(Position from) const {
    // Compares with the exact start cell and leaves direction to CheckMoveTo: a swap made from the
    // target back to the start does not match. Without a step the answer is false.
    return m_currentFtue && from == m_currentFtue->from;
}

bool UIFTUENew::CheckMoveTo(Position to) const {
    return m_currentFtue && to == m_currentFtue->to;
}

void UIFTUENew::ShowMoveAgain() {
    // Only while a move is awaited; the loop then starts again with the pointer fading in over the
    // start cell.
    if (m_state != State::WaittingMoveBlock || !m_finger)
        return;
    SetPointerVisible(true);
    curLoopTime = 0;
}

void UIFTUENew::SetMaskVisible(bool visible) {
    SetActive(m_mask, visible);
}

void UIFTUENew::OnShow() {
    if (const std::shared_ptr<ads_analytics::IAdsAdapter>& ads = GlobalVars::Instance().Ads)
        ads->HideBanner();
    SetMaskVisible(true);
}

void UIFTUENew::OnHide() {
    SetMaskVisible(false);
}

// ---- FtueAnim

REGISTER_COMPONENT(FtueAnim);

void FtueAnim::Describe(Fields& fields) {
    fields("restPosition", restPosition);
    fields("restAngles", restAngles);
    fields("restAlpha", restAlpha);
    fields("curve", curve);
    fields("style", style);
    fields("duration", duration);
    fields("delay", delay);
    fields("fromVector", fromVector);
    fields("toVector", toVector);
    fields("fromAlpha", fromAlpha);
    fields("toAlpha", toAlpha);
}

void FtueAnim::CopyTweener(const Tweener* tweener) {
    if (!tweener)
        return;
    curve = tweener->curve;
    style = tweener->style;
    duration = tweener->duration;
    delay = tweener->delay;
    // The range goes into the alpha pair or the vector pair according to the tweener's kind.
    // ReloadTweener makes the same tests, so it must be given a tweener of the kind copied here.
    if (const auto* alpha = dynamic_cast<const AlphaTweener*>(tweener)) {
        fromAlpha = alpha->from;
        toAlpha = alpha->to;
    } else if (const auto* position = dynamic_cast<const PositionTweener*>(tweener)) {
        fromVector = position->from;
        toVector = position->to;
    } else if (const auto* scale = dynamic_cast<const ScaleTweener*>(tweener)) {
        fromVector = scale->from;
        toVector = scale->to;
    } else if (const auto* rotation = dynamic_cast<const RotationTweener*>(tweener)) {
        fromVector = rotation->from;
        toVector = rotation->to;
    }
    // The rest pose is whatever the object has at this moment, so the copy must be made while the
    // object is at rest.
    restPosition = Owner().LocalPosition();
    restAngles = Owner().LocalAngles();
    // A canvas group comes before a graphic, and Restore asks in the same order, so the alpha
    // returns to the component it was read from.
    if (const Handle<CanvasGroup> group = Owner().Get<CanvasGroup>())
        restAlpha = group->Alpha();
    else if (const Handle<Graphic> graphic = Owner().Get<Graphic>())
        restAlpha = graphic->Alpha();
}

// Writes back the settings that CopyTweener recorded; it neither starts the tweener nor touches
// the object's pose.
void FtueAnim::ReloadTweener(Tweener* tweener) const {
    if (!tweener)
        return;
    tweener->curve = curve;
    tweener->style = style;
    tweener->duration = duration;
    tweener->delay = delay;
    if (auto* alpha = dynamic_cast<AlphaTweener*>(tweener)) {
        alpha->from = fromAlpha;
        alpha->to = toAlpha;
    } else if (auto* position = dynamic_cast<PositionTweener*>(tweener)) {
        position->from = fromVector;
        position->to = toVector;
    } else if (auto* scale = dynamic_cast<ScaleTweener*>(tweener)) {
        scale->from = fromVector;
        scale->to = toVector;
    } else if (auto* rotation = dynamic_cast<RotationTweener*>(tweener)) {
        rotation->from = fromVector;
        rotation->to = toVector;
    }
}

void FtueAnim::Restore() {
    Owner().SetLocalPosition(restPosition);
    Owner().SetLocalAngles(restAngles);
    if (const Handle<CanvasGroup> group = Owner().Get<CanvasGroup>())
        group->SetAlpha(restAlpha);
    else if (const Handle<Graphic> graphic = Owner().Get<Graphic>())
        graphic->SetAlpha(restAlpha);
}

// ---- FtuePressReceiver

REGISTER_COMPONENT(FtuePressReceiver);

void FtuePressReceiver::OnMessage(const Message& message) {
    // The component remains on an object after its step, so the enabled test is what limits clicks
    // to the time when the tutorial points at it.
    if (message.name == "OnClick" && IsEnabled())
        if (FtueManager* tutorial = FtueManager::Instance())
            tutorial->OnPress();
}

} // namespace levelui
