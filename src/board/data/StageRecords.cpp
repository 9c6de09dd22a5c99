/*
 * Copies a live block into its stored form, and marks a record's packed cells true in a map while
 * leaving the map's other cells as they were.
 */
#include "board/data/StageRecords.h"

#include "board/model/LogicBlock.h"

namespace board {

StageBlock StageBlock::FromBlock(const LogicBlock& block) {
    return {.Special = block.special, .BlockColor = block.color, .Hp = block.Hp};
}

void StagePuzzleData::WriteToMap(Grid<bool>& map) const {
    for (const int cell : position)
        map[Position(cell)] = true;
}

void StageTableClothData::WriteToMap(Grid<bool>& map) const {
    for (const int cell : position)
        map[Position(cell)] = true;
}

} // namespace board
