#include "app/states/MapState.h"

#include "ads_analytics/Analytics.h"
#include "app/HudManager.h"
#include "app/MapPopManager.h"
#include "app/QuesselApplication.h"
#include "board/energy/GameEnergyLevel.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "content/DownloadManager.h"
#include "content/GameBundleLoadManager.h"
#include "content/atlases/ArrivalPictures.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/GameEnviroment.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "devtools/TestEnviroment.h"
#include "devtools/editor/Match3LevelEdit.h"
#include "engine/platform/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/util/Numbers.h"
#include "level/scene/LevelAhead.h"
#include "level/scene/Match3Atlas.h"
#include "levelui/common/StageKind.h"
#include "levelui/tutorial/FtueManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/consecutive_pass/windows/ConsencutivePassWindows.h"
#include "live/daily_reward/DailyRewardManager.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/order/OrderChallengeManager.h"
#include "map/camera/MapBottomRTT.h"
#include "map/characters/FeedbackManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapMaskManager.h"
#include "map/streaming/DynamicLoadManager.h"
#include "mapwindows/UILoadMap.h"
#include "story/StoryManager.h"
#include "ui/loading/UILoadingGame.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

namespace app {

using namespace core;
using namespace engine;
using story::StoryManager;
using ui::UILoadingGame;
using ui::UIManager;

void MapState::OnInit() {
    if (std::exchange(backFromGame, false))
        OnReturnFromLevel();
    map::MapGlobal::SetMapTouchParam();
    m_gotoGameSignal = false;

    if (std::exchange(m_isFirstLoad, false)) {
        mapwindows::UILoadMap::Load([this] { EnterGame(); });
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
    map::MapGlobal::LoadMapFinished();
    live::DailyRewardManager::Instance().CheckDailyRewardDate();
    live::EnergyLotteryManager::Instance().CheckShowUI();
    if (isNewPlayer) {
        map::MapGlobal::Instance().lastMapZoom = 0.9f;
        HudManager::Instance().HideAllItem();
        HudManager::Instance().RefreshMenu();
        StoryManager::Instance().StartStory(StoryManager::OpeningStory,
                                            [] { DB::SetInt(core::keys::NewPlayerFinished, 1); });
    } else {
        HudManager::Instance().ShowMapItems();
    }
    content::GameBundleLoadManager::Instance().PreDownload();
}

void MapState::GotoGame() {
    if (std::exchange(m_gotoGameSignal, true))
        return;
    m_townGivenBack = false;
    UILoadingGame::Cover([this](Handle<UILoadingGame> curtain) {
        if (live::ConsencutivePassManager::Instance().isChallengeStage)
            live::UIConsencutivePass_Manager::Instance().PopConsencutivePass(false);
        QuesselApplication::Singleton().StartRoutine(EnterLevel(curtain));
    });
    level::LevelAhead::Start();
    // The board's pages come in once the town's have gone: with a still of the town under the curtain as soon as it is
    // taken, and without one, when the town is drawn until the curtain is down, once that is (see EnterLevel), rather
    // than beside all of the town's. A window that led here may have asked for them already.
    const engine::Handle<engine::Camera> town = map::MapGlobal::Instance().MapCamera;
    if (town && engine::Graphics::HoldStill(*town))
        QuesselApplication::Singleton().StartRoutine(GiveTheTownBack(town));
}

// Under the curtain the town can no longer change but for its fading blur, which the still shows as well: its pages
// are given back as soon as a frame has drawn the still, rather than after the curtain is down with the board's beside
// them.
engine::Routine MapState::GiveTheTownBack(engine::Handle<engine::Camera> town) {
    // A frame held back or run ahead takes no still; the board cannot wait much longer than this.
    constexpr int MostFrames = 10;
    int frames = 0;
    co_await engine::Until([&] { return !town || engine::Graphics::IsStill(*town) || ++frames > MostFrames; });
    // What the frame that took it drew counts until the next has been drawn without it: at that frame's end, so that
    // the board's pages start decoding a frame sooner.
    co_await engine::EndOfFrame();
    if (town && engine::Graphics::IsStill(*town)) {
        content::ArrivalPictures::Release();
        std::ranges::move(engine::Graphics::ReleaseUndrawnPictures(), std::back_inserter(m_townPictures));
        m_townGivenBack = true;
        level::LevelAhead::GiveBackLaterPages();
    }
    level::Match3Atlas::PrepareBoard();
}

engine::Routine MapState::PrepareTheTownAgain() {
    // A couple at a time: asked for by the town's first frame, they were all decoded at once, and that frame waited.
    constexpr int AtOnce = 2;
    constexpr float MostSeconds = 1;
    std::vector<std::shared_ptr<const engine::Texture>> pictures;
    for (const std::weak_ptr<const engine::Texture>& picture : std::exchange(m_townPictures, {})) {
        if (std::shared_ptr<const engine::Texture> held = picture.lock())
            pictures.push_back(std::move(held));
    }
    if (pictures.empty())
        co_return;
    std::vector<std::weak_ptr<const engine::Texture>> asked(pictures.begin(), pictures.end());
    engine::Graphics::PrepareForLaterInTurn(std::move(pictures), AtOnce);
    auto arrived = [asked = std::move(asked), until = engine::Time::Real() + MostSeconds] {
        return engine::Time::Real() > until || std::ranges::none_of(asked, [](const auto& picture) {
                   const std::shared_ptr<const engine::Texture> held = picture.lock();
                   return held && engine::Graphics::IsOnItsWay(*held);
               });
    };
    co_await engine::Until(std::move(arrived));
}

void MapState::GotoGameLeveEditMode() {
    GameUserItemManager::Instance().LoadConfigItems();
    board::GameEnergyLevel::Load();
    levelui::FtueManager::Create();
    GlobalVars::Instance().SetCurAppFlow(TAppFlow::GameMode_Normal);
    const int level = devtools::Match3LevelEdit::testLevel();
    LocalUser::Current().CurStage = level;
    GlobalVars::Instance().CurStageNum = level;
    HudManager::Create().HideAllItem();
    QuesselApplication::Singleton().ChangeState(StateEnum::Game);
}

void MapState::OnReturnFromLevel() {
    live::OrderChallengeManager& order = live::OrderChallengeManager::Instance();
    live::ConsencutivePassManager& pass = live::ConsencutivePassManager::Instance();
    if (!order.isChallengeStage && !pass.isChallengeStage && LocalUser::Current().AreAllStagesCleared())
        ui::UIMessageBox::ShowConfirm("MissionComplete", nullptr, "MissionCompleteTitle");
    if (order.isChallengeStage)
        order.DoQuitChallenge();
    if (pass.isChallengeStage)
        pass.DoQuitChallenge();
    content::DownloadManager::Instance().CheckDownload("LoginState");
}

bool MapState::IsNewPlayer() {
    if (const devtools::TestEnviroment* environment = devtools::TestEnviroment::Instance();
        environment && environment->SkipNewPlayer && core::GameEnviroment::Instance().OpenDevModeOnMobile)
        return false;
    const LocalUser& user = LocalUser::Current();
    return user.CurStage == 1 && user.IsDefaultName() && !DB::HasKey(core::keys::NewPlayerFinished);
}

void MapState::PutMapAway() {
    content::ArrivalPictures::Release();
    if (HudManager* hud = HudManager::Find())
        hud->HideAllItem();
    UIManager::Instance().CloseAll();
    map::FeedbackManager::Instance().ClearFeedback();
    map::MapGlobal::HideMap();
    UIManager::Instance().ReleaseAll();
    if (const auto objects = buildings::BuildingObjectManager::Singleton()) {
        objects->BuildingReleaseUnlockAnim();
        objects->UnloadDynamicAnimation();
    }
    map::DynamicLoadManager::Instance().SetUnloadEnable(false);
    map::DynamicLoadManager::Instance().UnloadPatialResourceGotoGame();
}

Routine MapState::EnterLevel(Handle<UILoadingGame> curtain) {
    if (const Handle<map::MapBottomRTT> bottom = map::MapGlobal::Instance().MapBottom)
        bottom->ReleaseRenderTexture();
    GlobalVars::Instance().SetCurAppFlow(TAppFlow::GameMode_Normal);
    co_await NextFrame();

    PutMapAway();
    if (levelui::FtueManager* tutorial = levelui::FtueManager::Instance(); tutorial && levelui::StageKind::IsNormal()) {
        tutorial->InitFtue();
        tutorial->LoadStageFtue(levelui::FtueType::Game, -1);
    }
    RecordLevelEntry();
    // Without a still, this release gives the town's pages back, and the way back asks for them again as it does for
    // those that the still's release gave back.
    PicturesGivenBack keep;
    if (!m_townGivenBack)
        keep = [this](std::vector<std::weak_ptr<const engine::Texture>> pictures) {
            std::ranges::move(pictures, std::back_inserter(m_townPictures));
        };
    co_await ReleaseUnusedAssets(std::move(keep));

    // Without a still of the town its pages have only now gone, and the board's come after them (see GotoGame); with
    // one, in case the curtain came down before the town was given back.
    level::Match3Atlas::PrepareBoard();
    QuesselApplication::Singleton().ChangeState(StateEnum::Game);
    // Shown as its still until the level has taken its place: drawn again, the town would want back what it gave.
    if (const engine::Handle<engine::Camera> town = map::MapGlobal::Instance().MapCamera)
        engine::Graphics::LetGoOfStill(*town);
    level::LevelAhead::Finish();
    curtain->Hide();
    // The level draws none of the HUD's pictures until its end asks for them again: they go once the HUD has left the
    // screen, rather than stay through the level's opening.
    if (HudManager* hud = HudManager::Find())
        hud->GiveBackPictures();
    co_await NextFrame();
    MapPopManager::Instance().ResetCanPop();
}

void MapState::RecordLevelEntry() {
    constexpr size_t Remembered = 7;
    const int level = GlobalVars::Instance().CurStageNum;
    if (Contains(gotoGameHistory, level))
        return;
    gotoGameHistory.push_back(level);
    if (gotoGameHistory.size() > Remembered)
        gotoGameHistory.pop_front();
    std::string history;
    for (const int entry : gotoGameHistory)
        history += engine::ToText(entry) + ",";
    ads_analytics::Analytics::DebugTrace("GotoGame", history);
}

} // namespace app
