/*
 * Holds a key-value file in a map and converts its values on request. Read fills the map with
 * plain text, and the typed getters find an entry and parse it each time they are called, so a
 * malformed number shows up only when it is asked for. ReadTextTable and ReadToList do not touch
 * the map: one splits a given text into rows, the other delivers the file's lines to a callback.
 */
#include "core/config/ConfigOperator.h"

#include "core/base/ThreadManager.h"
#include "core/config/CapsConfig.h"
#include "core/config/GameEnviroment.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

constexpr std::string_view CommentMark = "//";

// The common path of the typed getters. An absent key gives T() without calling the parser, and a
// parse error is thrown again with the key in front, since the parser knows only the value.
template <class T>
T Convert(const ConfigOperator& reader, std::string_view key, T (*parse)(std::string_view)) {
    const ConfigOperator::ConfigItem* item = reader.Find(key);
    try {
        return item ? parse(item->Value) : T();
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", key, error.what()));
    }
}

std::string LanguageFolder() {
    GameEnviroment& environment = GameEnviroment::Instance();
    switch (environment.CurLanguage) {
    case SystemLanguage::English:
        return "En_Config/";
    case SystemLanguage::Chinese:
        return "Cn_Config/";
    default:
        return environment.LanguageStr() + "_Config/";
    }
}

} // namespace

bool ConfigOperator::Read() {
    const std::optional<std::string> text = Config::ReadContent(_path);
    if (text)
        Read(*text, true);
    return text.has_value();
}

void ConfigOperator::Read(std::string_view text, bool clearExist) {
    // Without clearing, keys that are already there keep their old values, because emplace never
    // overwrites.
    if (clearExist)
        _dictValues.clear();
    const Lines lines = Config::SplitLines(text);
    // Counts from 0 and includes empty lines, so a comment on the third line is stored as "//2".
    for (size_t number = 0; number < lines.size(); ++number) {
        const std::string& line = lines[number];
        // The first "//" ends the value wherever it stands: "Key a//b" stores the value "a" and
        // the description "//b".
        const size_t comment = line.find(CommentMark);
        const std::string description = comment == std::string::npos ? "" : line.substr(comment);
        const std::vector<std::string> parts = SplitAny(line.substr(0, comment), "\t ", EmptyParts::Drop);
        if (comment == 0)
            _dictValues.emplace(fmt::format("{}{}", CommentMark, number), ConfigItem{"", description});
        else if (parts.size() == 2)
            _dictValues.emplace(parts[0], ConfigItem{parts[1], description});
    }
}

const ConfigOperator::ConfigItem* ConfigOperator::Find(std::string_view key) const {
    const auto found = _dictValues.find(key);
    return found == _dictValues.end() ? nullptr : &found->second;
}

int ConfigOperator::GetIntValue(std::string_view key) const {
    return Convert(*this, key, &ParseInt);
}

float ConfigOperator::GetFloatValue(std::string_view key) const {
    return Convert(*this, key, &ParseFloat);
}

std::string ConfigOperator::GetStringValue(std::string_view key) const {
    const ConfigItem* item = Find(key);
    return item ? item->Value : std::string();
}

bool ConfigOperator::GetBoolValue(std::string_view key) const {
    return Convert(*this, key, &ParseBool);
}

std::optional<std::vector<int>> ConfigOperator::GetIntArrayValue(std::string_view key) const {
    // Tells an absent key, which gives nothing, from a present one whose list may be empty.
    if (!Find(key))
        return std::nullopt;
    return Convert(*this, key, &CapsConfig::ParseStringToIntArray);
}

bool ConfigOperator::GetIntValue(std::string_view key, int& value) const {
    // The value is written even when the key is absent, so a default that the caller put there is
    // replaced by 0. The three overloads below do the same with their own empty values.
    value = GetIntValue(key);
    return _dictValues.contains(key);
}

bool ConfigOperator::GetFloatValue(std::string_view key, float& value) const {
    value = GetFloatValue(key);
    return _dictValues.contains(key);
}

bool ConfigOperator::GetStringValue(std::string_view key, std::string& value) const {
    value = GetStringValue(key);
    return _dictValues.contains(key);
}

bool ConfigOperator::GetBoolValue(std::string_view key, bool& value) const {
    value = GetBoolValue(key);
    return _dictValues.contains(key);
}

std::vector<std::vector<std::string>> ConfigOperator::ReadTextTable(std::string_view text,
                                                                    std::string_view separators) {
    std::vector<std::vector<std::string>> table;
    for (const std::string& line : Config::SplitLines(text)) {
        std::vector<std::string> fields = SplitAny(line, separators, EmptyParts::Drop);
        // Stricter than Read: a row with a comment at its end is lost, not just shortened.
        if (!fields.empty() && !HasText(line, CommentMark))
            table.push_back(std::move(fields));
    }
    return table;
}

void ConfigOperator::ReadToList(std::function<void(const std::optional<Lines>&)> callback) const {
    std::optional<std::string> text = Config::ReadContent(_path);
    // The language folder is tried last, and its path stands beside "Config/", not inside it.
    if (!text)
        text = Config::ReadResource(LanguageFolder() + _path);
    // The file is read before this point, on the calling thread; only splitting and the callback
    // are handed over. The lambda owns its text and does not use this object, which may be gone by
    // then.
    ThreadManager::RunAsync([text = std::move(text), callback = std::move(callback)] {
        callback(text ? std::optional(SplitAny(*text, "\r\n", EmptyParts::Drop)) : std::nullopt);
    });
}

} // namespace core
