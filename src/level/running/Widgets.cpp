#include "core/helpers/Util.h"
#include "devtools/TestEnviroment.h"
#include "level/GameLogic.h"
#include "level/running/Match3GameMain.h"
#include "level/running/Match3UIReuse.h"
#include "level/scene/Match3Root.h"
#include "live/stage/StageEventManager.h"

namespace level {

using namespace engine;
using board::TGameFlow;

// The widgets come from the level windows' own package: until the level has them, these leave them out.

void Match3GameMain::InitUI() {
    Match3UIReuse::Instance().InitData(Geometry());
    // TODO(levelui): the top bar from the cache, Init(PlayingStageData, remaining target counts), Refresh and
    // OnChangeStep(PlayingStageData->StepLimit, true); the energy meter's InitUI(top bar)
    // TODO(levelui): the item bar from the cache under the anchor "right", Reset(board background); the menu from the
    // cache with that item bar; a new ad-bubble anchor under "topRight"; the feast widget under "center" from stage
    // FirebaseConfig::FeastChallengeUnLockLevel on; a new ad bubble under "center"; the combo banner, the energy
    // lottery's counter (while the lottery is open) and the bomb-combo banner from the cache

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
    // TODO(levelui): show the target banner UIStageTarget beside the window stack (UIManager::ShowUI), with
    // ScaleBackground as its action, and drop the reference. It scales the background, shows the widgets with
    // WaitForShowUI(0) when it closes, and calls BeginPlay when it is released. Until it exists, play begins at once.
    ScaleBackground();
    WaitForShowUI(0);
    BeginPlay();
}

void Match3GameMain::BeginPlay() {
    SetGameFlow(TGameFlow::EGameState_Playing);
    CheckFTUE();
}

void Match3GameMain::ShowUI() {
    // TODO(levelui): show the menu, the top bar, the item bar and the ad-bubble anchor, and reset the ad bubble's idle
    // time
}

void Match3GameMain::HideUI() {
    // TODO(levelui): close the top bar and the item bar, hide the menu and pause the ad bubble, each when present
}

void Match3GameMain::WaitForShowUI(float time) {
    timer3.AddDelayFunc(time, Bind([this] { ShowUI(); }));
}

void Match3GameMain::UpdateWidgets() {
    // TODO(levelui): Match3UI::Update of the ad bubble, the top bar and the item bar
}

void Match3GameMain::PlayWidgetCloseAnims() {
    // TODO(levelui): hide the menu; the top bar, the item bar and the ad-bubble anchor play their close animations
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

void Match3GameMain::OnStepChange(int /*step*/) {
    // TODO(levelui): UIGameHead::OnChangeStep(step, false)
}

void Match3GameMain::CollectGoldState() {
    // TODO(levelui): UIGameHead::CollectGoldState
}

void Match3GameMain::ShowCombo(int /*comboCount*/) {
    // TODO(levelui): UIBloomingTime::ShowBlooming(comboCount)
}

NodeHandle Match3GameMain::AdsBubbleAnchor() const {
    // TODO(levelui): the ad bubble's dock, once the ad-bubble anchor widget exists
    return match3Root ? match3Root->uiRoot.topRight : nullptr;
}

NodeHandle Match3GameMain::CollectAnchor(int /*collectIndex*/) const {
    // TODO(levelui): UIGameHead::GetCollectTrans(collectIndex)
    return match3Root ? match3Root->uiRoot.left : nullptr;
}

NodeHandle Match3GameMain::MoveStepAnchor() const {
    // TODO(levelui): UIGameHead::GetMoveStepTrans
    return match3Root ? match3Root->uiRoot.left : nullptr;
}

NodeHandle Match3GameMain::CollectGoldAnchor() const {
    // TODO(levelui): UIGameHead::GetCollectGoldTrans
    return match3Root ? match3Root->uiRoot.left : nullptr;
}

} // namespace level
