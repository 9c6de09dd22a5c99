#pragma once

#include "ui/windows/UIBase.h"

namespace engine {
class SpriteAtlas;
}

namespace ui {

class UIEffect;
class UIEffectSimple;
class UIListItem;

// How the HUD is laid out while a window shows.
enum class HudState { NotChange, Hide, All, ShowRes, ShowCoin };

// Which root a window is put under.
enum class ShowType { Normal, Tips, Waiting };

// A window. It is constructed inactive, shown and hidden any number of times, and then closed, which plays its hide
// effect, and released, which destroys its object. UIManager drives all of that.
class UI : public UIBase {
public:
    using HudState = ui::HudState;
    using ShowType = ui::ShowType;

    // Instantiates the template of that name; throws when there is none.
    UI(std::string name, HudState hudState, ShowType showType = ShowType::Normal);
    ~UI() override;

    void Show();
    void Hide();
    virtual void Close();
    void Release();
    void Update();

    // Overrides call this: it starts the window's tutorial steps and lets the Back key through.
    virtual void OnShowEffectEnd();
    virtual void OnBackKey() {}

    void SetButtonsEnable(bool enable) override;

    void SetMoveInTrigger(std::string trigger);
    void SetCloseTrigger(std::string trigger);
    void PlayAnimByTrigger(std::string_view trigger);
    void SetFinishStep1Callback(engine::Action action);

    virtual bool IsBlurScene() const { return m_isBlurScene; }
    void SetBlurScene(bool blur) { m_isBlurScene = blur; }
    bool IsReleased() const { return m_isReleased; }
    // True until the first show effect has ended.
    bool IsShowing() const { return m_isShowing; }
    // From the start of its hiding or closing until it is shown again.
    bool IsLeaving() const { return m_isLeaving; }
    // Shown, but its move-in has not yet begun to bring it into sight.
    bool IsWaitingToComeIn() const;

    void AddListItem(std::shared_ptr<UIListItem> item);
    void DelListItem(std::shared_ptr<UIListItem> item);

    // Held until the window is released.
    std::shared_ptr<engine::SpriteAtlas> LoadUIAtlas(const std::string& name);

protected:
    // For a window that provides its own object.
    UI() = default;

    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnRelease() {}

    // Disables the buttons, plays the hide effect and then calls back.
    void DoClose(engine::Action completion);
    void _Hide();

    engine::Handle<UIEffectSimple> m_effectSimple;
    engine::Handle<UIEffect> m_effect;
    HudState m_hudState = HudState::NotChange;

private:
    void UnloadAtlases();
    // Every control of the window, also those that other code wired up directly, answers or stays still.
    void SetControlsAnswer(bool answer);

    std::vector<std::shared_ptr<UIListItem>> m_listItem;
    std::vector<std::string> m_loadedUIAtlas;
    bool m_isBlurScene = true;
    bool m_isReleased = false;
    bool m_isShowing = true;
    bool m_isLeaving = false;
};

// The overlay that shows a short text.
class TipsWindow : public UI {
public:
    using UI::UI;

    virtual void ShowTips(const std::string& text, bool needWait) = 0;
};

// The overlay that shows that the game is busy.
class WaitingWindow : public UI {
public:
    using UI::UI;

    virtual void ShowWaiting() = 0;
    virtual void HideWaiting() = 0;
};

} // namespace ui
