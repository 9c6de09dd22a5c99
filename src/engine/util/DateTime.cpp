/*
 * Converts between tick counts, calendar fields and text. A date is held as ticks from the first
 * day of year 1, and std::chrono does the calendar arithmetic once the count is shifted to its
 * 1970 epoch. Parsing runs a DateReader that eats the text from the front and throws when a piece
 * does not fit; TryParse turns that into an empty result, and Parse turns the empty result into a
 * FormatError. The tick constructor checks the range, so sums and differences that give a date are
 * checked too.
 */
#include "engine/util/DateTime.h"

#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <fmt/format.h>

#include <chrono>

namespace engine {

namespace {

namespace calendar = std::chrono;

constexpr int64_t DaysTo1970 = 719'162;
constexpr int64_t DaysTo10000 = 3'652'059;
constexpr int64_t MaxTicks = DaysTo10000 * TimeSpan::TicksPerDay - 1;

constexpr std::array<std::string_view, 12> MonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 7> DayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

calendar::year_month_day CalendarDate(int64_t ticks) {
    // Tick 0 is day -719,162 for std::chrono, which is 0001-01-01. A date's ticks are not
    // negative, so the division rounds down to the day.
    return calendar::sys_days(calendar::days(ticks / TimeSpan::TicksPerDay - DaysTo1970));
}

// Takes the pieces of a date off the front of a text. Throws FormatError when the expected piece is not there.
class DateReader {
public:
    explicit DateReader(std::string_view text) : m_rest(Trim(text)) {}

    DateTime Read() {
        const DateTime date = AtDigit() ? NumericDate() : HttpDate();
        if (m_rest.empty())
            return date;
        Expect("T ");
        const TimeSpan time = Time();
        const TimeSpan offset = ZoneOffset();
        Check(m_rest.empty());
        // Local time minus its offset is universal time: 10:00+02:00 becomes 08:00.
        return date + time - offset;
    }

private:
    DateTime NumericDate() {
        // A separator at index 4 means a four-digit year in front, as in 2024-05-01; otherwise the
        // order is month, day, year, as in 5/1/2024.
        const bool yearFirst = m_rest.find_first_of("-/") == 4;
        const int first = Number();
        Expect("-/");
        const int second = Number();
        Expect("-/");
        const int third = Number();
        return yearFirst ? DateTime(first, second, third) : DateTime(third, first, second);
    }

    DateTime HttpDate() {
        // The weekday has to be a known name but is not compared with the date.
        Name(DayNames);
        Check(Skip(", "));
        const int day = Number();
        Expect(" ");
        const int month = Name(MonthNames) + 1;
        Expect(" ");
        return {Number(), month, day};
    }

    TimeSpan Time() {
        const int hour = Number();
        Expect(":");
        const int minute = Number();
        const int second = Skip(":") ? Number() : 0;
        // Borrowing the constructor gets the three numbers range-checked; on the first day of year
        // 1 the ticks are just the time of day.
        int64_t ticks = DateTime(1, 1, 1, hour, minute, second).Ticks();
        if (Skip(".")) {
            // The first digit is worth 1,000,000 ticks, so ".25" adds 2,500,000. After seven
            // digits the unit is 0, and further digits are consumed without effect.
            for (int64_t unit = TimeSpan::TicksPerSecond / 10; AtDigit(); unit /= 10)
                ticks += TakeDigit() * unit;
        }
        return TimeSpan(ticks);
    }

    TimeSpan ZoneOffset() {
        Skip(" ");
        if (m_rest.empty() || Skip("Z") || Skip("GMT"))
            return {};
        const bool west = m_rest.front() == '-';
        Expect("+-");
        // Two digits at most, so that "0530" splits into 5 and 30 without a colon.
        const int hours = Number(2);
        Skip(":");
        const TimeSpan offset = TimeSpan::FromMinutes(hours * 60 + (AtDigit() ? Number(2) : 0));
        return west ? -offset : offset;
    }

    int Number(int mostDigits = 4) {
        Check(AtDigit());
        int number = 0;
        // The limit keeps the value below 10,000, so it cannot overflow; extra digits stay in the
        // text.
        for (int i = 0; i < mostDigits && AtDigit(); ++i)
            number = number * 10 + TakeDigit();
        return number;
    }

