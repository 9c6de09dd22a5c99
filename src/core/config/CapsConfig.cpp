/*
 * Loads the game's main settings and parses the reward and number lists used in them. Construction
 * reads "GameConfig" through Config's fallback, hands the same values to CustomConfig, and then
 * adds the daily rewards from FirebaseConfig. The three Load methods for tables run separately,
 * when a caller asks for them. Reward texts from every source here pass through
 * TranslateStrToRewards, which splits them into entries for ParseReward.
 */
#include "core/config/CapsConfig.h"

#include "core/base/Debug.h"
#include "core/config/CustomConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/config/GameEnviroment.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace core {

using namespace engine;

namespace {

using RewardValue = GameRewards::RewardValue;

constexpr int PetPointsPerCoin = 4;

// Pairs each key of the file with the member it fills; ReadGameConfig walks the table. The keys
// must match the file letter for letter, since a key that is not found silently gives 0.
constexpr std::pair<std::string_view, float CapsConfig::*> FloatKeys[] = {
    {"DropAccelarate", &CapsConfig::DropAcc},
    {"DropSpeed", &CapsConfig::DropSpeed},
    {"SlideSpeed", &CapsConfig::SlideSpeed},
    {"EatTime", &CapsConfig::EatTime},
    {"EatAniTime", &CapsConfig::EatAniTime},
    {"MoveTime", &CapsConfig::MoveTime},
    {"EffectResortTime", &CapsConfig::EffectResortTime},
    {"EffectResortInterval", &CapsConfig::EffectResortInterval},
    {"BombEffectInterval", &CapsConfig::BombEffectInterval},
    {"EatAColorPlaneDelay", &CapsConfig::EatAColorPlaneDelay},
    {"ItemInGame_KnivesAndForks_KnifeDelayTime", &CapsConfig::ItemInGame_KnivesAndForks_KnifeDelayTime},
    {"ItemInGame_KnivesAndForks_ForkDelayTime", &CapsConfig::ItemInGame_KnivesAndForks_ForkDelayTime},
};

// Without the cloud there is no pet, so its points are paid as coins.
RewardValue PetPointReward(int points) {
    if (!GameEnviroment::Instance().OffLineMode)
        return {GameRewardType::PetPoint, points};
    // Rounds up, so that a remainder still pays a coin: 8 points give 2 coins, 9 give 2 + 1 = 3.
    return {GameRewardType::Gold, points / PetPointsPerCoin + (points % PetPointsPerCoin > 0 ? 1 : 0)};
}

// "id", "id-count" or "id-count-timelimit".
RewardValue ItemReward(std::string_view text) {
    // With more than three parts only the id is used, and count and time limit keep their
    // defaults.
    const std::vector<std::string> parts = Split(text, '-');
    RewardValue reward{.Type = GameRewardType::Item, .ItemId = static_cast<PurchasedItem>(ParseInt(parts.at(0)))};
    if (parts.size() == 2 || parts.size() == 3)
        reward.Value = ParseInt(parts[1]);
    if (parts.size() == 3)
        reward.TimeLimit = ParseInt(parts[2]);
    return reward;
}

std::optional<RewardValue> ParseReward(std::string_view entry) {
    const std::vector<std::string> pieces = Split(entry, ':');
    // Only the kind ignores case. Pieces after a second colon are dropped.
    const std::string kind = ToLower(pieces.at(0));
    const std::string value = pieces.size() > 1 ? pieces[1] : "";
    if (kind == "gold")
        return RewardValue{GameRewardType::Gold, ParseInt(value)};
    if (kind == "petpoint")
        return PetPointReward(ParseInt(value));
    if (kind == "item")
        return ItemReward(value);
    if (kind == "gift")
        return RewardValue{GameRewardType::Gift, ParseInt(value)};
    return std::nullopt;
}

template <class Key, class Value>
void AddOnce(std::map<Key, Value>& table, Key key, Value value) {
    // emplace leaves an existing entry alone and reports it, so a repeated key becomes an error
    // instead of one row silently winning.
    if (!table.emplace(key, value).second)
        throw FormatError(fmt::format("the key {} is listed twice", static_cast<int>(key)));
}

} // namespace

CapsConfig::CapsConfig() {
    // The handler may run twice, first on the download and then on the built-in text, so
    // ReadGameConfig must overwrite everything it sets.
    Config::LoadWithFallback("GameConfig", [this](const std::string& text) { ReadGameConfig(text); });
    BuildConfig.Read();
    // Kept outside the handler because it appends to DailyRewards: a second run would list every
    // day twice.
    ReadDailyRewards();
}

