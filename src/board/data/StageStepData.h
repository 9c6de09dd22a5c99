#pragma once

#include <map>
#include <vector>

namespace board {

// Small changes to the move limit, by level and by the player's step-change group.
class StageStepData {
public:
    static StageStepData& Instance();
    StageStepData();

    // Groups count from 1. Zero for a level or group that the table lacks.
    int GetStepChange(int stage, int group) const;

private:
    std::map<int, std::vector<int>> m_stepMap;
};

} // namespace board
