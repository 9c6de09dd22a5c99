/*
 * Keeps one shared Texts object behind the static Localization methods and finds the text of a key
 * in it. The first call of Get or Language loads the built-in table or, where there is none, a
 * dictionary file of the stored language. Set lays a dictionary over the table, and choosing a
 * language that the table has drops it again. Each completed choice is written to the preferences
 * and broadcast to the scene. Chapter and tutorial texts are separate dictionaries, read in the
 * language current at that moment, so LoadChapter and LoadFTUE must run again after a switch.
 */
#include "core/text/Localization.h"

#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/Config.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/player/LocalUser.h"
#include "core/text/TextFileReader.h"
#include "engine/assets/LoadedAssets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/util/Strings.h"
#include "engine/widgets/AnchoredRect.h"

#include <unordered_set>

namespace core {

using namespace engine;

namespace {

using Dictionary = TextFileReader::Dictionary;

constexpr std::string_view DefaultLanguage = "English";
// The pointer is always a finger, so a key's variant for touch screens goes first.
constexpr std::string_view TouchSuffix = " Mobile";

constexpr int FirstPrologueChapter = 40;
constexpr int LastPrologueChapter = 42;

// Both the languages accepted at the first start and the order in which they are offered.
// ChineseSimplified is absent, so FirstLanguage has to turn it into Chinese before it checks this
// list.
constexpr std::array systemLanguages{
    SystemLanguage::Chinese,    SystemLanguage::English, SystemLanguage::German,   SystemLanguage::French,
    SystemLanguage::Portuguese, SystemLanguage::Spanish, SystemLanguage::Russian,  SystemLanguage::ChineseTraditional,
    SystemLanguage::Italian,    SystemLanguage::Korean,  SystemLanguage::Japanese, SystemLanguage::Arabic,
    SystemLanguage::Indonesian};

void AnnounceChange(const std::string& language) {
    // The direction is set first, so that whatever answers OnLocalize already finds the new one.
    engine::AnchoredRect::SetRightToLeft(Localization::ReadsRightToLeft(language));
    for (const NodeHandle& root : Scene::Roots())
        root->Broadcast({.name = "OnLocalize"});
}

const std::string* Lookup(const Dictionary& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    return found == dictionary.end() ? nullptr : &found->second;
}

// The built-in table of every language's texts, as its file has them: a row a key, a column a language.
struct LanguageTable {
    std::vector<std::string> languages;
    // A row no longer holds its key and has exactly one cell per language, so an index into
    // languages is valid in every row.
    std::unordered_map<std::string, std::vector<std::string>> rows;
    // Keys whose later row took the place of an earlier one.
    std::vector<std::string> repeated;
};

// Without a header of at least one language, there is no table.
LanguageTable ReadTable(std::string_view bytes) {
    LanguageTable table;
    TextFileReader reader(bytes);
    const std::vector<std::string> header = reader.ReadRow();
    if (header.size() < 2)
        return table;
    table.languages.assign(header.begin() + 1, header.end());
    for (std::vector<std::string> row; !(row = reader.ReadRow()).empty();) {
        const std::string key = row.front();
        if (key.empty() || row.size() < 2)
            continue;
        row.erase(row.begin());
        // Pads a short row with empty cells and cuts a long one. Under the header
        // "KEY,English,German" the row "ok,Fine" becomes {"Fine", ""}.
        row.resize(table.languages.size());
        if (!table.rows.insert_or_assign(key, std::move(row)).second)
            table.repeated.push_back(key);
    }
    return table;
}

// The loaded texts and the language in which they are read.
class Texts {
public:
    std::string Get(const std::string& key);
    const std::string& Language();
    void SetLanguage(const std::string& name);
    void Install(const std::string& language, std::string_view bytes);

