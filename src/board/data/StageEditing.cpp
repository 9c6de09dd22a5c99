/*
 * Edits the lists of a level in place, one cell, record or conveyor at a time. The lists have four
 * shapes, each with its own helpers to find, set and remove: bare cells, flat runs of cell and
 * value, packed cell * 10 + value numbers, and records with a pos. Add and Del look up list and
 * shape in NamedLists, while the other methods name their list directly. For a cell already
 * present, pairs and packed numbers are overwritten, whereas AddRecord keeps the old record.
 */
#include "board/data/StageData.h"
#include "engine/util/Checked.h"

#include <algorithm>

namespace board {

namespace {

using IntList = StageData::IntList;

// One row of the table below. A row's place is its enum value, so a new enum member needs its row
// at the same place; a swapped row would edit the wrong list, and one left out would hold a null
// member pointer.
struct NamedList {
    IntList StageData::*list;
    bool pairs;
};

// By TStageDataStruct. Treasure boxes, which come last, have no such list.
constexpr std::array<NamedList, engine::ToInt(TStageDataStruct::TreasureBox)> NamedLists{{
    {&StageData::Box, true},
    {&StageData::BoxCollect, false},
    {&StageData::BigIceCreator, false},
    {&StageData::BubbleCollect, false},
    {&StageData::Cage, true},
    {&StageData::CageMove, true},
    {&StageData::Cream, true},
    {&StageData::CollectBoardSeq, false},
    {&StageData::PlaneExtraScore, true},
    {&StageData::SelfGrowIce, false},
    {&StageData::Statue, false},
    {&StageData::StrengthIce, false},
    {&StageData::UnResort, false},
    {&StageData::FlowerCollector, false},
    {&StageData::ItemCreator, true},
}};

IntList::iterator FindPair(IntList& pairs, Position cell) {
    // Steps over whole pairs so that a value is not taken for a cell: in {5, 7, 7, 1} cell 7 is
    // found at index 2, not 1.
    for (size_t i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs[i] == cell.ToInt())
            return pairs.begin() + static_cast<std::ptrdiff_t>(i);
    }
    return pairs.end();
}

// A cell without a pair gets one, with the value 0.
int& PairValue(IntList& pairs, Position cell) {
    auto pair = FindPair(pairs, cell);
    // insert returns the new pair's position, which replaces the old iterator because the list may
    // have moved in memory. The returned reference likewise holds only until the list changes
    // size.
    if (pair == pairs.end())
        pair = pairs.insert(pair, {cell.ToInt(), 0});
    return pair[1];
}

void RemovePair(IntList& pairs, Position cell) {
    if (const auto pair = FindPair(pairs, cell); pair != pairs.end())
        pairs.erase(pair, pair + 2);
}

// In a list of cell * 10 + value.
IntList::iterator FindPacked(IntList& entries, Position cell) {
    return std::ranges::find_if(entries, [cell](int entry) { return entry / 10 == cell.ToInt(); });
}

void SetPacked(IntList& entries, Position cell, int value) {
    // Cell 12 with the value 3 becomes 123. The value must be from 0 to 9: 10 would give 130,
    // which reads as cell 13 with the value 0.
    const auto entry = FindPacked(entries, cell);
    (entry == entries.end() ? entries.emplace_back() : *entry) = cell.ToInt() * 10 + value;
}

void RemovePacked(IntList& entries, Position cell) {
    if (const auto entry = FindPacked(entries, cell); entry != entries.end())
        entries.erase(entry);
}

template <class Record>
void AddRecord(std::vector<Record>& records, const Record& record) {
    // To change the record of a cell, remove it first; adding a second one has no effect.
    if (std::ranges::find(records, record.pos, &Record::pos) == records.end())
        records.push_back(record);
}

template <class Record>
void RemoveRecord(std::vector<Record>& records, Position cell) {
    if (const auto record = std::ranges::find(records, cell.ToInt(), &Record::pos); record != records.end())
        records.erase(record);
}

// Only the top and left edges have a bit. A rope below or to the right of a cell is stored as the
// top or left rope of the neighbour.
int RopeBit(TDirection side) {
    if (side == TDirection::EDir_Up)
        return RopeTopBit;
    return side == TDirection::EDir_Left ? RopeLeftBit : 0;
}

} // namespace

// A normal block is packed as cell * 10000 + colour * 10 + hit points: cell 34, colour 12 and 2
// hit points give 340122. The colour has three digits of room, and the special kind has none, so
// other blocks are stored whole in the map.
void StageData::AddStaticBlock(int posInt, const StageBlock& block) {
    // Hit points that are not a single digit would spill into the kind.
    if (block.Special == TSpecialBlock::Normal && engine::ToInt(block.BlockColor) < 1000 && block.Hp >= 0 &&
        block.Hp <= 9)
        StaticBlockTightExpand.push_back(posInt * 10000 + engine::ToInt(block.BlockColor) * 10 + block.Hp);
    else
        StaticBlockMap[posInt] = block;
}