CapsConfig::CapsConfig(const std::string& gameConfig) {
    ReadGameConfig(gameConfig);
    ReadDailyRewards();
}

void CapsConfig::ReadGameConfig(const std::string& text) {
    // Clearing is essential here. ConfigOperator keeps the first value of a key, so without it the
    // values of a broken download would survive the fallback.
    GameConfig.Read(text, true);
    // This throws when a required key is missing, which makes LoadWithFallback reject a downloaded
    // file that lacks one.
    CustomConfig::Instance().Init(GameConfig);
    for (const auto& [key, member] : FloatKeys)
        this->*member = GameConfig.GetFloatValue(key);
    TotalStageCount = GameConfig.GetIntValue("TotalStageCount");
    GetHeartInterval = GameConfig.GetIntValue("GetHeartInterval");
    ShowFullScreenADInterval = GameConfig.GetIntValue("ShowFullScreenADInterval");
}

void CapsConfig::ReadDailyRewards() {
    for (const std::string& day : Split(FirebaseConfig::Instance().DailyRewards, '|', EmptyParts::Drop))
        DailyRewards.push_back(TranslateStrToRewards(day));
}

void CapsConfig::LoadHardLevel() {
    // Cleared before the file is looked up, so a missing file leaves no hard stages. The two
    // loaders below keep their old table in that case.
    HardStages.clear();
    for (const Config::Fields& row : ConfigOperator::ReadTextTable(LoadTextFile("HardLevel")))
        HardStages.push_back({ParseInt(row.at(0)), TranslateStrToRewards(row.at(1))});
}

void CapsConfig::LoadFailedTime() {
    const std::string text = LoadTextFile("FailedTimesMap");
    if (text.empty())
        return;
    FaiedTimesMap.clear();
    for (const Config::Fields& row : ConfigOperator::ReadTextTable(text))
        AddOnce(FaiedTimesMap, ParseInt(row.at(0)), ParseFloat(row.at(1)));
}

void CapsConfig::LoadHardScores() {
    const std::string text = LoadTextFile("HardScores");
    if (text.empty())
        return;
    HardScoresMap.clear();
    for (const Config::Fields& row : ConfigOperator::ReadTextTable(text)) {
        // Column 1 is not read. A row "3 name 5 2" gives key 3, val 5 and valWhenRepeat 2; without
        // the last column valWhenRepeat is 0.
        const HardScoreItem item{ParseFloat(row.at(2)), row.size() > 3 ? ParseFloat(row[3]) : 0};
        AddOnce(HardScoresMap, static_cast<HardScores>(ParseInt(row.at(0))), item);
    }
}

GameRewards CapsConfig::TranslateStrToRewards(std::string_view text) {
    GameRewards rewards;
    for (const std::string& entry : Split(text, ',', EmptyParts::Drop)) {
        // Entries keep the order of the text, and the same kind may occur more than once:
        // "gold:5,gold:5" gives two items, not one of 10.
        if (const std::optional<RewardValue> reward = ParseReward(entry))
            rewards.Items.push_back(*reward);
    }
    return rewards;
}

std::string CapsConfig::LoadTextFile(const std::string& name) {
    return Config::ReadContent(name).value_or("");
}

void CapsConfig::LoadConfigFile(const std::string& name, const Config::RecordHandler& readLineCb,
                                const Config::CommentHandler& commentLineCb) {
    Config::ForEachRecord(LoadTextFile(name), readLineCb, commentLineCb);
}

std::vector<int> CapsConfig::ParseStringToIntArray(std::string_view text) {
    std::vector<int> values;
    for (const std::string& part : Split(text, ',', EmptyParts::Drop))
        values.push_back(ParseInt(part));
    return values;
}

std::vector<int> CapsConfig::LoadConfigArray(const ConfigOperator& reader, std::string_view key) {
    // An absent key and a key without numbers both come out as an empty list; callers that must
    // tell them apart ask the reader itself.
    return reader.GetIntArrayValue(key).value_or(std::vector<int>());
}

std::optional<std::vector<int>> CapsConfig::StringToIntArray(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    try {
        std::vector<int> values;
        // Empty parts are kept here, unlike in ParseStringToIntArray, so "1,,2" fails as a whole
        // instead of giving 1 and 2.
        for (const std::string& part : Split(text, ','))
            values.push_back(ParseInt(part));
        return values;
    } catch (const FormatError& error) {
        Debug::LogErrorFormat("String To int Array failed:{}:{}", text, error.what());
        return std::nullopt;
    }
}

std::string CapsConfig::IntArrayToString(const std::vector<int>& array) {
    return Join(array, ",");
}

} // namespace core
