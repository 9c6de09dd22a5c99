#pragma once

#include <map>
#include <string>
#include <vector>

namespace board {

// A configuration table with a line for each level: its number, then fields. Returns the fields by level. A table that
// cannot be read is logged and counts as empty.
std::map<int, std::vector<int>> ReadStageNumbers(const std::string& name);

// The same for lines with one field, which holds rows joined by "|" of two numbers each joined by ",".
std::map<int, std::vector<std::pair<int, int>>> ReadStagePairs(const std::string& name);

} // namespace board
