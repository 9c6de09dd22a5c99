#include "live/common/StageDraw.h"

#include "board/rules/random/SubtractiveGenerator.h"
#include "engine/util/Checked.h"

#include <algorithm>

namespace live {

std::vector<int> StageDraw::Draw(int seed, Repeats repeats) const {
    board::SubtractiveGenerator random(seed);
    // Every draw starts from the groups as configured, so that a seed always gives the same run.
    std::vector<std::vector<int>> left = m_ChallengeStageGroup;
    std::vector<int> levels;
    levels.reserve(m_ChallengeStageInfo.size());
    for (const ChallengeStageInfo& stage : m_ChallengeStageInfo) {
        const int group = stage.group - 1;
        if (group < 0 || group >= engine::Count(left) || left[group].empty())
            break;
        std::vector<int>& members = left[group];
        // The upper bound is one short of the count, so a group's last member comes only when it is alone.
        const int index = random.Next(0, engine::Count(members) - 1);
        const int level = members[index];
        levels.push_back(level);
        members.erase(members.begin() + index);
        if (repeats == Repeats::Avoided) {
            for (int other = 0; other < engine::Count(left); ++other) {
                if (other == group)
                    continue;
                const auto found = std::find(left[other].begin(), left[other].end(), level);
                if (found != left[other].end())
                    left[other].erase(found);
            }
        }
    }
    return levels;
}

int StageDraw::ReduceSteps(int stage) const {
    if (m_ChallengeStageInfo.empty())
        return 0;
    return m_ChallengeStageInfo[std::clamp(stage, 0, engine::Count(m_ChallengeStageInfo) - 1)].reduceSteps;
}

int LevelOfStage(const std::vector<int>& levels, int stage) {
    if (levels.empty())
        return 1;
    return levels[std::clamp(stage, 0, engine::Count(levels) - 1)];
}

} // namespace live