    int Name(std::span<const std::string_view> names) {
        // Skip removes the word it matches and the search ends there, so exactly one name is
        // taken.
        const auto name = std::ranges::find_if(names, [this](std::string_view word) { return Skip(word); });
        Check(name != names.end());
        return static_cast<int>(name - names.begin());
    }

    bool AtDigit() const { return !m_rest.empty() && m_rest.front() >= '0' && m_rest.front() <= '9'; }

    int TakeDigit() {
        const int digit = m_rest.front() - '0';
        m_rest.remove_prefix(1);
        return digit;
    }

    bool Skip(std::string_view word) {
        const bool found = m_rest.starts_with(word);
        if (found)
            m_rest.remove_prefix(word.size());
        return found;
    }

    void Expect(std::string_view anyOf) {
        Check(m_rest.find_first_of(anyOf) == 0);
        m_rest.remove_prefix(1);
    }

    static void Check(bool condition) {
        if (!condition)
            throw FormatError("malformed date");
    }

    std::string_view m_rest;
};

} // namespace

TimeSpan TimeSpan::FromUnits(double count, int64_t ticksPerUnit) {
    // Written as a negated <= so that NaN, for which <= is false, is refused as well.
    if (!(std::abs(count) * static_cast<double>(ticksPerUnit) <= static_cast<double>(MaxTicks)))
        throw std::out_of_range("time span out of range");
    // Apart, because a double cannot hold every tick of a long span.
    const double whole = std::trunc(count);
    return TimeSpan(static_cast<int64_t>(whole) * ticksPerUnit +
                    std::llround((count - whole) * static_cast<double>(ticksPerUnit)));
}

double TimeSpan::InUnits(int64_t ticksPerUnit) const {
    // Both parts carry the sign: -15,000,000 ticks in seconds are -1 + -0.5.
    const int64_t whole = m_ticks / ticksPerUnit;
    return static_cast<double>(whole) + static_cast<double>(m_ticks % ticksPerUnit) / static_cast<double>(ticksPerUnit);
}

DateTime::DateTime(int64_t ticks) : m_ticks(ticks) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("date out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const calendar::year_month_day date = calendar::year(year) / month / day;
    // The ranges are tested on the ints because std::chrono keeps these fields in narrower types,
    // where a large number could pass as a valid one. ok() then refuses days such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !date.ok() || !within(hour, 0, 23) ||
        !within(minute, 0, 59) || !within(second, 0, 59))
        throw std::out_of_range("no such date");
    m_ticks = (calendar::sys_days(date).time_since_epoch().count() + DaysTo1970) * TimeSpan::TicksPerDay +
              (hour * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

DateTime DateTime::Max() {
    return DateTime(MaxTicks);
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
    // An impossible date such as month 13 arrives here as std::out_of_range rather than
    // FormatError.
    try {
        return DateReader(text).Read();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

DateTime DateTime::Parse(std::string_view text) {
    const std::optional<DateTime> date = TryParse(text);
    if (!date)
        throw FormatError(fmt::format("\"{}\" is not a date", Utf16Prefix(text, 40)));
    return *date;
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDate(m_ticks).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDate(m_ticks).day()));
}

int DateTime::DayOfYear() const {
    // The difference is cut to whole days, so 1 January at noon gives 0 + 1.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const auto padded = [](int value, int digits) { return fmt::format("{:0{}}", value, digits); };
    // The first match wins, so longer names stand before their prefixes: with MM ahead of MMM,
    // "MMM" would give "05M" in May.
    const std::pair<std::string_view, std::string> fields[] = {
        {"yyyy", padded(Year(), 4)},       {"MMM", std::string(MonthNames[Month() - 1])},
        {"MM", padded(Month(), 2)},        {"ddd", std::string(DayNames[DayOfWeek()])},
        {"dd", padded(Day(), 2)},          {"HH", padded(Hour(), 2)},
        {"mm", padded(Minute(), 2)},       {"ss", padded(Second(), 2)},
        {"fff", padded(Millisecond(), 3)},
    };
    std::string text;
    while (!pattern.empty()) {
        const auto* field = std::ranges::find_if(fields, [&](const auto& f) { return pattern.starts_with(f.first); });
        const bool known = field != std::end(fields);
        // A character that starts no field is copied, as the T and Z of ISO 8601 are.
        text += known ? std::string_view(field->second) : pattern.substr(0, 1);
        pattern.remove_prefix(known ? field->first.size() : 1);
    }
    return text;
}

} // namespace engine
