/*
 * Takes a window through its life: the constructor instantiates its object inactive, Show
 * activates it and starts its effects, and DoClose plays the way out before running what Hide or
 * Close handed it. Release ends it by destroying the object and giving back the atlases. Once
 * m_isReleased is set, Show, Hide, Close and Update return at once. Completions go through Bind,
 * so an effect that outlives the object calls nothing.
 */
#include "ui/windows/UI.h"

#include "content/AssetBundleLoadErrors.h"
#include "content/GameBundleManager.h"
#include "engine/assets/Resources.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/transitions/UIEffect.h"
#include "ui/transitions/UIEffectSimple.h"
#include "ui/widgets/UIAtlasRefCountManager.h"
#include "ui/windows/UIListItem.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowHost.h"

namespace ui {

using namespace engine;

namespace {

NodeHandle RootFor(ShowType showType) {
    const UIManager& windows = UIManager::Instance();
    if (showType == ShowType::Normal)
        return windows.GetUGUIParent();
    return showType == ShowType::Tips ? windows.GetUGUITipsRoot() : windows.GetUGUIWaitingRoot();
}

} // namespace

UI::UI(std::string name, HudState hudState, ShowType showType) : m_hudState(hudState) {
    m_name = std::move(name);
    m_uiObject = content::GameBundleManager::GetInstantiatePrefab(m_name, RootFor(showType), true);
    content::AssetBundleLoadErrors::Log(m_name);
    if (!m_uiObject)
        throw std::runtime_error("there is no layout for the window " + m_name);
    m_uiObject->SetActive(false);
    m_effectSimple = m_uiObject->Get<UIEffectSimple>();
    m_effect = m_uiObject->Get<UIEffect>();
}

UI::~UI() {
    // Only a window that was never shown, or whose constructor threw, still has these.
    if (m_uiObject)
        m_uiObject->Destroy();
    if (UIAtlasRefCountManager::Find())
        UnloadAtlases();
}

void UI::Show() {
    if (m_isReleased)
        return;
    TieToObject();
    if (m_hudState != HudState::NotChange)
        WindowHost::Get().ApplyHudState(m_hudState);
    m_uiObject->SetActive(true);
    // An earlier Hide left the window marked as leaving and its controls dead; both are undone
    // here.
    m_isLeaving = false;
    SetControlsAnswer(true);

    const Action onShown = Bind([this] { OnShowEffectEnd(); });
    if (m_effectSimple)
        m_effectSimple->PrepareShow(onShown);
    // With a UIEffect the buttons are not enabled here: the effect receives the window itself.
    if (m_effect)
        m_effect->Init(onShown, *this);
    else
        SetButtonsEnable(true);
    OnShow();
}

bool UI::IsWaitingToComeIn() const {
    return m_isShowing && !m_isLeaving && !m_isReleased && m_effect && IsVisible() && !m_effect->HasBegunMoveIn();
}

void UI::Hide() {
    if (m_isReleased)
        return;
    OnHide();
    DoClose(Bind([this] { _Hide(); }));
}

void UI::Close() {
    if (m_isReleased)
        return;
    // The object must own the window before RemoveIfShowUI drops the list's reference, or the
    // window could be gone while its hide effect still plays.
    TieToObject();
    DoClose(Bind([this] { Release(); }));
    UIManager::Instance().RemoveIfShowUI(this);
}

void UI::Release() {
    // Leaving the show list can drop the last other reference; this one keeps the members valid to
    // the end of the function.
    const auto keepAlive = shared_from_this();
    // Set before OnRelease, so that a Show, Hide or Close called from there does nothing.
    m_isReleased = true;
    UIManager::Instance().RemoveIfShowUI(this);
    OnRelease();
    if (m_uiObject) {
        // A window may be released without ever having been shown, so the tie is made here too: a
        // handler still running in it can then finish.
        TieToObject();
        m_uiObject->Destroy();
    }
    UnloadAtlases();
    // What only this window showed need not wait for the next change of scene.
    engine::Resources::UnloadUnusedPictures();
}

void UI::Update() {
    if (m_isReleased)
        return;
    OnUpdate();
    // Walks a copy, because an item's update may add or delete items, which would invalidate the
    // iteration. The copy also keeps a deleted item alive until the loop ends.
    for (const auto& item : std::vector(m_listItem))
        item->OnUpdate();
}

void UI::OnShowEffectEnd() {
    WindowHost::Get().ShowWindowTutorial(m_name);
    m_isShowing = false;
}

void UI::SetButtonsEnable(bool enable) {
    UIBase::SetButtonsEnable(enable);
    for (const auto& item : std::vector(m_listItem))
        item->SetButtonsEnable(enable);
}

void UI::SetMoveInTrigger(std::string trigger) {
    if (m_effect)
        m_effect->moveInTrigger = std::move(trigger);
}

void UI::SetCloseTrigger(std::string trigger) {
    if (m_effect)
        m_effect->moveOutTrigger = std::move(trigger);
}

void UI::PlayAnimByTrigger(std::string_view trigger) {
    if (m_effect)
        m_effect->PlayAnimByTrigger(trigger);
}

void UI::SetFinishStep1Callback(Action action) {
    if (m_effect)
        m_effect->SetFinishStep1(std::move(action));
}

void UI::AddListItem(std::shared_ptr<UIListItem> item) {
    Require(item).TieToObject();
    m_listItem.push_back(item);
    // What the item registered in its constructor connects only now; the window may have enabled
    // its own buttons long before.
    item->SetButtonsEnable(true);
}

void UI::DelListItem(std::shared_ptr<UIListItem> item) {
    RemoveFirst(m_listItem, item);
    if (const NodeHandle node = Require(item).GetNode())
        node->Destroy();
}

std::shared_ptr<SpriteAtlas> UI::LoadUIAtlas(const std::string& name) {
    m_loadedUIAtlas.push_back(name);
    return UIAtlasRefCountManager::Instance().Load(name);
}

void UI::DoClose(Action completion) {
    m_isLeaving = true;
    SetButtonsEnable(false);
    // Cells and list items often take their taps straight from their buttons: a window on its way out must not open
    // anything through them.
    SetControlsAnswer(false);
    // Only one effect gets the completion, the simple one first, so a window that has both does
    // not run it twice.
    if (m_effectSimple)
        m_effectSimple->PlayHideEffect(std::move(completion));
    else if (m_effect)
        m_effect->Close(std::move(completion));
    else
        Invoke(completion);
}

void UI::_Hide() {
    if (m_effectSimple)
        m_effectSimple->RemoveTweener();
    m_uiObject->SetActive(false);
    // Whatever moved the window on its way out, the next Show starts from the origin.
    m_uiObject->SetLocalPosition({});
}

void UI::SetControlsAnswer(bool answer) {
    if (!m_uiObject)
        return;
    // Without a CanvasGroup the controls already answer, so one is added only when they have to be
    // blocked. Later calls find it and switch it both ways.
    if (const Handle<CanvasGroup> group = m_uiObject->Get<CanvasGroup>())
        group->SetInteractable(answer);
    else if (!answer)
        m_uiObject->GetOrAdd<CanvasGroup>()->SetInteractable(false);
}

void UI::UnloadAtlases() {
    // The list is emptied before the first Unload, so the destructor finds nothing left after
    // Release. Names are not merged: an atlas loaded twice is unloaded twice.
    for (const std::string& name : std::exchange(m_loadedUIAtlas, {}))
        UIAtlasRefCountManager::Instance().Unload(name);
}

} // namespace ui
