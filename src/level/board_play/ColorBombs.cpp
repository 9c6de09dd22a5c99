// The colour bombs: rays fly from the bomb to every target, the lottery counter ticks once for each, and the colour
// is eaten once the rays have arrived.

#include "board/data/StageDataRuntime.h"
#include "board/elements/colourbomb/Match3EatAColorLogic.h"
#include "board/model/GameUtil.h"
#include "board/rules/hits/HitLogic.h"
#include "board/rules/random/Match3ColorRandom.h"
#include "core/config/CapsConfig.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/Match3CameraEffect.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"

#include <algorithm>

namespace level {

using board::GameUtil;
using board::TSpecialEffect;
using core::CapsConfig;
using enum board::TGameFlow;

namespace {

// Counted from the start of each ray, not of the blast: the hit particle is scheduled inside the
// ray's own callback.
constexpr float RayToImpact = 0.25f;
constexpr float ImpactDelay = 0.05f;
constexpr float SelfImpactDelay = 1.4f;
constexpr float RayEffectFree = 0.2f;
constexpr float RingDelayPerCell = 0.08f;
// Scaled by the farthest queued plane to give a single wait before the first one flies; the gaps
// after that come from EatAColorPlaneDelay.
constexpr float PlaneDelayPerCell = 0.05f;

} // namespace

void Match3Game::EatEatAColor_Normal(TBlockColor eatColor, Position startPos) {
    StartColorBomb(TSpecialEffect::EEatAColor, eatColor, startPos);
}

void Match3Game::EatEatAColor_Plane(TBlockColor eatColor, Position startPos) {
    StartColorBomb(TSpecialEffect::EEatAColorPlane, eatColor, startPos);
}

// First half of a single bomb. It starts the visuals and records what to do. Once the flow has
// lasted longer than `duration`, ProcessEffectTime calls FinishSpecialEffect, which picks the
// second half by `effect`. The targets are not recorded, only the colour to look them up with.
void Match3Game::StartColorBomb(TSpecialEffect effect, TBlockColor eatColor, Position startPos) {
    // Restarts the flow clock, against which `duration` is measured.
    SetGameFlow(EGameState_EffectTime);
    const TBlockColor color = GameUtil::GetMatchColor(eatColor);
    PlayEatAColorEffect(startPos, color);
    // The bomb is eaten over the same span as the effect lasts, so it stays on the board while its
    // rays fly.
    EatAColorBlock(startPos, CapsConfig::EatAColor_ExplodeDelay);
    m_curSpecialEffectData.effect = effect;
    m_curSpecialEffectData.playPos = startPos;
    // A single bomb has no partner, so the second position of an earlier double bomb must not
    // linger here.
    m_curSpecialEffectData.playPos2 = Position::UnAvailablePos;
    m_curSpecialEffectData.duration = CapsConfig::EatAColor_ExplodeDelay;
    m_curSpecialEffectData.eatColor = color;
}

void Match3Game::PlayEatAColorEffect(Position effectPos, TBlockColor color) {
    // One list serves both the counter and the rays, which keeps the number of ticks equal to the
    // number of rays.
    const Cells targets = m_eatAColorLogic->GetEatList(color);
    AdsBubble_Start(effectPos);
    PlayEnergyLotteryEffect(effectPos, engine::Count(targets), CapsConfig::EatAColor_StartDelay,
                            CapsConfig::EatAColor_EatDuration);
    PlayEatAColorLinkEffect(effectPos, targets, CapsConfig::EatAColor_StartDelay, CapsConfig::EatAColor_EatDuration);
    AddParticle(EMatch3Effect::EatAColor, effectPos);
}

void Match3Game::PlayEnergyLotteryEffect(Position showPos, int targetNum, float startDelay, float duration) {
    EnergyLottery_Start(showPos);
    EnergyLotteryAdd(targetNum, startDelay, duration);
    EnergyLottery_SetCount(targetNum);
}

void Match3Game::EnergyLotteryAdd(int addTimes, float startDelay, float duration) {
    for (int i = 0; i < addTimes; ++i) {
        // Ticks are spread evenly from the start: 4 ticks over 2 s come at 0, 0.5, 1 and 1.5 s
        // after startDelay, so the last falls one step before the end. A duration of 0 puts them
        // all at startDelay. With no ticks the loop body, and so the division, is never reached.
        const float delay = startDelay + duration / static_cast<float>(addTimes) * static_cast<float>(i);
        timer1.AddDelayFunc(delay, Bind([this] { EnergyLottery_AddOne(); }));
    }
}

// The rays start one after another over `duration`, each from where the cells stand now.
void Match3Game::PlayEatAColorLinkEffect(Position startPos, const Cells& list, float startDelay, float duration) {
    const BlockAreaGame& area = Geometry();
    const engine::Vec3 start = area.GetBlockWorldPos(startPos);
    const auto n = static_cast<float>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const Position target = list[i];
        const engine::Vec3 end = area.GetBlockWorldPos(target);
        // The same spacing as in EnergyLotteryAdd, so with equal arguments ray i leaves together
        // with tick i.
        const float delay = startDelay + duration / n * static_cast<float>(i);
        // Positions are captured by value because the callback runs after this function has
        // returned and its locals are gone.
        timer1.AddDelayFunc(delay, Bind([this, start, end, target] {
                                AddCustomeEffect("EatAColorFlyEffect", start, end);
                                PlaySound("18EatAColorEffect");
                                timer1.AddDelayFunc(RayToImpact, Bind([this, target] {
                                                        AddParticle(EMatch3Effect::EatAColorBlock, target);
                                                    }));
                            }));
    }
}

