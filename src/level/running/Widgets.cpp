#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "core/GlobalVars.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "devtools/TestEnviroment.h"
#include "level/GameLogic.h"
#include "level/running/GameEnergyInGame.h"
#include "level/running/Match3GameMain.h"
#include "level/running/Match3UIReuse.h"
#include "level/scene/Match3Root.h"
#include "levelui/ingame/UIGameHead.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/windows/UIStageTarget.h"
#include "live/feast/windows/UIFeastUse.h"
#include "live/stage/StageEventManager.h"
#include "ui/windows/UIManager.h"

namespace level {

using namespace engine;
using board::TGameFlow;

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
    // TODO(levelui): the menu from the cache with the item bar; a new ad-bubble anchor under "topRight"; a new ad
    // bubble under "center"; the combo banner, the energy lottery's counter (while the lottery is open) and the
    // bomb-combo banner from the cache, once those widgets exist
    if (core::GlobalVars::Instance().CurStageNum >= core::FirebaseConfig::Instance().FeastChallengeUnLockLevel)
        m_UIFeastUse = std::make_shared<live::UIFeastUse>(match3Root ? match3Root->uiRoot.center : nullptr);

    if (devtools::TestEnviroment::CaptureScreen()) {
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
    // It scales the background, shows the widgets when it closes and begins play when it is released.
    ui::UIManager::Instance().ShowUI(std::make_shared<levelui::UIStageTarget>(Bind([this] { ScaleBackground(); })));
    m_uiStageTarget = nullptr;
}

void Match3GameMain::BeginPlay() {
    SetGameFlow(TGameFlow::EGameState_Playing);
    CheckFTUE();
}

void Match3GameMain::ShowUI() {
    // TODO(levelui): the menu and the ad-bubble anchor, and reset the ad bubble's idle time, once they exist
    if (m_uiGameHead)
        m_uiGameHead->Show();
    if (m_uiGameItem)
        m_uiGameItem->Show();
}

void Match3GameMain::HideUI() {
    if (m_uiGameHead)
        m_uiGameHead->Hide();
    if (m_uiGameItem)
        m_uiGameItem->Hide();
    // TODO(levelui): hide the menu and pause the ad bubble, once they exist
}

void Match3GameMain::WaitForShowUI(float time) {
    timer3.AddDelayFunc(time, Bind([this] { ShowUI(); }));
}

void Match3GameMain::UpdateWidgets() {
    // TODO(levelui): the ad bubble's, once it exists
    if (m_uiGameHead)
        m_uiGameHead->Update();
    if (m_uiGameItem)
        m_uiGameItem->Update();
}

void Match3GameMain::PlayWidgetCloseAnims() {
    // TODO(levelui): hide the menu, and the ad-bubble anchor's close animation, once they exist
    if (m_uiGameHead)
        m_uiGameHead->PlayCloseAnim();
    if (m_uiGameItem)
        m_uiGameItem->PlayCloseAnim();
}

void Match3GameMain::ReleaseWidgets() {
    m_uiGameHead = nullptr;
    m_uiGameItem = nullptr;
    // TODO(levelui): clear the combo banner's showing before it is dropped
    m_uiBloomingTime = nullptr;
    m_UIEnergyLotteryEffect = nullptr;
    m_UIBombComboEffect = nullptr;
    // TODO(levelui): Match3UI::Release of the ad-bubble anchor, the ad bubble and the feast widget; UI::Release of the
    // end-of-level banner and of the target banner while still held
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

void Match3GameMain::ShowCombo(int /*comboCount*/) {
    // TODO(levelui): UIBloomingTime::ShowBlooming(comboCount)
}

NodeHandle Match3GameMain::AdsBubbleAnchor() const {
    // TODO(levelui): the ad bubble's dock, once the ad-bubble anchor widget exists
    return match3Root ? match3Root->uiRoot.topRight : nullptr;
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
