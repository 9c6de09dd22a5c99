#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "core/DeveloperSwitches.h"
#include "core/GlobalVars.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteAtlas.h"
#include "level/GameLogic.h"
#include "level/scene/Match3Root.h"
#include "level/stage/GameEnergyInGame.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/Match3UIReuse.h"
#include "levelui/ingame/UIAdsBubble.h"
#include "levelui/ingame/UIBloomingTime.h"
#include "levelui/ingame/UIBombComboEffect.h"
#include "levelui/ingame/UIFeastUse.h"
#include "levelui/ingame/UIGameHead.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/ingame/UIGameMenu.h"
#include "levelui/ingame/UIShowTime.h"
#include "levelui/windows/UIStageTarget.h"
#include "live/energy_lottery/windows/UIEnergyLotteryEffect.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/stage/StageEventManager.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

namespace level {

using namespace engine;
using board::TGameFlow;

namespace {

// Only a streak has the feast serve a plate as the level begins (PreGameItem::CheckUseFeast): without one, its panel,
// and the props' page that its rewards are drawn from, would be held through the level for nothing.
bool FeastMayServe() {
    const live::FeastChallengeManager* feast = live::FeastChallengeManager::Find();
    return core::GlobalVars::Instance().CurStageNum >= core::FirebaseConfig::Instance().FeastChallengeUnLockLevel &&
           feast && feast->GetCurrentLevel() > 0;
}

} // namespace

void Match3GameMain::InitUI() {
    Match3UIReuse& cache = Match3UIReuse::Instance();
    cache.InitData(Geometry());
    m_uiGameHead = cache.GetUIGameHead();
    if (m_uiGameHead) {
        m_uiGameHead->Init(PlayingStageData, runtimeStageData->restCollectTarget);
        m_uiGameHead->Refresh();
        m_uiGameHead->OnChangeStep(PlayingStageData->StepLimit, true);
    }
    Energy().InitUI(m_uiGameHead);

    m_uiGameItem = cache.GetUIGameItem(*this, match3Root ? match3Root->uiRoot.right : nullptr);
    if (m_uiGameItem && m_background)
        m_uiGameItem->Reset(*m_background);
    m_uiGameMenu = cache.GetUIGameMenu();
    if (m_uiGameMenu)
        m_uiGameMenu->SetUIGameItem(m_uiGameItem);
    if (match3Root)
        m_UIAdsBubbleRoot = std::make_shared<levelui::UIAdsBubbleRoot>(match3Root->uiRoot.topRight);
    if (FeastMayServe())
        m_UIFeastUse = std::make_shared<levelui::UIFeastUse>(match3Root ? match3Root->uiRoot.center : nullptr);
    if (match3Root)
        m_UIAdsBubble = std::make_shared<levelui::UIAdsBubble>(match3Root->uiRoot.center);
    m_uiBloomingTime = cache.GetUIBloomingTime();
    m_UIEnergyLotteryEffect = cache.GetUIEnergyLotteryEffect();
    m_UIBombComboEffect = cache.GetUIBombComboEffect();

    if (core::DeveloperSwitches::CaptureScreen()) {
        timer3.AddDelayFunc(0.01f, Bind([] {
                                if (Match3GameMain* game = GameLogic::FindGame())
                                    game->WaitForShowUI(0);
                            }));
        return;
    }
    timer3.AddDelayFunc(1, Bind([this] {
                            live::StageEventManager::GetOrCreate().DoGameStart();
                            ShowStageTarget();
                            if (isRestart) {
                                isRestart = false;
                                core::Util::PlayMusic("LevelRestart");
                            } else {
                                core::Util::PlayMusic("LevelStart");
                            }
                        }));
}

void Match3GameMain::ShowStageTarget() {
    // The bars come in as the target window closes: the boosters' page, given back with the pre-level window that drew
    // it, is decoded meanwhile rather than in their first frame. Drawn smaller than packed at fewer lines.
    if (m_propsAtlas) {
        for (const Texture* page : m_propsAtlas->Pages())
            Graphics::PrepareAhead(*page, true);
    }
    // It scales the background, shows the widgets when it closes and begins play when it is released.
    ui::UIManager::Instance().ShowUI(std::make_shared<levelui::UIStageTarget>(Bind([this] { ScaleBackground(); })));
    m_uiStageTarget = nullptr;
}

void Match3GameMain::BeginPlay() {
    SetGameFlow(TGameFlow::EGameState_Playing);
    // The play does not draw the HUD's pictures: they come again ahead of its end, or for a window that draws them.
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->GiveBackPictures();
    CheckFTUE();
}

void Match3GameMain::ShowUI() {
    if (m_uiGameMenu)
        ui::UIManager::Instance().ShowUI(m_uiGameMenu);
    if (m_uiGameHead)
        m_uiGameHead->Show();
    if (m_uiGameItem)
        m_uiGameItem->Show();
    if (m_UIAdsBubbleRoot)
        m_UIAdsBubbleRoot->Show();
    if (m_UIAdsBubble)
        m_UIAdsBubble->ResetIdle();
}

void Match3GameMain::HideUI() {
    if (m_uiGameHead)
        m_uiGameHead->Hide();
    if (m_uiGameItem)
        m_uiGameItem->Hide();
    if (m_uiGameMenu)
        m_uiGameMenu->Hide();
    if (m_UIAdsBubble)
        m_UIAdsBubble->Pause();
}

void Match3GameMain::WaitForShowUI(float time) {
    timer3.AddDelayFunc(time, Bind([this] { ShowUI(); }));
}

void Match3GameMain::UpdateWidgets() {
    if (m_UIAdsBubble)
        m_UIAdsBubble->Update();
    if (m_uiGameHead)
        m_uiGameHead->Update();
    if (m_uiGameItem)
        m_uiGameItem->Update();
    // The praise banner hides itself on its own timer, which only moves while it is ticked.
    if (m_uiBloomingTime)
        m_uiBloomingTime->Update();
}

void Match3GameMain::PlayWidgetCloseAnims() {
    if (m_uiGameMenu)
        m_uiGameMenu->Hide();
    if (m_uiGameHead)
        m_uiGameHead->PlayCloseAnim();
    if (m_uiGameItem)
        m_uiGameItem->PlayCloseAnim();
    if (m_UIAdsBubbleRoot)
        m_UIAdsBubbleRoot->PlayCloseAnim();
}

void Match3GameMain::ReleaseWidgets() {
    m_uiGameHead = nullptr;
    UnbindWidgets();
    m_uiGameItem = nullptr;
    if (m_uiBloomingTime)
        m_uiBloomingTime->ClearShow();
    m_uiBloomingTime = nullptr;
    m_UIEnergyLotteryEffect = nullptr;
    m_UIBombComboEffect = nullptr;
    // The cache keeps the rest; these are the level's own.
    if (m_UIAdsBubbleRoot)
        m_UIAdsBubbleRoot->Release();
    if (m_UIAdsBubble)
        m_UIAdsBubble->Release();
    if (m_UIFeastUse)
        m_UIFeastUse->Release();
    if (m_uiShowTime)
        m_uiShowTime->Release();
    if (m_uiStageTarget)
        m_uiStageTarget->Release();
    m_uiShowTime = nullptr;
    m_UIAdsBubbleRoot = nullptr;
    m_UIAdsBubble = nullptr;
    m_UIFeastUse = nullptr;
    m_uiStageTarget = nullptr;
}

void Match3GameMain::OnStepChange(int step) {
    if (m_uiGameHead)
        m_uiGameHead->OnChangeStep(step, false);
}

void Match3GameMain::CollectGoldState() {
    if (m_uiGameHead)
        m_uiGameHead->CollectGoldState();
}

void Match3GameMain::ShowCombo(int comboCount) {
    if (m_uiBloomingTime)
        m_uiBloomingTime->ShowBlooming(comboCount);
}

NodeHandle Match3GameMain::AdsBubbleAnchor() const {
    return m_UIAdsBubbleRoot ? m_UIAdsBubbleRoot->GetTransform() : nullptr;
}

NodeHandle Match3GameMain::CollectAnchor(int collectIndex) const {
    return m_uiGameHead ? m_uiGameHead->GetCollectTrans(collectIndex) : nullptr;
}

NodeHandle Match3GameMain::MoveStepAnchor() const {
    return m_uiGameHead ? m_uiGameHead->GetMoveStepTrans() : nullptr;
}

NodeHandle Match3GameMain::CollectGoldAnchor() const {
    return m_uiGameHead ? m_uiGameHead->GetCollectGoldTrans() : nullptr;
}

} // namespace level
