/*
 * Turns a named configuration table into a map keyed by level, through one shared reader that
 * takes the line parser as a parameter. Either parser may throw, and the reader turns that into an
 * empty table.
 */
#include "board/data/StageTable.h"

#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace board {

namespace {

using Fields = core::Config::Fields;

template <class Line>
std::map<int, Line> ReadStageTable(const std::string& name, Line (*parse)(const Fields&)) {
    std::map<int, Line> table;
    try {
        // emplace keeps the first line for a level, so a later line with the same number has no
        // effect.
        core::CapsConfig::LoadConfigFile(
            name, [&](const Fields& fields) { table.emplace(engine::ParseInt(fields.at(0)), parse(fields)); });
    } catch (const std::exception& error) {
        core::Debug::LogErrorFormat("Cannot read {}: {}", name, error.what());
        // Lines before the bad one are already in the map, so they are dropped too.
        table.clear();
    }
    return table;
}

std::vector<int> ParseNumbers(const Fields& fields) {
    std::vector<int> numbers;
    for (size_t i = 1; i < fields.size(); ++i)
        numbers.push_back(engine::ParseInt(fields[i]));
    return numbers;
}

std::vector<std::pair<int, int>> ParsePairs(const Fields& fields) {
    std::vector<std::pair<int, int>> pairs;
    for (const std::string& row : engine::Split(fields.at(1), '|', engine::EmptyParts::Drop)) {
        const std::vector<int> numbers = core::CapsConfig::ParseStringToIntArray(row);
        // A row "3,5" gives (3, 5). at() throws on a row with a single number.
        pairs.emplace_back(numbers.at(0), numbers.at(1));
    }
    return pairs;
}

} // namespace

std::map<int, std::vector<int>> ReadStageNumbers(const std::string& name) {
    return ReadStageTable(name, ParseNumbers);
}

std::map<int, std::vector<std::pair<int, int>>> ReadStagePairs(const std::string& name) {
    return ReadStageTable(name, ParsePairs);
}

} // namespace board
