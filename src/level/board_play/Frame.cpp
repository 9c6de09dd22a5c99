// The frame update, the game flow and the end of a move.

#include "ads_analytics/Analytics.h"
#include "board/data/StageData.h"
#include "board/elements/conveyor/Match3TransporterLogic.h"
#include "board/model/GameUtil.h"
#include "board/rules/ElementLogics.h"
#include "board/rules/gravity/DropLogic.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/Match3BombCameraEffect.h"
#include "level/effects/Match3CameraEffect.h"
#include "level/effects/Match3EffectManager.h"
#include "level/effects/Match3GameAreaBlurEffect.h"
#include "level/flights/Match3AttractorEffect.h"
#include "level/flights/Match3PlaneEffect.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Background.h"
#include "level/stage/GameEnergyInGame.h"
#include "level/stage/PreGameItem.h"
#include "ui/hud/TownHud.h"

#include <algorithm>

namespace level {

using board::TGameFlow;
using board::TSpecialEffect;
using core::GlobalVars;
using enum board::TGameFlow;

namespace {

void LogFrameError(std::string_view where, const std::exception& error) {
    core::Debug::LogError(fmt::format("{}{}:{}", where, GlobalVars::Instance().CurStageNum, error.what()));
}

} // namespace

void Match3Game::OnUpdate(float dt) {
    Match3Logic::OnUpdate(dt);
    ProcessState();

    if (m_background)
        m_background->FollowScreen();
    if (m_cameraEffect)
        m_cameraEffect->Update();
    if (m_gameAreaBlurEffect)
        m_gameAreaBlurEffect->Update();
    if (m_bombCameraEffect)
        m_bombCameraEffect->Update();
    if (m_attractorEffect)
        m_attractorEffect->Update(dt);
    PulseGloveCells(dt);

    try {
        timer1.Update(dt);
    } catch (const std::exception& error) {
        core::Debug::LogError(std::string("Match3Game.timer1:") + error.what());
    }
    Effects().Update();

    try {
        ProcessEatAnims();
    } catch (const std::exception& error) {
        LogFrameError("TimerWork1_:", error);
    }
    try {
        ProcessTimedSwaps();
        ProcessSettleWait();
    } catch (const std::exception& error) {
        LogFrameError("TimerWork2_:", error);
    }

    RefreshBlockPos();

    PreGameItem& boosters = PreGameItem::Instance();
    if (boosters.IsChecking() && timerMoveBlock.GetState() == board::TimerEnum::EStop && !HasDropingOrEating())
        boosters.UsePregameItem();

    ProcessDelayedWork(dt);
}

void Match3Game::ProcessState() {
    if (m_gameFlow == EGameState_EffectTime)
        ProcessEffectTime();
    if (m_gameFlow == EGameState_ResortAnim && FlowTime() > board::GameUtil::ShowNoPossibleExhangeTextTime)
        PlayAutoResortEffect();
    // The celebration takes its frame for itself.
    if (ProcessCelebration())
        return;
    if (m_gameFlow == EGameState_EndEatingSpecial)
        ProcessEndEatingSpecial();
    if (m_gameFlow == EGameState_EndStepRewarding)
        ProcessEndStepRewarding();
    if (m_gameFlow == EGameState_EndStepBomb)
        ProcessEndStepBomb();
}

void Match3Game::ProcessEffectTime() {
    const board::SpecialEffectData& effect = m_curSpecialEffectData;
    const float t = FlowTime();
    if (effect.duration > 0 && t > effect.duration) {
        if (FinishSpecialEffect())
            m_curSpecialEffectData.effect = TSpecialEffect::ENone;
        return;
    }
    if (effect.effect == TSpecialEffect::EResortEffect)
        ProcessResortEffect(t);
}

// False while the effect has to wait, which leaves it and the flow as they are. A colour bomb may meet the last target
// while it eats, and the celebration that began then must stand.
bool Match3Game::FinishSpecialEffect() {
    switch (m_curSpecialEffectData.effect) {
    case TSpecialEffect::EEatAColor:
        ProcessEatAColor_Normal();
        BackToPlaying();
        return true;
    case TSpecialEffect::EEatAColor2:
        ProcessEatAColor2();
        BackToPlaying();
        return true;
    case TSpecialEffect::EEatAColorPlane:
        // Planes of an earlier blast must have landed first.
        if (!ProcessEatAColor_Plane())
            return false;
        BackToPlaying();
        return true;
    default:
        BackToPlaying();
        DropDown();
        return true;
    }
}

// The blast may have met the last target already, and the end of the level that it started must stand.
void Match3Game::BackToPlaying() {
    if (m_gameFlow == EGameState_EffectTime)
        SetGameFlow(EGameState_Playing);
}

void Match3Game::PulseGloveCells(float dt) {
    if (m_itemGloveExchangeActiveList.empty())
        return;
    m_itemGloveExchangeTime += dt;
    if (m_itemGloveExchangeTime <= 2)
        return;
    for (Position cell : m_itemGloveExchangeActiveList) {
        if (const std::shared_ptr<GameBlock> block = GetBlock(cell))
            block->PlayHelpAnim();
    }
    m_itemGloveExchangeTime = 0;
}

// Eat start times are written on the rules' clock and read on the effect clock: both move by the same frame time.
void Match3Game::ProcessEatAnims() {
    if (!m_dropLogic->IsEating())
        return;
    const float now = timer1.GetGameTimeSinceStartUp();
    bool freed = false;
    for (Position cell : blockArea->Cells()) {
        // Only a piece that is eating is held, as counting it may take it off the board.
        const board::LogicBlock* look = board::GameUtil::CheckPosAvailable(cell) ? m_blocks[cell].get() : nullptr;
        if (!look || !look->IsEating())
            continue;
        const std::shared_ptr<GameBlock> block = GetBlock(cell);
        if (now > block->m_eatStartTime)
            PlayEating(*block, cell, now);
        // Counting it may have moved it on.
        if (m_blocks[cell] != block || !block->IsEating())
            continue;
        if (now - block->m_eatStartTime > block->EatDuration) {
            MakeSpriteFree(cell);
            ChangeEatingCount();
            freed = true;
        }
    }
    if (freed) {
        m_dropLogic->needProcessDropDownEnd = true;
        m_dropLogic->UpdateSwapLock();
    }
}

void Match3Game::PlayEating(GameBlock& block, Position cell, float now) {
    block.PlayEatAnim();
    if (block.EatEffectPlayed)
        return;
    const float aniTime = core::CapsConfig::Instance().EatAniTime;
    if (!(now > block.m_eatStartTime + aniTime) && !block.PlayEatEffectImmediately)
        return;
    block.EatEffectPlayed = true;
    if (!m_bEndGameAnimPlayed)
        Match3Logic::AddCollect(cell.x, cell.y, block.color);
    if (block.IsPlayEatEffect) {
        EatBlockEffect(block, cell);
        if (block.IsNormalBlock())
            PlaySound("1Eat");
    }
}

void Match3Game::BeginSettleWait() {
    m_startWaittingAnimPlayEndStartTime = GetGameTimeSinceStartUp();
    m_waittingAnimDropEndTime = 0.8f;
}

// On a board whose conveyors rest, only a fall or a touch ends the wait.
void Match3Game::ProcessSettleWait() {
    if (m_startWaittingAnimPlayEndStartTime <= 0 || m_gameFlow != EGameState_Playing)
        return;
    if (timer1.GetGameTimeSinceStartUp() - m_startWaittingAnimPlayEndStartTime <= m_waittingAnimDropEndTime)
        return;
    if (!m_transporterLogic->IsMoveEnd())
        m_startWaittingAnimPlayEndStartTime = 0;
}

void Match3Game::RefreshBlockPos() {
    const BlockAreaGame& area = Geometry();
    const float eatTime = core::CapsConfig::Instance().EatTime;
    for (Position cell : blockArea->Cells()) {
        // Every cell in every frame: a look that takes no share in the piece, which nothing here can remove.
        GameBlock* block =
            board::GameUtil::CheckPosAvailable(cell) ? static_cast<GameBlock*>(m_blocks[cell].get()) : nullptr;
        if (!block)
            continue;
        const Position to = block->eatPos;
        if (block->CurState() == board::BlockState::Eating && block->m_bEatByGenSpecial && !block->IsHoneyCreator() &&
            to.IsAvailable() && board::GameUtil::CheckPosAvailable(to)) {
            // It slides towards the cell where its special forms.
            const float f = eatTime > 0
                                ? std::clamp((GetGameTimeSinceStartUp() - block->m_eatStartTime) / eatTime, 0.0f, 1.0f)
                                : 1.0f;
            const auto x0 = static_cast<float>(area.GetXPos(cell));
            const auto y0 = static_cast<float>(area.GetYPos(cell));
            const auto x1 = static_cast<float>(area.GetXPos(to));
            const auto y1 = static_cast<float>(area.GetYPos(to));
            block->SetBlockPos({x0 + (x1 - x0) * f, -(y0 + (y1 - y0) * f), 0});
        } else {
            block->SetBlockPosByPosition(cell.x, cell.y);
        }
    }
}

void Match3Game::SetGameFlow(TGameFlow flow) {
    Match3Logic::SetGameFlow(flow);
    m_curGameFlowStartTime = GetGameTimeSinceStartUp();
    ads_analytics::Analytics::DebugTrace("GameFlow", std::string(engine::EnumName(flow)));
}

bool Match3Game::CheckLimit() {
    const std::shared_ptr<board::StageData>& stored = GlobalVars::Instance().CurStageData;
    return stored && stored->StepLimit > 0 && PlayingStageData->StepLimit + m_flyingStep == 0;
}

bool Match3Game::HasPlaneProcess() const {
    return (m_planeEffect && m_planeEffect->HasProcess()) || !m_delayPlaneHitPlane.empty() ||
           !m_delayPlaneFactory.empty() || !m_delayPlaneBless.empty() || !m_delayEatAColorPlane.empty();
}

bool Match3Game::CanTransporterMove() const {
    return !HasDropingOrEating() && m_collectBoardEating == 0 && m_transporterBlockCount == 0 && !HasPlaneProcess() &&
           m_flyingPlaneFactoryEffect.empty();
}

void Match3Game::CheckStageFinish() {
    if (!IsStageFinish() || m_isStageFinish)
        return;
    ProcessStageFinished();
    m_isStageFinish = true;
}

void Match3Game::CheckStageFailed() {
    if (FirstOf(FailObstacles()))
        return;
    if (!GlobalVars::Instance().AutoPlayMode && CheckLimit() && m_failReason == board::TGameFailReason::None)
        EndGameFailed(board::TGameFailReason::StepLimit);
}

bool Match3Game::DropDown() {
    const bool moved = Match3Logic::DropDown();
    if (moved)
        m_startWaittingAnimPlayEndStartTime = 0;
    return moved;
}

bool Match3Game::OnDropEndStepChange() {
    if (!Match3Logic::OnDropEndStepChange())
        return false;
    // The hint's pieces keep their animation until the next reset.
    m_helpBlocks.clear();
    // The last move is made: whatever comes of it, its window shows the HUD's pictures once the board has settled.
    if (CheckLimit())
        if (ui::TownHud* hud = ui::TownHud::Find())
            hud->PreparePictures();
    if (!HasPlaneProcess() && !Energy().IsEnergyProcess())
        CheckFTUE();
    m_processSelfGrow = true;
    RecordCurrentHoneyCreator();

    m_growHp->OnDropEndStepChange();
    m_growHpCollect->OnDropEndStepChange();
    m_bigStagedCollect->OnDropEndStepChange();
    m_rotateColors->OnDropEndStepChange();
    m_bigRotateColors->OnDropEndStepChange();
    m_invokeBlock->OnDropEndStepChange();

    if (m_transporterLogic->IsMoveEnd())
        BeginSettleWait();
    ShowCombo(m_comboCount);
    m_comboCount = 0;

    const GlobalVars& vars = GlobalVars::Instance();
    if (vars.CurStageNum == 1 && vars.CurStageData)
        ads_analytics::Analytics::FirstStageStep(vars.CurStageData->StepLimit - PlayingStageData->StepLimit);
    return true;
}

void Match3Game::OnDropEnd() {
    Match3Logic::OnDropEnd();
    if (std::exchange(m_checkFtueOnDropEnd, false))
        CheckFTUE();
}

} // namespace level
