// What keeps a level from taking a move, from reaching its out-of-moves check, or from failing: each reason with the
// name under which the logs report it.

#include "board/data/StageData.h"
#include "board/rules/ElementLogics.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/hits/GameSpecialLayerPool.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "level/board_play/Match3Game.h"
#include "level/flights/Match3PlaneEffect.h"
#include "level/layers/Match3PuzzleLayer.h"
#include "level/layers/Match3TableClothLayer.h"
#include "level/stage/GameEnergyInGame.h"
#include "level/stage/PreGameItem.h"

namespace level {

using enum board::TGameFlow;
using core::GlobalVars;

namespace {

// A limit of 0 in the stored stage means that running out doesn't apply. Stored 20 with 0 left is
// out of moves; stored 0 with 0 left isn't, and neither is a game with no stored stage.
bool OutOfMoves(const Match3Game& game) {
    const std::shared_ptr<board::StageData>& stored = GlobalVars::Instance().CurStageData;
    return stored && stored->StepLimit > 0 && game.PlayingStageData->StepLimit <= 0;
}

// A level without a plane effect counts as having no plane in flight. The pipeline list and the
// fail list share this test.
bool PlaneFlies(const Match3Game& game) {
    return game.m_planeEffect && game.m_planeEffect->HasProcess();
}

} // namespace

std::span<const Match3Game::Obstacle> Match3Game::MoveObstacles() {
    // Built on the first call and kept for the whole run, so the returned span and pointers into
    // it stay valid. The function of each entry decides; its name is just text for the logs. One
    // entry that holds is enough to refuse a move, so the order affects only which one is found
    // first.
    static const Obstacle obstacles[] = {
        {"m_IsShowFeast", [](const Match3Game& g) { return g.m_IsShowFeast; }},
        {"m_reardVideoChangeColor.Count > 0 || m_rewardVideoAddStep.Count > 0 || m_flyingRewardVideoChangeColor > 0",
         [](const Match3Game& g) {
             // Rewards still waiting in either list block a move, and so do colour changes still
             // in flight.
             return !g.m_reardVideoChangeColor.empty() || !g.m_rewardVideoAddStep.empty() ||
                    g.m_flyingRewardVideoChangeColor > 0;
         }},
        {"!m_transporterLogic.IsMoveEnd()", [](const Match3Game& g) { return !g.m_transporterLogic->IsMoveEnd(); }},
        {"m_dropLogic.needProcessDropDownEnd",
         [](const Match3Game& g) { return g.m_dropLogic->needProcessDropDownEnd; }},
        {"m_flyingStep > 0", [](const Match3Game& g) { return g.m_flyingStep > 0; }},
        {"GlobalVars.CurStageData.StepLimit > 0 && PlayingStageData.StepLimit <= 0)", OutOfMoves},
        {"m_startWaittingAnimPlayEndStartTime > 0",
         [](const Match3Game& g) { return g.m_startWaittingAnimPlayEndStartTime > 0; }},
        {"IsStageFinish()", [](const Match3Game& g) { return g.IsStageFinish(); }},
        {"!m_gameSpecialLayerPool.IsMoveAble()",
         [](const Match3Game& g) { return g.m_gameSpecialLayerPool->HasDelayProcess(); }},
        {"m_underIcelogic.HasFlyingSalmon() || m_underIcelogic.HasDelaySalmon()",
         [](const Match3Game& g) {
             // Salmon block a move both while they fly and while they wait to fly. The fail list
             // has the same test, so the level can't fail in that time either.
             return g.m_underIcelogic->HasFlyingSalmon() || g.m_underIcelogic->HasDelaySalmon();
         }},
        {"m_delayBigChocolate.Count > 0 || m_bigChocolateFlying > 0",
         [](const Match3Game& g) { return !g.m_delayBigChocolate.empty() || g.m_bigChocolateFlying > 0; }},
        // The candles' conversion refuses moves too.
        {"m_isPlaneAngleBlockMove", [](const Match3Game& g) { return g.m_isPlaneAngleBlockMove; }},
    };
    return obstacles;
}

std::span<const Match3Game::Obstacle> Match3Game::PipelineObstacles() {
    // Some entries work as pairs. Bottles count only once the conveyors have stopped, and until
    // then the conveyor entry after them holds. Self-growth is left out while
    // m_isPlaneAngleBlockMove is set, a state that the fail list names by itself. The flow test
    // compares by order, so it also covers the states after EGameState_SugarCrushAnim.
    static const Obstacle obstacles[] = {
        {"delayNestEat", [](const Match3Game& g) { return g.delayNestEat; }},
        {"m_gameFlow >= TGameFlow.EGameState_SugarCrushAnim",
         [](const Match3Game& g) { return g.m_gameFlow >= EGameState_SugarCrushAnim; }},
        {"m_curSpecialEffect == TSpecialEffect.EEatAColor2",
         [](const Match3Game& g) { return g.m_curSpecialEffectData.effect == board::TSpecialEffect::EEatAColor2; }},
        {"m_planeEffect.HasProcess()", PlaneFlies},
        {"m_signalPlaneAngleBeginClear", [](const Match3Game& g) { return g.m_signalPlaneAngleBeginClear; }},
        {"m_delayPlaneHitPlane.Count > 0", [](const Match3Game& g) { return !g.m_delayPlaneHitPlane.empty(); }},
        {"m_delayPlaneFactory.Count > 0", [](const Match3Game& g) { return !g.m_delayPlaneFactory.empty(); }},
        {"m_delayPlaneBless.Count > 0", [](const Match3Game& g) { return !g.m_delayPlaneBless.empty(); }},
        {"m_delayEatAColorPlane.Count > 0", [](const Match3Game& g) { return !g.m_delayEatAColorPlane.empty(); }},
        {"m_processSelfGrow && !m_isPlaneAngleBlockMove",
         [](const Match3Game& g) { return g.m_processSelfGrow && !g.m_isPlaneAngleBlockMove; }},
        {"m_planeAngleChangePlaneList.Count > 0",
         [](const Match3Game& g) { return !g.m_candleChangePlaneList.empty(); }},
        {"m_dropLogic.HasDropingOrEating()", [](const Match3Game& g) { return g.HasDropingOrEating(); }},
        {"m_transporterLogic.IsMoveEnd() && m_bottleLogic.ProcessBottle()",
         [](const Match3Game& g) { return g.m_transporterLogic->IsMoveEnd() && g.m_bottleLogic->IsProcessing(); }},
        {"!m_transporterLogic.IsMoveEnd()", [](const Match3Game& g) { return !g.m_transporterLogic->IsMoveEnd(); }},
        {"m_isNestShoot", [](const Match3Game& g) { return g.m_isNestShoot; }},
        {"m_bigChocolateFlying > 0", [](const Match3Game& g) { return g.m_bigChocolateFlying > 0; }},
        {"m_delayBigChocolate.Count > 0", [](const Match3Game& g) { return !g.m_delayBigChocolate.empty(); }},
        {"m_reardVideoChangeColor.Count > 0", [](const Match3Game& g) { return !g.m_reardVideoChangeColor.empty(); }},
        {"m_rewardVideoAddStep.Count > 0", [](const Match3Game& g) { return !g.m_rewardVideoAddStep.empty(); }},
    };
    return obstacles;
}

std::span<const Match3Game::Obstacle> Match3Game::FailObstacles() {
    // Several entries are in the pipeline list too. Step0Reasons() goes through that list first,
    // so a shared reason is reported from there. The table cloth and puzzle layers may be absent,
    // and each is tested before it is asked about flights.
    static const Obstacle obstacles[] = {
        {"m_curSpecialEffect != TSpecialEffect.ENone",
         [](const Match3Game& g) { return g.m_curSpecialEffectData.effect != board::TSpecialEffect::ENone; }},
        {"m_isStageFinish", [](const Match3Game& g) { return g.m_isStageFinish; }},
        {"m_flyingAnimCount > 0", [](const Match3Game& g) { return g.m_flyingAnimCount > 0; }},
        {"m_flyingPlaneFactoryEffect.Count > 0",
         [](const Match3Game& g) { return !g.m_flyingPlaneFactoryEffect.empty(); }},
        {"m_planeEffect.HasProcess()", PlaneFlies},
        {"m_transporterBlockCount > 0", [](const Match3Game& g) { return g.m_transporterBlockCount > 0; }},
        {"!m_transporterLogic.IsMoveEnd()", [](const Match3Game& g) { return !g.m_transporterLogic->IsMoveEnd(); }},
        {"m_dropLogic.HasDropingOrEating()", [](const Match3Game& g) { return g.HasDropingOrEating(); }},
        {"m_gameEnergy.IsEnergyProcess()", [](const Match3Game& g) { return g.Energy().IsEnergyProcess(); }},
        {"m_gameFlow >= TGameFlow.EGameState_SugarCrushAnim",
         [](const Match3Game& g) { return g.m_gameFlow > EGameState_MapMusicSignal; }},
        {"m_isNestShoot", [](const Match3Game& g) { return g.m_isNestShoot; }},
        {"m_bottleLogic.IsProcessing()", [](const Match3Game& g) { return g.m_bottleLogic->IsProcessing(); }},
        {"m_underIcelogic.HasFlyingSalmon() || m_underIcelogic.HasDelaySalmon()",
         [](const Match3Game& g) {
             return g.m_underIcelogic->HasFlyingSalmon() || g.m_underIcelogic->HasDelaySalmon();
         }},
        {"m_bigChocolateFlying > 0 || m_delayBigChocolate.Count > 0",
         [](const Match3Game& g) { return g.m_bigChocolateFlying > 0 || !g.m_delayBigChocolate.empty(); }},
        {"m_signalPlaneAngleBeginClear", [](const Match3Game& g) { return g.m_signalPlaneAngleBeginClear; }},
        {"HasPlaneProcess()", [](const Match3Game& g) { return g.HasPlaneProcess(); }},
        {"m_flowerCollector.IsFlying()", [](const Match3Game& g) { return g.m_flowerCollector->IsFlying(); }},
        {"m_tableClothLayer.HasFlying()",
         [](const Match3Game& g) { return g.m_tableClothLayer && g.m_tableClothLayer->HasFlying(); }},
        {"m_puzzleLayer.HasFlying()",
         [](const Match3Game& g) { return g.m_puzzleLayer && g.m_puzzleLayer->HasFlying(); }},
        {"m_linkBlockEatEffect", [](const Match3Game& g) { return g.m_linkBlockEatEffect; }},
        {"m_honeyCreatorEatEffect", [](const Match3Game& g) { return g.m_honeyCreatorEatEffect; }},
        {"m_flyingCollectBlock > 0 || m_collectBoardEating > 0",
         [](const Match3Game& g) { return g.m_flyingCollectBlock > 0 || g.m_collectBoardEating > 0; }},
        {"m_isPlaneAngleBlockMove", [](const Match3Game& g) { return g.m_isPlaneAngleBlockMove; }},
        {"m_gameSpecialLayerPool.HasDelayProcess()",
         [](const Match3Game& g) { return g.m_gameSpecialLayerPool->HasDelayProcess(); }},
        {"m_collectAnimDelay > 0", [](const Match3Game& g) { return g.m_collectAnimDelay > 0; }},
        {"m_foldingPaper.CheckNeedActive()", [](const Match3Game& g) { return g.m_foldingPaper->CheckNeedActive(); }},
    };
    return obstacles;
}

// Stops at the first entry that holds, so its place in the table decides which of several reasons
// is named. Null means that none holds. The pointer leads into a static table and needs no
// freeing.
const Match3Game::Obstacle* Match3Game::FirstOf(std::span<const Obstacle> obstacles) const {
    for (const Obstacle& obstacle : obstacles) {
        if (obstacle.holds(*this))
            return &obstacle;
    }
    return nullptr;
}

bool Match3Game::IsMovable() const {
    if (m_isPause || PreGameItem::Instance().IsChecking())
        return false;
    // Only normal play and the tutorial take moves; each other flow state refuses them.
    if (m_gameFlow != EGameState_Playing && m_gameFlow != EGameState_FTUE)
        return false;
    // Here only a running timer refuses, whereas IsAtRest() asks for both timers to be in EStop.
    if (timerMoveBlock.GetState() == board::TimerEnum::ERunning ||
        timerItemGloveMoveBlock.GetState() == board::TimerEnum::ERunning)
        return false;
    if (FirstOf(MoveObstacles()))
        return false;
    // With this set, falling pieces and energy at work don't refuse the touch as a whole.
    // MaySwapNow() then decides for the two cells of the swap.
    if (EnableMoveWhenDroping)
        return true;
    return !HasDropingOrEating() && !Energy().IsEnergyProcess();
}

bool Match3Game::IsAtRest() const {
    // Both lists must be clear, and so must work that neither of them names: delayed grids, nest
    // shots and effects still to come, and the two move timers. This isn't the same as
    // IsMovable(): being out of moves refuses a move but doesn't disturb the rest.
    return !FirstOf(PipelineObstacles()) && !FirstOf(FailObstacles()) && m_delayProcessGridMap.empty() &&
           !m_dropLogic->needProcessDropDownEnd && timerMoveBlock.GetState() == board::TimerEnum::EStop &&
           timerItemGloveMoveBlock.GetState() == board::TimerEnum::EStop && m_delayNestShoot.empty() &&
           m_delayNestEffect.empty() && m_pendingNestShots == 0;
}

std::vector<std::string> Match3Game::Step0Reasons() const {
    // The answer is always a single line, from the first stage that stops the check. A reason from
    // this list is given by its bare name.
    if (const Obstacle* obstacle = FirstOf(PipelineObstacles()))
        return {obstacle->name};
    // The check applies only with exactly 0 steps left, in a flow no later than the tutorial and
    // with no special effect running. With 3 steps left the answer is "Not Checked".
    if (PlayingStageData->StepLimit != 0 || m_gameFlow > EGameState_FTUE ||
        m_curSpecialEffectData.effect != board::TSpecialEffect::ENone)
        return {"Not Checked"};
    // The prefix tells these reasons from the pipeline's: a pending collect animation reads "Check
    // Result:m_collectAnimDelay > 0".
    if (const Obstacle* obstacle = FirstOf(FailObstacles()))
        return {std::string("Check Result:") + obstacle->name};
    // The cast is there because CheckLimit() isn't const while this method is. It runs before
    // m_failReason is read, as && goes from left to right, so the reason is the one that stands
    // after the check.
    const bool fails = const_cast<Match3Game&>(*this).CheckLimit() && m_failReason == board::TGameFailReason::None;
    return {std::string("Check Result:") + (fails ? "EndGameFailed" : "Check Error Not Checked")};
}

std::vector<std::string> Match3Game::UnmovableReasons() const {
    std::vector<std::string> reasons;
    // Goes through the whole table instead of stopping at the first hit, so several reasons can be
    // listed together. Pause, flow state and the timers aren't in the table, so an empty list
    // doesn't by itself mean that IsMovable() is true.
    for (const Obstacle& obstacle : MoveObstacles()) {
        if (obstacle.holds(*this))
            reasons.emplace_back(obstacle.name);
    }
    // The counterpart of the last line of IsMovable(); a change to one has to be made in the
    // other, or the log no longer matches the refusal.
    if (!EnableMoveWhenDroping && (HasDropingOrEating() || Energy().IsEnergyProcess()))
        reasons.emplace_back("m_dropLogic.HasDropingOrEating() || m_gameEnergy.IsEnergyProcess()");
    return reasons;
}

// Writes one line per call, since Step0Reasons() returns a single entry on each of its paths.
void Match3Game::Debug0StepInfo() const {
    for (const std::string& line : Step0Reasons())
        core::Debug::Log(line);
}

// Writes one line for each reason that holds at this moment, and nothing at all when the list is
// empty.
void Match3Game::DebugMovableInfo() const {
    for (const std::string& line : UnmovableReasons())
        core::Debug::Log(line);
}

} // namespace level
