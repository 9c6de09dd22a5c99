#include "core/helpers/Util.h"

#include "core/GlobalVars.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

constexpr int64_t SecondsPerMinute = 60;
constexpr int64_t SecondsPerHour = 3600;
constexpr int64_t SecondsPerDay = 86400;
// Below this a countdown still shows its seconds.
constexpr int64_t FirstShownInDays = 25 * SecondsPerHour;

constexpr float RoundingThreshold = 0.97f;
// Ends the expansion of texts that name one another.
constexpr int MostNestedTexts = 100;

std::string TwoDigits(int64_t value) {
    return value < 0 ? fmt::format("{:03}", value) : fmt::format("{:02}", value);
}

int ValueAt(const std::vector<int>& array, size_t index) {
    return index < array.size() ? array[index] : 0;
}

std::vector<int> ParseInts(const std::vector<std::string>& parts) {
    std::vector<int> values;
    values.reserve(parts.size());
    for (const std::string& part : parts)
        values.push_back(ParseInt(part));
    return values;
}

std::string Highlighted(const std::string& name) {
    return Localization::Get("NameRichPrefix") + name + "</color>";
}

std::string ExpandTokens(std::string_view text, int& textsLeft);

// Names are the player's own words, so they are never searched for tokens.
std::string ExpandToken(std::string_view token, int& textsLeft) {
    const LocalUser& user = LocalUser::Current();
    if (token == "user_name")
        return Highlighted(user.DisplayName);
    if (token == "parrot_name")
        return Highlighted(IsBlank(user.ParrotName) ? Localization::Get("ParrotDefaultName") : user.ParrotName);
    const std::string text = Localization::Get(token);
    return textsLeft-- > 0 ? ExpandTokens(text, textsLeft) : text;
}

std::string ExpandTokens(std::string_view text, int& textsLeft) {
    std::string expanded;
    while (true) {
        const size_t open = text.find('%');
        const size_t close = open == std::string_view::npos ? open : text.find('%', open + 1);
        if (close == std::string_view::npos)
            return expanded.append(text);
        expanded += text.substr(0, open);
        expanded += ExpandToken(text.substr(open + 1, close - open - 1), textsLeft);
        text.remove_prefix(close + 1);
    }
}

} // namespace

std::string Util::GetTimeStrHM(int64_t sec) {
    return TwoDigits(sec / SecondsPerHour) + "h " + TwoDigits(sec % SecondsPerHour / SecondsPerMinute) + "m";
}

std::string Util::GetTimeStrHMS(int64_t sec) {
    return fmt::format("{}:{}:{}", TwoDigits(sec / SecondsPerHour), TwoDigits(sec % SecondsPerHour / SecondsPerMinute),
                       TwoDigits(sec % SecondsPerMinute));
}

std::string Util::GetTimeStrDH_Or_HMS(int64_t sec) {
    if (sec < FirstShownInDays)
        return GetTimeStrHMS(sec);
    return fmt::format("{0}d{1}h", sec / SecondsPerDay, sec % SecondsPerDay / SecondsPerHour);
}

std::string Util::GetTimeStrMS(int64_t sec) {
    sec = std::max<int64_t>(sec, 0);
    return TwoDigits(sec / SecondsPerMinute) + ":" + TwoDigits(sec % SecondsPerMinute);
}

DateTime Util::Now() {
    return GlobalVars::ServerTime();
}

int64_t Util::NowSec() {
    return (GlobalVars::TimeUtcNow() - StandardTime()).WholeSeconds();
}

std::string Util::ParseDateTimeToString(DateTime time) {
    return ToText((time - StandardTime()).WholeSeconds());
}

DateTime Util::ParseStringToDateTime(std::string_view text) {
    const std::optional<int64_t> seconds = TryParseLong(text);
    if (!seconds)
        return DateTime::Parse(text);
    if (*seconds < (DateTime() - StandardTime()).WholeSeconds() ||
        *seconds > (DateTime::Max() - StandardTime()).WholeSeconds())
        throw FormatError(fmt::format("{} seconds lie outside the calendar", *seconds));
    return StandardTime() + TimeSpan(*seconds * TimeSpan::TicksPerSecond);
}

std::string Util::GetLocalizeReplaceKey(std::string_view key) {
    int textsLeft = MostNestedTexts;
    return ExpandTokens(Localization::Get(key), textsLeft);
}

int Util::FloatToInt(float value) {
    const float whole = std::trunc(value);
    return TruncateToInt(std::abs(value - whole) > RoundingThreshold ? whole + std::copysign(1.0f, value) : whole);
}

Vec2Int Util::VectorToPosition(Vec2 vector) {
    return {FloatToInt(vector.x), FloatToInt(vector.y)};
}

float Util::StringToFloat(std::string_view text) {
    double digits = 0;
    double divisor = 1;
    bool inFraction = false;
    for (const char character : text) {
        if (character == '.') {
            inFraction = true;
        } else if (character >= '0' && character <= '9') {
            digits = digits * 10 + (character - '0');
            divisor *= inFraction ? 10 : 1;
        }
    }
    return static_cast<float>((text.starts_with('-') ? -digits : digits) / divisor);
}

std::string Util::IntArrayToString(const std::vector<int>& array, char separator) {
    return Join(array, std::string(1, separator));
}

std::vector<int> Util::StringToIntArray(std::string_view text) {
    std::vector<int> values;
    if (!text.empty()) {
        for (const std::string& part : Split(text, HasText(text, ",") ? ',' : '|'))
            values.push_back(TryParseInt(part).value_or(0));
    }
    return values;
}

std::vector<int> Util::StringToIntArray(std::string_view text, int length, int defaultValue) {
    return ExtendArrayLength(StringToIntArray(text), length, defaultValue);
}

std::vector<int> Util::StringToIntArray(std::string_view text, std::string_view separators) {
    return ParseInts(SplitAny(text, separators, EmptyParts::Drop));
}

std::vector<std::vector<int>> Util::StringToIntArray2(std::string_view text) {
    std::vector<std::vector<int>> rows;
    if (!text.empty()) {
        for (const std::string& row : Split(text, '|'))
            rows.push_back(ParseInts(Split(row, ',')));
    }
    return rows;
}

std::vector<int> Util::ExtendArrayLength(std::vector<int> array, int length, int defaultValue) {
    if (Count(array) < length)
        array.resize(length, defaultValue);
    return array;
}

OrderedSet<int> Util::StringToHashSetInt(std::string_view text) {
    OrderedSet<int> set;
    for (const int value : StringToIntArray(text))
        set.insert(value);
    return set;
}

OrderedSet<int> Util::CombineHashSetInt(OrderedSet<int> a, const OrderedSet<int>& b) {
    for (const int value : b)
        a.insert(value);
    return a;
}

bool Util::ArrayValueEqual(const std::vector<int>& a1, const std::vector<int>& a2, int index) {
    return index < 1 || ValueAt(a1, index) == ValueAt(a2, index);
}

std::vector<int> Util::ArrayAdd(const std::vector<int>& a1, const std::vector<int>& a2) {
    std::vector<int> sum(std::max(a1.size(), a2.size()));
    for (size_t i = 1; i < sum.size(); ++i)
        sum[i] = WrappingAdd(ValueAt(a1, i), ValueAt(a2, i));
    return sum;
}

} // namespace core
