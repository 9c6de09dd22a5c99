/*
 * Unpacks the playing copy of a level into one grid per layer and afterwards answers cover, cream,
 * conveyor and target questions from those grids. The constructor fills what comes straight from
 * the level's lists; locks, table cloths and puzzles join through InitLockMap, InitCoverMap and
 * InitPuzzleMap, and the cover queries do not see them before that. hasSelfGrow is a cached
 * summary of creamMap, so a change to cream has to go through SetCreamMap or be followed by
 * CalHasSelfGrow. The editing functions change the grids and lists in play, except
 * RefreshLinkGroupData, which writes into the level itself.
 */
#include "board/data/StageDataRuntime.h"

#include "board/BoardContext.h"
#include "board/StoredKeys.h"
#include "board/data/StageData.h"
#include "board/energy/GameEnergyLevel.h"
#include "board/rules/Match3Logic.h"
#include "core/base/DB.h"
#include "core/config/CustomConfig.h"

#include <algorithm>

namespace board {

namespace {

using IntList = StageData::IntList;

template <class T>
void MarkCells(Grid<T>& grid, const IntList& cells, T value) {
    for (const int cell : cells)
        grid[Position(cell)] = value;
}

void ReadPairs(Grid<int>& grid, const IntList& pairs) {
    // {12, 3, 40, 1} sets cell 12 to 3 and cell 40 to 1. Testing i + 1 leaves out a last cell
    // without a value and also copes with an empty list.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        grid[Position(pairs[i])] = pairs[i + 1];
}

// Entries of cell * 10 + value.
void ReadPacked(Grid<int>& grid, const IntList& entries) {
    // 345 is cell 34 with the value 5, so a value has to be a single digit.
    for (const int entry : entries)
        grid[Position(entry / 10)] = entry % 10;
}

} // namespace

// The level is held by reference, not copied, so it has to outlive this object.
StageDataRuntime::StageDataRuntime(Match3Logic& logic) : m_stageData(engine::Require(logic.PlayingStageData)) {
    InitIceMap();
    breadRandArea = RandArea::ParseData(m_stageData.Fish);
    salmonRandArea = RandArea::ParseData(m_stageData.Salmon);
    // The counters keep the order of CollectTargets, so an index means the same target in both.
    for (const CollectData& target : m_stageData.CollectTargets)
        restCollectTarget.push_back(target.CollectCount);
    InitFinalEnergyLevel();
    for (const int cell : m_stageData.CollectBoardSeq)
        collectBoard.emplace_back(cell);
    InitLinkMap();
    ReadPacked(bubbleCoverMap, m_stageData.BubbleCover);
    MarkCells(boxCollectMap, m_stageData.BoxCollect, true);
    MarkCells(bubbleCollectMap, m_stageData.BubbleCollect, true);
    MarkCells(SelfGrowIceMap, m_stageData.SelfGrowIce, true);
    ReadPairs(boxMap, m_stageData.Box);
    ReadPairs(creamMap, m_stageData.Cream);
    ReadPairs(PlaneExtraScoreMap, m_stageData.PlaneExtraScore);
    ReadPairs(cageMap, m_stageData.Cage);
    ReadPairs(cageMoveMap, m_stageData.CageMove);
    InitTransporterData();
    InitStrengthIce();
    InitRopeMap();
    // Scans creamMap, so it has to come after the cream has been read.
    CalHasSelfGrow();
}

void StageDataRuntime::InitIceMap() {
    for (const Position cell : AllCells) {
        if (m_stageData.CheckGridFlag(cell.x, cell.y, GridFlag::IceOld2))
            iceMap[cell] = 2;
        else if (m_stageData.CheckGridFlag(cell.x, cell.y, GridFlag::IceOld1))
            iceMap[cell] = 1;
    }
    // Read after the flags, so that an entry here replaces the flagged layers of its cell; cells
    // without an entry keep theirs.
    if (m_stageData.Ice)
        ReadPacked(iceMap, *m_stageData.Ice);
}

void StageDataRuntime::InitFinalEnergyLevel() {
    const int fails = core::DB::GetInt(GetFailInCurrentLevel());
    const int increase = GameEnergyLevel::GetEnergyLevelIncrease(BoardContext::Instance().CurStageNum(), fails);
    const int highest = engine::Count(core::CustomConfig::Instance().PlaneEnergy) - 1;
    // The cap is the last index of PlaneEnergy: with five entries, a level of 3 raised by 2
    // becomes 4.
    FinalEnergyLevel = std::min(m_stageData.EnergyLevel + increase, highest);
}

const core::StoredKey& StageDataRuntime::GetFailInCurrentLevel() {
    // Failures in the consecutive-pass challenge have a key of their own, so they do not raise the
    // energy level of ordinary play.
    return BoardContext::Instance().IsChallengeStage(Challenge::ConsecutivePass)
               ? keys::FailInCurrentLevel_ConsencutivePass
               : keys::FailInCurrentLevel;
}

void StageDataRuntime::InitLinkMap() {
    if (!m_stageData.LinkGroup)
        return;
    int group = 0;
    // Counting up before use makes the first group 1 and leaves 0 for cells without a link.
    for (const IntList& cells : *m_stageData.LinkGroup)
        MarkCells(linkMap, cells, ++group);
}

void StageDataRuntime::InitStrengthIce() {
    MarkCells(StrengthIceMap, m_stageData.StrengthIce, 2);
}

void StageDataRuntime::InitRopeMap() {
    // The level stores a rope once, as the top or left edge of a cell. It is recorded here on both
    // cells it separates, so that HasRope gives the same answer from either side.
    const auto tie = [this](Position cell, TDirection side, TDirection neighboursSide) {
        ropeMap[engine::ToInt(side)][cell] = true;
        const Position neighbour = cell.GoOneStep(side);
        // A rope on the outer edge may have no neighbour; it is then kept on its own cell alone.
        if (neighbour.x >= 0 && neighbour.y >= 0)
            ropeMap[engine::ToInt(neighboursSide)][neighbour] = true;
    };
    const IntList& ropes = m_stageData.Ropes;
    for (size_t i = 0; i + 1 < ropes.size(); i += 2) {
        // The value is a bit mask, so one cell can have both ropes.
        if (ropes[i + 1] & RopeTopBit)
            tie(Position(ropes[i]), TDirection::EDir_Up, TDirection::EDir_Down);
        if (ropes[i + 1] & RopeLeftBit)
            tie(Position(ropes[i]), TDirection::EDir_Left, TDirection::EDir_Right);
    }
}

void StageDataRuntime::InitTransporterData() {
    // Everything is emptied first, so a repeated call puts the conveyors back to their starting
    // state.
    transporter.clear();
    transporterMap.Fill(false);
    transBlockRuntimePosMap.Fill(0);
    if (!m_stageData.Transporter)
        return;

    for (const IntList& packedCells : *m_stageData.Transporter) {
        std::vector<Position>& cells = transporter.emplace_back();
        for (const int packed : packedCells) {
            const Position cell = cells.emplace_back(packed);
            transporterMap[cell] = true;
            // Each conveyor cell starts out mapped to itself, so GetCurrentPosition returns the
            // cell unchanged until this map is updated.
            transBlockRuntimePosMap[cell] = packed;
        }
    }
}

void StageDataRuntime::InitCoverMap() {
    if (!m_stageData.TableCloth)
        return;
    for (const StageTableClothData& cloth : *m_stageData.TableCloth)
        cloth.WriteToMap(TableClothMap);
}

void StageDataRuntime::InitPuzzleMap() {
    if (!m_stageData.Puzzle)
        return;
    for (const StagePuzzleData& puzzle : *m_stageData.Puzzle)
        puzzle.WriteToMap(PuzzleMap);
}

bool StageDataRuntime::IsCovered(int x, int y) const {
    // Before InitLockMap has run there is no lock map, and no cell counts as locked.
    return (m_lockMap && m_lockMap->IsLock(x, y)) || IsHardCovered(x, y);
}

bool StageDataRuntime::IsHardCovered(int x, int y) const {
    return TableClothMap(x, y) || PuzzleMap(x, y) || verticleCoverMap(x, y);
}

bool StageDataRuntime::IsSoftCovered(int x, int y) const {
    return IsMidCover(x, y) || bubbleCoverMap(x, y) > 0;
}

void StageDataRuntime::SetCreamMap(Position p, int value) {
    creamMap[p] = value;
    // Adding cream settles the flag at once, but clearing one cell needs a scan, because another
    // may still have some.
    if (value == 0)
        CalHasSelfGrow();
    else
        hasSelfGrow = true;
}

void StageDataRuntime::CalHasSelfGrow() {
    hasSelfGrow = std::ranges::any_of(creamMap, [](int cream) { return cream > 0; });
}

void StageDataRuntime::ReducePlaneExtraScore(Position p) {
    if (PlaneExtraScoreMap[p] > 0)
        --PlaneExtraScoreMap[p];
}

Position StageDataRuntime::GetCurrentPosition(Position p) const {
    return transporterMap[p] ? Position(transBlockRuntimePosMap[p]) : p;
}

bool StageDataRuntime::IsStageFinish() const {
    // all_of is true for an empty list, hence the separate test. A counter below zero counts as
    // met: {0, -1} is finished, {0, 1} is not.
    return !restCollectTarget.empty() && std::ranges::all_of(restCollectTarget, [](int rest) { return rest <= 0; });
}

void StageDataRuntime::DelSpecialLayers(Position p) {
    TableClothMap[p] = false;
    PuzzleMap[p] = false;
    boxCollectMap[p] = false;
    linkMap[p] = 0;
    bubbleCoverMap[p] = 0;
    boxMap[p] = 0;
    // Goes through the setter so that hasSelfGrow is brought up to date.
    SetCreamMap(p, 0);
}

void StageDataRuntime::AddRandomCell(TBlockColor randomKind, Position p) {
    static constexpr std::pair<TBlockColor, std::set<int> StageDataRuntime::*> Sets[] = {
        {TBlockColor::HardBlockRand, &StageDataRuntime::hardBlockRand},
        {TBlockColor::RandboxRand, &StageDataRuntime::randboxRand},
        {TBlockColor::HoneyCreatorRand, &StageDataRuntime::honeyCreatorRand},
        {TBlockColor::FlowerRand, &StageDataRuntime::FlowerRand},
        {TBlockColor::KeyRand, &StageDataRuntime::KeyRand},
        {TBlockColor::PuzzlePieceRand, &StageDataRuntime::PuzzlePieceRand},
        {TBlockColor::PlaneRand, &StageDataRuntime::PlaneRand},
        {TBlockColor::PlaneFactoryRand, &StageDataRuntime::PlaneFactoryRand},
        {TBlockColor::FoldingPaperRand, &StageDataRuntime::FoldingPaperRand},
    };
    // A kind that is not in the table changes nothing, and adding a cell twice has no further
    // effect.
    for (const auto& [kind, cells] : Sets) {
        if (kind == randomKind)
            (this->*cells).insert(p.ToInt());
    }
}

void StageDataRuntime::EditorDeleteCollectBoard(Position p) {
    if (const auto found = std::ranges::find(collectBoard, p, &CollectBoardRuntime::pos); found != collectBoard.end())
        collectBoard.erase(found);
}

bool StageDataRuntime::DelRandArea(int x, int y) {
    // The second list is searched when the first had no match, so one call removes at most one
    // area.
    return EditorDeleteRandArea(breadRandArea, x, y) || EditorDeleteRandArea(salmonRandArea, x, y);
}

bool StageDataRuntime::EditorDeleteRandArea(std::vector<RandArea>& list, int x, int y) {
    const auto found = std::ranges::find_if(list, [x, y](const RandArea& area) { return area.Contains(x, y); });
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

void StageDataRuntime::RefreshLinkGroupData(const Match3Logic& logic) {
    StageData::IntLists& groups = m_stageData.LinkGroup.emplace();
    for (const Position cell : AllCells) {
        if (logic.GetBlockColor(cell.x, cell.y) != TBlockColor::Link)
            continue;
        // A link block whose cell has no group yet is put into group 1.
        const int group = std::max(linkMap[cell], 1);
        groups.resize(std::max(engine::Count(groups), group));
        groups[group - 1].push_back(cell.ToInt());
    }
    // Unused numbers leave empty lists behind, which are dropped here. Groups 1 and 3 are thus
    // stored as the first and second list and get the numbers 1 and 2 when InitLinkMap next reads
    // them; linkMap itself is not renumbered.
    std::erase(groups, IntList());
}

} // namespace board
