#pragma once

#include "core/base/SingletonClass.h"
#include "ui/windows/UI.h"

namespace engine {
class Camera;
}

namespace ui {

// Owns the open windows: a stack of modal ones, of which only the top shows and gets the Back key, a list of those
// shown beside the stack, and the tips and waiting overlays. A stacked window blurs the scene and freezes the map.
class UIManager : public core::Manager<UIManager> {
public:
    static constexpr const char* DuplicateError = "重复的单例:UImanager";

    UIManager() { Init(); }

    // Finds the roots and the camera in the scene.
    void Init();

    // The stack

    void Push(std::shared_ptr<UI> ui);

    template <class Window, class... Args>
    std::shared_ptr<Window> Push(Args&&... args) {
        auto window = std::make_shared<Window>(std::forward<Args>(args)...);
        Push(std::shared_ptr<UI>(window));
        return window;
    }

    void Pop();
    void PopIfName(std::string_view name);
    std::shared_ptr<UI> GetTop() const { return m_uiStatck.empty() ? nullptr : m_uiStatck.back(); }
    bool HasUI() const { return !m_uiStatck.empty(); }
    bool HasUI(std::string_view name) const;

    // Releases all but the top, which is popped.
    void CloseAll();
    // No hide effects, no sound, and the blur and the map stay as they are.
    void ReleaseAll();
    void ReleaseNotTop();

    // Beside the stack

    void ShowUI(std::shared_ptr<UI> ui);
    void RemoveIfShowUI(const UI* ui);
    // True only from two windows on.
    bool HasShowUI() const { return m_showUI.size() > 1; }
    // In the order they were shown.
    const std::vector<std::shared_ptr<UI>>& ShownBeside() const { return m_showUI; }
    // Some window of the stack or beside it has been shown but is not coming into sight yet.
    bool IsAnyWaitingToComeIn() const;

    // These look in the stack, from the bottom, and then beside it.
    std::shared_ptr<UI> GetUI(std::string_view name) const;
    // Closes the window without showing the one below or giving the map back.
    void ForceDestory(std::string_view name);

    // The overlays

    void ShowTips(const std::string& text, bool needWait = false);
    // Shows a window that is neither stacked nor listed.
    void ShowTips(const std::shared_ptr<UI>& ui) { engine::Require(ui).Show(); }
    void ShowWaiting();
    void HideWaiting();

    void Update();
    void OnBackKey();
    void _BlurScene(bool blur);

    // From then on nothing is pushed or popped.
    void Quit() { m_isNeedQuit = true; }
    bool IsNeedQuit() const { return m_isNeedQuit; }

    engine::NodeHandle GetUGUIParent() const { return m_uguiParent; }
    engine::NodeHandle GetUGUITipsRoot() const { return m_uguiTips; }
    engine::NodeHandle GetUGUIWaitingRoot() const { return m_uguiWaiting; }
    engine::NodeHandle GetUGUIRoot() const { return m_uguiRoot; }
    engine::Handle<engine::Camera> GetUICamera() const { return m_uguiCameraUI; }

private:
    void OnStackEmptied();

    engine::NodeHandle m_uguiParent;
    engine::NodeHandle m_uguiTips;
    engine::NodeHandle m_uguiWaiting;
    engine::NodeHandle m_uguiRoot;
    engine::Handle<engine::Camera> m_uguiCameraUI;

    std::vector<std::shared_ptr<UI>> m_uiStatck;
    std::vector<std::shared_ptr<UI>> m_showUI;
    std::shared_ptr<TipsWindow> m_UITips;
    std::shared_ptr<WaitingWindow> m_UIWaiting;
    bool m_isNeedQuit = false;
};

} // namespace ui
