#pragma once

#include "board/BoardTest.h"
#include "board/elements/CollectFlights.h"
#include "board/elements/ElementLogic.h"

namespace test {

// Holds each flight until the test lets it land.
struct HeldFlights : board::CollectFlights {
    void CollectAnimToGameAreaNormal(board::TBlockColor, int, int, int, int, Landed landed) override {
        landings.push_back(std::move(landed));
    }

    void FlowerToFlowerCollector(board::TBlockColor, int, int, int, int, Landed landed) override {
        landings.push_back(std::move(landed));
    }

    std::vector<Landed> landings;
};

// An empty 9 x 9 board of five colours without refill, on which a test places a few elements and hits them.
class ElementTest : public BoardTest {
protected:
    using Kinds = std::vector<board::TBlockColor>;

    ElementTest();

    void Place(board::Position cell, board::TBlockColor kind, int hp = 1);
    void PlaceLarge(board::Position leftTop, const board::Area& shape, board::TBlockColor kind,
                    board::TBlockColor empty, int hp);
    // A target that stays open throughout the test.
    void Target(board::TBlockColor kind);

    board::BlockPtr Block(board::Position cell) const { return logic->GetBlock(cell); }
    Lines TakeEvents(board::Position cell) const { return BoardTest::TakeEvents(cell.x, cell.y); }
    // The kinds that the collected pieces counted as, and flew as.
    Kinds Collected() const;
    Kinds Flown() const;

    void NewWave() { logic->m_clearAroundLockMap.Clear(); }
    // Each of these is a wave of its own: a bomb strikes the cell, or a piece is matched on its left.
    void Blast(board::Position cell);
    void MatchBeside(board::Position cell, board::TBlockColor color = board::TBlockColor::Block1);
    static void EndMove(board::ElementLogic& element);
    // Shifts the layers and the records by one step; the pieces stay.
    void MoveConveyors();
    void LandFlights();

    HeldFlights flights;
};

} // namespace test