// Eats the bomb piece itself. An empty cell is skipped entirely, with no delayed grid work and no
// sound.
void Match3Game::EatAColorBlock(Position pos, float eatDuration) {
    const std::shared_ptr<GameBlock> block = GetBlock(pos);
    if (!block)
        return;
    // ProcessEatAnims frees the piece only when more than this time has passed since its eat
    // start. The double bomb passes 0, which lets it go as soon as the clock is past that start.
    block->EatDuration = eatDuration;
    block->Eat(0);
    AddDelayProceedGrid(pos.x, pos.y, eatDuration, block, true, true);
    timer1.AddDelayFunc(eatDuration, Bind([] { PlaySound("18EatAColorEffect"); }));
}

void Match3Game::EatCell(Position cell, float delay) {
    m_hitLogic->Block(cell, false, Position::UnAvailablePos, delay, true, false);
}

// Second half of the normal bomb, run from FinishSpecialEffect when the effect time is over.
void Match3Game::ProcessEatAColor_Normal() {
    const board::SpecialEffectData effect = m_curSpecialEffectData;
    // Looked up again on the board as it is now, so the cells eaten can differ from those the rays
    // were aimed at.
    const Cells targets = m_eatAColorLogic->GetEatList(effect.eatColor);
    for (Position cell : targets) {
        AddGridFlash(cell, 0);
        EatCell(cell);
    }
    RemoveParticle(EMatch3Effect::EatAColorBlock, RayEffectFree);
    timer1.AddDelayFunc(ImpactDelay,
                        Bind([this, at = effect.playPos] { AddParticle(EMatch3Effect::EatAColorImpactEffect_s, at); }));
    // Comes after the hits, so some of these cells may already be empty; the callee skips those.
    ProcessRandboxAndHoneyCreator(targets);
    m_hitLogic->ClearAround(effect.playPos, TBlockColor::EatAColor);
    PlaySound("Game_EatAColor");
}

// Puts a cell in the queue that FireWaitingPlane empties. The cell must hold a piece, as it is
// used without a null check. A covered cell is refused and stays as it is.
bool Match3Game::QueueColorBombPlane(Position cell, TBlockColor color) {
    if (runtimeStageData->IsSoftCovered(cell) || runtimeStageData->IsCovered(cell))
        return false;
    const board::BlockPtr block = m_blocks[cell];
    m_delayEatAColorPlane.emplace_back(cell, block);
    // Held until FireWaitingPlane takes this entry out. Every entry in the queue owns one such
    // lock.
    AddLock(cell.x, cell.y);
    // A piece queued because it already was a plane keeps its colour.
    if (block->color == color)
        block->ChangeColor(TBlockColor::Plane, 0);
    return true;
}

