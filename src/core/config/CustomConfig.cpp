/*
 * Fills CustomConfig from the key-value reader that CapsConfig has just loaded. Simple numbers and
 * optional lists fall back to zero or empty when their key is absent, while the effect and area
 * tables must be there and throw otherwise. Texts with two levels use "|" between rows and ","
 * inside them. Chapter rewards come from FirebaseConfig instead and are parsed anew on each call.
 */
#include "core/config/CustomConfig.h"

#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "engine/widgets/AnchoredRect.h"

namespace core {

using namespace engine;

namespace {

constexpr std::pair<std::string_view, float CustomConfig::*> FloatKeys[] = {
    {"BlockWidth", &CustomConfig::BlockWidth},
    {"BlockHeight", &CustomConfig::BlockHeight},
    {"CreateBlockInterval", &CustomConfig::CreateBlockInterval},
    {"TableClothDelayTime", &CustomConfig::TableClothDelayTime},
    {"CheckAvailableTimeInterval", &CustomConfig::CheckAvailableTimeInterval},
    {"MapInitScale", &CustomConfig::MapInitScale},
    {"MapMinScale", &CustomConfig::MapMinScale},
    {"MapMaxScale", &CustomConfig::MapMaxScale},
};

// The key and the member can differ in name, as in the first row: renaming a member is free, but
// renaming a key loses the value in existing files.
constexpr std::pair<std::string_view, int CustomConfig::*> IntKeys[] = {
    {"StartHelpTime", &CustomConfig::HelpAnimLoopInterval},
    {"MoveBlockPixel", &CustomConfig::MoveBlockPixel},
    {"BombEnergyPlus", &CustomConfig::BombEnergyPlus},
    {"HardLevelReward", &CustomConfig::HardLevelReward},
    {"ShowFBLevel", &CustomConfig::ShowFBLevel},
    {"SectionOne", &CustomConfig::SectionOne},
    {"SectionTwo", &CustomConfig::SectionTwo},
    {"SectionThree", &CustomConfig::SectionThree},
    {"SectionOneMoreStar", &CustomConfig::SectionOneMoreStar},
    {"SectionTwoMoreStar", &CustomConfig::SectionTwoMoreStar},
    {"SectionThreeMoreStar", &CustomConfig::SectionThreeMoreStar},
};

std::vector<float> ParseFloats(const std::vector<std::string>& parts) {
    std::vector<float> values;
    values.reserve(parts.size());
    for (const std::string& part : parts)
        values.push_back(ParseFloat(part));
    return values;
}

Vec2Int ParseOffset(const std::vector<std::string>& parts) {
    // Parts after the second are ignored, so "1,2,3" gives the cell 1, 2.
    if (parts.size() < 2)
        throw FormatError("a cell needs two numbers");
    return {ParseInt(parts[0]), ParseInt(parts[1])};
}

// A value that play cannot do without: rows joined by "|", their parts by ",".
template <class Row>
std::vector<Row> RequiredRows(const ConfigOperator& reader, std::string_view key,
                              Row (*parse)(const std::vector<std::string>&)) {
    // Has to come first, because GetStringValue answers an absent key with empty text and the
    // error would no longer say that the key is missing.
    if (!reader.Find(key))
        throw FormatError(fmt::format("{} is missing", key));
    try {
        std::vector<Row> rows;
        // Empty rows are kept, so a stray "|" at the end of an area makes ParseOffset throw.
        for (const std::string& row : Split(reader.GetStringValue(key), '|'))
            rows.push_back(parse(Split(row, ',')));
        return rows;
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", key, error.what()));
    }
}

} // namespace

void CustomConfig::Init(const ConfigOperator& reader) {
    // CapsConfig's constructor calls this method, so it may use only static functions of that
    // class: the instance is not finished yet. It may also run a second time after a failed
    // download, which is why every member is assigned and none is appended to.
    for (const auto& [key, member] : FloatKeys)
        this->*member = reader.GetFloatValue(key);
    for (const auto& [key, member] : IntKeys)
        this->*member = reader.GetIntValue(key);

    BloomingText = CapsConfig::LoadConfigArray(reader, "BloomingText");
    // An absent key gives no rows at all; the empty text is never split.
    BombEnergy = reader.Find("BombEnergy") ? LoadIntArray2(reader, "BombEnergy") : std::vector<std::vector<int>>();
    PlaneEnergy = CapsConfig::LoadConfigArray(reader, "PlaneEnergy");
    BombEnergyExtraPlus = CapsConfig::LoadConfigArray(reader, "BombEnergyExtraPlus");

    // The required tables throw FormatError, which leaves through CapsConfig::ReadGameConfig to
    // Config::LoadWithFallback. The members set above are then overwritten from the built-in file.
    BombEffectParam = RequiredRows(reader, "BombEffectParam", &ParseFloats);
    // The array counts from 0 but the keys from 1: index 0 is read from "BombExplodeArea1". Each
    // index needs its key, so enlarging the array means adding keys to the file.
    for (size_t kind = 0; kind < BombExplodeArea.size(); ++kind)
        BombExplodeArea[kind] = RequiredRows(reader, fmt::format("BombExplodeArea{}", kind + 1), &ParseOffset);
    HoneyCreatorArea = RequiredRows(reader, "HoneyCreatorArea", &ParseOffset);
}

std::vector<std::vector<int>> CustomConfig::LoadIntArray2(std::string_view text) {
    std::vector<std::vector<int>> rows;
    // Empty rows stay, so that later rows keep their index, while empty numbers inside a row are
    // skipped: "1,2||3" gives {1, 2}, {} and {3}.
    for (const std::string& row : Split(text, '|'))
        rows.push_back(CapsConfig::ParseStringToIntArray(row));
    return rows;
}

std::vector<std::vector<int>> CustomConfig::LoadIntArray2(const ConfigOperator& reader, std::string_view key) {
    return LoadIntArray2(reader.GetStringValue(key));
}

std::vector<GameRewards> CustomConfig::LoadChapterRewards() {
    std::vector<GameRewards> rewards;
    // A chapter without rewards keeps its place: "gold:5||gold:9" gives three entries, the middle
    // one empty. The daily rewards, by contrast, drop empty days.
    for (const std::string& chapter : Split(FirebaseConfig::Instance().ChapterRewards, '|'))
        rewards.push_back(CapsConfig::TranslateStrToRewards(chapter));
    return rewards;
}

engine::Vec3 CustomConfig::GameAreaOffset() {
    // The horizontal shift of 25 changes sign in right-to-left layouts, which mirrors the offset.
    return {engine::AnchoredRect::RightToLeft() ? -25.0f : 25.0f, 0, 0};
}

} // namespace core
