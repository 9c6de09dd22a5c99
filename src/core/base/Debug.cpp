/*
 * Formats log lines and picks where each goes: the engine's log, or the crash reporter through
 * CrashLog. Debug passes messages on as they are and drops plain ones while the switch is off.
 * GameDebug adds a tag and does not ask the switch itself.
 */
#include "core/base/Debug.h"

#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Time.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"

namespace core {

using namespace engine;

namespace {

std::string Tagged(std::string_view tag, std::string_view message) {
    return fmt::format("<{}>---[{}]---{}", tag, ToText(Time::Now()), message);
}

} // namespace

// Only the key's presence counts, so a stored 0 also turns logging on.
bool Debug::IsVerbose() {
    return Preferences::Has(keys::GameDebugLog);
}

void Debug::FollowSwitch() {
    engine::Log::ShowInformation(IsVerbose());
}

void Debug::Log(std::string_view message) {
    if (IsVerbose())
        engine::Log::Write(LogLevel::Info, message);
}

void Debug::LogWarning(std::string_view message) {
    engine::Log::Write(LogLevel::Warning, message);
}

void Debug::LogError(std::string_view message) {
    engine::Log::Write(LogLevel::Error, message);
}

void Debug::LogException(const std::exception& error) {
    engine::Log::Exception(error);
}

void GameDebug::Log(std::string_view tag, std::string_view message) {
    engine::Log::Write(LogLevel::Info, Tagged(tag, message));
}

void GameDebug::LogError(std::string_view tag, std::string_view message) {
    // Find can give null, and then the error goes to the crash reporter, as it does outside
    // developer mode. That line carries no time.
    const GameEnviroment* environment = GameEnviroment::Find();
    if (environment && environment->OpenDevModeOnMobile)
        Debug::LogError(Tagged(tag, message));
    else
        CrashLog::Get().Error(fmt::format("<{}>---{}", tag, message));
}

void GameDebug::DebugTrace(std::string_view tag, std::string_view message) {
    CrashLog::Get().Info(Tagged(tag, message));
}

// Tag and message are joined with nothing between them, so Pay and ok give Payok.
void GameDebug::CrashLogInfo(std::string_view tag, std::string_view message) {
    CrashLog::Get().Info(fmt::format("{}{}", tag, message));
}

void GameDebug::CrashLogError(std::string_view tag, std::string_view message) {
    CrashLog::Get().Error(fmt::format("{}{}", tag, message));
}

} // namespace core
