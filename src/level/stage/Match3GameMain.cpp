#include "level/stage/Match3GameMain.h"

#include "ads_analytics/Analytics.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/random/GameRandom.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/helpers/Util.h"
#include "devtools/editor/BlockAreaEditLayer.h"
#include "devtools/editor/Match3InLevelEditor.h"
#include "engine/util/Singletons.h"
#include "level/flights/FlyEffectManager.h"
#include "level/flights/Match3CollectEffect.h"
#include "level/flights/Match3PlaneEffect.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/pieces/GameBlockPool.h"
#include "level/replay/GamePlayAutoPlay.h"
#include "level/replay/GamePlayRecord.h"
#include "level/scene/Match3Background.h"
#include "level/scene/Match3Root.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/ingame/UIGameMenu.h"
#include "levelui/tutorial/FtueManager.h"
#include "levelui/windows/UIQuitGame.h"
#include "live/stage/StageEventManager.h"
#include "ui/widgets/UIAtlasRefCountManager.h"
#include "ui/windows/UIManager.h"

#include <stdexcept>

namespace level {

using namespace engine;
using board::TGameFlow;
using core::GlobalVars;

namespace {

const std::string FlyEffectAtlas = "Match3Atlas_FlyEffect";
const std::string PropsAtlas = "UIProps";

// Levels set up since the start, for a trace.
struct PlayCount {
    int playGameCountAnalyse = 0;
};

} // namespace

Match3GameMain::Match3GameMain() = default;

Match3GameMain::~Match3GameMain() {
    UnbindWidgets();
    if (m_propsAtlas)
        ui::UIAtlasRefCountManager::Instance().Unload(PropsAtlas);
}

void Match3GameMain::UnbindWidgets() {
    if (m_uiGameItem)
        m_uiGameItem->Unbind(*this);
}

// ---- Set-up, in the order in which the rules call it

void Match3GameMain::InitResources() {
    Match3Game::InitResources();
    m_flyEffectAtlas = content::GameBundleManager::LoadAtlas(FlyEffectAtlas);
    if (!m_propsAtlas)
        m_propsAtlas = ui::UIAtlasRefCountManager::Instance().Load(PropsAtlas);
}

void Match3GameMain::InitLogicClass() {
    Match3Game::InitLogicClass();
    m_collectEffect = std::make_unique<Match3CollectEffect>(*this);
}

void Match3GameMain::InitData() {
    Match3Game::InitData();
    InitUI();
    if (FlyEffectManager* flights = FlyEffectManager::Find())
        flights->SetFlyEffectParent(match3Root ? match3Root->uiRoot.flyEffectParent : nullptr);
    m_curStageNum = GlobalVars::Instance().CurStageNum;
    live::StageEventManager::GetOrCreate().DoLevelStart();
    DropDown();
    if (const levelui::FtueManager* tutorial = levelui::FtueManager::Instance(); tutorial && tutorial->HasFtue()) {
        if (m_dropLogic)
            m_dropLogic->IsDropFromLeft = true;
    }
    m_isShowStageWin = false;
    m_isGameFailedUIPoped = false;
    m_plusStepTime = 0;
    m_comboBombNum = 0;
    m_restBombRainbowCount = 0;
    m_restBombRainbowCountFast = 0;
    CreateGamePlayRecord();

    timer3.AddDelayFunc(8, Bind([this] {
                            if (GetGameFlow() <= TGameFlow::EGameState_FTUE)
                                core::Util::PlayDefaultMusic();
                        }));

    const int count = ++Singletons::Get<PlayCount>().playGameCountAnalyse;
    ads_analytics::Analytics::DebugTrace("PlayGameCount", std::to_string(count));
}

void Match3GameMain::CreateGamePlayRecord() {
    if (GlobalVars::Instance().AutoPlayMode) {
        m_gamePlay = std::make_unique<GamePlayAutoPlay>(*this);
        if (m_dropLogic)
            m_dropLogic->IsDropFromLeft = GamePlayAutoPlay::GetDropInit();
        return;
    }
    const bool dropSide = m_dropLogic && m_dropLogic->IsDropFromLeft;
    m_gamePlay = std::make_unique<GamePlayRecord>(GlobalVars::Instance().CurStageNum, m_random->GetSeed(), dropSide);
}

bool Match3GameMain::IsDropFromLeft() const {
    return m_dropLogic && m_dropLogic->IsDropFromLeft;
}

void Match3GameMain::SetIsDropFromLeft(bool fromLeft) {
    if (m_dropLogic)
        m_dropLogic->IsDropFromLeft = fromLeft;
}

GamePlayRecord* Match3GameMain::Recorder() const {
    return dynamic_cast<GamePlayRecord*>(m_gamePlay.get());
}

// ---- The frame

void Match3GameMain::OnUpdate(float dt) {
    if (m_isFastSkip) {
        // The board is not advanced in the frame that handles a skip.
        m_isFastSkip = false;
        SkipGameWinReward();
        ClearLogic(true);
    } else {
        Match3Game::OnUpdate(dt);
    }
    timer3.Update(dt);
    if (m_gamePlay)
        m_gamePlay->Update();
    UpdateWidgets();
}

bool Match3GameMain::UpdatePerFrame() {
    board::GameSound::Update();
    // A frame in which planes take off does nothing else.
    if (m_planeEffect && m_planeEffect->UpdatePerFrame())
        return true;
    if (m_blockPool)
        m_blockPool->Update();
    return false;
}

void Match3GameMain::ScaleBackground() {
    if (m_background)
        m_background->Scale();
}

void Match3GameMain::OnBackKey() {
    if (GetGameFlow() != TGameFlow::EGameState_Playing)
        return;
    ui::UIManager& windows = ui::UIManager::Instance();
    if (windows.HasUI()) {
        windows.OnBackKey();
        return;
    }
    if (GlobalVars::Instance().UsingItem != core::PurchasedItem::None && m_uiGameItem)
        m_uiGameItem->HideUseItemState();
    if (m_uiGameMenu)
        m_uiGameMenu->ForceClose();
    windows.Push(std::make_shared<levelui::UIQuitGame>(*runtimeStageData));
}

// ---- Teardown. A skip runs it once with the flag, and leaving the level again without it.

void Match3GameMain::ClearLogic(bool RestartEffectClear) {
    Match3Game::ClearLogic(RestartEffectClear);
    if (FlyEffectManager* flights = FlyEffectManager::Find())
        flights->SetFlyEffectParent(nullptr);
    HideUI();
    if (GlobalVars::Instance().EditStageMode) {
        if (m_editLayer) {
            m_editLayer->ResetPortalEdit();
            m_editLayer->ShowBigIceCreatorIceRange(false);
        }
        GlobalVars::Instance().EditStageMode = false;
        HideEditorWindow();
    }
    if (!RestartEffectClear) {
        ReleaseWidgets();
        // The last play stays in the profile for auto-play to follow.
        if (const GamePlayRecord* record = Recorder())
            record->Save();
    }
    devtools::Match3InLevelEditor::Release();
    content::GameBundleManager::UnLoadAtlas(FlyEffectAtlas);
}

// ---- The editor's layers

// A level without cloths or puzzles has not set their layers up; the editor may add the first one.
Match3TableClothLayer& Match3GameMain::GetTableClothLayer() {
    if (!m_tableClothLayer && match3Root && match3Root->layerTop.layerTableCloth && m_tableClothLogic) {
        m_tableClothLayer = match3Root->layerTop.layerTableCloth;
        m_tableClothLayer->Init(*this, *m_tableClothLogic);
    }
    if (!m_tableClothLayer)
        throw std::logic_error("The level has no table-cloth layer");
    return *m_tableClothLayer.Get();
}

Match3PuzzleLayer& Match3GameMain::GetPuzzleLayer() {
    if (!m_puzzleLayer && match3Root && match3Root->layerTop.layerPuzzle && m_puzzleLogic) {
        m_puzzleLayer = match3Root->layerTop.layerPuzzle;
        m_puzzleLayer->Init(*this, *m_puzzleLogic);
    }
    if (!m_puzzleLayer)
        throw std::logic_error("The level has no puzzle layer");
    return *m_puzzleLayer.Get();
}

} // namespace level
