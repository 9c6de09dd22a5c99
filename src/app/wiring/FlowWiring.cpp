/*
 * Implements the port through which lower layers ask for moves between town and level. Moves go
 * straight to the state singletons or the application, while requests for town pop-ups only raise
 * flags on MapPopManager, which this code never lowers. Flow has no fields, so its answers come
 * from those shared objects at the time of the call.
 */
#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "app/states/GameState.h"
#include "app/states/MapState.h"
#include "app/wiring/Wiring.h"
#include "core/AppPorts.h"
#include "levelui/windows/UIStageInfo.h"
#include "mapwindows/UILoadMap.h"
#include "ui/windows/UIManager.h"

namespace app {

namespace {

class Flow final : public core::AppFlow {
    void EnterTown() override {
        QuesselApplication& application = QuesselApplication::Singleton();
        application.ChangeState(StateEnum::Map);
        application.CalcWH();
    }
    void GotoGame() override { MapState::Instance().GotoGame(); }
    void BackToMap() override { GameState::Instance().BackToMap(); }
    void RestartGame() override { GameState::Instance().RestartGame(); }
    void RestartGameEditor() override { GameState::Instance().RestartGameEditor(); }
    void OpenStageInfo() override { ui::UIManager::Instance().Push(std::make_shared<levelui::UIStageInfo>(false, -1)); }
    void SetLoadingFinished() override { QuesselApplication::Singleton().LoadingFinished = true; }

    void EndTownLoading() override { mapwindows::UILoadMap::HideLoading(); }

    bool IsQuittingTown() const override {
        // Asking must work outside the town too: without a MapState the answer is false.
        const MapState* map = MapState::Find();
        return map && map->m_QuitGame;
    }
    // Only a town that is there can be left.
    void SetQuittingTown(bool quitting) override {
        if (MapState* map = MapState::Find())
            map->m_QuitGame = quitting;
    }

    void AskForCommentInTown() override { MapPopManager::Instance().m_isLocalComment = true; }
    void AskForStoreRatingInTown(bool noCancel) override {
        MapPopManager& pops = MapPopManager::Instance();
        pops.m_isGotoAppStore = true;
        // A later call with false doesn't take the stronger request back: after true and then
        // false, both flags are still set.
        if (noCancel)
            pops.m_isGotoAppStoreNoCancel = true;
    }

    void ShowEnergyLotteryInTown() override { MapPopManager::Instance().m_showEnergyLottery = true; }
    bool IsForceDownloadingNewBundle() const override {
        return MapPopManager::Instance().m_isForceDownloadingNewBundle;
    }
};

} // namespace

void WireFlow() {
    core::AppFlow::Wire(std::make_shared<Flow>());
}

} // namespace app
