#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The console. Any thread may write to it.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view line);

    template <class... Args>
    static void Info(fmt::format_string<const Args&...> format, const Args&... args) {
        WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<const Args&...> format, const Args&... args) {
        WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<const Args&...> format, const Args&... args) {
        WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void Exception(const std::exception& error);

    // Sends the lines somewhere other than standard error, and returns where they went before.
    static Sink Redirect(Sink sink);
    // Whether information lines reach standard error; warnings and errors always do, and a sink gets every line.
    static void ShowInformation(bool show);

private:
    static void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
};

// Runs game code on behalf of the engine: what it throws is logged and goes no further. False when it threw.
template <class Function>
bool Guarded(Function&& function) {
    try {
        function();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

} // namespace engine
