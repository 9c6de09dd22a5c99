#pragma once

#include "board/data/StageRecords.h"
#include "engine/util/Json.h"
#include "engine/util/OrderedMap.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace board {

class Match3Logic;

// A level that is missing, malformed or out of range. The message names the file and the reason.
class StageDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct StageVersion {
    static constexpr std::string_view Version = "2.6.0";
    static constexpr int DataVersion = 0;
};

// One level as its file holds it, and the operations by which the editor and the elements change it. Cells are packed
// as x + 100 * y. An optional list is one that a file may give as null, which is not always the same as empty.
class StageData {
public:
    using IntList = std::vector<int>;
    using IntLists = std::vector<IntList>;

    // The level as stored, with a second, independent one to play on as its Copy. Throws StageDataError.
    static std::shared_ptr<StageData> LoadStageData(int levelNum);
    // The same for a level that is already in memory; `name` is only for the error.
    static std::shared_ptr<StageData> LoadFromText(std::string_view text, std::string_view name);
    // Reads only the targets. Nothing when the file has none or is missing; throws when they are malformed.
    static std::optional<std::vector<CollectData>> LoadStageTarget(int levelNum);
    // The variant of the level that this player gets. Tells the stage events which it is.
    static std::string GetStageFileName(int levelNum);
    static std::string GetStageFileNameDefault(int levelNum);
    static bool IsABTestLevel(int levelNum);
    // A level in the folder "LevelData", which comes before the bundles in developer mode.
    static std::optional<std::string> LoadFileWindowsPlayer(std::string_view fileName);

    // One checked level with its grid built. Throws StageDataError.
    static StageData Parse(std::string_view text, std::string_view name);
    // The document, with the grid as SavePreProcess last packed it.
    engine::Json ToJson() const;
    void SaveStageData(int levelNum);
    // Packs GridData into GridDataTight.
    void SavePreProcess();

    // Unpacks GridDataTight into GridData.
    void Init();
    // Prepares the playing copy.
    void Init(const Match3Logic& logic);
    // Turns the older conveyor links into chains.
    void CheckDataUpdate();
    // Zeroes the counts, once the runtime data has taken them.
    void InitCollectTargets();

    // Whether the cell has any of the bits.
    bool CheckGridFlag(int x, int y, GridFlag flag) const { return CheckGridFlag(x, y, engine::ToInt(flag)); }
    bool CheckGridFlag(int x, int y, int flag) const { return (GridData(x, y) & flag) != 0; }
    bool IsFruitStage() const;
    bool HasCreateConfigs(TCreateConfigIndex index) const;
    Position GetStatuLeftTopPoint(int x, int y) const;

    void AddFlag(int x, int y, GridFlag flag) { AddFlag(x, y, engine::ToInt(flag)); }
    void AddFlag(int x, int y, int flag) { GridData(x, y) |= flag; }
    void RemoveFlag(int x, int y, GridFlag flag) { GridData(x, y) &= ~engine::ToInt(flag); }
    void RemoveAllFlags(int x, int y) { GridData(x, y) = 0; }

    // The caller removes what the cell had before.
    void AddStaticBlock(int posInt, const StageBlock& block);
    void DelStaticBlockMap(int posInt) { StaticBlockMap.erase(posInt); }
    // Only the top and the left side of a cell can be given.
    void AddRope(int x, int y, TDirection dir);
    bool DelRope(int x, int y, TDirection dir);
    void AddOrModifyIce(Position p, int layer);
    void RemoveIce(Position p);
    void AddBubbleCover(Position p, int hp);
    void DelBubbleCover(Position p);
    void DelBottle(Position p);
    void DelRotateColor(Position p);
    void AddTransporter(const std::vector<Position>& posList);
    bool DelTransporter(Position p);

