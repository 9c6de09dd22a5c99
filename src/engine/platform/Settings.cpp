/*
 * Keeps the settings as text in one singleton map and parses them at each read. Loading the
 * shipped file is what adds keys; every later change goes through a lookup that throws on an
 * unknown key, so that file must come first. A bad line there ends the load, while one in the
 * overrides costs only itself.
 */
#include "engine/platform/Settings.h"

#include "engine/storage/Files.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"
#include "engine/util/Singletons.h"
#include "engine/util/Strings.h"

namespace engine {

namespace {

struct SettingValues {
    std::map<std::string, std::string, std::less<>> byKey;
};

std::string& ValueOf(std::string_view key) {
    auto& values = Singletons::Get<SettingValues>().byKey;
    const auto found = values.find(key);
    if (found == values.end())
        throw std::invalid_argument(fmt::format("there is no setting \"{}\"", key));
    return found->second;
}

std::pair<std::string, std::string> SplitAssignment(std::string_view assignment) {
    // Only the first sign splits, so "a = b=c" gives the key "a" and the value "b=c".
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw std::invalid_argument("a setting must have the form KEY=VALUE");
    return {std::string(Trim(assignment.substr(0, equals))), std::string(Trim(assignment.substr(equals + 1)))};
}

// The lines that assign something, each with its number in the file.
std::vector<std::pair<int, std::string>> Assignments(std::string_view text) {
    std::vector<std::pair<int, std::string>> assignments;
    int number = 0;
    for (std::string& line : Split(StripByteOrderMark(text), '\n')) {
        // Counted before the test, so that skipped lines still count and messages name the line as
        // an editor shows it.
        ++number;
        if (!IsBlank(line) && !Trim(line).starts_with('#'))
            assignments.emplace_back(number, std::move(line));
    }
    return assignments;
}

std::string Place(const std::filesystem::path& file, int line) {
    return fmt::format("{}:{}", file.string(), line);
}

} // namespace

// The reference outlasts the adding of other keys, as a map's nodes stay put, but a later Set
// changes the text behind it.
const std::string& Settings::Text(std::string_view key) {
    return ValueOf(key);
}

bool Settings::Flag(std::string_view key) {
    return ParseBool(ValueOf(key));
}

int Settings::Number(std::string_view key) {
    return ParseInt(ValueOf(key));
}

void Settings::Set(std::string_view key, std::string value) {
    std::string& current = ValueOf(key);
    // The present value decides: one that reads as a boolean gives way only to another. Other
    // values, numbers included, are replaced unchecked.
    if (TryParseBool(current).has_value() && !TryParseBool(value).has_value())
        throw std::invalid_argument(fmt::format("the setting \"{}\" must be true or false", key));
    current = std::move(value);
}

void Settings::Assign(std::string_view assignment) {
    auto [key, value] = SplitAssignment(assignment);
    Set(key, std::move(value));
}

void Settings::LoadShipped(const std::filesystem::path& file) {
    for (const auto& [number, line] : Assignments(ReadFile(file))) {
        try {
            // A key that is already there keeps its value, so the first of two equal keys wins;
            // among overrides the last does.
            Singletons::Get<SettingValues>().byKey.insert(SplitAssignment(line));
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(fmt::format("{}: {}", Place(file, number), error.what()));
        }
    }
}

void Settings::LoadOverrides(const std::filesystem::path& file) {
    for (const auto& [number, line] : Assignments(TryReadFile(file).value_or(""))) {
        try {
            Assign(line);
        } catch (const std::invalid_argument& error) {
            Log::Warning("{}: {}", Place(file, number), error.what());
        }
    }
}

} // namespace engine
