#include "ads_analytics/Analytics.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameUtil.h"
#include "core/GlobalVars.h"
#include "level/pieces/GameBlock.h"
#include "level/replay/GamePlayRecord.h"
#include "level/stage/GameEnergyInGame.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/PreGameItem.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/tutorial/FtueManager.h"
#include "levelui/tutorial/FtueProgress.h"
#include "levelui/tutorial/UIFTUENew.h"

namespace level {

using namespace engine;
using board::TGameFlow;
using core::GlobalVars;
using core::PurchasedItem;
using Analytics = ads_analytics::Analytics;

// ---- Items aimed at a cell

bool Match3GameMain::OnTapUseItem(Position p) {
    const PurchasedItem item = GlobalVars::Instance().UsingItem;
    if (item == PurchasedItem::None)
        return false;
    if (!board::GameUtil::CheckPosAvailable(p) || PlayingStageData->GridData[p] == 0) {
        GameHeadHideUserItemState();
        return true;
    }
    if (IsFtueState() && HasFtueGates() && FtueGatesRefuse(p))
        return false;
    switch (item) {
    case PurchasedItem::ItemInGame_Hammer:
    case PurchasedItem::ItemInGame_KnifeFork:
        if ((item == PurchasedItem::ItemInGame_KnifeFork || CanHammerEat(p)) && m_uiGameItem)
            m_uiGameItem->SelectTarget(item, p);
        ClearSelected();
        EndFTUE();
        break;
    case PurchasedItem::ItemInGame_Glove:
        if (m_uiGameItem)
            m_uiGameItem->SelectTarget(item, p);
        ClearSelected();
        if (levelui::FtueManager* tutorial = levelui::FtueManager::Instance())
            tutorial->ChangeToNextFtueStep();
        break;
    default:
        break;
    }
    return false;
}

bool Match3GameMain::CanHammerEat(Position p) const {
    if (!board::GameUtil::CheckPosAvailable(p))
        return false;
    const board::StageDataRuntime& maps = *runtimeStageData;
    if (maps.IsUnderClothOrPuzzle(p))
        return false;
    if (maps.IsSoftCovered(p) || maps.verticleCoverMap[p])
        return true;
    const board::BlockPtr block = GetBlock(p);
    return block && block->CanHammerEat();
}

void Match3GameMain::GameHeadHideUserItemState() {
    if (IsFtueState() && HasFtueGates())
        return;
    if (m_uiGameItem)
        m_uiGameItem->HideUseItemState();
}

// ---- The tutorial gate

void Match3GameMain::CheckFTUE() {
    if (m_gameEnergy && Energy().IsEnergyProcess())
        return;
    // A bomb's energy may land while a won level turns its moves into rewards, or after the level has ended: a
    // tutorial step or the boosters would take the flow from the end sequence, which would then never finish.
    if (GetGameFlow() > TGameFlow::EGameState_MapMusicSignal)
        return;
    const std::shared_ptr<board::StageData>& stored = GlobalVars::Instance().CurStageData;
    const int step = (stored ? stored->StepLimit : 0) - PlayingStageData->StepLimit;
    if (GlobalVars::Instance().CurStageNum == 1 && step >= 0 && step <= 3) {
        const int funnel = ToInt(Analytics::StarterStep::Stage1Started) + step;
        Analytics::InvokeStarterStep(static_cast<Analytics::StarterStep>(funnel));
    }
    if (!board::GameUtil::CheckNeedFTUE()) {
        PreGameItem::Instance().CheckPreGameItem();
        return;
    }
    ShowTutorialSteps(step);
}

void Match3GameMain::ShowTutorialSteps(int step) {
    levelui::FtueManager* tutorial = levelui::FtueManager::Instance();
    if (!tutorial || !tutorial->CurrentFtue)
        return;
    const levelui::FtueProgress& progress = *tutorial->CurrentFtue;
    const levelui::FtueItems steps = progress.GetGameFtue(step);
    if (progress.ftueType != levelui::FtueType::Game || progress.finished || steps.empty())
        return;
    EnableMoveWhenDroping = false;
    const std::shared_ptr<levelui::UIFTUENew> overlay =
        tutorial->ShowFTUE(steps, Bind([this] { OnTutorialStepsDone(); }));
    if (overlay) {
        const std::weak_ptr<levelui::UIFTUENew> window = overlay;
        TriggerFTUECheckMoveFrom = [window](Position from) {
            const std::shared_ptr<levelui::UIFTUENew> shown = window.lock();
            return shown && shown->CheckMoveFrom(from);
        };
        TriggerFTUECheckMoveTo = [window](Position to) {
            const std::shared_ptr<levelui::UIFTUENew> shown = window.lock();
            return shown && shown->CheckMoveTo(to);
        };
    }
    SetGameFlow(TGameFlow::EGameState_FTUE);
}

void Match3GameMain::OnTutorialStepsDone() {
    // A colour bomb fired in the step may have moved the flow on; that must stand.
    if (GetGameFlow() == TGameFlow::EGameState_FTUE)
        SetGameFlow(TGameFlow::EGameState_Playing);
    ResetHelpTime();
    CheckExchangeablePos();
}

void Match3GameMain::EndFTUE() {
    if (levelui::FtueManager* tutorial = levelui::FtueManager::Instance())
        tutorial->EndFTUE();
}

void Match3GameMain::FTUEHideHighLight() {
    if (levelui::FtueManager* tutorial = levelui::FtueManager::Instance())
        tutorial->FTUEHideHighLight();
}

void Match3GameMain::FTUERefused() {
    if (levelui::FtueManager* tutorial = levelui::FtueManager::Instance())
        tutorial->ShowMoveAgain();
}

void Match3GameMain::PlaneHitEnd() {
    Match3Game::PlaneHitEnd();
    CheckFTUE();
}

// ---- What the record writes down

bool Match3GameMain::MoveSelected(Position p1, Position p2, TDirection dir) {
    if (!Match3Game::MoveSelected(p1, p2, dir))
        return false;
    if (GamePlayRecord* record = Recorder())
        record->Move(p1, p2);
    return true;
}

void Match3GameMain::RecordDoubleTap(Position p) {
    if (GamePlayRecord* record = Recorder())
        record->DoubleTap(p);
}

} // namespace level
