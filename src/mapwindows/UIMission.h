#pragma once

#include "mapwindows/HiddenRoles.h"
#include "missions/MissionManager.h"
#include "ui/windows/UI.h"

namespace mapwindows {

// The window in which stars are spent: it lists the missions that can be bought, starts the story of the one that is,
// and closes. The next such window ticks that mission off and brings in those that it opened.
class UIMission : public ui::UI {
public:
    // The next window takes its rows from the mission manager afresh.
    static void SetRefreshItems();

    UIMission();

    void OnShowEffectEnd() override;
    void OnBackKey() override;
    void OnUpdate() override;
    void CloseWindow();

    void PlayFlyStarToDest(int count, engine::Action hitCb, engine::Action cb);
    // Buys the first mission, for auto-play.
    void ExecuteMissionTestAuto();

private:
    class MissionItem;
    using Mission = missions::MissionManager::Mission;

    void OnShow() override;
    void OnRelease() override;

    void RefreshItems();
    void AddRow(const Mission& mission);
    void MarkFinishedMission();
    void CheckFinishedMissionAnim();
    void PlayFinishAnim(size_t row);
    void CheckNewMission();

    void RefreshProgress();
    void _RefreshProgress(float progress);
    void IncProgress();
    void SetBarWidth(float progress);

    std::vector<std::shared_ptr<MissionItem>> m_items;
    // Rows take taps, and the window may be closed.
    bool itemSelEnable = true;
    bool notifyFsmStoryStartWhenClose = true;
    // A bought row is on its way out.
    bool m_isTickingOff = false;
    HiddenRoles activeRoles;

    float m_curProgress = 0;
    float m_nextProgress = 0;
    float m_progressTotalLen = 0;
};

} // namespace mapwindows
