#pragma once

#include <map>
#include <vector>

namespace board {

// Move limits that override those in the level files, one table for each A/B group, and the list of hard levels. All
// three are read on first use; one that is missing or malformed is logged and counts as empty.
class FixStageStepManager {
public:
    static FixStageStepManager& Instance();

    void LoadData();
    // Zero when the level keeps its own limit.
    int GetFixStageStep(int stage);
    static const std::vector<int>& GetHardLevel();

private:
    using StageSteps = std::map<int, int>;

    StageSteps m_stageStepData;
    StageSteps m_stageStepData_B;
    std::vector<int> m_hardLevels;
    bool hasLoadData = false;
};

} // namespace board
