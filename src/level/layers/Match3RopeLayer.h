#pragma once

#include "level/layers/Match3Layer.h"

namespace engine {
class Template;
}

namespace level {

// The ropes between cells. One that parts two playable cells belongs to the lower or right one.
class Match3RopeLayer : public Match3Layer {
public:
    void RefreshAll() override { RefreshEveryCell(); }
    void RefreshElem(int x, int y) override;

    // Plucks the rope that a move from `p` has run into.
    void MoveRope(Position p, board::TDirection dir);
    void Release() override;

private:
    bool DrawsSide(Position cell, board::TDirection side) const;
    // Loaded when the first rope is drawn.
    const engine::Template* RopeTemplate();

    std::shared_ptr<engine::Template> m_rope;

protected:
    std::unique_ptr<LayerElem> DoCreateLayerElem() override;
};

} // namespace level
