/*
 * Converts level JSON to StageData and back, with one set of Describe overloads serving both
 * directions. Each overload hands its keys and member pointers to a callback, which reads or
 * writes the member according to its type and recurses into nested records. Reading first measures
 * the raw text, then parses it, then fills a default-constructed value. Bad input is reported as a
 * FormatError, which collects the enclosing keys on its way out.
 */
#include "board/data/StageJson.h"

#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace board {

using engine::FormatError;
using engine::Json;

namespace {

// Far beyond any real level, and small enough that no download can keep the parser busy or overflow its stack.
constexpr size_t MaxTextSize = 1024 * 1024;
// Counts lists and objects open at the same time, the outermost included.
constexpr size_t MaxDepth = 16;
// Applies to each list or object by itself, not to the file as a whole.
constexpr int MaxEntries = 2048;

// Each record's keys are listed once, for reading and writing alike.

template <class Field>
void Describe(const Position*, Field field) {
    // The pointer argument has no name because it only selects the overload; the object is reached
    // through the callback. A new member needs a line in its record's overload, or it is neither
    // read nor saved.
    field("x", &Position::x);
    field("y", &Position::y);
}

template <class Field>
void Describe(const CollectData*, Field field) {
    field("BlockColor", &CollectData::BlockColor);
    field("CollectCount", &CollectData::CollectCount);
}

template <class Field>
void Describe(const StageBlock*, Field field) {
    field("Special", &StageBlock::Special);
    field("BlockColor", &StageBlock::BlockColor);
    field("Hp", &StageBlock::Hp);
}

template <class Field>
void Describe(const Portal*, Field field) {
    field("from", &Portal::from);
    field("to", &Portal::to);
    field("flag", &Portal::flag);
}

template <class Field>
void Describe(const StageBlockCreateConfig*, Field field) {
    field("Min", &StageBlockCreateConfig::Min);
    field("Max", &StageBlockCreateConfig::Max);
    field("Space", &StageBlockCreateConfig::Space);
    field("Num", &StageBlockCreateConfig::Num);
    field("LimitByCollect", &StageBlockCreateConfig::LimitByCollect);
    field("LimitMax", &StageBlockCreateConfig::LimitMax);
}

template <class Field>
void Describe(const StageBottle*, Field field) {
    field("color", &StageBottle::color);
    field("dir", &StageBottle::dir);
    field("pos", &StageBottle::pos);
    field("hp", &StageBottle::hp);
}

template <class Field>
void Describe(const StageBigEatAColor2*, Field field) {
    field("pos", &StageBigEatAColor2::pos);
    field("colors", &StageBigEatAColor2::colors);
}

template <class Field>
void Describe(const StageRotateColors*, Field field) {
    field("pos", &StageRotateColors::pos);
    field("size", &StageRotateColors::size);
    field("rotate", &StageRotateColors::rotate);
    field("type", &StageRotateColors::type);
}

template <class Field>
void Describe(const StageTableClothData*, Field field) {
    field("position", &StageTableClothData::position);
    field("collectData", &StageTableClothData::collectData);
}

template <class Field>
void Describe(const StagePuzzleData*, Field field) {
    field("position", &StagePuzzleData::position);
}

template <class Field>
void Describe(const StageTreasureBox*, Field field) {
    field("pos", &StageTreasureBox::pos);
    field("hp", &StageTreasureBox::hp);
    field("createColor", &StageTreasureBox::createColor);
    field("createHp", &StageTreasureBox::createHp);
}

template <class Field>
void Describe(const StageFoldingPaper*, Field field) {
    field("pos", &StageFoldingPaper::pos);
    field("color", &StageFoldingPaper::color);
    field("hp", &StageFoldingPaper::hp);
    field("planeHp", &StageFoldingPaper::planeHp);
}

template <class Field>
void Describe(const StageMultipleColor*, Field field) {
    field("pos", &StageMultipleColor::pos);
    field("colors", &StageMultipleColor::colors);
    field("randNum", &StageMultipleColor::randNum);
}

template <class Field>
void Describe(const StageCatPawCandy*, Field field) {
    field("pos", &StageCatPawCandy::pos);
    field("createColor", &StageCatPawCandy::createColor);
    field("hp", &StageCatPawCandy::hp);
}

template <class Field>
void Describe(const StageData*, Field field) {
    // The strings are the file format and the member pointers are the program's side. Changing a
    // string makes existing files lose that entry, because ReadRecord passes over keys it does not
    // know.
    field("Version", &StageData::Version);
    field("DataVersion", &StageData::DataVersion);
    field("StepLimit", &StageData::StepLimit);
    field("ColorCount", &StageData::ColorCount);
    field("Seed", &StageData::Seed);
    field("NutHp", &StageData::NutHp);
    field("HoneyCreatorCD", &StageData::HoneyCreatorCD);
    field("CatPawCandyHp", &StageData::CatPawCandyHp);
    field("StepHp", &StageData::StepHp);
    // Key and member have different names here, as in several lines below, so a member can be
    // renamed without touching the files.
    field("UseColorArray", &StageData::FixupStageInit);
    field("EnergyLevel", &StageData::EnergyLevel);
    field("GridData", &StageData::GridDataTight);
    field("CollectTargets", &StageData::CollectTargets);
    field("StagePortalToMap", &StageData::PortalToMap);
    field("StagePortalFromMap", &StageData::PortalFromMap);
    field("TransporterTo", &StageData::TransporterToMapTight);
    field("TransporterFrom", &StageData::TransporterFromMapTight);
    field("Transporter", &StageData::Transporter);
    field("StageStaticBlockMap", &StageData::StaticBlockMap);
    field("StaticNormalBlock", &StageData::StaticNormalBlock);
    field("StaticBlockTight", &StageData::StaticBlockTight);
    field("StaticBlockTightExpand", &StageData::StaticBlockTightExpand);
    field("ColorWeights", &StageData::ColorWeights);
    field("StageRopes", &StageData::Ropes);
    field("Box", &StageData::Box);
    field("BoxCollect", &StageData::BoxCollect);
    field("Cage", &StageData::Cage);
    field("CageMove", &StageData::CageMove);
    field("Cream", &StageData::Cream);
    field("CreateConfigs", &StageData::CreateConfigs);
    field("Fish", &StageData::Fish);
    field("PlaneExtraScore", &StageData::PlaneExtraScore);
    field("TableCloth", &StageData::TableCloth);
    field("PlaneExtraScoreStep", &StageData::PlaneExtraScoreStep);
    field("Statue", &StageData::Statue);
    field("Bottle", &StageData::Bottle);
    field("SelfGrowIce", &StageData::SelfGrowIce);
    field("VerticalCover", &StageData::VerticalCover);
    field("BigEatAColor2", &StageData::BigEatAColor2);
    field("CollectBoardSeq", &StageData::CollectBoardSeq);
    field("RandBoxConfig", &StageData::RandBoxConfig);
    field("LinkGroup", &StageData::LinkGroup);
    field("BubbleCover", &StageData::BubbleCover);
    field("BubbleCollect", &StageData::BubbleCollect);
    field("BigIceCreator", &StageData::BigIceCreator);
    field("Ice", &StageData::Ice);
    field("StrengthIce", &StageData::StrengthIce);
    field("UnResort", &StageData::UnResort);
    field("RotateColors", &StageData::RotateColors);
    field("FlowerCollector", &StageData::FlowerCollector);
    field("Salmon", &StageData::Salmon);
    field("ItemCreator", &StageData::ItemCreator);
    field("MultipleColor", &StageData::MultipleColor);
    field("TreasureBox", &StageData::TreasureBox);
    field("FoldingPaper", &StageData::FoldingPaper);
    field("CatPawCandy", &StageData::CatPawCandy);
    field("Puzzle", &StageData::Puzzle);
}

// These three traits let Read and Write pick a branch at compile time: the general template says
// false and the specialisation for the container says true.
template <class T>
constexpr bool IsOptional = false;
template <class T>
constexpr bool IsOptional<std::optional<T>> = true;

template <class T>
constexpr bool IsList = false;
template <class T>
constexpr bool IsList<std::vector<T>> = true;

// Matches maps with int keys alone, since the keys are converted to and from text as whole
// numbers.
template <class T>
constexpr bool IsMap = false;
template <class T>
constexpr bool IsMap<engine::OrderedMap<int, T>> = true;

void Expect(bool holds, std::string_view what) {
    if (!holds)
        throw FormatError(fmt::format("expected {}", what));
}

int ReadInt(const Json& json) {
    // Refuses 3.0 and "3" alike; the number must be written as an integer.
    Expect(json.is_number_integer(), "a whole number");
    // The range is tested on a double, which holds each 32-bit integer exactly and does not wrap
    // for larger ones. 2147483648 is therefore refused instead of turning into a negative number.
    const double value = json.get<double>();
    Expect(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max(), "a 32-bit number");
    return json.get<int>();
}

template <class E>
E ReadEnum(const Json& json) {
    const E value = static_cast<E>(ReadInt(json));
    bool known = engine::IsDefined(value);
    // MaxCount is refused as a block colour even if IsDefined accepts it.
    if constexpr (std::is_same_v<E, TBlockColor>)
        known = known && value != TBlockColor::MaxCount;
    if (!known)
        throw FormatError(fmt::format("{} is out of range", engine::ToInt(value)));
    return value;
}

// Declared ahead because ReadRecord and Read call each other for nested records.
template <class T>
void Read(const Json& json, T& value);

template <class Record>
void ReadRecord(const Json& json, Record& record) {
    Expect(json.is_object(), "an object");
    Describe(&record, [&](const char* key, auto member) {
        const auto found = json.find(key);
        // A missing key leaves the member at its default, so a file without newer keys still
        // loads.
        if (found == json.end())
            return;
        try {
            Read(*found, record.*member);
        } catch (const FormatError& error) {
            // Each level of nesting puts its key in front. A text in place of a bottle's hit
            // points gives: "Bottle": "hp": expected a whole number.
            throw FormatError(fmt::format("\"{}\": {}", key, error.what()));
        }
    });
}

template <class T>
void Read(const Json& json, T& value) {
    // For these types null means the same as a missing key. It is also what Write produces for an
    // empty optional, so such a value survives saving and loading. For numbers, enums, booleans
    // and records null is an error.
    if constexpr (IsOptional<T> || IsList<T> || IsMap<T> || std::is_same_v<T, std::string>) {
        if (json.is_null())
            return;
    }

    if constexpr (std::is_same_v<T, int>) {
        value = ReadInt(json);
    } else if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(json);
    } else if constexpr (std::is_same_v<T, bool>) {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        Expect(json.is_string(), "a text");
        value = json.get<std::string>();
    } else if constexpr (IsOptional<T>) {
        // The optional is filled first so that there is a value to read into.
        Read(json, value.emplace());
    } else if constexpr (IsList<T>) {
        Expect(json.is_array(), "a list");
        // The list in the file replaces default entries instead of adding to them.
        value.clear();
        for (const Json& element : json)
            Read(element, value.emplace_back());
    } else if constexpr (IsMap<T>) {
        Expect(json.is_object(), "an object");
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            // JSON keys are texts, so "17" has to be turned back into 17; a key that is no number
            // rejects the file.
            const std::optional<int> key = engine::TryParseInt(entry.key());
            Expect(key.has_value(), "numbers as keys");
            // Resetting the entry first keeps fields from mixing if two keys parse to the same
            // number; the later one replaces the earlier.
            Read(entry.value(), value[*key] = {});
        }
    } else {
        // Whatever is left must be a record; a type without a Describe overload does not compile.
        ReadRecord(json, value);
    }
}

