#include "engine/platform/WallClock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace engine {

namespace {

// Outside the singletons, because the backend's threads read it while a run starts and ends.
std::atomic<bool> isVirtual = false;
std::atomic<int64_t> virtualTicks = 0;
std::atomic<int64_t> virtualZoneTicks = 0;

TimeSpan ZoneOffsetAt(DateTime universal) {
    if (isVirtual)
        return TimeSpan(virtualZoneTicks);
    const std::time_t seconds = (universal - DateTime::UnixEpoch()).WholeSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    return TimeSpan(local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

// The first and last dates stand for "never" and stay in range in every zone.
DateTime Shifted(DateTime date, TimeSpan offset) {
    return DateTime(std::clamp(date.Ticks() + offset.Ticks(), int64_t{0}, DateTime::Max().Ticks()));
}

} // namespace

DateTime WallClock::UtcNow() {
    if (isVirtual)
        return DateTime(virtualTicks);
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::UnixEpoch() + TimeSpan(sinceEpoch.count() / 100);
}

DateTime WallClock::ToLocal(DateTime universal) {
    return Shifted(universal, ZoneOffsetAt(universal));
}

DateTime WallClock::ToUniversal(DateTime local) {
    const DateTime estimate = Shifted(local, -ZoneOffsetAt(local));
    return Shifted(local, -ZoneOffsetAt(estimate));
}

void WallClock::SetVirtual(DateTime universal, TimeSpan zoneOffset) {
    virtualTicks = universal.Ticks();
    virtualZoneTicks = zoneOffset.Ticks();
    isVirtual = true;
}

void WallClock::UseSystem() {
    isVirtual = false;
}

void WallClock::Advance(TimeSpan span) {
    virtualTicks += span.Ticks();
}

} // namespace engine
