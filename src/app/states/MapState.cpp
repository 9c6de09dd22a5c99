#include "app/states/MapState.h"

#include "ads_analytics/Analytics.h"
#include "app/HudManager.h"
#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "board/energy/GameEnergyLevel.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "buildings/loading/UILoadMap.h"
#include "buildings/loading/UILoadingGame.h"
#include "buildings/messages/UIMessageBox.h"
#include "buildings/story/StoryManager.h"
#include "content/DownloadManager.h"
#include "content/GameBundleLoadManager.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "engine/util/Numbers.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/order/OrderChallengeManager.h"
#include "ui/windows/UIManager.h"

namespace app {

using namespace core;
using namespace engine;
using buildings::StoryManager;
using buildings::UILoadingGame;
using ui::UIManager;

void MapState::OnInit() {
    if (std::exchange(backFromGame, false))
        OnReturnFromLevel();
    // TODO(map): restore the map's touch handling
    m_gotoGameSignal = false;

    if (std::exchange(m_isFirstLoad, false)) {
        buildings::UILoadMap::Load([this] { EnterGame(); });
    } else {
        content::GameBundleLoadManager::Instance().LoadBundle(nullptr);
        content::GameBundleLoadManager::Instance().PreDownload();
    }
}

void MapState::Update() {
    const GlobalVars& vars = GlobalVars::Instance();
    if (vars.CurAppFlow() == TAppFlow::Map && !vars.IsLoading)
        MapPopManager::Instance().CheckPopUpWindow();
}

void MapState::OnBackKey() {
    const GlobalVars& vars = GlobalVars::Instance();
    const bool takesBack = !vars.IsLoading && QuesselApplication::Singleton().LoadingFinished && !vars.LockBackButton &&
                           vars.CurAppFlow() != TAppFlow::LoginScreen;
    if (takesBack && UIManager::Instance().HasUI())
        UIManager::Instance().OnBackKey();
}

void MapState::EnterGame() {
    const bool isNewPlayer = IsNewPlayer();
    // TODO(map): the map finishes its load
    live::DailyRewardManager::Instance().CheckDailyRewardDate();
    live::EnergyLotteryManager::Instance().CheckShowUI();
    if (isNewPlayer) {
        // TODO(map): the remembered zoom becomes 0.9
        HudManager::Instance().HideAllItem();
        HudManager::Instance().RefreshMenu();
        StoryManager::Instance().StartStory(StoryManager::OpeningStory, [] { DB::SetInt("NewPlayerFinished", 1); });
    } else {
        HudManager::Instance().ShowMapItems();
    }
    content::GameBundleLoadManager::Instance().PreDownload();
}

void MapState::GotoGame() {
    if (std::exchange(m_gotoGameSignal, true))
        return;
    UILoadingGame::Cover([this](Handle<UILoadingGame> curtain) {
        // TODO(live): in a consecutive-pass level, pop the consecutive-pass window
        QuesselApplication::Singleton().StartRoutine(EnterLevel(curtain));
    });
}

void MapState::GotoGameLeveEditMode() {
    GameUserItemManager::Instance().LoadConfigItems();
    board::GameEnergyLevel::Load();
    // TODO(levelui): create a tutorial manager
    GlobalVars::Instance().SetCurAppFlow(TAppFlow::GameMode_Normal);
    // TODO(devtools): the editor's test level becomes the record's current level and CurStageNum
    HudManager::Create().HideAllItem();
    QuesselApplication::Singleton().ChangeState(StateEnum::Game);
}

void MapState::OnReturnFromLevel() {
    live::OrderChallengeManager& order = live::OrderChallengeManager::Instance();
    live::ConsencutivePassManager& pass = live::ConsencutivePassManager::Instance();
    if (!order.isChallengeStage && !pass.isChallengeStage &&
        LocalUser::Current().CurStage > CapsConfig::Instance().TotalStageCount)
        buildings::UIMessageBox::ShowConfirm("MissionComplete", nullptr, "MissionCompleteTitle");
    if (order.isChallengeStage)
        order.DoQuitChallenge();
    if (pass.isChallengeStage)
        pass.DoQuitChallenge();
    content::DownloadManager::Instance().CheckDownload("LoginState");
}

bool MapState::IsNewPlayer() {
    // TODO(devtools): with OpenDevModeOnMobile, the switch that skips the new-player story makes this false
    const LocalUser& user = LocalUser::Current();
    return user.CurStage == 1 && user.IsDefaultName() && !DB::HasKey("NewPlayerFinished");
}

void MapState::PutMapAway() {
    if (HudManager* hud = HudManager::Find())
        hud->HideAllItem();
    UIManager::Instance().CloseAll();
    // TODO(map): clear the character feedback; hide the map
    UIManager::Instance().ReleaseAll();
    if (const auto objects = buildings::BuildingObjectManager::Singleton()) {
        objects->BuildingReleaseUnlockAnim();
        objects->UnloadDynamicAnimation();
    }
    // TODO(map): the streamer stops unloading, and unloads what a level does not need
}

Routine MapState::EnterLevel(Handle<UILoadingGame> curtain) {
    // TODO(map): release the map bottom's render texture, when it exists
    GlobalVars::Instance().SetCurAppFlow(TAppFlow::GameMode_Normal);
    co_await NextFrame();

    PutMapAway();
    // TODO(levelui): when the tutorial manager exists and the player is in neither challenge's level, initialise the
    // tutorial and load the level tutorial of the current level
    RecordLevelEntry();
    co_await ReleaseUnusedAssets();

    QuesselApplication::Singleton().ChangeState(StateEnum::Game);
    curtain->Hide();
    co_await NextFrame();
    MapPopManager::Instance().ResetCanPop();
}

void MapState::RecordLevelEntry() {
    constexpr size_t Remembered = 7;
    const int level = GlobalVars::Instance().CurStageNum;
    if (Contains(m_gotoGameHistory, level))
        return;
    m_gotoGameHistory.push_back(level);
    if (m_gotoGameHistory.size() > Remembered)
        m_gotoGameHistory.pop_front();
    std::string history;
    for (const int entry : m_gotoGameHistory)
        history += engine::ToText(entry) + ",";
    ads_analytics::Analytics::DebugTrace("GotoGame", history);
}

} // namespace app
