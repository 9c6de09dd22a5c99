#pragma once

#include "core/base/SingletonClass.h"
#include "core/config/Config.h"
#include "core/config/ConfigOperator.h"
#include "core/player/GameRewards.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

NAMED_ENUM(HardScores, EasyScore, HardScore, WrongCollectColor, WrongCollectIce, WrongCollectNut, WrongMove, NoBomb,
           WrongClick, NoMoreMove, SlowAct1, SlowAct2, MissBomb, WrongMoves, SkipFTUE, FastPassLevel, FoundBombs,
           KeepGettingBombs, FastAct1, FastAct2, PassLevelUp, PassLevelDown, Challenge20, Challenge100, HaveyUser,
           LightUser);

struct HardScoreItem {
    float val = 0;
    float valWhenRepeat = 0;
};

struct HardStage {
    int StageNum = 0;
    GameRewards Rewards;
};

// The caps and timings of "GameConfig", in which a missing key reads as 0. Making it also loads CustomConfig.
// Times are in seconds.
class CapsConfig : public Manager<CapsConfig> {
public:
    static constexpr const char* DuplicateError = "重复的实例:CapsConfig";

    static constexpr float EatBombEffectStartDelay = 0.05f;
    static constexpr float EatAColor_EatDuration = 0.73f;
    static constexpr float EatAColor_ExplodeDelay = 1.41f;
    static constexpr float EatAColor_StartDelay = 0.2f;
    static constexpr float EatAColor2_ExplodeDelay = 1.88f;
    static constexpr float BigEatAColor2_EatDuration = 2.3f;

    // A downloaded file that cannot be read is logged and the built-in one used; a broken built-in one throws.
    CapsConfig();
    // From this text instead of the file.
    explicit CapsConfig(const std::string& gameConfig);

    // These tables only ever come with a download.
    void LoadHardLevel();
    void LoadFailedTime();
    void LoadHardScores();

    // Reads "gold:50,item:5-1". An entry of an unknown kind, or with a blank in front, is skipped; a bad number throws.
    static GameRewards TranslateStrToRewards(std::string_view text);

    // Empty when there is no such file.
    static std::string LoadTextFile(const std::string& name);
    static void LoadConfigFile(const std::string& name, const Config::RecordHandler& readLineCb,
                               const Config::CommentHandler& commentLineCb = nullptr);

    // Skips empty parts and throws on bad ones.
    static std::vector<int> ParseStringToIntArray(std::string_view text);
    static std::vector<int> LoadConfigArray(const ConfigOperator& reader, std::string_view key);
    // Nothing for an empty text; an empty or bad part is logged and gives nothing too.
    static std::optional<std::vector<int>> StringToIntArray(std::string_view text);
    static std::string IntArrayToString(const std::vector<int>& array);

    int TotalStageCount = 0;

    // In cells: after t seconds a piece has fallen DropSpeed * t + DropAcc * t * t.
    float DropAcc = 0;
    float DropSpeed = 0;
    float SlideSpeed = 0;
    float EatTime = 0;
    float EatAniTime = 0;
    float MoveTime = 0;
    float EffectResortTime = 0;
    float EffectResortInterval = 0;
    float BombEffectInterval = 0;
    float EatAColorPlaneDelay = 0;
    float ItemInGame_KnivesAndForks_KnifeDelayTime = 0;
    float ItemInGame_KnivesAndForks_ForkDelayTime = 0;

    int GetHeartInterval = 0;
    int ShowFullScreenADInterval = 0;
    std::vector<GameRewards> DailyRewards;

    std::vector<HardStage> HardStages;
    std::map<HardScores, HardScoreItem> HardScoresMap;
    std::map<int, float> FaiedTimesMap;

    ConfigOperator GameConfig{"GameConfig"};
    ConfigOperator BuildConfig{"BuildConfig"};

private:
    void ReadGameConfig(const std::string& text);
    void ReadDailyRewards();
};

} // namespace core
