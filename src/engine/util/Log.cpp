/*
 * Passes a line either to the current sink or to standard error, under one process-wide lock.
 */
#include "engine/util/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {

// The console outlives every run, so it is not one of the singletons.
struct Console {
    // Recursive, because a sink runs while the lock is held and may itself log on the same thread.
    std::recursive_mutex mutex;
    Log::Sink sink;
    std::atomic<bool> showInformation = true;
};

Console& TheConsole() {
    // Made on first use, so code that runs before main can log too.
    static Console console;
    return console;
}

} // namespace

void Log::Write(LogLevel level, std::string_view line) {
    Console& console = TheConsole();
    const std::lock_guard lock(console.mutex);
    if (console.sink) {
        console.sink(level, line);
        return;
    }
    if (level == LogLevel::Info && !console.showInformation)
        return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

void Log::Exception(const std::exception& error) {
    Error("Exception: {}", error.what());
}

Log::Sink Log::Redirect(Sink sink) {
    Console& console = TheConsole();
    const std::lock_guard lock(console.mutex);
    // Hands back the old sink so that a caller can restore it later; an empty sink means standard
    // error again.
    return std::exchange(console.sink, std::move(sink));
}

void Log::ShowInformation(bool show) {
    TheConsole().showInformation = show;
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

} // namespace engine
