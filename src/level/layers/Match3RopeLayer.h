#pragma once

#include "level/layers/Match3Layer.h"

namespace level {

// The ropes between cells. One that parts two playable cells belongs to the lower or right one.
class Match3RopeLayer : public Match3Layer {
public:
    void RefreshAll() override { RefreshEveryCell(); }
    void RefreshElem(int x, int y) override;

    // Plucks the rope that a move from `p` has run into.
    void MoveRope(Position p, board::TDirection dir);

private:
    bool DrawsSide(Position cell, board::TDirection side) const;
};

} // namespace level
