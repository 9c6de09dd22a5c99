#pragma once

#include "board/model/BoardEnums.h"
#include "board/model/Grid.h"
#include "board/model/TBlockColor.h"

#include <optional>
#include <vector>

// The records that a level file is made of. A `pos` or `position` is a packed cell.
namespace board {

class LogicBlock;

// The bits of a cell in the level's grid. A cell without any is a hole.
enum class GridFlag : int {
    None = 0,
    // Gets a random piece when the board is built.
    GenerateCap = 1 << 0,
    // The older way to store one or two layers of ice.
    IceOld1 = 1 << 1,
    IceOld2 = 1 << 2,
    // New pieces enter here. The flags named for a kind let them be of that kind.
    Birth = 1 << 3,
    // Playable, but starts empty.
    NotGenerateCap = 1 << 4,
    HardBlock = 1 << 5,
    CollectBlock = 1 << 6,
    Randbox = 1 << 7,
    GiftExit = 1 << 8,
    Portal = 1 << 9,
    PortalStart = 1 << 10,
    PortalEnd = 1 << 11,
    PlaneBless = 1 << 12,
    HardBlock7 = 1 << 13,
    GiftBirth = 1 << 14,
    HoneyCreator = 1 << 15,
    Flower = 1 << 16,
    NutBirth = 1 << 17,
    JamJar = 1 << 18,
    Key = 1 << 19,
    CatPawCandy = 1 << 20,
    PuzzlePiece = 1 << 21,
    Step = 1 << 22,
};

constexpr GridFlag operator|(GridFlag a, GridFlag b) {
    return static_cast<GridFlag>(engine::ToInt(a) | engine::ToInt(b));
}

NAMED_ENUM(TCreateConfigIndex, Unuse, Nut, HardBlock, CollectBlock, PlaneDesign, PlaneBless, Randbox, HardBlock7,
           HoneyCreator, Flower, JamJar, Key, ItemCreator, CatPawCandy, PuzzlePiece, Step, Max);

// The lists that StageData::Add and StageData::Del reach.
NAMED_ENUM(TStageDataStruct, Box, BoxCollect, BigIceCreator, BubbleCollect, Cage, CageMove, Cream, CollectBoard,
           PlaneExtraScore, SelfGrowIce, Statue, StrengthIce, UnResort, FlowerCollector, ItemCreator, TreasureBox);

NAMED_ENUM(PortalFlag, Invisible, Normal, Transporter);

NAMED_ENUM(RotateColorsType, Type_TwoColor, Type_FourColor);

// The sides of a cell on which a level file can put a rope.
constexpr int RopeTopBit = 1;
constexpr int RopeLeftBit = 8;

// A target: so many pieces of a kind.
struct CollectData {
    TBlockColor BlockColor = TBlockColor::None;
    int CollectCount = 0;

    bool operator==(const CollectData&) const = default;
};

// A fixed piece of the starting board.
struct StageBlock {
    static StageBlock FromBlock(const LogicBlock& block);

    TSpecialBlock Special = TSpecialBlock::Normal;
    TBlockColor BlockColor = TBlockColor::None;
    int Hp = 0;
};

struct Portal {
    Position from = Position::UnAvailablePos;
    Position to = Position::UnAvailablePos;
    PortalFlag flag = PortalFlag::Invisible;
    // Not stored.
    bool bStoped = false;
    bool bProcessed = false;
};

// How the refill deals a kind: at least Min on the board, at most Max, and Num more allowed every Space + 1 moves.
struct StageBlockCreateConfig {
    bool AllZero() const { return Min == 0 && Max == 0 && Space == 0 && Num == 0; }

    int Min = 0;
    int Max = 0;
    int Space = 0;
    int Num = 0;
    bool LimitByCollect = false;
    int LimitMax = 0;
};

struct StageBottle {
    TBlockColor color = TBlockColor::None;
    TDirection dir = TDirection::EDir_Up;
    int pos = 0;
    int hp = 0;
};

struct StageBigEatAColor2 {
    int pos = 0;
    std::vector<TBlockColor> colors;
};

// A list of kinds that no level field holds yet.
struct StageBlockMulti {
    std::vector<TBlockColor> colors;
};

struct StageRotateColors {
    int pos = 0;
    int size = 0;
    int rotate = 0;
    RotateColorsType type = RotateColorsType::Type_TwoColor;
};

struct StagePuzzleData {
    void WriteToMap(Grid<bool>& map) const;

    std::vector<int> position;
};

struct StageTableClothData {
    void WriteToMap(Grid<bool>& map) const;

    std::vector<int> position;
    CollectData collectData;
};

struct StageTreasureBox {
    int pos = 0;
    int hp = 0;
    TBlockColor createColor = TBlockColor::None;
    int createHp = 0;
};

struct StageFoldingPaper {
    int pos = 0;
    TBlockColor color = TBlockColor::None;
    int hp = 0;
    int planeHp = 0;
};

struct StageMultipleColor {
    int pos = 0;
    std::vector<TBlockColor> colors;
    // The slots whose colour is drawn when the level starts.
    std::optional<std::vector<int>> randNum;
};

struct StageCatPawCandy {
    int pos = 0;
    TBlockColor createColor = TBlockColor::None;
    int hp = 0;
};

} // namespace board
