#include "core/text/Localization.h"

#include "core/Ports.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/Config.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "core/text/TextFileReader.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

using Dictionary = TextFileReader::Dictionary;

constexpr std::string_view LanguageNameKey = "Language";
constexpr std::string_view LanguageNumberKey = "CurLanguage";
constexpr std::string_view DefaultLanguage = "English";
// The pointer is always a finger, so a key's variant for touch screens goes first.
constexpr std::string_view TouchSuffix = " Mobile";

constexpr int FirstPrologueChapter = 40;
constexpr int LastPrologueChapter = 42;

constexpr std::array Supported{
    SystemLanguage::Chinese,    SystemLanguage::English, SystemLanguage::German,   SystemLanguage::French,
    SystemLanguage::Portuguese, SystemLanguage::Spanish, SystemLanguage::Russian,  SystemLanguage::ChineseTraditional,
    SystemLanguage::Italian,    SystemLanguage::Korean,  SystemLanguage::Japanese, SystemLanguage::Arabic,
    SystemLanguage::Indonesian};

void AnnounceChange() {
    for (const NodeHandle& root : Scene::Roots())
        root->Broadcast({.name = "OnLocalize"});
}

const std::string* Lookup(const Dictionary& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &found->second;
}

// The loaded texts and the language in which they are read.
class Texts {
public:
    std::string Get(const std::string& key);
    const std::string& Language();
    void SetLanguage(const std::string& name);
    void Install(const std::string& language, std::string_view bytes);

    Localization::Loader loader = &Config::ReadResource;
    Dictionary chapters;
    Dictionary tutorials;

private:
    void LoadAndSelect(const std::string& name);
    bool LoadDictionary(const std::string& name);
    bool LoadTableOnce();
    void SelectLanguage(const std::string& name);
    std::optional<size_t> ColumnOf(const std::string& language) const;
    size_t CurrentColumn();
    const std::string* FindVariant(const std::string& key, size_t column) const;
    const std::string* FindInTable(const std::string& key, size_t column) const;

    std::string m_language;
    // The table's columns or, without a table, the dictionary's language.
    std::vector<std::string> m_languages;
    std::optional<size_t> m_column;
    bool m_tableLookedFor = false;
    std::unordered_map<std::string, std::vector<std::string>> m_table;
    Dictionary m_dictionary;
};

std::string Texts::Get(const std::string& key) {
    if (!m_tableLookedFor)
        LoadDictionary(Preferences::GetString(LanguageNameKey, DefaultLanguage));
    if (m_languages.empty()) {
        Debug::LogError("No localization data present");
        return {};
    }
    const size_t column = CurrentColumn();
    for (const std::string* text : {FindVariant(key + std::string(TouchSuffix), column), Lookup(m_dictionary, key),
                                    FindInTable(key, column), Lookup(chapters, key), Lookup(tutorials, key)}) {
        if (text)
            return *text;
    }
    return key;
}

const std::string& Texts::Language() {
    if (m_language.empty()) {
        m_language = Preferences::GetString(LanguageNameKey, DefaultLanguage);
        LoadAndSelect(std::string(m_language));
    }
    return m_language;
}

void Texts::SetLanguage(const std::string& name) {
    if (name == m_language)
        return;
    m_language = name;
    LoadAndSelect(name);
}

void Texts::Install(const std::string& language, std::string_view bytes) {
    LoadTableOnce();
    m_language = language;
    Preferences::SetString(LanguageNameKey, language);
    m_dictionary = TextFileReader(bytes).ReadDictionary();
    if (m_table.empty())
        m_languages = {language};
    m_column = ColumnOf(language).value_or(m_table.empty() ? 0 : m_column.value_or(0));
    AnnounceChange();
}

void Texts::LoadAndSelect(const std::string& name) {
    if (!name.empty()) {
        if (!m_table.empty() || LoadDictionary(name))
            SelectLanguage(name);
    } else if (m_dictionary.empty()) {
        Preferences::Delete(LanguageNameKey);
    }
}

bool Texts::LoadDictionary(const std::string& name) {
    if (LoadTableOnce())
        return true;
    const std::string language = name.empty() ? m_language : name;
    const std::optional<std::string> bytes = language.empty() ? std::nullopt : loader(language);
    if (bytes)
        Install(language, *bytes);
    return bytes.has_value();
}

bool Texts::LoadTableOnce() {
    if (std::exchange(m_tableLookedFor, true))
        return false;
    const std::string bytes = loader("Localization").value_or("");
    TextFileReader reader(bytes);
    const std::vector<std::string> header = reader.ReadRow();
    if (header.size() < 2)
        return false;

    m_languages.assign(header.begin() + 1, header.end());
    if (m_language.empty())
        m_language = Preferences::GetString(LanguageNameKey, m_languages.front());
    m_column = ColumnOf(m_language);

    for (std::vector<std::string> row; !(row = reader.ReadRow()).empty();) {
        const std::string key = row.front();
        if (key.empty() || row.size() < 2)
            continue;
        row.erase(row.begin());
        row.resize(m_languages.size());
        if (!m_table.insert_or_assign(key, std::move(row)).second)
            Debug::LogWarning("Localization key '" + key + "' is already present");
    }
    return true;
}

