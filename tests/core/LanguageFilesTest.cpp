/*
 * Compares the text files below assets/text with each other, taking the English folder as the
 * reference for files, keys and markup. ReadTexts turns a file into a sorted map, TextFilesBelow
 * lists files by their path inside a language folder, and Markup collects the parts of a text that
 * a translation must carry over. The files are read straight from the source tree. Further tests
 * look for tutorial pages left in English and for characters without a glyph.
 */
#include "engine/text/Fonts.h"
#include "engine/util/Strings.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace core {
namespace {

namespace fs = std::filesystem;

// A text file's keys and texts, read as the packer reads them.
std::map<std::string, std::string> ReadTexts(const fs::path& file) {
    // A file that cannot be opened reads as one without texts, so callers that care must check
    // that it exists.
    std::ifstream in(file);
    std::map<std::string, std::string> texts;
    const auto trim = [](std::string s) {
        // For a string of blanks the search finds nothing and the whole string is erased. The
        // second search then finds nothing either, and its npos + 1 wraps round to 0, which is
        // valid for an empty string.
        s.erase(0, s.find_first_not_of(" \t\r"));
        s.erase(s.find_last_not_of(" \t\r") + 1);
        return s;
    };
    for (std::string line; std::getline(in, line);) {
        line = trim(line);
        if (line.empty() || line.starts_with("//"))
            continue;
        const size_t equals = line.find('=');
        // Only the first equals sign splits, so "a = b = c" gives the key "a" and the text "b =
        // c". A line without one is a key with an empty text, and a repeated key keeps its last
        // text.
        texts[trim(line.substr(0, equals))] = equals == line.npos ? "" : trim(line.substr(equals + 1));
    }
    return texts;
}

// The paths are relative to the folder, so the same file has the same entry in each language and
// the sets can be compared.
std::set<fs::path> TextFilesBelow(const fs::path& folder) {
    std::set<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files.insert(fs::relative(entry.path(), folder));
    }
    return files;
}

// What the game fills in or reads as markup: "{0}", "%1", "%user_name%", "[FFC622]", "[-]" and "<color=#E8752A>".
std::multiset<std::string> Markup(const std::string& text) {
    // The last alternative finds a line break written as a backslash and an n. A multiset is used
    // because a translation may move its markup about but must have each piece as often as the
    // English text.
    static const std::regex markup(R"(\{\d+\}|%\d+|%[A-Za-z_]+%|\[[0-9A-Fa-f]{6}\]|\[-\]|</?color[^>]*>|\\n)");
    std::multiset<std::string> found;
    for (std::sregex_iterator it(text.begin(), text.end(), markup), end; it != end; ++it)
        found.insert(it->str());
    return found;
}

std::vector<std::string> Keys(const std::map<std::string, std::string>& texts) {
    std::vector<std::string> keys;
    keys.reserve(texts.size());
    for (const auto& [key, text] : texts)
        keys.push_back(key);
    return keys;
}

// The building groups that the campaign brings, whose names it gives in every language.
std::set<std::string> CampaignGroupNames() {
    // Only the id is captured. An entry matches if a quoted name and then a title follow it, and
    // id 12, for instance, yields the key BuildingName12.
    static const std::regex group(R"(\{ id: (\d+), name: '[^']*', title:)");
    std::set<std::string> keys;
    for (const auto& entry : fs::directory_iterator(test::SourcePath("assets/campaign"))) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), group), end; it != end; ++it)
            keys.insert("BuildingName" + (*it)[1].str());
    }
    return keys;
}