// False while planes of an earlier blast still fly; the flow handler asks again in the next frame.
bool Match3Game::ProcessEatAColor_Plane() {
    // Entries waiting in m_delayEatAColorPlane count as a plane process too, so the queue filled
    // below has to run empty before another plane bomb gets past this point.
    if (HasPlaneProcess())
        return false;
    const Position bomb = m_curSpecialEffectData.playPos;
    const TBlockColor color = GameUtil::GetMatchColor(m_curSpecialEffectData.eatColor);
    const TBlockColor plane = color + 141;
    // Grows only for cells that were really queued; a covered cell far away does not lengthen the
    // wait.
    float farthest = 0;
    for (int y = blockArea->BlockYStart; y <= blockArea->BlockYEnd; ++y) {
        for (int x = blockArea->BlockXStart; x <= blockArea->BlockXEnd; ++x) {
            const Position cell{x, y};
            const board::BlockPtr block = m_blocks[cell];
            if (!block)
                continue;
            if (block->color == color || block->color == plane) {
                if (QueueColorBombPlane(cell, color))
                    farthest = std::max(farthest, cell.Distance(bomb));
            } else if (GameUtil::GetMatchColor(block->color) == color || block->GetMatchColor() == color) {
                // Here come the pieces that match only through GetMatchColor, not by their raw
                // colour. If Special returns true nothing more is done with the cell; otherwise it
                // gets the ordinary flash and hit.
                if (!m_hitLogic->Special(cell, false, false, 0)) {
                    AddGridFlash(cell, 0);
                    EatCell(cell);
                }
            }
        }
    }
    m_hitLogic->ClearAround(bomb, TBlockColor::None);
    // With the farthest queued plane at distance 6 the first one goes off after 0.05 * 6 = 0.3 s.
    // FireWaitingPlane counts this down.
    m_delayEatAColorPlaneExplodeTime = PlaneDelayPerCell * farthest;
    return true;
}

// One plane at a time, from the pipeline.
void Match3Game::FireWaitingPlane(float dt) {
    // Runs on below zero while the queue is empty, which does no harm: ProcessEatAColor_Plane sets
    // it afresh for each blast.
    m_delayEatAColorPlaneExplodeTime -= dt;
    if (m_delayEatAColorPlaneExplodeTime >= 0 || m_delayEatAColorPlane.empty())
        return;
    // Taken from the front, so planes go off in the order of the board scan, row by row. It is a
    // copy, which stays valid even if the queue changes during the explosion.
    const board::DelayEatPlane plane = m_delayEatAColorPlane.front();
    // Pairs with the AddLock in QueueColorBombPlane.
    ReleaseLock(plane.pos.x, plane.pos.y);
    PlaneExplode(plane);
    if (plane.block)
        plane.block->Eat(0);
    // Removed only after the explosion, so HasPlaneProcess stays true throughout it.
    m_delayEatAColorPlane.erase(m_delayEatAColorPlane.begin());
    m_delayEatAColorPlaneExplodeTime = CapsConfig::Instance().EatAColorPlaneDelay;
}

// First half of two colour bombs swapped together. Both bombs are eaten at once, while the rest of
// the board waits for EatAColor2_ExplodeDelay and ProcessEatAColor2.
void Match3Game::EatEatAColor2(TBlockColor color, Position startPos, Position toPos) {
    SetGameFlow(EGameState_EffectTime);
    EatAColor2Effect(startPos, toPos, color);
    m_curSpecialEffectData.effect = TSpecialEffect::EEatAColor2;
    m_curSpecialEffectData.playPos = startPos;
    m_curSpecialEffectData.playPos2 = toPos;
    m_curSpecialEffectData.duration = CapsConfig::EatAColor2_ExplodeDelay;
    m_curSpecialEffectData.eatColor = color;
}

