/*
 * Brings rewards to the move counter or to pieces on the board. Each is launched as a flight, or
 * as a very short timer when there is nothing to fly with, and takes effect only in the landing
 * callback. Counters of flying rewards rise at launch and fall at landing; when the last piece
 * reward is in, the feast ends and the booster planes are released. The remaining methods pass
 * events on to the energy lottery and ad bubble widgets.
 */
#include "ads_analytics/offers/AdsBubbleManager.h"
#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "core/helpers/Util.h"
#include "engine/scene/Node.h"
#include "level/effects/Match3EffectManager.h"
#include "level/flights/FlyEffectManager.h"
#include "level/flights/Match3AttractorEffect.h"
#include "level/flights/Match3CollectEffect.h"
#include "level/pieces/GameBlock.h"
#include "level/replay/GamePlayRecord.h"
#include "level/scene/BlockAreaGame.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/PreGameItem.h"
#include "levelui/ingame/UIAdsBubble.h"
#include "levelui/ingame/UIFeastUse.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/energy_lottery/windows/UIEnergyLotteryEffect.h"

namespace level {

using namespace engine;
using board::BlockState;

// ---- Move pieces and added moves

void Match3GameMain::HitBlockStep(Position pos) {
    const board::BlockPtr block = GetBlock(pos);
    if (!block || block->CurState() != BlockState::Normal)
        return;
    block->Eat(0);
    ++m_flyingStep;
    // The number is copied now, so the landing does not depend on what has become of the piece.
    const int moves = block->Hp;
    board::GameSound::PlaySoundNextFrame("Game_StepEat");
    board::GameSound::PlaySoundNextFrame("Game_StepFly");
    AddParticle(EMatch3Effect::StepEffect, pos);
    // Not written down: a replay meets the same move piece and adds its moves itself.
    auto landed = Bind([this, moves] {
        // The qualified call goes past this class's own AddStep, which would write the moves to
        // the record.
        Match3Game::AddStep(moves);
        OnStepsLanded();
    });
    const NodeHandle counter = MoveStepAnchor();
    // The moves must arrive even without an effect or a counter to fly to. The timer keeps the
    // order of a flight: m_flyingStep is up first and falls in the callback.
    if (!m_attractorEffect || !counter) {
        timer3.AddDelayFunc(1e-4f, landed);
        return;
    }
    FlyAttractor attractor = Effects().GetCollectAttractor();
    attractor.attractorPos = Vec2(counter->Position());
    attractor.fromPos = Vec2(Geometry().GetBlockScreenPosition(pos));
    m_attractorEffect->GameAreaScreenPosToUIWoldPos(attractor, "StepFlyEffect", landed);
}

void Match3GameMain::OnStepsLanded() {
    m_flyingStep = std::max(0, m_flyingStep - 1);
    ShowBriefly("StepEffect_End", MoveStepAnchor());
}

void Match3GameMain::AddStep(int step) {
    Match3Game::AddStep(step);
    if (GamePlayRecord* record = Recorder())
        record->AddStep(step);
}

void Match3GameMain::ProccessRewardVideoAddStep(const Match3RewardVideoChangeColor& item) {
    ++m_flyingStep;
    // For this reward hp carries the number of moves to add.
    const int moves = item.hp;
    const NodeHandle counter = MoveStepAnchor();
    if (!m_attractorEffect || !counter || !item.from) {
        timer3.AddDelayFunc(1e-4f, Bind([this, moves] {
                                // This is the recording AddStep, unlike in HitBlockStep, so the
                                // moves of a video reward are written down.
                                AddStep(moves);
                                OnStepsLanded();
                            }));
        return;
    }
    const NodeHandle bubble = Effects().AddCustomEffectUIGameParent("StepEffectBubble");
    if (bubble)
        bubble->SetPosition(item.from->Position());
    FlyAttractor attractor = Effects().GetCollectAttractor();
    attractor.attractorPos = Vec2(counter->Position());
    attractor.fromPos = Vec2(item.from->Position());
    // This flight starts from a UI node and not from a board cell, hence the other conversion. The
    // bubble stays at the start until the landing removes it.
    m_attractorEffect->UIWoldPosToUIWorldPos(attractor, "StepFlyEffect", Bind([this, moves, bubble] {
                                                 AddStep(moves);
                                                 OnStepsLanded();
                                                 if (bubble)
                                                     Effects().RemoveCustomEffect(bubble);
                                             }));
}

// ---- Pieces that rewards change

void Match3GameMain::ProccessRewardVideoChangeColor(const Match3RewardVideoChangeColor& item, Cells& exceptList) {
    const Cells found = FindNormalBlockPos(TBlockColor::None, 1, exceptList);
    const board::BlockPtr block = found.empty() ? nullptr : GetBlock(found.front());
    if (!block) {
        // This reward is dropped, and no landing will follow for it, so the check for the end has
        // to be made here.
        EndPieceRewardsWhenOver();
        return;
    }
    const Position cell = found.front();
    ++m_flyingRewardVideoChangeColor;
    // The caller's list grows with each launch, so rewards launched one after another with the
    // same list pick different cells.
    exceptList.push_back(cell);
    // The piece is captured along with the cell, so the landing changes the piece chosen now and
    // not another that has since moved into its place.
    auto land = Bind([this, item, block, cell](auto&&...) { ApplyPieceReward(item, block, cell); });
    if (m_collectEffect && item.from)
        m_collectEffect->UItoGameArea(item.color, item.from, Geometry().GetBlockScreenPosition(cell), land);
    else
        timer3.AddDelayFunc(1e-4f, land);
}

void Match3GameMain::ApplyPieceReward(const Match3RewardVideoChangeColor& item, const board::BlockPtr& block,
                                      Position cell) {
    // The piece chosen at launch may have left the board by now; the count falls all the same.
    if (IsOnBoard(block)) {
        // A Plane reward becomes Plane1 with a fixed 5 and ignores item.hp; other colours use the
        // reward's own hp.
        if (item.color == TBlockColor::Plane)
            block->ChangeSpecialColor(TBlockColor::Plane1, 5);
        else
            block->ChangeColor(item.color, item.hp);
        AddParticle(EMatch3Effect::PreGameItemEffect, cell);
    }
    m_flyingRewardVideoChangeColor = std::max(0, m_flyingRewardVideoChangeColor - 1);
    // With three rewards in the air the count goes 2, 1, 0, and only the third landing ends the
    // feast and frees the reserved cells.
    if (m_flyingRewardVideoChangeColor == 0) {
        AfterShowFeast();
        m_reardVideoPosList.clear();
    }
}

void Match3GameMain::EndPieceRewardsWhenOver() {
    // While a reward is still flying, its landing does this work instead.
    if (m_flyingRewardVideoChangeColor > 0)
        return;
    AfterShowFeast();
    m_reardVideoPosList.clear();
}

// ---- The feast

void Match3GameMain::ShowFeast() {
    // Has to be set first: without a feast widget the feast can end within this very call, and
    // AfterShowFeast releases the planes only when the flag is up.
    m_IsShowFeast = true;
    if (m_UIFeastUse)
        m_UIFeastUse->ShowFeast();
    else
        OnFeastRewardsQueued();
}

void Match3GameMain::OnFeastRewardsQueued() {
    // A plate without pieces to change would otherwise leave the level refusing every move.
    if (!HasPendingPieceRewards() && m_flyingRewardVideoChangeColor == 0)
        AfterShowFeast();
}

void Match3GameMain::AfterShowFeast() {
    // Piece rewards outside a feast end up here too, and the flag keeps them from launching
    // planes. Lowering it below makes a second call for the same feast do nothing.
    if (m_IsShowFeast) {
        core::Util::PlaySound("UIPreGameItemUse");
        PreGameItem::Instance().FlyPlanes();
    }
    m_IsShowFeast = false;
}

// ---- The energy lottery and the ad bubble

namespace {

// No lottery manager counts as a lottery that takes no energy.
bool CanLotteryTakeEnergy() {
    const live::EnergyLotteryManager* lottery = live::EnergyLotteryManager::Find();
    return lottery && lottery->CanAddEnergy();
}

} // namespace

void Match3GameMain::EnergyLottery_Start(Position /*pos*/) {
    if (!m_UIEnergyLotteryEffect || !CanLotteryTakeEnergy())
        return;
    m_UIEnergyLotteryEffect->ShowEffect(runtimeStageData.get());
}

void Match3GameMain::EnergyLottery_SetCount(int count) {
    if (!m_UIEnergyLotteryEffect || !CanLotteryTakeEnergy())
        return;
    m_UIEnergyLotteryEffect->SetCount(count);
}

void Match3GameMain::EnergyLottery_AddOne() {
    if (!m_UIEnergyLotteryEffect)
        return;
    m_UIEnergyLotteryEffect->ShowAdd();
}

void Match3GameMain::AdsBubble_Start(Position pos) {
    // The manager is asked before the widget is looked at, so AddBubble runs even when there is no
    // widget to show the bubble.
    if (!ads_analytics::AdsBubbleManager::Instance().AddBubble(*runtimeStageData, PlayingStageData->StepLimit))
        return;
    if (m_UIAdsBubble && m_UIAdsBubbleRoot)
        m_UIAdsBubble->ShowEffect(m_UIAdsBubbleRoot, Geometry().GetBlockScreenPosition(pos));
}

} // namespace level
