#pragma once

#include <fmt/format.h>

#include <exception>
#include <string_view>

namespace core {

// The everyday log. Plain lines appear only while the store holds "GameDebugLog"; warnings and errors always do.
// Any thread may use it.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& error);

    template <class... Args>
    static void LogFormat(fmt::format_string<const Args&...> format, const Args&... args) {
        if (IsVerbose())
            Log(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    template <class... Args>
    static void LogErrorFormat(fmt::format_string<const Args&...> format, const Args&... args) {
        LogError(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // The terminal shows every information line, tagged ones and the engine's too, only while the switch is on. The
    // console cannot ask the store itself, which logs under its own lock, so the application calls this at start and
    // once a frame, on the main thread.
    static void FollowSwitch();

private:
    static bool IsVerbose();
};

// Lines with a subsystem's tag and the game time: <Tag>---[12.5]---message.
class GameDebug {
public:
    static void Log(std::string_view tag, std::string_view message = {});
    // To the console in developer mode, otherwise to the crash reporter's log.
    static void LogError(std::string_view tag, std::string_view message);
    // To the crash reporter's log only.
    static void DebugTrace(std::string_view tag, std::string_view message);

    static void CrashLogInfo(std::string_view tag, std::string_view message);
    static void CrashLogError(std::string_view tag, std::string_view message);
};

} // namespace core
