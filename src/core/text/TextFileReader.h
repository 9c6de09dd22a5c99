#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace core {

// Reads the two forms of a file of texts, in both of which "\n" stands for a line break. The bytes must outlive it.
class TextFileReader {
public:
    using Dictionary = std::unordered_map<std::string, std::string>;

    explicit TextFileReader(std::string_view bytes);

    // "key = text" lines and "//" comments. The last line of a key wins.
    Dictionary ReadDictionary();
    // The next row of comma-separated cells; empty at the end.
    std::vector<std::string> ReadRow();

private:
    std::optional<std::string> ReadLine();
    std::optional<std::string> ReadFilledLine();
    std::string ReadQuotedCell(std::string& line, size_t& position);

    std::string_view m_rest;
};

} // namespace core
