#pragma once

#include "core/player/GameRewards.h"
#include "engine/util/Strings.h"

#include <string_view>
#include <utility>
#include <vector>

// The tuning tables that the challenges share. Rows are joined by "|". A bad row throws, and leaves the rows before
// it in the table.
namespace live {

// A bundle that is due when `stage` stages have been won. Tables that go by position leave `stage` at 0.
struct ChallengeReward {
    int stage = 0;
    core::GameRewards gameRewards;
};

// One stage of a run: the group, from 1, that its level is drawn from, and the moves taken off that level.
struct ChallengeStageInfo {
    int group = 0;
    int reduceSteps = 0;
};

// Rows like "gold:50,item:5-1".
void ReadRewardRows(std::string_view text, std::vector<ChallengeReward>& table);
// Rows like "3@gold:50,item:5-1".
void ReadStagedRewardRows(std::string_view text, std::vector<ChallengeReward>& table);
// Rows like "11,12,13".
void ReadNumberRows(std::string_view text, std::vector<std::vector<int>>& table);

// The first two numbers of "1,3".
std::pair<int, int> ParsePair(std::string_view row);

// Rows like "1,3", into records of two numbers.
template <class Row>
void ReadPairRows(std::string_view text, std::vector<Row>& table) {
    table.clear();
    for (const std::string& row : engine::Split(text, '|')) {
        const auto [first, second] = ParsePair(row);
        table.push_back({first, second});
    }
}

// The worth in coins of that row; 0 when there is none.
int RewardValueAt(const std::vector<ChallengeReward>& table, int index);

} // namespace live
