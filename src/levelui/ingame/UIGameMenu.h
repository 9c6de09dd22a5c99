#pragma once

#include "ui/windows/UI.h"

#include <memory>

namespace engine {
class Animator;
class Image;
class SpriteAtlas;
} // namespace engine

namespace levelui {

class UIGameItem;

// The pause control of a level: a button that unfolds a small menu with the music and sound switches and an exit,
// pausing the level and blurring the board while it is open. Exit leads to the quit-level window.
class UIGameMenu : public ui::UI {
public:
    UIGameMenu();

    void SetUIGameItem(std::weak_ptr<UIGameItem> uiGameItem) { m_uiGameItem = std::move(uiGameItem); }

    void OnPauseBtn();
    void OnCloseBtn();
    void OnMusicBtn();
    void OnSoundBtn();
    void OnExitBtn();
    void CloseIfOpen();
    // Closed at once, from anywhere.
    void ForceClose();
    void RefreshButtons();
    void ShowNoItem();

    bool IsOpen() const { return m_open; }

    std::weak_ptr<UIGameItem> m_uiGameItem;

protected:
    void OnShow() override;

private:
    // Only from a resting state, so that a press during the fold or unfold does nothing.
    void OpenClose();
    void _OpenClose();
    void SetItemBarEnabled(bool enabled);
    void SetMenuButtons(bool visible);
    void Pause(bool paused);

    engine::NodeHandle m_musicBtn;
    engine::NodeHandle m_soundBtn;
    engine::NodeHandle m_exitBtn;
    engine::NodeHandle m_closeBtn;
    bool m_open = false;
    engine::Handle<engine::Animator> m_animator;
    std::shared_ptr<engine::SpriteAtlas> m_atlas;
    // Toward the middle, as this screen's shape asked when it was last shown.
    float m_notchShift = 0;
};

} // namespace levelui
