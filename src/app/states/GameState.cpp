#include "app/states/GameState.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/offers/AdsFreeCoinsManager.h"
#include "app/HudManager.h"
#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "app/states/MapState.h"
#include "board/data/StageData.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "engine/assets/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/util/Numbers.h"
#include "level/GameLogic.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "map/camera/MapBottomRTT.h"
#include "map/characters/FeedbackManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapMaskManager.h"
#include "map/streaming/DynamicLoadManager.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/windows/UIManager.h"

namespace app {

using namespace core;
using namespace engine;
using ui::UILoadingGame;
using ui::UIManager;

void GameState::OnInit() {
    StartLevel();
    map::MapGlobal::DisableMapTouchParam();
}

void GameState::OnRelease() {
    // The holder stays, cleared, until the next level replaces it.
    ClearLevel();
    // The way back let go of what it could while the level still stood; what only the level held goes now.
    engine::Resources::UnloadUnusedAssets();
}

void GameState::Update() {
    if (level::GameLogic* logic = level::GameLogic::Find())
        logic->Update();
}

void GameState::OnBackKey() {
    const GlobalVars& vars = GlobalVars::Instance();
    if (vars.IsLoading || vars.LockBackButton || UIManager::Instance().HasUI("UIFTUENew"))
        return;
    if (level::GameLogic* logic = level::GameLogic::Find(); logic && logic->IsAvailable())
        logic->OnBackKey();
}

void GameState::BackToMap(Action finishCB) {
    UILoadingGame::Cover([this, finishCB = std::move(finishCB)](Handle<UILoadingGame> curtain) {
        QuesselApplication::Singleton().StartRoutine(ReturnToMap(curtain, finishCB));
    });
    ads_analytics::AdsFreeCoinsManager::Instance().SetBackToMap();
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
    try {
        level::GameLogic::Create();
    } catch (const board::StageDataError& error) {
        // A level that is missing or broken starts nothing; the player is taken back to the map.
        Debug::LogError(error.what());
        ClearLevel();
        BackToMap();
    }
}

void GameState::ClearLevel() {
    if (level::GameLogic* logic = level::GameLogic::Find(); logic && logic->IsAvailable())
        logic->ClearGame();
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
    co_await MapState::Instance().PrepareTheTownAgain();

    map::DynamicLoadManager::Instance().SetUnloadEnable(true);
    if (const Handle<map::MapBottomRTT> bottom = map::MapGlobal::Instance().MapBottom) {
        bottom->CreateRenderTexture();
        bottom->RenderOneFrame();
    }
    map::MapGlobal::BackToMap();
    if (GlobalVars::Instance().CurStageNum <= 2)
        ads_analytics::Analytics::InvokeStarterStep(ads_analytics::Analytics::StarterStep::SawMap);
    map::MapMaskManager::UpdateMask();
    map::MapGlobal::RefreshMapBound();
    live::DailyRewardManager::Instance().CheckDailyRewardDate();
    co_await NextFrame();

    ++backToMapCountAnalyse;
    ads_analytics::Analytics::DebugTrace("BackToMap", engine::ToText(backToMapCountAnalyse));
    co_await NextFrame();

    Invoke(finishCB);
    // Ends of frame that the window showed: one held back for the town's pictures, or run ahead undrawn, showed
    // nothing of the town, and the curtain would rise over it unseen. Without a window every frame is shown.
    for (int shown = 0; shown < SettlingFrames;) {
        co_await EndOfFrame();
        if (engine::Graphics::LastFrameShown())
            ++shown;
    }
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