    // Unless told otherwise, the table is read from the built-in resources, and read once for the asset.
    Localization::Loader loadFunction = &Config::ReadResource;
    bool builtInTable = true;
    Dictionary mOldDictionary_Chapter;
    Dictionary mOldDictionary_FTUE;
    // The keys that were asked for and that nothing had.
    std::unordered_set<std::string> missed;

private:
    void LoadAndSelect(const std::string& name);
    bool LoadDictionary(const std::string& name);
    bool LoadCSV();
    void SelectLanguage(const std::string& name);
    std::optional<size_t> ColumnOf(const std::string& language) const;
    size_t CurrentColumn();
    const std::string* FindVariant(const std::string& key, size_t column) const;
    const std::string* FindInTable(const std::string& key, size_t column) const;
    bool HasTable() const { return mTable && !mTable->rows.empty(); }
    const std::vector<std::string>* FindRow(const std::string& key) const;

    std::string mLanguage;
    // The table's columns or, without a table, the dictionary's language.
    std::vector<std::string> mLanguages;
    // Empty while the column is unknown; CurrentColumn then works it out.
    std::optional<size_t> mLanguageIndex;
    // Says that loading the table was tried, not that it succeeded.
    bool localizationHasBeenSet = false;
    std::shared_ptr<const LanguageTable> mTable;
    Dictionary mOldDictionary;
};

std::string Texts::Get(const std::string& key) {
    if (!localizationHasBeenSet)
        LoadDictionary(Preferences::GetString(keys::Language, DefaultLanguage));
    if (mLanguages.empty()) {
        Debug::LogError("No localization data present");
        // Here the result is empty text instead of the key, and the key is not noted as missed.
        return {};
    }
    const size_t column = CurrentColumn();
    // All the lookups are done before the loop, and the first that found something wins. For "Tap"
    // that is "Tap Mobile" in the dictionary, then in the table, and only then "Tap" itself in the
    // four sources.
    for (const std::string* text :
         {FindVariant(key + std::string(TouchSuffix), column), Lookup(mOldDictionary, key), FindInTable(key, column),
          Lookup(mOldDictionary_Chapter, key), Lookup(mOldDictionary_FTUE, key)}) {
        if (text)
            return *text;
    }
    missed.insert(key);
    return key;
}

const std::string& Texts::Language() {
    if (mLanguage.empty()) {
        // mLanguage is filled before loading, because loading can broadcast OnLocalize, and a
        // listener that calls Language must not start it again. LoadAndSelect gets a copy, since
        // its steps assign mLanguage while they still use the name.
        mLanguage = Preferences::GetString(keys::Language, DefaultLanguage);
        LoadAndSelect(std::string(mLanguage));
    }
    return mLanguage;
}

void Texts::SetLanguage(const std::string& name) {
    if (name == mLanguage)
        return;
    // If the table lacks this name, it stays current only until the next Get, where CurrentColumn
    // falls back to the first language.
    mLanguage = name;
    LoadAndSelect(name);
}

void Texts::Install(const std::string& language, std::string_view bytes) {
    // The table must be tried first: LoadCSV sets mLanguages and mLanguageIndex, and a later run
    // would overwrite what is set here.
    LoadCSV();
    mLanguage = language;
    Preferences::SetString(keys::Language, language);
    mOldDictionary = TextFileReader(bytes).ReadDictionary();
    if (!HasTable())
        mLanguages = {language};
    // With a language that the table lacks, keys missing from the dictionary are still read from
    // the previous column, or from column 0. Without a table the dictionary's language is the only
    // column.
    mLanguageIndex = ColumnOf(language).value_or(HasTable() ? mLanguageIndex.value_or(0) : 0);
    AnnounceChange(language);
}

void Texts::LoadAndSelect(const std::string& name) {
    if (!name.empty()) {
        if (HasTable() || LoadDictionary(name))
            SelectLanguage(name);
    } else if (mOldDictionary.empty()) {
        Preferences::Delete(keys::Language);
    }
}

bool Texts::LoadDictionary(const std::string& name) {
    // With a table no dictionary file is read, and the caller still has to select the language.
    if (LoadCSV())
        return true;
    const std::string language = name.empty() ? mLanguage : name;
    const std::optional<std::string> bytes = language.empty() ? std::nullopt : loadFunction(language);
    if (bytes)
        Install(language, *bytes);
    return bytes.has_value();
}

bool Texts::LoadCSV() {
    // The flag goes up before the reading, so there is one attempt even if it fails. False
    // therefore means either that there is no table or that an earlier call has tried.
    if (std::exchange(localizationHasBeenSet, true))
        return false;
    std::shared_ptr<const LanguageTable> table;
    if (!builtInTable)
        table = std::make_shared<const LanguageTable>(ReadTable(loadFunction("Localization").value_or("")));
    else if (const std::shared_ptr<TextAsset> text = Resources::Load<TextAsset>("Localization"))
        table = text->Derived(&ReadTable);
    if (!table || table->languages.empty())
        return false;

    mTable = table;
    mLanguages = table->languages;
    if (mLanguage.empty())
        mLanguage = Preferences::GetString(keys::Language, mLanguages.front());
    mLanguageIndex = ColumnOf(mLanguage);
    for (const std::string& key : table->repeated)
        Debug::LogWarning("Localization key '" + key + "' is already present");
    return true;
}

void Texts::SelectLanguage(const std::string& name) {
    // Without a table, Install has already made the selection. Only the column is cleared then,
    // and CurrentColumn finds it again.
    mLanguageIndex = HasTable() ? ColumnOf(name) : std::nullopt;
    if (!mLanguageIndex)
        return;
    // The dictionary belongs to the earlier choice and would win over the table's texts.
    mOldDictionary.clear();
    mLanguage = name;
    Preferences::SetString(keys::Language, name);
    AnnounceChange(name);
}

std::optional<size_t> Texts::ColumnOf(const std::string& language) const {
    const auto found = std::ranges::find(mLanguages, language);
    return found == mLanguages.end() ? std::nullopt : std::optional<size_t>(found - mLanguages.begin());
}

size_t Texts::CurrentColumn() {
    const std::string& language = Language();
    if (!mLanguageIndex)
        mLanguageIndex = ColumnOf(language);
    if (!mLanguageIndex) {
        Debug::LogWarning("Language not found: " + language);
        // The fallback is kept in memory only: the stored preference stays as it is, and the next
        // call finds a column and does not warn again.
        mLanguageIndex = 0;
        mLanguage = mLanguages.front();
    }
    return *mLanguageIndex;
}

// Unlike a plain key's, a variant's empty text counts.
const std::string* Texts::FindVariant(const std::string& key, size_t column) const {
    if (const std::string* text = Lookup(mOldDictionary, key))
        return text;
    const auto row = FindRow(key);
    return row ? &row->at(column) : nullptr;
}

const std::string* Texts::FindInTable(const std::string& key, size_t column) const {
    const auto row = FindRow(key);
    if (!row)
        return nullptr;
    // An empty cell falls back to the first language: with the columns English and German,
    // {"Fine", ""} gives "Fine" in German.
    return row->at(column).empty() ? &row->front() : &(*row)[column];
}

const std::vector<std::string>* Texts::FindRow(const std::string& key) const {
    if (!mTable)
        return nullptr;
    const auto row = mTable->rows.find(key);
    return row == mTable->rows.end() ? nullptr : &row->second;
}

Texts& Loaded() {
    return Singletons::Get<Texts>();
}

// A device set to "zh_CN" goes from ChineseSimplified to Chinese, and on to ChineseTraditional
// where ExcludeCHS is set and StoreCN is not. An unlisted language, such as "sv", gives English.
SystemLanguage FirstLanguage(const GameEnviroment& environment) {
    SystemLanguage language = environment.Channel == GameEnviroment::GameChannel::IOSPellun
                                  ? SystemLanguage::Chinese
                                  : LanguageOfTag(Host::Device().language);
    if (language == SystemLanguage::ChineseSimplified)
        language = SystemLanguage::Chinese;
    if (!Contains(systemLanguages, language))
        return SystemLanguage::English;
    if (language == SystemLanguage::Chinese && environment.ExcludeCHS && !environment.StoreCN)
        return SystemLanguage::ChineseTraditional;
    return language;
}

void LoadChapterFile(int chapter) {
    const std::string name = fmt::format("{}_{}", Localization::Language(), chapter);
    std::optional<std::string> bytes;
    // For this group a file such as "English_12_B" replaces the whole of "English_12"; if it is
    // not found, the plain file is read.
    if (ToLower(FirebaseConfig::Instance().Localization_ABTest) == "true" && LocalUser::Current().ABTest == 1)
        bytes = BundleTexts::Get().Find(name + "_B", false);
    if (!bytes)
        bytes = BundleTexts::Get().Find(name, true);

    // merge leaves keys that are already there, so when two files share a key, the one loaded
    // first wins.
    if (bytes)
        Loaded().mOldDictionary_Chapter.merge(TextFileReader(*bytes).ReadDictionary());
    else
        Debug::LogError("不能读取文本文件：" + name);
}

} // namespace

std::string Localization::Get(std::string_view key) {
    return Loaded().Get(std::string(key));
}

bool Localization::WasMissed(std::string_view text) {
    return Loaded().missed.contains(std::string(text));
}

std::string Localization::GetReplace(std::string_view key, const std::vector<std::string>& args) {
    std::string text = Get(key);
    // With {"3", "9"}, "%1 of %2" becomes "3 of 9". A placeholder without an argument stays in the
    // text.
    for (size_t i = 0; i < args.size(); ++i)
        text = Replace(text, fmt::format("%{}", i + 1), args[i]);
    return text;
}

void Localization::SetCurLanguage() {
    GameEnviroment& environment = GameEnviroment::Instance();
    // The device's language counts only while no number is stored. The answer is stored at once,
    // so a later change on the device has no effect here.
    if (!DB::HasKey(keys::CurLanguage))
        DB::SetInt(keys::CurLanguage, ToInt(FirstLanguage(environment)));
    environment.CurLanguage =
        static_cast<SystemLanguage>(DB::GetInt(keys::CurLanguage, ToInt(SystemLanguage::English)));
    // The enumerator's name is passed on, so it must equal the table's column header.
    SetLanguage(EnumName(environment.CurLanguage));
}

std::string Localization::Language() {
    return Loaded().Language();
}

void Localization::SetLanguage(const std::string& name) {
    Loaded().SetLanguage(name);
    // Texts announces nothing when the name is already current or cannot be selected, so the
    // direction is set here as well.
    engine::AnchoredRect::SetRightToLeft(ReadsRightToLeft(Language()));
}

bool Localization::ReadsRightToLeft(std::string_view language) {
    return language == "Arabic";
}

std::vector<SystemLanguage> Localization::GetSystemLanguage() {
    std::vector<SystemLanguage> languages(systemLanguages.begin(), systemLanguages.end());
    if (GameEnviroment::Instance().ExcludeCHS)
        std::erase(languages, SystemLanguage::Chinese);
    return languages;
}

void Localization::Set(const std::string& language, std::string_view bytes) {
    Loaded().Install(language, bytes);
}

void Localization::LoadChapter(int chapter) {
    // merge would keep the texts of an earlier load, even those of another language.
    Loaded().mOldDictionary_Chapter.clear();
    const bool inPrologue = chapter >= FirstPrologueChapter;
    // Chapter 3 loads 1, 2 and 3; chapter 41 loads 40, 41 and then 1; chapter 1 loads 1 and then
    // 42.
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
    // Replaces all earlier tutorial texts; when the file is not found, they stay.
    if (bytes)
        Loaded().mOldDictionary_FTUE = TextFileReader(*bytes).ReadDictionary();
    else
        Debug::LogError("不能读取文本文件：FTUE");
    return bytes.has_value();
}

void Localization::SetLoadFunction(Loader loadFunction) {
    // An empty loader brings the built-in resources back. The table is tried only once, so a
    // loader set after that serves the dictionaries alone.
    Loaded().builtInTable = !loadFunction;
    Loaded().loadFunction = loadFunction ? std::move(loadFunction) : &Config::ReadResource;
}

void Localization::ReadTableAhead() {
    const auto text =
        std::dynamic_pointer_cast<TextAsset>(LoadedAssets::DecodedAheadAsset(TextAsset::Kind, "Localization"));
    // The result is not needed here: the table stays with the asset, where LoadCSV gets it by the
    // same call.
    if (text)
        text->Derived(&ReadTable);
}

} // namespace core
