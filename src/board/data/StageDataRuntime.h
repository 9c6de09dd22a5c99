#pragma once

#include "board/data/RandArea.h"
#include "board/model/LogicBlock.h"
#include "core/base/StoredKey.h"

#include <set>
#include <string_view>
#include <vector>

namespace board {

class Match3LockMap;
class StageData;

struct NestRuntime {
    Position pos;
    BlockPtr block;
    int hp = 3;
};

struct CollectBoardRuntime {
    explicit CollectBoardRuntime(int packed) : pos(packed) {}

    Position pos;
    int hp = 4;
};

// The layers of a level in play, unpacked from the level file into grids, and what is left of its targets. Every rule
// that asks whether a cell is covered, iced or boxed reads these, and every hit on a layer writes them.
class StageDataRuntime {
public:
    // Reads the board's playing copy of the level.
    explicit StageDataRuntime(Match3Logic& logic);

    void InitLockMap(const Match3LockMap& lockMap) { m_lockMap = &lockMap; }
    void InitCoverMap();
    void InitPuzzleMap();
    void InitTransporterData();

    // Hard-covered, or locked by an effect.
    bool IsCovered(int x, int y) const;
    // Under a table cloth, a puzzle or a vertical cover.
    bool IsHardCovered(int x, int y) const;
    // Under a box, a bubble cover or cream.
    bool IsSoftCovered(int x, int y) const;
    // Hard- or soft-covered; locks do not count.
    bool IsCover(int x, int y) const { return IsHardCovered(x, y) || IsSoftCovered(x, y); }
    // Under a box or cream.
    bool IsMidCover(int x, int y) const { return boxMap(x, y) > 0 || creamMap(x, y) > 0; }
    bool IsIceCovered(int x, int y) const { return SelfGrowIceMap(x, y) || iceMap(x, y) > 0; }

    bool IsCovered(Position p) const { return IsCovered(p.x, p.y); }
    bool IsHardCovered(Position p) const { return IsHardCovered(p.x, p.y); }
    bool IsSoftCovered(Position p) const { return IsSoftCovered(p.x, p.y); }
    bool IsCover(Position p) const { return IsCover(p.x, p.y); }
    bool IsMidCover(Position p) const { return IsMidCover(p.x, p.y); }
    bool IsIceCovered(Position p) const { return IsIceCovered(p.x, p.y); }
    bool IsUnderClothOrPuzzle(Position p) const { return TableClothMap[p] || PuzzleMap[p]; }
    // `side` is a straight direction.
    bool HasRope(Position p, TDirection side) const { return ropeMap.at(engine::ToInt(side))[p]; }

    void SetCreamMap(Position p, int value);
    void CalHasSelfGrow();
    void ReducePlaneExtraScore(Position p);
    // Where the conveyors have taken whatever stood on a cell when the level began.
    Position GetCurrentPosition(Position p) const;
    // A level without targets is never finished.
    bool IsStageFinish() const;
    void AddLotteryEnergy(int score) { LotteryEnery += score; }
    // The key under which the failures on the current level are counted.
    static const core::StoredKey& GetFailInCurrentLevel();

    // For the editor.
    void DelSpecialLayers(Position p);
    void EditorDeleteCollectBoard(Position p);
    // The starting board has dealt a colour to a piece of a family's random kind; the editor saves it as random again.
    void AddRandomCell(TBlockColor randomKind, Position p);
    void AddBreadRandArea(const RandArea& area) { breadRandArea.push_back(area); }
    void AddSalmonRandArea(const RandArea& area) { salmonRandArea.push_back(area); }
    bool DelRandArea(int x, int y);
    static bool EditorDeleteRandArea(std::vector<RandArea>& list, int x, int y);
    std::vector<int> GetBreadRandAreaData() const { return RandArea::ParseData(breadRandArea); }
    std::vector<int> GetSalmonRandAreaData() const { return RandArea::ParseData(salmonRandArea); }
    // Rewrites the level's link groups from the links on the board.
    void RefreshLinkGroupData(const Match3Logic& logic);

    Grid<bool> TableClothMap;
    Grid<bool> PuzzleMap;
    Grid<bool> verticleCoverMap;
    Grid<bool> verticleCoverTopMap;
    // Colour * 10 + hp.
    Grid<int> boxMap;
    Grid<bool> boxCollectMap;
    Grid<int> creamMap;
    Grid<int> bubbleCoverMap;
    Grid<bool> bubbleCollectMap;
    Grid<int> iceMap;
    Grid<bool> SelfGrowIceMap;
    Grid<int> StrengthIceMap;
    // 9 under a group-ice block; 1 to 4 above it, to its right, below it and to its left.
    Grid<int> GroupIceMap;
    Grid<bool> bigIceCreatorRangeMap;
    // The link group, counted from 1.
    Grid<int> linkMap;
    // By the side of the cell, as a TDirection.
    std::array<Grid<bool, BoardSize + 1>, 4> ropeMap;
    // Only for building the starting board.
    Grid<int> cageMap;
    Grid<int> cageMoveMap;
    Grid<int> PlaneExtraScoreMap;

    std::vector<std::vector<Position>> transporter;
    Grid<bool> transporterMap;
    // Packed; see GetCurrentPosition.
    Grid<int> transBlockRuntimePosMap;

    std::vector<int> restCollectTarget;
    int currentStep = 0;
    std::vector<RandArea> breadRandArea;
    std::vector<RandArea> salmonRandArea;
    std::vector<NestRuntime> nestList;
    std::vector<CollectBoardRuntime> collectBoard;
    bool hasShowAdsBuble = false;
    // Some cell has cream.
    bool hasSelfGrow = false;
    int FinalEnergyLevel = 0;
    int LotteryEnery = 0;

    // The packed cells whose piece the editor saves as its family's random member.
    std::set<int> hardBlockRand;
    std::set<int> randboxRand;
    std::set<int> honeyCreatorRand;
    std::set<int> FlowerRand;
    std::set<int> KeyRand;
    std::set<int> PuzzlePieceRand;
    std::set<int> PlaneRand;
    std::set<int> PlaneFactoryRand;
    std::set<int> FoldingPaperRand;
    std::set<int> ItemCreatorRand;

private:
    void InitIceMap();
    void InitLinkMap();
    void InitStrengthIce();
    void InitRopeMap();
    void InitFinalEnergyLevel();

    StageData& m_stageData;
    const Match3LockMap* m_lockMap = nullptr;
};

} // namespace board
