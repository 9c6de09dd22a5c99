#pragma once

#include "board/model/Position.h"
#include "board/model/TBlockColor.h"
#include "engine/util/Event.h"

#include <vector>

namespace board {

class CollectFlights;
class Match3Logic;

// Bottles take collected pieces of their colour, one bottle after another in the level's order, and a full one shoots
// along its neck. It is the bottle's view that brings the piece's hit points to zero, once its filling has been shown.
class Match3BottleLogic {
public:
    struct BottleRuntime {
        TBlockColor color = TBlockColor::None;
        TDirection dir = TDirection::EDir_Up;
        Position pos;
        // The pieces it takes in all, and those it still takes.
        int hp = 0;
        int curHp = 0;
    };

    explicit Match3BottleLogic(Match3Logic& logic);

    void InitBlock();
    void CreateBottleBlock(const BottleRuntime& bottle);
    // Only the pieces; the bottle does not join the list.
    void CreateBottleBlock(Position pos, TBlockColor color, int hp, TDirection dir);

    // Offers a piece collected at a cell. True when a bottle takes it.
    bool AddCollect(CollectFlights& flyEffect, int x, int y, TBlockColor color);
    // Fires the bottles that are full. True when there was one.
    bool OnDelayProcess();
    // From the moment a bottle takes its last piece until level play says that the shot is over.
    bool IsProcessing() const { return m_isProcesing; }
    void CancleProcessing() { m_isProcesing = false; }

    static TBlockColor BottleToNormalColor(TBlockColor bottle) { return FamilyColor(TBlockColor::Bottle1, bottle); }
    // The bottle that would take a piece of that colour, or null.
    BottleRuntime* GetBottleData(TBlockColor color);
    const std::vector<BottleRuntime>& Bottles() const { return m_bottleData; }

    // For the editor: shows the filling order, and moves a bottle later or earlier in it.
    void BlockColorEditState(bool showOrder);
    int GetIndex(Position p) const;
    int EditGetSeqIndex(Position p) const { return GetIndex(p); }
    void EditorSeqAdd(Position p) { MoveInSequence(p, 1); }
    void EditorSeqMinus(Position p) { MoveInSequence(p, -1); }

private:
    // No colour comes twice until all have come once.
    TBlockColor GetRandomColor();
    void OnPieceLanded(Position pos, TBlockColor color);
    void MoveInSequence(Position p, int offset);

    Match3Logic& m_logic;
    std::vector<BottleRuntime> m_bottleData;
    std::vector<TBlockColor> m_randomColorList;
    bool m_isProcesing = false;
    engine::Lifetime m_lifetime;
};

} // namespace board
