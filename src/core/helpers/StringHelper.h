#pragma once

#include "engine/util/DateTime.h"

#include <string>
#include <string_view>
#include <vector>

namespace core {

// Array texts of the cloud records, countdowns and Chinese numerals.
class StringHelper {
public:
    // Exactly that many values, split at "," and "|". All are 0 when one does not parse or there are too many.
    static std::vector<int> TransStringToIntArray(std::string_view text, int arraySize);
    // "0" for an empty array.
    static std::string TransArrayIntToString(const std::vector<int>& array);

    // In words, down to minutes.
    static std::string GetTimeCountDownString(engine::TimeSpan span);
    // "01:02:05". `secondChange` tells whether the count is lower than any before it.
    static std::string GetTimeCountDownString(engine::DateTime start, engine::DateTime end, int& leftSecond,
                                              bool& secondChange);
    static std::string GetTimeCountDownString(int leftTime, bool showHour);

    // Empty outside 1 to 999.
    static std::string GetChineseNumber(int number);
    // Empty outside 1 to 9.
    static std::string GetChineseSingleNumber(int digit);

    static std::string GetQQGroupStr();
};

} // namespace core
