/*
 * Gathers the lines of the "texts" drafts into tables of key, language and text, checks them, and
 * prints them as the files the game loads. AssembleTexts runs the steps: a draft's folder and name
 * choose its table and language, ReadLines stores its texts, and the later steps check, complete
 * and print the same Tables. Problems with single keys go to the shared Faults instead of ending
 * the run, so one run can report many of them.
 */
#include "pack/sources/Texts.h"

#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace pack {

using namespace engine;

namespace {

// English comes first: the game falls back on the table's first column.
constexpr std::array<std::string_view, 13> Languages = {
    "English", "Chinese", "German",   "French", "Portuguese", "Spanish", "Russian", "ChineseTraditional",
    "Italian", "Korean",  "Japanese", "Arabic", "Indonesian"};

constexpr std::string_view TextFolder = "text";
constexpr std::string_view MainTable;
constexpr std::string_view TutorialTable = "ftue";
constexpr std::string_view ChapterPrefix = "chapter";
constexpr std::string_view VariantSuffix = "_B";
// Chapters from this number to the last one below get a table whatever the drafts hold, and do not
// count towards the highest chapter.
constexpr int FirstPrologueChapter = 40;
constexpr int LastPrologueChapter = 42;

// An empty value means that the language has no text; the source is kept so that a later fault can
// point to the draft.
struct Text {
    std::string value;
    std::string source;
};

using Row = std::array<Text, Languages.size()>;
using Table = std::map<std::string, Row>;
// By what follows the language in the file's name: "ftue", "3" or "3_B".
using Tables = std::map<std::string, Table, std::less<>>;

// The number is parsed and printed again, so "chapter3_B" gives "3_B", while "chapterX" gives
// nothing and the caller keeps the table it had.
std::optional<std::string> TableNamedBy(std::string_view part) {
    if (part == TutorialTable)
        return std::string(part);
    if (!part.starts_with(ChapterPrefix))
        return std::nullopt;
    part.remove_prefix(ChapterPrefix.size());
    const std::string_view variant = part.ends_with(VariantSuffix) ? VariantSuffix : "";
    const std::optional<int> chapter = TryParseInt(part.substr(0, part.size() - variant.size()));
    return chapter ? std::optional(fmt::format("{}{}", *chapter, variant)) : std::nullopt;
}

struct Destination {
    std::string table{MainTable};
    size_t language = 0;
};

// Tries each part of the path, and a later match replaces an earlier one: "text/German/chapter3"
// gives language 2 and table "3". Parts that match nothing are passed over, so a path without a
// match means English in the main table.
Destination DestinationOf(const Draft& draft) {
    Destination destination;
    const std::vector<std::string> parts = Split(draft.folder + "/" + draft.name, '/');
    bool namesLanguage = false;
    for (const std::string& part : parts) {
        if (const auto language = std::find(Languages.begin(), Languages.end(), part); language != Languages.end()) {
            destination.language = static_cast<size_t>(language - Languages.begin());
            namesLanguage = true;
        }
        destination.table = TableNamedBy(part).value_or(destination.table);
    }
    // Without this, a misspelt language folder would pass for English. "text/ftue" has only two
    // parts and may leave the language out.
    if (!namesLanguage && parts.size() > 2 && parts[0] == TextFolder)
        throw std::runtime_error(fmt::format("\"{}\" is not one of the game's languages", parts[1]));
    return destination;
}

void ReadLines(const Draft& draft, Tables& tables, Faults& faults) {
    const Destination destination = DestinationOf(draft);
    Table& table = tables[destination.table];
    for (const std::string& wholeLine : Split(draft.content, '\n')) {
        const std::string_view line = Trim(wholeLine);
        if (line.empty() || line.starts_with("//"))
            continue;
        // Only the first equals sign divides the line, so a text may contain others. Without one,
        // the whole line becomes the key and the value stays empty, which the check below reports.
        const size_t equals = line.find('=');
        const std::string key(Trim(line.substr(0, equals)));
        const std::string_view value = equals == line.npos ? "" : Trim(line.substr(equals + 1));
        if (key.empty() || value.empty()) {
            faults.Add(draft.source, key, "a line must be \"key = text\"");
            continue;
        }
        // The row is made only once there is a text for it, so no row is ever without one;
        // EnglishKeys relies on that. Repeating the same text is accepted, and of two different
        // ones the first stays.
        Text& text = table[key][destination.language];
        if (text.value.empty())
            text = {std::string(value), draft.source};
        else if (text.value != value)
            faults.Add(draft.source, key, "this key has another text in " + text.source);
    }
}

// The game loads every chapter up to the player's, so none may be missing.
void FillGaps(Tables& tables) {
    int lastChapter = 1;
    for (const auto& [name, table] : tables) {
        // A table "41" must not count here, or the loop below would create every chapter up to 41.
        if (const int chapter = TryParseInt(name).value_or(0); chapter < FirstPrologueChapter)
            lastChapter = std::max(lastChapter, chapter);
    }
    for (int chapter = 1; chapter <= LastPrologueChapter; ++chapter) {
        // If the highest chapter is 5, this ensures 1 to 5 and 40 to 42; try_emplace leaves
        // existing tables as they are.
        if (chapter <= lastChapter || chapter >= FirstPrologueChapter)
            tables.try_emplace(ToText(chapter));
    }
    tables.try_emplace(std::string(TutorialTable));
    tables.try_emplace(std::string(MainTable));
}

// A variant is loaded in place of its chapter, and needs to hold only what differs.
void CompleteVariants(Tables& tables) {
    for (auto& [name, table] : tables) {
        // A name without the suffix finds itself here, as substr then takes all of it; the
        // ends_with check keeps such a table from being inserted into itself.
        const auto plain = tables.find(name.substr(0, name.find(VariantSuffix)));
        // Keys the variant already has are not overwritten. Its row wins as a whole, so a language
        // missing there is not taken from the chapter's row.
        if (name.ends_with(VariantSuffix) && plain != tables.end())
            table.insert(plain->second.begin(), plain->second.end());
    }
}

// Quotes a cell only if it holds a comma or a quote, doubling the inner quotes: say "hi" becomes
// "say ""hi""".
std::string Cell(const std::string& text) {
    return text.find_first_of(",\"") == text.npos ? text : '"' + Replace(text, "\"", "\"\"") + '"';
}

std::string CommaSeparated(const Table& table) {
    std::string file = fmt::format("KEY,{}\n", fmt::join(Languages, ","));
    for (const auto& [key, row] : table) {
        file += Cell(key);
        for (const Text& text : row)
            file += "," + Cell(text.value);
        // Drops the empty cells at the end, so a row with English alone is just "key,text". A
        // text's own commas survive, because its cell ends with a quote.
        file.erase(file.find_last_not_of(',') + 1);
        file += '\n';
    }
    return file;
}

std::string Dictionary(const Table& table, size_t language) {
    // The game takes a file without bytes for a failure.
    std::string file = fmt::format("// {}\n", Languages[language]);
    // A language without a text gets the English one, from column 0.
    for (const auto& [key, row] : table)
        file.append(key).append(" = ").append(row[row[language].value.empty() ? 0 : language].value).append("\n");
    return file;
}

std::set<std::string> EnglishKeys(const Tables& tables, Faults& faults) {
    std::set<std::string> keys;
    for (const auto& [name, table] : tables) {
        for (const auto& [key, row] : table) {
            const auto first =
                std::find_if(row.begin(), row.end(), [](const Text& text) { return !text.value.empty(); });
            // Dereferencing first below is valid because each row has at least one text.
            if (first == row.begin())
                keys.insert(key);
            else
                faults.Add(first->source, key, "English does not have this key in the same table");
        }
    }
    return keys;
}

// A player reads every key, so an English text needs one in every language.
void RequireEveryLanguage(const Tables& tables, Faults& faults) {
    for (const auto& [name, table] : tables) {
        for (const auto& [key, row] : table) {
            if (row.front().value.empty())
                continue;
            std::vector<std::string_view> missing;
            for (size_t i = 1; i < Languages.size(); ++i) {
                if (row[i].value.empty())
                    missing.push_back(Languages[i]);
            }
            if (!missing.empty())
                faults.Add(row.front().source, key, fmt::format("there is no text in {}", fmt::join(missing, ", ")));
        }
    }
}

} // namespace

