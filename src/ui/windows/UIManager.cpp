/*
 * Keeps windows in two places: a stack, where Push hides the window beneath and Pop shows it
 * again, and a list of windows that show independently of the stack. Blur and map are switched as
 * the stack fills and empties. Update serves the top of the stack, the visible listed windows and
 * then the two overlays, which are created at first use. Init has to run before windows are
 * constructed, because their constructor asks for the roots found there.
 */
#include "ui/windows/UIManager.h"

#include "core/GlobalVars.h"
#include "core/device/DeviceInfo.h"
#include "core/helpers/Util.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "ui/windows/WindowHost.h"

namespace ui {

using namespace engine;
using core::GlobalVars;
using core::TAppFlow;

namespace {

// Searches from the front, so of two stacked windows with the same name the lower one is found.
std::shared_ptr<UI> FirstNamed(const std::vector<std::shared_ptr<UI>>& windows, std::string_view name) {
    const auto found = std::ranges::find_if(windows, [name](const auto& window) { return window->GetName() == name; });
    return found == windows.end() ? nullptr : *found;
}

bool IsOnMap() {
    return GlobalVars::Instance().CurAppFlow() == TAppFlow::Map;
}

} // namespace

void UIManager::Init() {
    m_uguiParent = Scene::Find("UIRoot");
    m_uguiTips = Scene::Find("TipsRoot");
    m_uguiWaiting = Scene::Find("WaitingRoot");
    m_uguiRoot = Scene::FindWithTag("UGUIRootUI");
    m_uguiCameraUI = Scene::Find("UGUIRootUI")->Get<Canvas>()->WorldCamera();
}

void UIManager::Push(std::shared_ptr<UI> ui) {
    if (m_isNeedQuit)
        return;
    UI& window = Require(ui);
    if (const std::shared_ptr<UI> top = GetTop())
        top->Hide();
    WindowHost::Get().DebugTrace("UIPush", window.GetName());
    window.Show();
    // Joins the stack only after Show, so while OnShow runs the stack does not hold this window
    // yet.
    m_uiStatck.push_back(ui);
    _BlurScene(window.IsBlurScene());
    if (IsOnMap())
        WindowHost::Get().DisableMap();
    core::Util::PlaySound("26UIIn");
}

void UIManager::Pop() {
    const std::shared_ptr<UI> top = GetTop();
    if (m_isNeedQuit || !top)
        return;
    WindowHost::Get().DebugTrace("UIPop", top->GetName());
    // With a hide effect, Close returns before the window is released. The stack lets go of it
    // right away, and its scene object keeps it alive until the effect has ended.
    top->Close();
    // Closing may have pushed another window.
    RemoveFirst(m_uiStatck, top);
    core::Util::PlaySound("27UIOut");

    if (const std::shared_ptr<UI> below = GetTop())
        below->Show();
    else
        OnStackEmptied();
}

void UIManager::PopIfName(std::string_view name) {
    if (HasUI() && GetTop()->GetName() == name)
        Pop();
}

bool UIManager::HasUI(std::string_view name) const {
    return FirstNamed(m_uiStatck, name) != nullptr;
}

void UIManager::CloseAll() {
    // The lower windows go first and without effects, so that Pop does not bring one of them back
    // into view.
    ReleaseNotTop();
    Pop();
}

void UIManager::ReleaseAll() {
    // By index, so that a window which is pushed by one being released goes too.
    for (size_t i = 0; i < m_uiStatck.size(); ++i)
        m_uiStatck[i]->Release();
    m_uiStatck.clear();
}

void UIManager::ReleaseNotTop() {
    // Releasing a window can change the stack through OnRelease, so the indices refer to a copy.
    const std::vector<std::shared_ptr<UI>> stack = m_uiStatck;
    // Starts just below the top and goes down: of three windows, index 1 and then 0 are released.
    // With one window or none the loop does not run.
    for (int i = Count(stack) - 2; i >= 0; --i) {
        stack[i]->Release();
        RemoveFirst(m_uiStatck, stack[i]);
    }
}

void UIManager::ShowUI(std::shared_ptr<UI> ui) {
    Require(ui).Show();
    // A window that is already listed is shown again but not listed twice, so Update reaches it
    // once a frame.
    if (!Contains(m_showUI, ui))
        m_showUI.push_back(std::move(ui));
}

void UIManager::RemoveIfShowUI(const UI* ui) {
    std::erase_if(m_showUI, [ui](const std::shared_ptr<UI>& listed) { return listed.get() == ui; });
}

std::shared_ptr<UI> UIManager::GetUI(std::string_view name) const {
    // A stacked window takes precedence over a listed one of the same name.
    const std::shared_ptr<UI> stacked = FirstNamed(m_uiStatck, name);
    return stacked ? stacked : FirstNamed(m_showUI, name);
}

bool UIManager::IsAnyWaitingToComeIn() const {
    const auto waiting = [](const std::shared_ptr<UI>& window) { return window->IsWaitingToComeIn(); };
    return std::ranges::any_of(m_uiStatck, waiting) || std::ranges::any_of(m_showUI, waiting);
}

void UIManager::ForceDestory(std::string_view name) {
    if (const std::shared_ptr<UI> window = GetUI(name)) {
        window->Close();
        // Close takes the window off the show list by itself, but not off the stack.
        RemoveFirst(m_uiStatck, window);
    }
}

void UIManager::ShowTips(const std::string& text, bool needWait) {
    // When the host creates none, this call does nothing and the next one asks again.
    if (!m_UITips)
        m_UITips = WindowHost::Get().CreateTips();
    if (m_UITips)
        m_UITips->ShowTips(text, needWait);
}

void UIManager::ShowWaiting() {
    if (!m_UIWaiting)
        m_UIWaiting = WindowHost::Get().CreateWaiting();
    if (m_UIWaiting)
        m_UIWaiting->ShowWaiting();
}

void UIManager::HideWaiting() {
    if (m_UIWaiting)
        m_UIWaiting->HideWaiting();
}

void UIManager::Update() {
    if (const std::shared_ptr<UI> top = GetTop())
        top->Update();
    // A window may close itself or show another during its update, which changes m_showUI. The
    // copy keeps the loop valid and the windows alive until it ends.
    for (const std::shared_ptr<UI>& window : std::vector(m_showUI)) {
        if (window->IsVisible())
            window->Update();
    }
    if (m_UITips)
        m_UITips->Update();
    if (m_UIWaiting)
        m_UIWaiting->Update();
    WindowHost::Get().OnWindowsUpdated();
}

void UIManager::OnBackKey() {
    const GlobalVars& vars = GlobalVars::Instance();
    if (vars.IsLoading || vars.LockBackButton)
        return;
    const std::shared_ptr<UI> top = GetTop();
    // DoClose disables the buttons, so a press is dropped while the window leaves, as it is during
    // the first show effect. It is not kept for later.
    if (top && top->IsButtonEnable() && !top->IsShowing())
        top->OnBackKey();
}

void UIManager::_BlurScene(bool blur) {
    // Only turning the blur on is skipped here; turning it off goes through at every performance
    // level.
    if (blur && core::DeviceInfo::Performance() > core::DeviceInfo::PerformanceLevel::Medium)
        return;
    if (IsOnMap())
        WindowHost::Get().BlurMap(blur);
    else if (GlobalVars::Instance().CurAppFlow() == TAppFlow::GameMode_Normal)
        WindowHost::Get().BlurLevel(blur);
}

void UIManager::OnStackEmptied() {
    _BlurScene(false);
    WindowHost& host = WindowHost::Get();
    // The blur is already off at this point. Away from the map, or in story mode, the map and the
    // HUD stay as they are.
    if (!IsOnMap() || host.IsStoryMode())
        return;
    host.EnableMap();
    if (host.MayShowMapItems())
        host.ApplyHudState(HudState::All);
}

} // namespace ui
