#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"
#include "engine/util/Math.h"

#include <array>
#include <string_view>
#include <vector>

namespace core {

class ConfigOperator;

// The tuning of the board, its effects and the map. What is not a constant comes from "GameConfig", in which a missing
// key reads as 0 or an empty list. Times are in seconds.
class CustomConfig : public SingletonClass<CustomConfig> {
public:
    using Area = std::vector<engine::Vec2Int>;

    static constexpr float DragFailedAnimTime = 0.58f;
    static constexpr float AutoMoveDuration = 0.4f;
    static constexpr float PuzzleDelayTime = 1.4f;
    static constexpr int FirstHelpAnimDelay = 3;
    static constexpr int EnergyMax = 1000;
    static constexpr int LevelPassBaseGold = 20;
    static constexpr int PlaneMaxHp = 9;
    static constexpr int PlaneCreateHp = 1;
    static constexpr int PlaneFactoryCreateHp = 6;
    static constexpr int PlaneBlessCreateCount = 1;
    static constexpr int PlaneBlessCreateHp = 5;
    static constexpr int MilkShootCount = 4;
    static constexpr float DragRate = 300;
    static constexpr float PinchRate = 13;
    static constexpr bool DirectRoutingTest = true;
    // How far the board stands from its place between the widgets, away from the wider side's: the screen of a
    // language that reads from the right is a mirror, but for the cells.
    static engine::Vec3 GameAreaOffset();

    // Throws, naming the key, when a blast area or the shock-wave rows are missing or ill-formed.
    void Init(const ConfigOperator& reader);

    // Rows joined by "|", values by ",". An empty row stays.
    static std::vector<std::vector<int>> LoadIntArray2(std::string_view text);
    static std::vector<std::vector<int>> LoadIntArray2(const ConfigOperator& reader, std::string_view key);
    // Entry 0 is the reward of chapter 1.
    static std::vector<GameRewards> LoadChapterRewards();

    // The cell size for which the art is drawn.
    float BlockWidth = 0;
    float BlockHeight = 0;
    float CreateBlockInterval = 0;
    float TableClothDelayTime = 0;
    float CheckAvailableTimeInterval = 0;
    int MoveBlockPixel = 0;
    int HelpAnimLoopInterval = 0;
    std::vector<int> BloomingText;

    // By energy level, then by bomb kind.
    std::vector<std::vector<int>> BombEnergy;
    std::vector<int> PlaneEnergy;
    int BombEnergyPlus = 0;
    std::vector<int> BombEnergyExtraPlus;
    std::vector<std::vector<float>> BombEffectParam;
    // Cell offsets, by bomb kind.
    std::array<Area, 4> BombExplodeArea;
    Area HoneyCreatorArea;

    float MapInitScale = 1.15f;
    float MapMinScale = 0;
    float MapMaxScale = 0;

    int HardLevelReward = 0;
    int ShowFBLevel = 0;
    int SectionOne = 0;
    int SectionTwo = 0;
    int SectionThree = 0;
    int SectionOneMoreStar = 0;
    int SectionTwoMoreStar = 0;
    int SectionThreeMoreStar = 0;
};

} // namespace core