std::set<std::string> AssembleTexts(std::vector<Draft>& drafts, Faults& faults) {
    const auto isTexts = [](const Draft& draft) { return draft.form == "texts"; };
    Tables tables;
    for (const Draft& draft : drafts) {
        if (isTexts(draft))
            faults.Catch(draft.source, "", [&] { ReadLines(draft, tables, faults); });
    }
    // The tables hold copies of the texts and sources, so the drafts can go before the new ones
    // are added.
    std::erase_if(drafts, isTexts);
    // This comes before CompleteVariants, which copies a chapter's rows into its variant and would
    // have the same gap reported twice.
    RequireEveryLanguage(tables, faults);
    FillGaps(tables);
    CompleteVariants(tables);

    const std::string folder(TextFolder);
    // The main table becomes one file with a column per language, any other table one file per
    // language, such as "German_3_B". Even without texts this makes 66 drafts: 13 each for "1",
    // "40", "41", "42" and "ftue", and the main one.
    for (const auto& [name, table] : tables) {
        if (name == MainTable) {
            drafts.push_back({folder, folder + "/resources", "Localization", "txt", CommaSeparated(table)});
            continue;
        }
        for (size_t i = 0; i < Languages.size(); ++i)
            drafts.push_back({folder, folder, fmt::format("{}_{}", Languages[i], name), "txt", Dictionary(table, i)});
    }
    return EnglishKeys(tables, faults);
}

} // namespace pack
