#include "level/stage/GameEnergyInGame.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "content/GameBundleManager.h"
#include "core/config/CustomConfig.h"
#include "core/helpers/Util.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tweeners.h"
#include "level/board_play/Match3Game.h"
#include "level/effects/EnergyAnimController.h"
#include "level/flights/FlyEffectManager.h"
#include "level/flights/Match3AttractorEffect.h"
#include "level/pieces/GameBlock.h"
#include "level/scene/BlockAreaGame.h"
#include "levelui/ingame/UIGameHead.h"

namespace level {

using namespace engine;
using board::BlockState;
using board::Position;
using board::TBlockColor;
using board::TGameFlow;
using core::CustomConfig;

namespace {

// A landing that brings more than this makes the meter jump higher.
constexpr int BigLanding = 40;
// How long a colour bomb takes from the meter to its cell.
constexpr float ThrowSeconds = 0.6f;

bool InWinFlows(TGameFlow flow) {
    return flow >= TGameFlow::EGameState_SugarCrushAnim && flow <= TGameFlow::EGameState_EndStepBomb;
}

// The kinds on which no colour bomb is made.
bool RefusesColorBomb(const board::LogicBlock& block) {
    switch (block.color) {
    case TBlockColor::TransportationEmpty:
    case TBlockColor::Nest:
    case TBlockColor::PlaneAngle:
    case TBlockColor::PlaneDesign:
    case TBlockColor::CollectBoard:
    case TBlockColor::CollectBoardH:
    case TBlockColor::CollectBoardEmpty:
        return true;
    default:
        return block.IsPlaneFactory();
    }
}

} // namespace

GameEnergyInGame::GameEnergyInGame(Match3Game& game) : GameEnergy(game), m_game(game) {
    m_engergyGetAttractor = content::GameBundleManager::GetGameObject("Match3Attractor_EnergyGet");
    m_energyInAirTemplate = content::GameBundleManager::GetGameObject("Match3Effect_EnergyInAir");
    EnergyAnimController::SetReady(false);
}

void GameEnergyInGame::InitUI(std::shared_ptr<levelui::UIGameHead> head) {
    uiGameHead = std::move(head);
    SetMeterFull(false);
    const Handle<Animator> meter = uiGameHead ? uiGameHead->GetEnergyAni() : nullptr;
    if (meter) {
        meter->ResetTrigger("small");
        meter->ResetTrigger("big");
        meter->Play("Normal");
    }
}

void GameEnergyInGame::Clear() {
    for (const NodeHandle& effect : m_energyInAirEffects) {
        if (effect)
            effect->Destroy();
    }
    m_energyInAirEffects.clear();
}

// ---- Charging

void GameEnergyInGame::PlaneExplode(Position p, TBlockColor kind) {
    if (IsInBombList(p))
        return;
    const int before = m_curEnergy;
    GameEnergy::PlaneExplode(p, kind);
    FlyEnergy(p, m_curEnergy - before, false);
}

void GameEnergyInGame::BombExplode(Position p, TBlockColor kind) {
    if (IsInBombList(p))
        return;
    const int before = m_curEnergy;
    GameEnergy::BombExplode(p, kind);
    FlyEnergy(p, m_curEnergy - before, true);
}

void GameEnergyInGame::FlyEnergy(Position p, int energy, bool fromBomb) {
    ++m_flyingEnergy;
    auto landed = m_game.Bind([this, energy, fromBomb] { OnEnergyLanded(energy, fromBomb); });
    const NodeHandle icon = MeterAnchor();
    if (!m_game.m_attractorEffect || !icon || !m_engergyGetAttractor) {
        // Without its flight the spark lands in the next frame.
        m_game.timer1.AddDelayFunc(1e-4f, landed);
        return;
    }
    FlyAttractor attractor = Match3FlyAttractorConfig::ToAttractor(*m_engergyGetAttractor);
    attractor.attractorPos = Vec2(icon->Position());
    attractor.fromPos = Vec2(m_game.Geometry().GetBlockScreenPosition(p));
    m_game.m_attractorEffect->GameAreaScreenPosToUIWoldPos(attractor, "EnergyGet", landed);
}

void GameEnergyInGame::OnEnergyLanded(int energy, bool fromBomb) {
    PulseMeter(energy);
    --m_flyingEnergy;
    RaiseMeter(energy);
    CheckLastFlyEnergy();
    CheckEnergyFullState();
    if (fromBomb && !m_isEnergyFull && !m_isThrowing && m_flyingEnergy == 0 && m_bombCount == 0 &&
        m_curEnergy < CustomConfig::EnergyMax)
        m_game.CheckFTUE();
}

void GameEnergyInGame::CheckLastFlyEnergy() {
    if (m_flyingEnergy > 0 || m_curStepPlusEnergy <= 0)
        return;
    m_curEnergy += m_curStepPlusEnergy;
    RaiseMeter(m_curStepPlusEnergy);
    m_curStepEnergy = 0;
    m_curStepPlusEnergy = 0;
    CheckEnergyFullState();
}

void GameEnergyInGame::CheckEnergyFullState() {
    if (m_curEnergy < CustomConfig::EnergyMax || InWinFlows(m_game.GetGameFlow()))
        return;
    SetMeterFull(true);
    m_isEnergyFull = true;
    core::Util::PlaySound("16EnergyFull");
}

void GameEnergyInGame::Update() {
    if (m_delayChangeToEatAColor && CanCreateEatAColor(m_eatAColorPos)) {
        m_delayChangeToEatAColor = false;
        DoChangeToEatAColor(m_eatAColorPos);
    }
    if (m_flyingEnergy > 0 || m_isThrowing || !m_game.IsTransporterMoveEnd() || m_curEnergy < CustomConfig::EnergyMax)
        return;
    m_isEnergyFull = true;
    if (HasMeterCaughtUp())
        CheckEnergy();
}

// ---- Spending a full meter

bool GameEnergyInGame::CheckEnergy() {
    const int capacity = CustomConfig::EnergyMax;
    if (m_curEnergy < capacity) {
        SnapMeter();
        SetMeterFull(false);
        return false;
    }
    const Position cell = m_game.GetCreateEatAColorPos();
    m_curEnergy -= capacity;
    const board::BlockPtr block =
        cell.IsAvailable() && board::AllCells.Contains(cell) ? m_game.GetBlocks()[cell] : nullptr;
    if (!cell.IsAvailable() || !board::AllCells.Contains(cell) || (block && RefusesColorBomb(*block))) {
        // The energy is spent and nothing is thrown: the meter must not stay busy, or the level could never fail.
        SnapMeter();
        SetMeterFull(false);
        FinishThrowing();
        return false;
    }
    m_game.AddLock(cell.x, cell.y);
    m_isThrowing = true;
    EnergyFullEffect(cell);
    SnapMeter();
    if (m_curEnergy < capacity)
        SetMeterFull(false);
    return true;
}

void GameEnergyInGame::EnergyFullEffect(Position p) {
    const bool hadBlock = m_game.GetBlocks()[p] != nullptr;
    auto landed = m_game.Bind([this, p, hadBlock] {
        if (!m_energyInAirEffects.empty()) {
            if (m_energyInAirEffects.front())
                m_energyInAirEffects.front()->Destroy();
            m_energyInAirEffects.erase(m_energyInAirEffects.begin());
        }
        EnergyEffectFinish(p, hadBlock);
    });
    const FlyEffectManager* flights = FlyEffectManager::Find();
    const NodeHandle parent = flights ? flights->GetParentGame() : nullptr;
    const NodeHandle icon = MeterAnchor();
    if (!m_energyInAirTemplate || !parent || !icon) {
        m_game.timer1.AddDelayFunc(1e-4f, landed);
        return;
    }
    const NodeHandle effect = m_energyInAirTemplate->Instantiate(parent);
    effect->SetLayerRecursively(parent->Layer());
    effect->SetLocalPosition({0, 0, 0});
    m_energyInAirEffects.push_back(effect);
    // From the meter's icon to the cell, in the space of the effects over the widgets.
    const Vec3 from = parent->InverseTransformPoint(icon->Position());
    const Vec3 to = FlyEffectManager::ScreenToEffectPosition(m_game.Geometry().GetBlockScreenPosition(p));
    const Handle<PositionTweener> flight = Tweener::Begin<PositionTweener>(*effect, ThrowSeconds);
    flight->from = from;
    flight->to = to;
    flight->curve = Curve(Ease::InOutSine);
    effect->SetLocalPosition(from);
    flight->SetOnFinished(landed);
}

std::vector<TBlockColor> GameEnergyInGame::GetBlockCollectColor(Position p) const {
    std::vector<TBlockColor> kinds;
    const board::StageDataRuntime& maps = *m_game.runtimeStageData;
    if (maps.IsUnderClothOrPuzzle(p) || maps.verticleCoverMap[p])
        return kinds;
    const int box = maps.boxMap[p];
    if (box >= 1 && box <= 9)
        kinds.push_back(TBlockColor::Box);
    else if (box > 10 && box % 10 != 0)
        kinds.push_back(TBlockColor::ColorBox);
    if (maps.creamMap[p] > 0)
        kinds.push_back(TBlockColor::SelfGrow);
    const board::BlockPtr block = m_game.GetBlocks()[p];
    if (!block)
        return kinds;
    if (block->color == TBlockColor::CollectBoardH)
        kinds.push_back(TBlockColor::CollectBoard);
    if (block->color == TBlockColor::Chips) {
        for (int hp = 0; hp < block->Hp; ++hp)
            kinds.push_back(TBlockColor::Chips);
    } else {
        kinds.push_back(block->color);
    }
    return kinds;
}

bool GameEnergyInGame::CanCreateEatAColor(Position p) const {
    if (!m_game.IsTransporterMoveEnd())
        return false;
    const board::BlockPtr block = m_game.GetBlocks()[p];
    return !block || block->CurState() == BlockState::Normal || block->CurState() == BlockState::Locked;
}

void GameEnergyInGame::EnergyEffectFinish(Position p, bool hadBlock) {
    for (TBlockColor kind : GetBlockCollectColor(p)) {
        if (hadBlock)
            m_game.AddCollect(p, kind);
        m_game.DelCreateConfig(kind);
    }
    if (CanCreateEatAColor(p)) {
        DoChangeToEatAColor(p);
    } else {
        m_eatAColorPos = p;
        m_delayChangeToEatAColor = true;
    }
}

void GameEnergyInGame::DoChangeToEatAColor(Position p) {
    m_game.AddParticle(board::EMatch3Effect::EnergyFall, p);
    m_game.ClearGrid(p);
    board::BlockPtr block = m_game.GetBlocks()[p];
    if (block) {
        block->ChangeColor(TBlockColor::EatAColor, 0);
        block->SetCurState(BlockState::Normal);
    } else {
        m_game.CreateBlock(p.x, p.y, TBlockColor::EatAColor, 0);
        block = m_game.GetBlocks()[p];
    }
    m_game.ReleaseLock(p.x, p.y);
    if (block) {
        if (!m_game.runtimeStageData->IsMidCover(p) && block->cage == board::TCage::None)
            block->SetCurState(BlockState::Normal);
        block->SetDepthByPosition(0, -100);
        block->SetDepthByPosition(p.x, p.y);
    }
    m_game.CheckExchangeablePos();
    if (CheckEnergy())
        return;
    FinishThrowing();
}

void GameEnergyInGame::FinishThrowing() {
    m_isEnergyFull = false;
    m_isThrowing = false;
    m_game.CheckFTUE();
    m_game.DropDown();
}

// ---- The meter in the top bar

NodeHandle GameEnergyInGame::MeterAnchor() const {
    return uiGameHead ? uiGameHead->GetEnergyTrans() : nullptr;
}

bool GameEnergyInGame::HasMeterCaughtUp() const {
    return !uiGameHead || uiGameHead->EnergyProgressFinish();
}

void GameEnergyInGame::PulseMeter(int energy) {
    if (!uiGameHead)
        return;
    if (const Handle<Animator> meter = uiGameHead->GetEnergyAni()) {
        meter->Play("Normal");
        meter->SetTrigger(energy > BigLanding ? "big" : "small");
    }
    uiGameHead->RefreshEnergy();
}

void GameEnergyInGame::RaiseMeter(int energy) {
    if (uiGameHead)
        uiGameHead->currentEnergy += energy;
}

void GameEnergyInGame::SnapMeter() {
    if (!uiGameHead)
        return;
    uiGameHead->ForceSetEnergy(m_curEnergy);
    uiGameHead->RefreshEnergy();
}

void GameEnergyInGame::SetMeterFull(bool full) {
    const Handle<Animator> meter = uiGameHead ? uiGameHead->GetEnergyAni() : nullptr;
    if (meter)
        meter->SetBool("full", full);
}

} // namespace level
