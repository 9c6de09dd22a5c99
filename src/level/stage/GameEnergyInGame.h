#pragma once

#include "board/energy/GameEnergy.h"
#include "board/model/LogicBlock.h"
#include "engine/util/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class Template;
}

namespace levelui {
class UIGameHead;
}

namespace level {

class Match3FlyAttractorConfig;
class Match3Game;

// The energy meter as the player sees it: each explosion sends a spark to the top bar, and a full meter throws a colour
// bomb onto the board.
class GameEnergyInGame final : public board::GameEnergy {
public:
    explicit GameEnergyInGame(Match3Game& game);

    using GameEnergy::InitUI;
    void InitUI(std::shared_ptr<levelui::UIGameHead> head);
    // Ends the throws that are in the air, without their results.
    void Clear();

    // Until it is over, the level does not fail and no tutorial step starts.
    bool IsEnergyProcess() const { return m_isEnergyFull || m_isThrowing || m_flyingEnergy > 0; }

    void Update() override;
    void PlaneExplode(board::Position p, board::TBlockColor kind) override;
    void BombExplode(board::Position p, board::TBlockColor kind) override;
    void CheckLastFlyEnergy() override;
    // Throws one colour bomb, if the meter is full. True when it did.
    bool CheckEnergy() override;

    // What a colour bomb that lands on the cell collects.
    std::vector<board::TBlockColor> GetBlockCollectColor(board::Position p) const;
    bool CanCreateEatAColor(board::Position p) const;

private:
    void FlyEnergy(board::Position p, int energy, bool fromBomb);
    void OnEnergyLanded(int energy, bool fromBomb);
    void CheckEnergyFullState();
    void EnergyFullEffect(board::Position p);
    void EnergyEffectFinish(board::Position p, bool hadBlock);
    void DoChangeToEatAColor(board::Position p);
    void FinishThrowing();

    // The meter in the top bar.
    engine::NodeHandle MeterAnchor() const;
    bool HasMeterCaughtUp() const;
    void PulseMeter(int energy);
    void RaiseMeter(int energy);
    void SnapMeter();
    void SetMeterFull(bool full);

    Match3Game& m_game;
    std::shared_ptr<levelui::UIGameHead> uiGameHead;
    std::shared_ptr<engine::Template> m_energyInAirTemplate;
    std::shared_ptr<engine::Template> m_engergyGetAttractor;
    std::vector<engine::NodeHandle> m_energyInAirEffects;

    int m_flyingEnergy = 0;
    bool m_isEnergyFull = false;
    bool m_isThrowing = false;
    // A colour bomb has landed, and waits for its cell to be still.
    bool m_delayChangeToEatAColor = false;
    board::Position m_eatAColorPos;
};

} // namespace level