template <class T>
Json Write(const T& value) {
    // Covers booleans as well as numbers.
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_enum_v<T>) {
        // Enums are stored by number, so renumbering one changes the meaning of existing files.
        return engine::ToInt(value);
    } else if constexpr (IsOptional<T>) {
        return value ? Write(*value) : Json();
    } else if constexpr (IsList<T>) {
        Json list = Json::array();
        for (const auto& element : value)
            list.push_back(Write(element));
        return list;
    } else if constexpr (IsMap<T>) {
        Json map = Json::object();
        // Int keys become text here, the reverse of the parsing in Read.
        for (const auto& [key, element] : value)
            map[std::to_string(key)] = Write(element);
        return map;
    } else {
        Json record = Json::object();
        // Writes each described member, defaults and empty optionals included, so a saved level
        // has the full set of keys.
        Describe(&value, [&](const char* key, auto member) { record[key] = Write(value.*member); });
        return record;
    }
}

// Measures the text before the parser sees it: the document model is slow on very wide objects and copies recursively.
void CheckBulk(std::string_view text) {
    // Comes first, so that the scan below has a bounded length too.
    if (text.size() > MaxTextSize)
        throw FormatError("the file is too large");

    // A stack with one entry count for each bracket still open; its size is the current depth.
    std::vector<int> openEntryCounts;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Brackets and commas inside a text must not count, so the scan keeps track of the quotes.
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so that \" does not end the text.
            if (c == '\\')
                ++i;
        } else if (c == '[' || c == '{') {
            // Starts at 1 because commas separate entries: three entries have two commas. An empty
            // list also counts as 1, which does not affect the limit.
            openEntryCounts.push_back(1);
            if (openEntryCounts.size() > MaxDepth)
                throw FormatError("the file is nested too deeply");
        } else if (!openEntryCounts.empty()) {
            // The kind of bracket is not compared; mismatches are left to the parser. A list of
            // 2048 entries has 2047 commas and passes, and one more comma is refused.
            if (c == ']' || c == '}')
                openEntryCounts.pop_back();
            else if (c == ',' && ++openEntryCounts.back() > MaxEntries)
                throw FormatError("a list is too long");
        }
    }
}

template <class T>
T ReadDocument(std::string_view text) {
    CheckBulk(text);
    Json json;
    try {
        json = Json::parse(engine::StripByteOrderMark(text));
    } catch (const Json::exception& error) {
        // The parser's own exceptions are translated, so callers such as StageData::Parse have one
        // error type to catch.
        throw FormatError(fmt::format("not JSON: {}", error.what()));
    }
    // Starts from the type's defaults, which stay wherever the text gives no value.
    T value;
    Read(json, value);
    return value;
}

} // namespace

StageData ReadStageJson(std::string_view text) {
    // Checks form, types and enum values; StageData::Parse follows with ValidateStage and Init.
    return ReadDocument<StageData>(text);
}

std::vector<CollectData> ReadTargetsJson(std::string_view text) {
    // Expects the bare list, as StageData::LoadStageTarget cuts it out, not a whole level.
    return ReadDocument<std::vector<CollectData>>(text);
}

Json WriteStageJson(const StageData& stage) {
    return Write(stage);
}

} // namespace board