void Match3Game::EatAColor2Effect(Position effectPos1, Position effectPos2, TBlockColor color) {
    const int n = engine::Count(m_eatAColorLogic->GetEatList(color));
    AdsBubble_Start(effectPos1);
    EnergyLottery_Start(effectPos1);
    // With a duration of 0 all ticks are due at once, so the counter does not climb step by step
    // as it does for a single bomb.
    EnergyLotteryAdd(n, 0, 0);
    EnergyLottery_SetCount(n);
    EatAColorBlock(effectPos1, 0);
    EatAColorBlock(effectPos2, 0);
    // The effect is anchored at the smaller coordinate, whichever bomb was moved: (3,5) and (3,4)
    // give the vertical one at (3,4), (4,2) and (3,2) the horizontal one at (3,2). Bombs in
    // different columns are taken to share a row.
    if (effectPos1.x == effectPos2.x)
        AddParticle(EMatch3Effect::BigEatAColorEffect_V, Position(effectPos1.x, std::min(effectPos1.y, effectPos2.y)));
    else
        AddParticle(EMatch3Effect::BigEatAColorEffect_H, Position(std::min(effectPos1.x, effectPos2.x), effectPos1.y));
}

// The board is eaten in a ring that spreads from the first bomb.
void Match3Game::ProcessEatAColor2() {
    const board::SpecialEffectData effect = m_curSpecialEffectData;
    // Reads both bomb positions from m_curSpecialEffectData, which must still describe this pair.
    PlayWavesCameraEffect();
    AddParticle(EMatch3Effect::EatAColorImpactEffect, effect.playPos);
    const Cells targets = m_eatAColorLogic->GetEatList(effect.eatColor);
    for (Position cell : targets) {
        // A cell at distance 5 is hit 0.08 * 5 = 0.4 s after the first bomb's own cell.
        const float delay = RingDelayPerCell * cell.Distance(effect.playPos);
        m_hitLogic->Block(cell, true, Position::UnAvailablePos, delay, true, true);
    }
    ProcessRandboxAndHoneyCreator(targets);
    PlaySound("Game_EatAcolor2");
}

void Match3Game::PlayWavesCameraEffect() {
    // Set by ProcessStageFinished when the celebration begins.
    if (m_atShowTime)
        return;
    if (!m_cameraEffect)
        return;
    const board::SpecialEffectData& effect = m_curSpecialEffectData;
    const BlockAreaGame& area = Geometry();
    // Whole pixels of drawing space, halfway between the two bombs.
    m_cameraEffect->AddShockWavesEffect((area.GetXPos(effect.playPos) + area.GetXPos(effect.playPos2)) / 2,
                                        (area.GetYPos(effect.playPos) + area.GetYPos(effect.playPos2)) / 2, 0.9f);
}

// Goes off alongside play, without a flow of its own.
void Match3Game::EatEatAColor_SelfExplode(Position startPos) {
    // No swapped piece supplies a colour here, so one is drawn.
    const TBlockColor color = GameUtil::GetMatchColor(m_colorRandom->Get());
    PlayEatAColorEffect(startPos, color);
    timer1.AddDelayFunc(SelfImpactDelay,
                        Bind([this, startPos] { AddParticle(EMatch3Effect::EatAColorImpactEffect_s, startPos); }));
    EatAColorBlock(startPos, CapsConfig::EatAColor_ExplodeDelay);
    // The hits are placed now with a delay instead of waiting for a second half. The targets are
    // therefore fixed at this moment, and m_curSpecialEffectData is left untouched.
    ProcessEatAColor_Self(color);
}

void Match3Game::ProcessEatAColor_Self(TBlockColor color) {
    for (Position cell : m_eatAColorLogic->GetEatList(color))
        EatCell(cell, CapsConfig::EatAColor_ExplodeDelay);
    RemoveParticle(EMatch3Effect::EatAColorBlock, CapsConfig::EatAColor_ExplodeDelay);
}

// Sorts the cells first and hands them over after the scan, so the Step2 calls cannot change
// pieces that the loop has yet to look at. A cell may land in both lists or in neither.
void Match3Game::ProcessRandboxAndHoneyCreator(const Cells& list) {
    Cells randboxes;
    Cells honeyCreators;
    for (Position cell : list) {
        const board::BlockPtr& block = m_blocks[cell];
        if (!block)
            continue;
        if (block->IsRandboxNoSpecialState())
            randboxes.push_back(cell);
        if (block->IsHoneyCreator())
            honeyCreators.push_back(cell);
    }
    EatBlockRandboxStep2(randboxes);
    EatBlockHoneyCreatorStep2(honeyCreators);
}

} // namespace level
