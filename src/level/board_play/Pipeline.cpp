// The board's delayed work. Each frame starts at most one kind of it, and only once the kinds before it are done, so
// that the board is still when the next sequence begins.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/rules/ElementLogics.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/hits/GameSpecialLayerPool.h"
#include "level/board_play/Match3Game.h"
#include "level/flights/Match3PlaneEffect.h"
#include "level/layers/Match3TransporterLayer.h"
#include "level/stage/GameEnergyInGame.h"

namespace level {

using enum board::TGameFlow;

void Match3Game::ProcessDelayedWork(float dt) {
    // Comes before all the gates below, so landings go on even while everything else is held back.
    ProcessNestLandings();
    if (delayNestEat)
        return;
    // From the sugar crush on, and while this special effect is current, none of the queues below
    // advance.
    if (m_gameFlow >= EGameState_SugarCrushAnim || m_curSpecialEffectData.effect == board::TSpecialEffect::EEatAColor2)
        return;
    if (m_bigEatAColor2->OnDelayProcess()) {
        m_checkFtueOnDropEnd = true;
        return;
    }
    // Planes go first: growth, conveyors and rewards wait until no plane is queued or flying.
    if (ProcessPlaneQueues(dt))
        return;
    // The order is the priority. The first step that returns true takes the frame, and the steps
    // after it are not even called.
    if (ProcessGrowth() || ProcessConveyors(dt) || ProcessThrows() || ProcessRewards() || ProcessLateElements())
        return;
    // Reached only when no step above took the frame, so the stage cannot be failed while queued
    // work might still finish it. The drop state is refreshed first so that the check does not
    // rely on an old one.
    if (PlayingStageData->StepLimit == 0 && m_gameFlow <= EGameState_FTUE) {
        m_dropLogic->RefreshDropingOrEating();
        CheckStageFailed();
    }
    ProcessHelp();
}

bool Match3Game::ProcessPlaneQueues(float dt) {
    if (!m_delayEatAColorPlane.empty()) {
        FireWaitingPlane(dt);
        return true;
    }
    // Planes in flight hold back the queues below, so their landings come before anything new is
    // launched.
    if (m_planeEffect && m_planeEffect->HasProcess())
        return true;
    // The exchange reads and clears the signal in one go, so one last candle starts one
    // conversion.
    if (std::exchange(m_signalPlaneAngleBeginClear, false)) {
        HitCandleBeginClearAngle();
        return true;
    }
    if (!m_delayPlaneHitPlane.empty()) {
        // Planes that these hit queue themselves for a later frame.
        const std::vector<board::DelayEatPlane> planes = std::exchange(m_delayPlaneHitPlane, {});
        for (const board::DelayEatPlane& plane : planes)
            PlaneExplodeWithEnergy(plane);
        return true;
    }
    if (!m_delayPlaneFactory.empty()) {
        // The launch reads the queue, so it is cleared afterwards. Blessings below follow the same
        // order.
        LaunchPlaneFactories();
        m_delayPlaneFactory.clear();
        return true;
    }
    if (!m_delayPlaneBless.empty()) {
        LaunchPlaneBlessings();
        m_delayPlaneBless.clear();
        return true;
    }
    return false;
}

// Steps 1 to 3: what grows between moves, and the candles' conversion.
bool Match3Game::ProcessGrowth() {
    // Growth waits for the conveyors, since a moving belt changes which piece stands in which
    // cell.
    const bool beltsAtRest = m_transporterLogic->IsMoveEnd();
    if (beltsAtRest) {
        m_growHp->OnDelayProcess();
        m_growHpCollect->OnDelayProcess();
    }
    if (beltsAtRest && m_processSelfGrow && !m_isPlaneAngleBlockMove) {
        // Cream grows only if none was hit in this step. One hit cream stops it, while the ice,
        // with its own count, may still grow.
        if (m_hitCreamCountInStep == 0 && runtimeStageData->hasSelfGrow)
            ProcessSelfGrowBlock();
        if (m_hitSelfGrowIceInStep == 0 && !PlayingStageData->SelfGrowIce.empty())
            ProcessSelfGrowIce();
        // Cleared even if nothing grew, so each request gives one chance to grow, and both counts
        // start again from zero.
        m_processSelfGrow = false;
        m_hitCreamCountInStep = 0;
        m_hitSelfGrowIceInStep = 0;
        return true;
    }
    // CandleClear empties the list, so this takes one frame for each conversion.
    if (!m_candleChangePlaneList.empty()) {
        CandleClear();
        return true;
    }
    return false;
}

// Steps 4 to 7: the conveyors, the bottles, the folding paper and the nests.
bool Match3Game::ProcessConveyors(float dt) {
    if (!m_isPlaneAngleBlockMove) {
        // The layer moves the pieces with the belts while the rules' step runs.
        if (m_transporterLogic->IsMoving() && m_transporterLayer)
            m_transporterLayer->OnUpdate();
        // True marks the end of a belt move. The drop end is then asked for and the goals are
        // checked, because pieces have changed cells.
        if (m_transporterLogic->Update(dt)) {
            m_dropLogic->needProcessDropDownEnd = true;
            CheckStageFinish();
            if (m_transporterLayer)
                m_transporterLayer->MoveEnd();
        }
    }
    // Read after the update above, which may just have ended the move.
    const bool beltsAtRest = m_transporterLogic->IsMoveEnd();
    // The bottles get their turn last, when the pool has nothing to do, no piece is falling or
    // being eaten, and the belts stand still.
    if (m_gameSpecialLayerPool->OnDelayProcess() || HasDropingOrEating() ||
        (beltsAtRest && m_bottleLogic->OnDelayProcess()))
        return true;
    if (CanTransporterMove())
        m_transporterLogic->TryMove();
    // A move started by TryMove just above shows up here as not ended, so it takes this frame too.
    return !m_transporterLogic->IsMoveEnd() || m_foldingPaper->ActivePlane() || ProcessNest();
}

bool Match3Game::HasPendingPieceRewards() const {
    // Covers the colour-change rewards only. Queued extra steps do not count here.
    return !m_reardVideoChangeColor.empty();
}

bool Match3Game::IsCalmForThrows() const {
    // Shared by the chocolates and the salmon, so that neither takes off while pieces, planes or
    // energy are still moving.
    return !HasDropingOrEating() && !m_isPlaneAngleBlockMove && !HasPlaneProcess() && !Energy().IsEnergyProcess();
}

// Steps 8 to 12: nest shots, big chocolates and salmon.
bool Match3Game::ProcessThrows() {
    if (!m_delayNestShoot.empty()) {
        // The queue is emptied before the loop, so a shot added while these run waits for a later
        // frame. One sound serves the whole volley.
        const std::vector<board::DelayNestShoot> shots = std::exchange(m_delayNestShoot, {});
        for (const board::DelayNestShoot& shot : shots)
            NestShootEffect(shot);
        PlaySound("Game_NestOut");
        EndNestShootWhenOver();
    }
    if (m_isNestShoot || m_bigChocolateFlying > 0)
        return true;
    // A waiting chocolate takes the frame even when the board is not calm yet, which holds back
    // the salmon and all that follows. A waiting salmon does not: later steps run until its turn
    // comes.
    if (!m_delayBigChocolate.empty()) {
        if (IsCalmForThrows())
            HitBigChocolateBeginFly();
        return true;
    }
    if (m_underIcelogic->HasFlyingSalmon())
        return true;
    if (m_underIcelogic->HasDelaySalmon() && IsCalmForThrows() && m_underIcelogic->OnDelayProcess()) {
        // The hint timer starts again because the board has just changed.
        ResetHelpTime();
        return true;
    }
    return false;
}

// Steps 13 to 15: one queued reward a frame, then the honey creators.
bool Match3Game::ProcessRewards() {
    if (!m_reardVideoChangeColor.empty()) {
        // Copied before the erase, which would leave a reference to the first entry dangling.
        const Match3RewardVideoChangeColor reward = m_reardVideoChangeColor.front();
        m_reardVideoChangeColor.erase(m_reardVideoChangeColor.begin());
        ProccessRewardVideoChangeColor(reward, m_reardVideoPosList);
        return true;
    }
    if (!m_rewardVideoAddStep.empty()) {
        const Match3RewardVideoChangeColor reward = m_rewardVideoAddStep.front();
        m_rewardVideoAddStep.erase(m_rewardVideoAddStep.begin());
        ProccessRewardVideoAddStep(reward);
        return true;
    }
    if (!m_delayHoneyCreator.empty()) {
        // The queue serves as a signal here: the whole board is scanned for creators that have run
        // out, and then the queue is dropped in one go.
        ProcessHoneyCreatorCountDownCheck();
        m_delayHoneyCreator.clear();
        return true;
    }
    return false;
}

// Steps 16 to 19.
bool Match3Game::ProcessLateElements() {
    if (!m_delayProcessGridMap.empty())
        return true;
    // Runs before the test below, so candy work that it queues holds the frame at once.
    ProcessCatPawCandy();
    if (m_catPawCandy->HasDelayProcess())
        return true;
    // These last two steps do not take the frame, so the failure check and the hint still get
    // their turn afterwards.
    if (!m_isPlaneAngleBlockMove)
        m_invokeBlock->OnDelayProcess();
    if (!HasPlaneProcess())
        m_bigStagedCollect->OnDelayProcess();
    return false;
}

} // namespace level
