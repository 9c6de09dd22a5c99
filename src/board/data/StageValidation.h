#pragma once

namespace board {

class StageData;

// Levels can be downloaded, so nothing in one is used as a cell, an index or a divisor before it has passed this.
// Throws engine::FormatError naming the key at fault.
void ValidateStage(const StageData& stage);

} // namespace board
