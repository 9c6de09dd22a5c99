#pragma once

#include "board/model/Position.h"
#include "board/model/TBlockColor.h"

#include <vector>

namespace board {

class Match3Logic;

// The meter that explosions charge and that, once full, turns a piece into a colour bomb. Level play derives from it
// to fly the energy to the top bar.
class GameEnergy {
public:
    // A row of the fail-time bonus: the bonus in percent, up to a fail count.
    struct FailPlus {
        int failTime = 0;
        int plus = 0;
    };

    explicit GameEnergy(Match3Logic& logic);
    GameEnergy(const GameEnergy&) = delete;
    GameEnergy& operator=(const GameEnergy&) = delete;
    virtual ~GameEnergy() = default;

    virtual void InitUI() {}
    // Spends a full meter once the board has come to rest.
    virtual void Update();
    // A cell counts once in a move.
    virtual void PlaneExplode(Position p, TBlockColor kind) { CountExplosion(p, kind); }
    virtual void BombExplode(Position p, TBlockColor kind) { CountExplosion(p, kind); }
    // Adds the bonus of the last move.
    virtual void CheckLastFlyEnergy();
    // Makes a colour bomb for every full meter's worth. False when there was none.
    virtual bool CheckEnergy();

    int CalAddEnergy(TBlockColor kind);
    void AddEnergy(TBlockColor kind);
    // Ends a move and works out its bonus.
    void FinishAddEnergy();
    bool IsInBombList(Position p) const;

    int CurEnergy() const { return m_curEnergy; }
    // The explosions of the current move.
    int BombCount() const { return m_bombCount; }

protected:
    Match3Logic& m_logic;
    int m_curEnergy = 0;
    int m_curStepEnergy = 0;
    int m_curStepPlusEnergy = 0;
    int m_bombCount = 0;

private:
    void CountExplosion(Position p, TBlockColor kind);
    int LastMovesBonus();
    int FailTimeBonus() const;
    int ReportShortTable(const char* key);

    bool readyCheckEnergyFull = false;
    int m_multiBombEnergyPlus = 0;
    int m_failTime = 0;
    std::vector<Position> m_bombList;
    bool m_shortTableReported = false;
};

} // namespace board
