// The campaign's own texts (story lines, mission, chapter and building titles) in the game's languages: each has a
// translation in every one, written in that language's script and punctuation, with the characters' names as the
// interface gives them.
#include "engine/storage/Files.h"
#include "engine/util/Strings.h"
#include "pack/sources/Jsonnet.h"
#include "support/Fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

namespace {

using namespace testing;
using Json = nlohmann::json;
namespace fs = std::filesystem;

// Evaluates a snippet as if it were a file beside the campaign's own sources: the made-up path in
// campaign/ is what lets a bare import such as 'translations.libsonnet' name a neighbour. The
// source tree is built on the first call and kept, while each call gets its own import reader.
Json Evaluate(const std::string& code) {
    static const pack::SourceTree sources(test::SourcePath("assets"));
    pack::SourceReader imports(sources);
    return Json::parse(pack::EvaluateJsonnet({"campaign/check.jsonnet", code}, imports));
}

// Evaluated once and shared by the tests here. "languages" maps each language to an object from
// English text to translation; "missing" and "unused" hold a list of texts for each language. The
// result is const, so indexing it never adds an absent key: a language looked up in it has to
// exist.
const Json& Translations() {
    static const Json translations = Evaluate(R"(local t = import 'translations.libsonnet';
        { missing: t.missing, unused: t.unused, languages: t.languages })");
    return translations;
}

// The languages of the interface texts, but English.
std::vector<std::string> OtherLanguages() {
    std::vector<std::string> languages;
    for (const fs::directory_entry& entry : fs::directory_iterator(test::SourcePath("assets/text"))) {
        if (entry.is_directory() && entry.path().filename() != "English")
            languages.push_back(entry.path().filename());
    }
    // Directory order is unspecified; sorted names can be compared with the keys of a JSON object,
    // which come out in order.
    std::ranges::sort(languages);
    return languages;
}

// One key of the interface texts of a language.
std::string InterfaceText(const std::string& language, const std::string& key) {
    // Looks through the files of the language's folder and returns the first match. A line is cut
    // at its first equals sign, so "Key = a=b" gives "a=b", and lines without one are passed over.
    for (const fs::directory_entry& entry : fs::directory_iterator(test::SourcePath("assets/text") / language)) {
        for (const std::string& line : engine::Split(engine::ReadFile(entry.path()), '\n')) {
            const size_t equals = line.find('=');
            if (equals != line.npos && engine::Trim(line.substr(0, equals)) == key)
                return std::string(engine::Trim(line.substr(equals + 1)));
        }
    }
    return "";
}

TEST(CampaignTextsTest, EveryTextHasATranslationInEveryLanguage) {
    const Json& translations = Translations();
    std::vector<std::string> languages;
    for (const auto& [language, table] : translations["languages"].items())
        languages.push_back(language);
    // Fails both for an interface language without campaign translations and for a campaign
    // language without an interface folder.
    EXPECT_EQ(languages, OtherLanguages());
    for (const std::string& language : languages) {
        EXPECT_THAT(translations["missing"][language].get<std::vector<std::string>>(), IsEmpty())
            << "assets/campaign/languages/" << language << ".libsonnet has no translation of these";
        EXPECT_THAT(translations["unused"][language].get<std::vector<std::string>>(), IsEmpty())
            << "assets/campaign/languages/" << language
            << ".libsonnet translates texts that the campaign no longer has";
    }
}

// The ranges include both ends, and a letter from any one of them is enough, so a Japanese title
// all in kanji passes without kana. An empty foreign set forbids nothing.
struct Script {
    std::string language;
    // Every text has at least one letter in one of these ranges.
    std::vector<std::pair<char32_t, char32_t>> letters;
    // Punctuation of the Latin alphabet that the language writes in its own way.
    std::u32string foreign;
};

const Script Scripts[] = {
    {"Arabic", {{0x0600, 0x06FF}}, U",?;"},
    {"Chinese", {{0x4E00, 0x9FFF}}, U",.!?:;\""},
    {"ChineseTraditional", {{0x4E00, 0x9FFF}}, U",.!?:;\""},
    {"Japanese", {{0x3040, 0x30FF}, {0x4E00, 0x9FFF}}, U",.!?:;\""},
    {"Korean", {{0xAC00, 0xD7AF}}, U""},
    {"Russian", {{0x0400, 0x04FF}}, U""},
};

TEST(CampaignTextsTest, TranslationsAreWrittenInTheirLanguagesScript) {
    const Json& languages = Translations()["languages"];
    for (const Script& script : Scripts) {
        for (const auto& [english, text] : languages[script.language].items()) {
            // Decoded to whole code points, since the ranges cannot be compared with single UTF-8
            // bytes.
            const std::u32string letters = engine::DecodeUtf8(text.get<std::string>());
            const bool hasLetter = std::ranges::any_of(letters, [&](char32_t letter) {
                return std::ranges::any_of(script.letters,
                                           [&](auto range) { return letter >= range.first && letter <= range.second; });
            });
            EXPECT_TRUE(hasLetter) << script.language << ": " << text;
            EXPECT_EQ(letters.find_first_of(script.foreign), letters.npos) << script.language << ": " << text;
        }
    }
}

TEST(CampaignTextsTest, TranslationsKeepTheCharactersNames) {
    const Json& languages = Translations()["languages"];
    for (const std::string role : {"MainRole", "Brisko"}) {
        const std::string name = InterfaceText("English", role + "_Simple");
        // An empty name would be found in every English text, so the test stops here instead.
        ASSERT_THAT(name, Not(IsEmpty())) << role;
        for (const std::string& language : OtherLanguages()) {
            const std::string localName = InterfaceText(language, role + "_Simple");
            for (const auto& [english, text] : languages[language].items()) {
                // A plain, case-sensitive substring search: only translations whose English text
                // holds the name are checked for the local one.
                if (english.find(name) != english.npos) {
                    EXPECT_THAT(text.get<std::string>(), HasSubstr(localName)) << language;
                }
            }
        }
    }
}

} // namespace
