#pragma once

#include "core/base/SingletonClass.h"

#include <deque>

namespace ui {
class UI;
}

namespace app {

// Decides which window, if any, opens by itself on the town map. It shows one thing at a time, waits while anything
// is open, and allows two ordinary pop-ups a visit; tutorials are not limited.
class MapPopManager : public core::Manager<MapPopManager> {
public:
    static constexpr const char* DuplicateError = "重复的单例:MapPopManager";
    MapPopManager();

    // Once a frame, while the map shows.
    void CheckPopUpWindow();

    // Hides the window until a later check pushes it.
    void AddUIShowInMap(std::shared_ptr<ui::UI> window);

    void AddPop() { ++m_popCount; }
    bool CanPop() const { return m_popCount < 2; }
    void ResetCanPop() { m_popCount = 0; }

    // What others have made due.
    bool m_isLocalComment = false;
    bool m_isGotoAppStore = false;
    bool m_isGotoAppStoreNoCancel = false;
    bool m_showEnergyLottery = false;
    bool m_loadWall = true;
    // New content blocks play until the bundle loader clears this.
    bool m_isForceDownloadingNewBundle = false;

private:
    // Pushes the first window due, if any.
    void PushDueWindow();
    static void ArriveOnce();
    void ShowMustRestartOnce();
    static bool IsBusy();
    static bool PushFirst(std::deque<std::shared_ptr<ui::UI>>& queue);

    // In order of precedence. Each shows the first of its items that is due, and says whether it did.
    bool StartTutorial();
    bool ShowPrompt();
    bool ShowDailyReward() const;
    bool ShowStreak();
    bool ShowNotice();
    bool ShowFeature();
    // Counts a pop-up that is due, if the limit allows another.
    bool Admit(bool isDue);

    float LastCheckPopTime = -200;
    std::deque<std::shared_ptr<ui::UI>> m_uiShowInMap;
    bool m_hasShowQuitGame = false;
    int m_popCount = 0;
};

} // namespace app
