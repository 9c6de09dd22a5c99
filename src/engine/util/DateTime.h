#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A signed length of time in ticks of 100 ns.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : m_ticks(ticks) {}

    // These throw std::out_of_range beyond about 10,000 years.
    static TimeSpan FromMilliseconds(double milliseconds) { return FromUnits(milliseconds, TicksPerMillisecond); }
    static TimeSpan FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromHours(double hours) { return FromUnits(hours, TicksPerHour); }
    static TimeSpan FromDays(double days) { return FromUnits(days, TicksPerDay); }

    constexpr int64_t Ticks() const { return m_ticks; }

    // The parts of "days, hours:minutes:seconds", each truncated towards zero.
    int Days() const { return static_cast<int>(m_ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(m_ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / TicksPerSecond % 60); }

    double TotalDays() const { return InUnits(TicksPerDay); }
    double TotalHours() const { return InUnits(TicksPerHour); }
    double TotalMinutes() const { return InUnits(TicksPerMinute); }
    double TotalSeconds() const { return InUnits(TicksPerSecond); }
    double TotalMilliseconds() const { return InUnits(TicksPerMillisecond); }
    constexpr int64_t WholeSeconds() const { return m_ticks / TicksPerSecond; }

    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    // The check misreads the zero that the defaulted comparison is measured against.
    auto operator<=>(const TimeSpan&) const = default; // NOLINT(modernize-use-nullptr)

private:
    static TimeSpan FromUnits(double count, int64_t ticksPerUnit);
    double InUnits(int64_t ticksPerUnit) const;

    int64_t m_ticks = 0;
};

// A calendar date and time in ticks of 100 ns from 0001-01-01, which is also the default. It carries no zone: whether
// it is local or universal is up to its user. Leaving the years 1 to 9999 throws std::out_of_range.
class DateTime {
public:
    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime Max();
    static DateTime UnixEpoch() { return {1970, 1, 1}; }

    // Reads "MM/dd/yyyy HH:mm:ss", ISO 8601 (also with slashes or a blank for the "T") and HTTP dates. The time may be
    // left out. A text that names an offset gives universal time.
    static std::optional<DateTime> TryParse(std::string_view text);
    // Throws FormatError.
    static DateTime Parse(std::string_view text);

    int64_t Ticks() const { return m_ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return static_cast<int>(m_ticks / TimeSpan::TicksPerMillisecond % 1000); }
    // From 1.
    int DayOfYear() const;
    // Sunday is 0.
    int DayOfWeek() const { return static_cast<int>((m_ticks / TimeSpan::TicksPerDay + 1) % 7); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(m_ticks % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    // The pattern knows yyyy, MM, MMM, dd, ddd, HH, mm, ss and fff; all else stands for itself.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss") const;
    std::string ToIso8601() const { return ToString("yyyy-MM-ddTHH:mm:ssZ"); }
    std::string ToHttpDate() const { return ToString("ddd, dd MMM yyyy HH:mm:ss") + " GMT"; }

    DateTime operator+(TimeSpan span) const { return DateTime(m_ticks + span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime(m_ticks - span.Ticks()); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(m_ticks - other.m_ticks); }
    auto operator<=>(const DateTime&) const = default; // NOLINT(modernize-use-nullptr)

private:
    int64_t m_ticks = 0;
};

} // namespace engine
