#pragma once

#include <string_view>
#include <vector>

namespace ui {

// The file form of every tween table: {"values": [record, ...]}. Members that a record leaves out keep their defaults,
// and unknown ones are ignored.
template <class Record>
struct JsonTemplate {
    // Throws for text that is not such a table.
    static JsonTemplate Parse(std::string_view text);

    std::vector<Record> values;
};

} // namespace ui
