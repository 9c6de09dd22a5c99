/*
 * Turns a journey's text into one flat list of steps. Read drops comments and blank lines, lets
 * Step split each remaining line into words, and puts an included file's steps where the include
 * stood, so callers see no include. Numbers and points are parsed only when a command asks for
 * them, so a malformed one fails at its step and not while reading.
 */
#include "dev/drive/Journey.h"

#include "engine/storage/Files.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <fmt/format.h>

namespace dev {

using namespace engine;

namespace {

// Depth is the only guard against a cycle, so a longer chain of distinct files is refused as well.
constexpr int DeepestInclude = 8;

// A "#" starts a comment at the start of a word, outside quotes.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        quoted ^= line[i] == '"';
        if (!quoted && line[i] == '#' && (i == 0 || IsBlank(line.substr(i - 1, 1))))
            return Trim(line.substr(0, i));
    }
    return Trim(line);
}

void Read(const std::filesystem::path& file, int depth, std::vector<Step>& steps) {
    if (depth > DeepestInclude)
        throw std::runtime_error(file.string() + " includes itself");

    int number = 0;
    for (const std::string& text : Split(ReadFile(file == "-" ? "/dev/stdin" : file), '\n')) {
        // Blank and comment lines are counted too, so the number matches the line in the file.
        const std::string place = fmt::format("{}:{}", file.string(), ++number);
        const std::string_view line = WithoutComment(text);
        if (line.empty())
            continue;
        Step step(place, line);
        // The path is taken from the including file's folder, or from the working directory when
        // that is standard input.
        if (step.Command() == "include")
            Read(file.parent_path() / step.Text(0), depth + 1, steps);
        else
            steps.push_back(std::move(step));
    }
}

} // namespace

// Needs a trimmed line that is not empty, as Read ensures. An unclosed quote runs to the end of
// the line.
Step::Step(std::string place, std::string_view line) : m_place(std::move(place)), m_line(line) {
    constexpr std::string_view Blanks = " \t";
    for (size_t start = 0; start != std::string_view::npos;) {
        const bool quoted = line[start] == '"';
        const size_t first = start + (quoted ? 1 : 0);
        const size_t end = std::min(line.find_first_of(quoted ? "\"" : Blanks, first), line.size());
        m_words.push_back({std::string(line.substr(first, end - first)), start});
        // Skips the closing quote or blank; past the end of the line this gives npos, which ends
        // the loop.
        start = line.find_first_not_of(Blanks, end + 1);
    }
}

const std::string& Step::Word(int index) const {
    return At(index).text;
}

std::string Step::Rest(int index) const {
    // Cut from the line itself, so quotes and the spacing between words survive.
    return m_line.substr(At(index).start);
}

std::string Step::Text(int index) const {
    return index == Count() - 1 ? Word(index) : Rest(index);
}

int Step::Int(int index) const {
    return ParseInt(Word(index));
}

float Step::Number(int index) const {
    return ParseFloat(Word(index));
}

Vec2 Step::Point(int index) const {
    const std::vector<std::string> parts = Split(Word(index), ',');
    if (parts.size() != 2)
        throw FormatError(fmt::format("\"{}\" is not of the form X,Y", Word(index)));
    return {ParseFloat(parts[0]), ParseFloat(parts[1])};
}

const Step::Token& Step::At(int index) const {
    if (index >= Count())
        throw FormatError("an argument is missing");
    // The command is word 0, so argument 0 is the word after it.
    return m_words[index + 1];
}

std::vector<Step> ReadJourney(const std::string& file) {
    std::vector<Step> steps;
    Read(file, 0, steps);
    return steps;
}

} // namespace dev