void Texts::SelectLanguage(const std::string& name) {
    m_column = m_table.empty() ? std::nullopt : ColumnOf(name);
    if (!m_column)
        return;
    m_dictionary.clear();
    m_language = name;
    Preferences::SetString(LanguageNameKey, name);
    AnnounceChange();
}

std::optional<size_t> Texts::ColumnOf(const std::string& language) const {
    const auto found = std::ranges::find(m_languages, language);
    return found == m_languages.end() ? std::nullopt : std::optional<size_t>(found - m_languages.begin());
}

size_t Texts::CurrentColumn() {
    const std::string& language = Language();
    if (!m_column)
        m_column = ColumnOf(language);
    if (!m_column) {
        Debug::LogWarning("Language not found: " + language);
        m_column = 0;
        m_language = m_languages.front();
    }
    return *m_column;
}

// Unlike a plain key's, a variant's empty text counts.
const std::string* Texts::FindVariant(const std::string& key, size_t column) const {
    if (const std::string* text = Lookup(m_dictionary, key))
        return text;
    const auto row = m_table.find(key);
    return row == m_table.end() ? nullptr : &row->second.at(column);
}

const std::string* Texts::FindInTable(const std::string& key, size_t column) const {
    const auto row = m_table.find(key);
    if (row == m_table.end())
        return nullptr;
    return row->second.at(column).empty() ? &row->second.front() : &row->second[column];
}

Texts& Loaded() {
    return Singletons::Get<Texts>();
}

SystemLanguage FirstLanguage(const GameEnviroment& environment) {
    SystemLanguage language = environment.Channel == GameEnviroment::GameChannel::IOSPellun
                                  ? SystemLanguage::Chinese
                                  : LanguageOfTag(Host::Device().language);
    if (language == SystemLanguage::ChineseSimplified)
        language = SystemLanguage::Chinese;
    if (!Contains(Supported, language))
        return SystemLanguage::English;
    if (language == SystemLanguage::Chinese && environment.ExcludeCHS && !environment.StoreCN)
        return SystemLanguage::ChineseTraditional;
    return language;
}

void LoadChapterFile(int chapter) {
    const std::string name = fmt::format("{}_{}", Localization::Language(), chapter);
    std::optional<std::string> bytes;
    if (ToLower(FirebaseConfig::Instance().Localization_ABTest) == "true" && LocalUser::Current().ABTest == 1)
        bytes = BundleTexts::Get().Find(name + "_B", false);
    if (!bytes)
        bytes = BundleTexts::Get().Find(name, true);

    if (bytes)
        Loaded().chapters.merge(TextFileReader(*bytes).ReadDictionary());
    else
        Debug::LogError("不能读取文本文件：" + name);
}

} // namespace

std::string Localization::Get(std::string_view key) {
    return Loaded().Get(std::string(key));
}

std::string Localization::GetReplace(std::string_view key, const std::vector<std::string>& args) {
    std::string text = Get(key);
    for (size_t i = 0; i < args.size(); ++i)
        text = Replace(text, fmt::format("%{}", i + 1), args[i]);
    return text;
}

void Localization::SetCurLanguage() {
    GameEnviroment& environment = GameEnviroment::Instance();
    if (!DB::HasKey(LanguageNumberKey))
        DB::SetInt(LanguageNumberKey, ToInt(FirstLanguage(environment)));
    environment.CurLanguage =
        static_cast<SystemLanguage>(DB::GetInt(LanguageNumberKey, ToInt(SystemLanguage::English)));
    SetLanguage(EnumName(environment.CurLanguage));
}

std::string Localization::Language() {
    return Loaded().Language();
}

void Localization::SetLanguage(const std::string& name) {
    Loaded().SetLanguage(name);
}

std::vector<SystemLanguage> Localization::GetSystemLanguage() {
    std::vector<SystemLanguage> languages(Supported.begin(), Supported.end());
    if (GameEnviroment::Instance().ExcludeCHS)
        std::erase(languages, SystemLanguage::Chinese);
    return languages;
}

void Localization::Set(const std::string& language, std::string_view bytes) {
    Loaded().Install(language, bytes);
}

void Localization::LoadChapter(int chapter) {
    Loaded().chapters.clear();
    const bool inPrologue = chapter >= FirstPrologueChapter;
    for (int number = inPrologue ? FirstPrologueChapter : 1; number <= chapter; ++number)
        LoadChapterFile(number);

    // The story runs across the end of the prologue, so each side needs the other's nearest chapter.
    if (inPrologue)
        LoadChapterFile(1);
    else if (chapter == 1)
        LoadChapterFile(LastPrologueChapter);
}

bool Localization::LoadFTUE() {
    const std::optional<std::string> bytes = BundleTexts::Get().Find(Language() + "_ftue", true);
    if (bytes)
        Loaded().tutorials = TextFileReader(*bytes).ReadDictionary();
    else
        Debug::LogError("不能读取文本文件：FTUE");
    return bytes.has_value();
}

void Localization::SetLoadFunction(Loader loader) {
    Loaded().loader = loader ? std::move(loader) : &Config::ReadResource;
}

} // namespace core
