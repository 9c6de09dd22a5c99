#pragma once

#include "board/model/Position.h"

namespace board {

class Match3Logic;

// Places item creators for the editor. In play they are worn down by the board's own rules.
class Match3ItemCreatorLogic {
public:
    explicit Match3ItemCreatorLogic(Match3Logic& logic) : m_logic(logic) {}

    // Makes the cell's piece the kind that the editor is painting with.
    void OnEditorChangeColor(Position pos);

private:
    Match3Logic& m_logic;
};

} // namespace board
