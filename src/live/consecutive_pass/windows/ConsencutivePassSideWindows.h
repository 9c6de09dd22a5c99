/*
 * Each window here routes its buttons to a close path of its own: OnBackKey in most, GoOn and
 * OnClosing in the start window, which gets its frame from ChallengeStartWindow. The two that can
 * close by themselves check the time left in OnUpdate.
 */
#pragma once

#include "live/common/windows/ChallengeStartWindow.h"
#include "ui/windows/UI.h"

#include <memory>

namespace engine {
class SpriteAtlas;
}

// The small windows of the consecutive pass: the start of a round, its finish, the hearts and time explained, and
// the refill of the hearts for coins or a video.
namespace live {

class UIConsencutivePassStart : public ChallengeStartWindow {
public:
    UIConsencutivePassStart() : ChallengeStartWindow("UIConsencutivePassStart") {}

protected:
    std::string LeftTimeText() const override;
    void OnClosing() override;
    void GoOn() override;
};

class UIConsencutivePassFinish : public ui::UI {
public:
    UIConsencutivePassFinish();

    void OnBackKey() override;
};

class UIConsencutivePass_HeartDetail : public ui::UI {
public:
    UIConsencutivePass_HeartDetail();

    void OnBackKey() override;

private:
    std::shared_ptr<engine::SpriteAtlas> atlas;
};

class UIConsencutivePass_TimeDetail : public ui::UI {
public:
    UIConsencutivePass_TimeDetail();

    void OnUpdate() override;
    void OnShowEffectEnd() override;
    void OnBackKey() override;

private:
    // Raised when the opening effect has ended; until then the window does not close by itself.
    // Lowered again at that close.
    bool m_shown = false;
};

class UINoMoreHearts_ConsencutivePass : public ui::UI {
public:
    UINoMoreHearts_ConsencutivePass();

    void OnUpdate() override { Refresh(); }
    void OnShowEffectEnd() override;
    void OnBackKey() override;
    void OnFullHeartBtn();
    void ShowNoMoney();
    void OnVideo();
    void Refresh();

private:
    void checkVideo();
    void showVideoButton(bool showGroup, bool showEnable);
    static bool checkADDayAvailable();
    static bool checkADTimeAvailable();
    static void writeADTime();
    static void writeADDay();
    void SetTimer();
    // Static, so a video's callback can give the hearts without touching a window that may be
    // gone.
    static void onAfterVideo();
    static void onVideoError();

    // The button has been checked since the wait ran out. A wait with seconds left clears it.
    bool hasCheck = false;
    bool m_shown = false;
};

} // namespace live
