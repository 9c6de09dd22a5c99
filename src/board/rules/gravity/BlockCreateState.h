#pragma once

#include "board/data/StageRecords.h"

#include <optional>

namespace board {

class StageData;

// Decides whether the refill may deal one more piece of a kind: it keeps a minimum on the board, allows more every
// few moves up to a maximum, and may limit how many there are in the life of the level.
class BlockCreateState {
public:
    // Never allows one.
    BlockCreateState() = default;
    // A limit by targets is `limitMul` times what the level's targets of kind `color` ask for.
    BlockCreateState(const StageData& stageData, TCreateConfigIndex index, TBlockColor color, int limitMul);

    // A copy that has forgotten the lifetime limit and count.
    BlockCreateState WithoutLimit() const;

    // Counts the piece when it allows one.
    bool Create();
    // A move has ended.
    void OnStepChange();
    // Counts a piece of the starting board.
    void AddInitNum();

    std::optional<StageBlockCreateConfig> createConfig;
    // On the board now.
    int currentNum = 0;
    // Moves since the allowance last rose.
    int currentStep = 0;
    // Allowed beyond the minimum.
    int64_t canCreateNum = 0;

private:
    void SetCollectCountLimit(const StageData& stageData, TBlockColor color, int limitMul);

    bool m_colleCountLimit = false;
    int64_t m_totalCount = 0;
    int m_createdCount = 0;
};

} // namespace board
