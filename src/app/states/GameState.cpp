#include "app/states/GameState.h"

#include "app/HudManager.h"
#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "app/states/MapState.h"
#include "buildings/loading/UILoadingGame.h"
#include "core/GlobalVars.h"
#include "map/camera/MapBottomRTT.h"
#include "map/characters/FeedbackManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapMaskManager.h"
#include "map/streaming/DynamicLoadManager.h"
#include "ui/windows/UIManager.h"

namespace app {

using namespace core;
using namespace engine;
using buildings::UILoadingGame;
using ui::UIManager;

void GameState::OnInit() {
    StartLevel();
    map::MapGlobal::DisableMapTouchParam();
}

void GameState::OnRelease() {
    ClearLevel();
    // TODO(level): drop the level holder
}

void GameState::Update() {
    // TODO(level): update the level holder, when there is one
}

void GameState::OnBackKey() {
    const GlobalVars& vars = GlobalVars::Instance();
    if (vars.IsLoading || vars.LockBackButton || UIManager::Instance().HasUI("UIFTUENew"))
        return;
    // TODO(level): the level holder's back action
}

void GameState::BackToMap(Action finishCB) {
    UILoadingGame::Cover([this, finishCB = std::move(finishCB)](Handle<UILoadingGame> curtain) {
        QuesselApplication::Singleton().StartRoutine(ReturnToMap(curtain, finishCB));
    });
    // TODO(ads_analytics): tell the free-coins offer that the player returns to the map
    MapPopManager::Instance().m_loadWall = true;
}

void GameState::RestartGame() {
    UILoadingGame::Cover(
        [this](Handle<UILoadingGame> curtain) { QuesselApplication::Singleton().StartRoutine(Restart(curtain)); });
}

void GameState::RestartGameEditor() {
    ClearLevel();
    StartLevel();
}

void GameState::EditorNextLevel() {
    ++GlobalVars::Instance().CurStageNum;
    RestartGameEditor();
}

void GameState::EditorPrevLevel() {
    if (GlobalVars::Instance().CurStageNum <= 1)
        return;
    --GlobalVars::Instance().CurStageNum;
    RestartGameEditor();
}

void GameState::StartLevel() {
    // TODO(level): create a new level holder, which builds and starts the level
}

void GameState::ClearLevel() {
    // TODO(level): the level holder clears the level
}

Routine GameState::ReturnToMap(Handle<UILoadingGame> curtain, Action finishCB) {
    // Long enough for the map to have drawn itself before the curtain opens.
    constexpr int SettlingFrames = 5;

    MapState::Instance().backFromGame = true;
    GlobalVars::Instance().SetCurAppFlow(TAppFlow::Map);
    QuesselApplication::Singleton().ChangeStateNextFrame(StateEnum::Map);
    HudManager::Instance().ShowMapItems();
    UIManager::Instance().ReleaseAll();
    co_await ReleaseUnusedAssets();
    co_await NextFrame();

    map::DynamicLoadManager::Instance().SetUnloadEnable(true);
    if (const Handle<map::MapBottomRTT> bottom = map::MapGlobal::Instance().MapBottom) {
        bottom->CreateRenderTexture();
        bottom->RenderOneFrame();
    }
    map::MapGlobal::BackToMap();
    // TODO(ads_analytics): while the current level is at most 2, the starter step SawMap
    map::MapMaskManager::UpdateMask();
    map::MapGlobal::RefreshMapBound();
    // TODO(live): the daily reward checks its date
    co_await NextFrame();

    ++m_backToMapCountAnalyse;
    // TODO(ads_analytics): the debug trace "BackToMap" with that count
    co_await NextFrame();

    Invoke(finishCB);
    for (int frame = 0; frame < SettlingFrames; ++frame)
        co_await EndOfFrame();
    curtain->Hide();
}

Routine GameState::Restart(Handle<UILoadingGame> curtain) {
    ClearLevel();
    map::DynamicLoadManager::Instance().UnloadPatialResourceRetry();
    co_await ReleaseUnusedAssets();
    StartLevel();
    curtain->Hide();
}

} // namespace app
