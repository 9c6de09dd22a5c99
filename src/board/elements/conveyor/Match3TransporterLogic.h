#pragma once

#include "board/model/Position.h"

#include <vector>

namespace board {

class Match3Logic;

// Times the step that the conveyors take after every move, and at its end shifts the layers that ride on them. The
// pieces themselves are moved by level play.
class Match3TransporterLogic {
public:
    explicit Match3TransporterLogic(Match3Logic& logic);

    // Asks for one step, however often it is called.
    void SetNeedMove();
    // Starts the step that was asked for.
    void TryMove();
    // True in the frame in which the step ends.
    bool Update(float dt);
    bool IsMoveEnd() const { return !m_needMove && !m_isMoving; }
    bool IsMoving() const { return m_isMoving; }
    // Seconds since the step began.
    float MoveTime() const { return m_moveTime; }

private:
    struct BlockLayerData {
        int box;
        int planeExtraScore;
        int selfGrowMap;
        bool boxCollect;
    };

    void DoMoveBlockLayers();
    void ShiftLayers(const std::vector<Position>& cells);
    void ShiftNests();
    void ShiftTracking(const std::vector<Position>& cells);
    BlockLayerData ReadLayerData(Position p) const;
    void WriteLayerData(Position p, const BlockLayerData& layers);

    Match3Logic& m_logic;
    bool m_hasTransporter;
    bool m_needMove = false;
    bool m_isMoving = false;
    float m_moveTime = 0;
};

} // namespace board