TEST(LanguageFilesTest, EveryLanguageFileHasTheEnglishKeysAndMarkup) {
    const fs::path root = test::SourcePath("assets/text");
    const std::set<std::string> groupNames = CampaignGroupNames();
    // An empty set here or below would let the loops run without checking anything.
    ASSERT_FALSE(groupNames.empty());
    const std::set<fs::path> englishFiles = TextFilesBelow(root / "English");
    ASSERT_FALSE(englishFiles.empty());

    int languages = 0;
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory() || folder.path().filename() == "English")
            continue;
        ++languages;
        const std::string language = folder.path().filename().string();
        // This direction finds files that English does not have; the loop after it finds English
        // files that the language lacks.
        for (const fs::path& file : TextFilesBelow(folder.path()))
            EXPECT_TRUE(englishFiles.contains(file)) << language << "/" << file.string() << " has no English file";
        for (const fs::path& file : englishFiles) {
            EXPECT_TRUE(fs::exists(folder.path() / file)) << language << " lacks " << file.string();
            // The expectation above does not end the test, and going on with a missing file would
            // also report all its keys.
            if (!fs::exists(folder.path() / file))
                continue;
            const auto english = ReadTexts(root / "English" / file);
            auto translated = ReadTexts(folder.path() / file);
            // The campaign's translations name its building groups; an interface file that did too would be shadowed.
            for (const std::string& key : groupNames)
                EXPECT_FALSE(translated.contains(key)) << language << "/" << file.string() << " names " << key;
            // Both maps are sorted, so the order of the lines in the files does not matter.
            EXPECT_EQ(Keys(translated), Keys(english)) << language << "/" << file.string();
            for (const auto& [key, text] : translated) {
                EXPECT_FALSE(text.empty()) << language << "/" << file.string() << ": " << key;
                // A key unknown to English has already been reported by the comparison of keys,
                // and at() would throw for it.
                if (english.contains(key)) {
                    EXPECT_EQ(Markup(text), Markup(english.at(key))) << language << "/" << file.string() << ": " << key;
                }
            }
        }
    }
    // With no other language folder the loop above would pass without comparing a single text.
    EXPECT_GE(languages, 1);
}

// A page left in English would pass the key check and still be English on screen.
TEST(LanguageFilesTest, TutorialPagesAreWrittenInEveryLanguage) {
    const fs::path root = test::SourcePath("assets/text");
    for (const fs::path& file : TextFilesBelow(root / "English")) {
        // The first part of the relative path is the folder directly below the language, so only
        // files under ftue go on.
        if (*file.begin() != "ftue")
            continue;
        const auto english = ReadTexts(root / "English" / file);
        for (const auto& folder : fs::directory_iterator(root)) {
            const std::string language = folder.path().filename().string();
            if (language == "English")
                continue;
            // A missing translation gives no texts and passes here; the test of files and keys
            // catches it. That test also guards the at() below, which throws for a key that
            // English lacks.
            for (const auto& [key, text] : ReadTexts(folder.path() / file))
                EXPECT_NE(text, english.at(key)) << language << "/" << file.string() << ": " << key;
        }
    }
}

TEST(LanguageFilesTest, MarkupIsFoundWhereverItStands) {
    EXPECT_EQ(Markup("Level {0} of %1, %user_name%! [FFC622]moves[-] <color=#E8752A>"),
              (std::multiset<std::string>{"{0}", "%1", "%user_name%", "[FFC622]", "[-]", "<color=#E8752A>"}));
    // The percent sign in "100%" is followed by neither a digit nor a closed name, so it is plain
    // text. The placeholder is found although no spaces surround it.
    EXPECT_EQ(Markup("第%day%天，100%好"), (std::multiset<std::string>{"%day%"}));
}

// A character that no font on the machine has is drawn as an empty box, which no check of a text's size or place sees.
TEST(LanguageFilesTest, EveryCharacterOfEveryTextHasAGlyphInTheFonts) {
    const fs::path root = test::SourcePath("assets/text");
    engine::Fonts& fonts = engine::Fonts::Instance();
    // The walk starts at the root, so English is checked along with the translations.
    for (const fs::path& file : TextFilesBelow(root)) {
        for (const auto& [key, text] : ReadTexts(root / file)) {
            for (const char32_t character : engine::DecodeUtf8(text)) {
                // Control characters such as a tab have no glyph and are excused. For picks a font
                // for the character, and Has then tells whether that font really contains it.
                EXPECT_TRUE(character < U' ' || fonts.For("", character).Has(character))
                    << file << ": " << key << " has U+" << std::hex << std::uppercase << uint32_t(character);
            }
        }
    }
}

} // namespace
} // namespace core
