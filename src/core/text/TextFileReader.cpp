/*
 * Consumes a view of the bytes from the front, line by line, so one reader passes over its text
 * once. Both forms start a record with ReadFilledLine, which skips blank lines; only a quoted cell
 * reads on with ReadLine.
 */
#include "core/text/TextFileReader.h"

#include "engine/util/Strings.h"

namespace core {

using namespace engine;

TextFileReader::TextFileReader(std::string_view bytes) : m_rest(StripByteOrderMark(bytes)) {}

TextFileReader::Dictionary TextFileReader::ReadDictionary() {
    Dictionary texts;
    while (const std::optional<std::string> read = ReadFilledLine()) {
        const std::string_view line = *read;
        // Only the first sign splits, so "sum = a=b" gives the text "a=b". A line with an empty
        // text is dropped and leaves an earlier text of its key in place.
        const size_t sign = line.find('=');
        if (line.starts_with("//") || sign == std::string_view::npos)
            continue;
        const std::string_view key = Trim(line.substr(0, sign));
        const std::string_view text = Trim(line.substr(sign + 1));
        if (!key.empty() && !text.empty())
            texts[std::string(key)] = text;
    }
    return texts;
}

std::vector<std::string> TextFileReader::ReadRow() {
    std::vector<std::string> cells;
    std::string line = ReadFilledLine().value_or("");
    // "a,,b" gives three cells, the middle one empty, but "a,b," gives just two, as nothing
    // follows the last comma.
    for (size_t position = 0; position < line.size();) {
        if (line[position] == '"') {
            cells.push_back(ReadQuotedCell(line, position));
        } else {
            const size_t end = std::min(line.find(',', position), line.size());
            cells.push_back(line.substr(position, end - position));
            position = end + 1;
        }
    }
    return cells;
}

// Starts on the opening quote and ends on the next cell, which may be on a later line.
std::string TextFileReader::ReadQuotedCell(std::string& line, size_t& position) {
    const auto skip = [&line, &position](char expected) {
        const bool found = position < line.size() && line[position] == expected;
        position += found ? 1 : 0;
        return found;
    };

    std::string cell;
    skip('"');
    while (true) {
        if (position == line.size()) {
            std::optional<std::string> next = ReadLine();
            if (!next)
                return cell;
            cell += '\n';
            line = std::move(*next);
            position = 0;
        } else if (!skip('"')) {
            // A quote that is not doubled closes the cell; a doubled one stands for a single
            // quote.
            cell += line[position++];
        } else if (skip('"')) {
            cell += '"';
        } else {
            skip(',');
            return cell;
        }
    }
}

std::optional<std::string> TextFileReader::ReadLine() {
    if (m_rest.empty())
        return std::nullopt;
    const std::string_view line = m_rest.substr(0, m_rest.find_first_of("\r\n"));
    m_rest.remove_prefix(std::min(line.size() + 1, m_rest.size()));
    // Done after the line is cut, so a written "\n" never ends a line.
    return Replace(line, "\\n", "\n");
}

std::optional<std::string> TextFileReader::ReadFilledLine() {
    // Without the cast, UTF-8 bytes above 127 would be negative where char is signed, and be
    // skipped.
    while (!m_rest.empty() && static_cast<unsigned char>(m_rest.front()) < ' ')
        m_rest.remove_prefix(1);
    return ReadLine();
}

} // namespace core
