#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// A key-value file: a key and a value a line, "//" for comments. The first line of a key wins, and a value cannot hold
// a blank.
class ConfigOperator {
public:
    struct ConfigItem {
        std::string Value;
        std::string Description;
    };

    using Lines = std::vector<std::string>;

    ConfigOperator() = default;
    explicit ConfigOperator(std::string path) : _path(std::move(path)) {}

    // False, with the table left alone, when there is no such file.
    bool Read();
    void Read(std::string_view text, bool clearExist);

    // Null for an absent key. A comment line is found under "//" and its line number.
    const ConfigItem* Find(std::string_view key) const;

    // An absent key gives zero or nothing; a value that does not convert throws engine::FormatError.
    int GetIntValue(std::string_view key) const;
    float GetFloatValue(std::string_view key) const;
    std::string GetStringValue(std::string_view key) const;
    bool GetBoolValue(std::string_view key) const;
    std::optional<std::vector<int>> GetIntArrayValue(std::string_view key) const;

    // The same, answering whether the key is there.
    bool GetIntValue(std::string_view key, int& value) const;
    bool GetFloatValue(std::string_view key, float& value) const;
    bool GetStringValue(std::string_view key, std::string& value) const;
    bool GetBoolValue(std::string_view key, bool& value) const;

    // The fields of each line, split at any of the separators. A line with "//" anywhere in it is dropped whole.
    static std::vector<std::vector<std::string>> ReadTextTable(std::string_view text,
                                                               std::string_view separators = "\t ");

    // The callback runs on a worker thread, and gets nothing when there is no such file.
    void ReadToList(std::function<void(const std::optional<Lines>&)> callback) const;

private:
    std::string _path;
    std::map<std::string, ConfigItem, std::less<>> _dictValues;
};

} // namespace core
