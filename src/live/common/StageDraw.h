#pragma once

#include "live/common/ChallengeTables.h"

#include <vector>

namespace live {

// The recipe for a run of challenge levels: groups of main levels, and for each stage the group to draw from. The draw
// depends on nothing but the seed, so every device that knows the round plays the same levels.
struct StageDraw {
    // What becomes of a drawn level that another group holds as well.
    enum class Repeats { Allowed, Avoided };

    // A level for each stage. The run ends early at a stage whose group is missing or used up.
    std::vector<int> Draw(int seed, Repeats repeats) const;
    // A stage beyond the table counts as its last one.
    int ReduceSteps(int stage) const;

    std::vector<std::vector<int>> m_ChallengeStageGroup;
    std::vector<ChallengeStageInfo> m_ChallengeStageInfo;
};

// The level of that stage of a drawn run, or of its last stage once the run is over. Level 1 for an empty run.
int LevelOfStage(const std::vector<int>& levels, int stage);

} // namespace live
