/*
 * Loads the table in the constructor and answers lookups from memory.
 */
#include "board/data/StageStepData.h"

#include "board/data/StageTable.h"
#include "engine/util/Singletons.h"

namespace board {

StageStepData& StageStepData::Instance() {
    return engine::Singletons::Get<StageStepData>();
}

StageStepData::StageStepData() : m_stepMap(ReadStageNumbers("StageStep")) {}

int StageStepData::GetStepChange(int stage, int group) const {
    const auto line = m_stepMap.find(stage);
    // Group 1 reads index 0, so on a line of three numbers group 3 is the last and group 4 gives
    // 0.
    if (line == m_stepMap.end() || group < 1 || group > engine::Count(line->second))
        return 0;
    return line->second[group - 1];
}

} // namespace board