    // These do nothing when the cell has such a record already.
    void AddBottle(const StageBottle& bottle);
    void AddMultipleColor(const StageMultipleColor& record);
    void AddTreasureBox(const StageTreasureBox& record);
    void AddFoldingPaper(const StageFoldingPaper& record);
    void AddCatPawCandy(const StageCatPawCandy& record);

    // Only the lists of pairs keep the value.
    void Add(TStageDataStruct name, Position pos, int value = 1);
    void Del(TStageDataStruct name, Position pos);
    void DelSpecialLayers(Position p);
    void RemoveZeroDropConfig();

    std::string Version;
    int DataVersion = 0;
    // Zero is no limit. On the playing copy it counts the moves left.
    int StepLimit = 0;
    int ColorCount = 7;
    // Seeds the tutorial's generator, unless it is zero.
    int Seed = 0;
    int NutHp = 0;
    int HoneyCreatorCD = 0;
    int CatPawCandyHp = 0;
    int StepHp = 0;
    // 1 when the fixed pieces give the whole starting board.
    int FixupStageInit = 0;
    int EnergyLevel = 0;
    // Rows of GridFlag bits.
    std::optional<IntLists> GridDataTight;
    std::vector<CollectData> CollectTargets;
    // By exit and by entrance.
    engine::OrderedMap<int, Portal> PortalToMap;
    engine::OrderedMap<int, Portal> PortalFromMap;
    // The older conveyor format: links of [from, to].
    engine::OrderedMap<int, IntList> TransporterToMapTight;
    engine::OrderedMap<int, IntList> TransporterFromMapTight;
    std::optional<IntLists> Transporter;
    engine::OrderedMap<int, StageBlock> StaticBlockMap;
    IntList StaticNormalBlock;      // cell * 10 + colour
    IntList StaticBlockTight;       // cell * 1000 + kind * 10 + hp
    IntList StaticBlockTightExpand; // cell * 10000 + kind * 10 + hp
    IntList ColorWeights;
    IntList Ropes; // pairs of cell and sides
    IntList Box;   // pairs of cell and colour * 10 + hp
    IntList BoxCollect;
    IntList Cage;     // pairs of cell and hp
    IntList CageMove; // pairs of cell and hp
    IntList Cream;    // pairs of cell and hp
    // By TCreateConfigIndex.
    std::vector<std::optional<StageBlockCreateConfig>> CreateConfigs{engine::ToInt(TCreateConfigIndex::Max),
                                                                     std::nullopt};
    IntList Fish;            // see RandArea
    IntList PlaneExtraScore; // pairs of cell and counter
    std::optional<std::vector<StageTableClothData>> TableCloth;
    int PlaneExtraScoreStep = 100;
    IntList Statue;
    std::vector<StageBottle> Bottle;
    IntList SelfGrowIce;
    IntList VerticalCover; // top cell * 100 + length
    std::vector<StageBigEatAColor2> BigEatAColor2;
    IntList CollectBoardSeq;
    std::optional<IntList> RandBoxConfig;
    std::optional<IntLists> LinkGroup;
    IntList BubbleCover; // cell * 10 + hp
    IntList BubbleCollect;
    IntList BigIceCreator;
    std::optional<IntList> Ice; // cell * 10 + layers
    IntList StrengthIce;
    IntList UnResort;
    std::vector<StageRotateColors> RotateColors;
    IntList FlowerCollector;
    IntList Salmon;      // see RandArea
    IntList ItemCreator; // pairs of cell and an unused value
    std::vector<StageMultipleColor> MultipleColor;
    std::vector<StageTreasureBox> TreasureBox;
    std::vector<StageFoldingPaper> FoldingPaper;
    std::vector<StageCatPawCandy> CatPawCandy;
    std::optional<std::vector<StagePuzzleData>> Puzzle;

    // The rest is never stored.
    Grid<int> GridData;
    // The cells whose starting piece is fixed.
    Grid<bool> SpecialStaticBlocksMap;
    std::shared_ptr<StageData> Copy;

private:
    void MarkStaticBlocks();
};

} // namespace board
