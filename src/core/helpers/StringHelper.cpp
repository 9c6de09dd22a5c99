#include "core/helpers/StringHelper.h"

#include "core/helpers/Util.h"
#include "core/text/Localization.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"

namespace core {

using namespace engine;

namespace {

constexpr std::array Numerals{"一", "二", "三", "四", "五", "六", "七", "八", "九"};

struct LowestCount {
    std::optional<int> seconds;
};

// True when the count is below every earlier one.
bool NoteCount(int seconds) {
    std::optional<int>& lowest = Singletons::Get<LowestCount>().seconds;
    const bool dropped = lowest && seconds < *lowest;
    if (dropped || !lowest)
        lowest = seconds;
    return dropped;
}

std::string WithUnit(int count, std::string_view unitKey) {
    return ToText(count) + Localization::Get(unitKey);
}

} // namespace

std::vector<int> StringHelper::TransStringToIntArray(std::string_view text, int arraySize) {
    std::vector<int> values;
    try {
        values = Util::StringToIntArray(text, ",|");
    } catch (const FormatError&) {
        values.clear();
    }
    if (Count(values) > arraySize)
        values.clear();
    return Util::ExtendArrayLength(std::move(values), arraySize, 0);
}

std::string StringHelper::TransArrayIntToString(const std::vector<int>& array) {
    return array.empty() ? "0" : Util::IntArrayToString(array);
}

std::string StringHelper::GetTimeCountDownString(TimeSpan span) {
    if (span < TimeSpan::FromMinutes(1))
        return span.Seconds() >= 1 ? "1Min" : "";
    std::string text;
    if (span.Days() >= 1)
        text += WithUnit(span.Days(), "TxtDays");
    if (span >= TimeSpan::FromHours(1))
        text += WithUnit(span.Hours(), "TxtHours");
    return text + WithUnit(span.Minutes(), "TxtMin");
}

std::string StringHelper::GetTimeCountDownString(DateTime start, DateTime end, int& leftSecond, bool& secondChange) {
    const int seconds = TruncateToInt((end - start).TotalSeconds());
    leftSecond = std::max(seconds, 0);
    secondChange = seconds >= 0 && NoteCount(seconds);
    return Util::GetTimeStrHMS(leftSecond);
}

std::string StringHelper::GetTimeCountDownString(int leftTime, bool showHour) {
    if (leftTime >= 0)
        NoteCount(leftTime);
    const int seconds = std::max(leftTime, 0);
    return showHour ? Util::GetTimeStrHMS(seconds) : Util::GetTimeStrMS(seconds % 3600);
}

std::string StringHelper::GetChineseNumber(int number) {
    if (number <= 0 || number >= 1000)
        return {};
    const std::string hundreds = GetChineseSingleNumber(number / 100);
    const std::string tens = GetChineseSingleNumber(number / 10 % 10);
    std::string ones = GetChineseSingleNumber(number % 10);
    if (number < 10)
        return ones;
    if (number < 100)
        return (number < 20 ? "" : tens) + "十" + ones;
    if (tens.empty())
        return hundreds + (ones.empty() ? "百" : "百零") + ones;
    return hundreds + "百" + tens + "十" + ones;
}

std::string StringHelper::GetChineseSingleNumber(int digit) {
    return digit >= 1 && digit <= Count(Numerals) ? Numerals[digit - 1] : "";
}

std::string StringHelper::GetQQGroupStr() {
    return Localization::Get("UIQQGroup");
}

} // namespace core
