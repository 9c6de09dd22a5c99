#pragma once

#include "board/data/StageData.h"

namespace board {

// These check only that each value has its key's type, and throw engine::FormatError naming the key.
StageData ReadStageJson(std::string_view text);
std::vector<CollectData> ReadTargetsJson(std::string_view text);

// Every key, in the format's order.
engine::Json WriteStageJson(const StageData& stage);

} // namespace board
