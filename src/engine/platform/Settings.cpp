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
    const size_t equals = assignment.find('=');
    if (equals == std::string_view::npos)
        throw std::invalid_argument("a setting must have the form KEY=VALUE");
    return {std::string(Trim(assignment.substr(0, equals))), std::string(Trim(assignment.substr(equals + 1)))};
}

std::vector<std::string> Assignments(std::string_view text) {
    std::vector<std::string> lines = Split(StripByteOrderMark(text), '\n');
    std::erase_if(lines, [](const std::string& line) { return IsBlank(line) || Trim(line).starts_with('#'); });
    return lines;
}

} // namespace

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
    if (TryParseBool(current).has_value() && !TryParseBool(value).has_value())
        throw std::invalid_argument(fmt::format("the setting \"{}\" must be true or false", key));
    current = std::move(value);
}

void Settings::Assign(std::string_view assignment) {
    auto [key, value] = SplitAssignment(assignment);
    Set(key, std::move(value));
}

void Settings::LoadShipped(const std::filesystem::path& file) {
    for (const std::string& line : Assignments(ReadFile(file)))
        Singletons::Get<SettingValues>().byKey.insert(SplitAssignment(line));
}

void Settings::LoadOverrides(const std::filesystem::path& file) {
    for (const std::string& line : Assignments(TryReadFile(file).value_or(""))) {
        try {
            Assign(line);
        } catch (const std::invalid_argument& error) {
            Log::Warning("{}: {}", file.string(), error.what());
        }
    }
}

} // namespace engine
