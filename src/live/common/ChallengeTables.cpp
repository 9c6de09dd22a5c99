/*
 * Turns the challenges' tuning strings into tables. The text is cut at "|" into rows, and a row is
 * then read as a bundle, a stage with its bundle, or a list of numbers. A reader empties its table
 * before it parses and appends row by row, so a reload never mixes old rows with new ones.
 */
#include "live/common/ChallengeTables.h"

#include "core/config/CapsConfig.h"
#include "engine/util/Checked.h"
#include "engine/util/Numbers.h"

#include <stdexcept>
#include <string>

namespace live {

using core::CapsConfig;

void ReadRewardRows(std::string_view text, std::vector<ChallengeReward>& table) {
    table.clear();
    for (const std::string& row : engine::Split(text, '|'))
        table.push_back({0, CapsConfig::TranslateStrToRewards(row)});
}

void ReadStagedRewardRows(std::string_view text, std::vector<ChallengeReward>& table) {
    table.clear();
    for (const std::string& row : engine::Split(text, '|')) {
        // "3@gold:50" gives "3" and "gold:50". Empty parts are dropped, so "@gold:50" leaves a
        // single part and throws below.
        const std::vector<std::string> parts = engine::Split(row, '@', engine::EmptyParts::Drop);
        if (parts.size() < 2)
            throw std::out_of_range("no reward after the stage in \"" + row + "\"");
        table.push_back({engine::ParseInt(parts[0]), CapsConfig::TranslateStrToRewards(parts[1])});
    }
}

void ReadNumberRows(std::string_view text, std::vector<std::vector<int>>& table) {
    table.clear();
    for (const std::string& row : engine::Split(text, '|')) {
        std::vector<int> numbers;
        for (const std::string& part : engine::Split(row, ','))
            numbers.push_back(engine::ParseInt(part));
        table.push_back(std::move(numbers));
    }
}

std::pair<int, int> ParsePair(std::string_view row) {
    const std::vector<std::string> parts = engine::Split(row, ',');
    // Numbers after the second are ignored: "1,3,9" gives 1 and 3.
    if (parts.size() < 2)
        throw std::out_of_range("two numbers expected in \"" + std::string(row) + "\"");
    return {engine::ParseInt(parts[0]), engine::ParseInt(parts[1])};
}

int RewardValueAt(const std::vector<ChallengeReward>& table, int index) {
    // An index before or past the table is worth nothing rather than an error.
    if (index < 0 || index >= engine::Count(table))
        return 0;
    return table[index].gameRewards.GetRewardValue();
}

} // namespace live