void StageData::AddRope(int x, int y, TDirection dir) {
    // Combining the bits keeps a rope the cell already has on its other side.
    PairValue(Ropes, {x, y}) |= RopeBit(dir);
}

bool StageData::DelRope(int x, int y, TDirection dir) {
    const auto pair = FindPair(Ropes, {x, y});
    if (pair == Ropes.end())
        return false;
    pair[1] &= ~RopeBit(dir);
    // The pair goes once its last rope is gone, so the list keeps no cell with an empty mask.
    if (pair[1] == 0)
        Ropes.erase(pair, pair + 2);
    // Tells that the cell had an entry, not that this particular rope was there.
    return true;
}

void StageData::AddOrModifyIce(Position p, int layer) {
    // The optional list is created by the first edit; both branches give the stored list itself,
    // not a copy.
    SetPacked(Ice ? *Ice : Ice.emplace(), p, layer);
}

void StageData::RemoveIce(Position p) {
    if (Ice)
        RemovePacked(*Ice, p);
}

void StageData::AddBubbleCover(Position p, int hp) {
    SetPacked(BubbleCover, p, hp);
}

void StageData::DelBubbleCover(Position p) {
    RemovePacked(BubbleCover, p);
}

void StageData::AddBottle(const StageBottle& bottle) {
    AddRecord(Bottle, bottle);
}

void StageData::DelBottle(Position p) {
    RemoveRecord(Bottle, p);
}

void StageData::DelRotateColor(Position p) {
    RemoveRecord(RotateColors, p);
}

void StageData::AddMultipleColor(const StageMultipleColor& record) {
    AddRecord(MultipleColor, record);
}

void StageData::AddTreasureBox(const StageTreasureBox& record) {
    AddRecord(TreasureBox, record);
}

void StageData::AddFoldingPaper(const StageFoldingPaper& record) {
    AddRecord(FoldingPaper, record);
}

void StageData::AddCatPawCandy(const StageCatPawCandy& record) {
    AddRecord(CatPawCandy, record);
}

void StageData::AddTransporter(const std::vector<Position>& posList) {
    // Every call starts a new conveyor, with its cells in the order given.
    IntList& cells = (Transporter ? *Transporter : Transporter.emplace()).emplace_back();
    for (const Position p : posList)
        cells.push_back(p.ToInt());
}

bool StageData::DelTransporter(Position p) {
    if (!Transporter)
        return false;
    const auto conveyor =
        std::ranges::find_if(*Transporter, [p](const IntList& cells) { return engine::Contains(cells, p.ToInt()); });
    if (conveyor == Transporter->end())
        return false;
    // One cell is enough to remove the whole conveyor it lies on.
    Transporter->erase(conveyor);
    return true;
}

void StageData::Add(TStageDataStruct name, Position pos, int value) {
    // Returns before the lookup, since the table ends just before this value and at() would throw.
    if (name == TStageDataStruct::TreasureBox)
        return;
    const NamedList& named = NamedLists.at(engine::ToInt(name));
    IntList& list = this->*named.list;
    // In a list of bare cells the value is ignored and a cell is entered once.
    if (named.pairs)
        PairValue(list, pos) = value;
    else if (!engine::Contains(list, pos.ToInt()))
        list.push_back(pos.ToInt());
}

void StageData::Del(TStageDataStruct name, Position pos) {
    if (name == TStageDataStruct::TreasureBox)
        return;
    const NamedList& named = NamedLists.at(engine::ToInt(name));
    if (named.pairs)
        RemovePair(this->*named.list, pos);
    else
        engine::RemoveFirst(this->*named.list, pos.ToInt());
}

// Clears the level's own lists; the grids in play are cleared by
// StageDataRuntime::DelSpecialLayers.
void StageData::DelSpecialLayers(Position p) {
    using Name = TStageDataStruct;
    for (const Name name : {Name::Box, Name::Cage, Name::CageMove, Name::Cream, Name::ItemCreator, Name::BoxCollect,
                            Name::BigIceCreator, Name::Statue, Name::UnResort})
        Del(name, p);
    DelBubbleCover(p);
    DelRotateColor(p);
}

void StageData::RemoveZeroDropConfig() {
    for (std::optional<StageBlockCreateConfig>& rule : CreateConfigs) {
        // The slot is emptied rather than erased, so the rules after it keep their index.
        if (rule && rule->AllZero())
            rule.reset();
    }
}

} // namespace board
