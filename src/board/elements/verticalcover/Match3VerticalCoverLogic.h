#pragma once

#include "board/elements/verticalcover/VerticalCoverView.h"
#include "board/model/Grid.h"

#include <vector>

namespace board {

class Match3Logic;

// Strips that hide part of a column. A hit anywhere on one uncovers its lowest cell, at most once in a wave of hits.
class Match3VerticalCoverLogic {
public:
    struct Data {
        CellRange Cells() const { return {pos, 1, length}; }

        // The top cell.
        Position pos;
        int length = 0;
    };

    explicit Match3VerticalCoverLogic(Match3Logic& logic);

    // The cell that it uncovered, or the unavailable position.
    Position Hit(Position p);
    // What Hit would return; adds the cells that would stay covered to the list.
    Position GetHitEffectList(Position p, std::vector<Position>& list) const;
    // Starts a new wave.
    void ClearHit();
    const std::vector<Data>& Datas() const { return m_datas; }

    void InitGameView(VerticalCoverViewFactory& game, float scaleX, float scaleY);
    // Reads the strips from the level again.
    void EditorRefresh(VerticalCoverViewFactory& game, float scaleX, float scaleY);
    void LogicClear() {
        m_datas.clear();
        m_hit.clear();
    }
    void LayerClear() { m_instances.clear(); }
    void SetHighLight(int x, int y) { TellViewsAt({x, y}, &VerticalCoverView::SetHighLight); }
    void HideHighLight(int x, int y) { TellViewsAt({x, y}, &VerticalCoverView::HideHighLight); }

private:
    void Init();
    int FindHittable(Position p) const;
    void TellViewsAt(Position p, void (VerticalCoverView::*message)());

    Match3Logic& m_logic;
    std::vector<Data> m_datas;
    // Per strip: hit in the current wave.
    std::vector<bool> m_hit;
    // The runtime's covered and top-cell maps, which this logic alone writes.
    Grid<bool>* m_map = nullptr;
    Grid<bool>* m_topMap = nullptr;
    std::vector<std::unique_ptr<VerticalCoverView>> m_instances;
};

} // namespace board
