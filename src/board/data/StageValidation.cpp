/*
 * Refuses a level whose values would lead off the board or out of range. ValidateStage runs one
 * group of checks after another, and they report through a Key, which holds the name of the field
 * and throws at the first bad value, so a level with several faults reports one. Many fields pack
 * a cell and a value into one integer, and the checks split these by division and remainder before
 * testing the parts. The level itself is not changed.
 */
#include "board/data/StageValidation.h"

#include "board/data/RandArea.h"
#include "board/data/StageData.h"
#include "board/elements/multicolour/Match3MultipleColorLogic.h"
#include "board/elements/randbox/Match3Randbox.h"
#include "board/families/Families.h"
#include "board/model/GameUtil.h"
#include "engine/util/Checked.h"
#include "engine/util/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace board {

using engine::Count;

namespace {

// Beyond any real level, and low enough that no sum or product of the rules overflows.
constexpr int MaxHp = 9999;
constexpr int MaxAmount = 99999;

using IntList = StageData::IntList;

// The checks on the values under one key.
class Key {
public:
    // Keeps a view and not a copy, so the name has to outlive the Key. The callers pass string
    // literals.
    explicit Key(std::string_view name) : m_name(name) {}

    [[noreturn]] void Refuse(std::string_view reason) const {
        throw engine::FormatError(fmt::format("\"{}\": {}", m_name, reason));
    }

    // Both ends are allowed values.
    void Range(std::string_view what, int value, int low, int high) const {
        if (value < low || value > high)
            Refuse(fmt::format("{} {} is outside {}..{}", what, value, low, high));
    }

    // Compares the kinds by their numbers, so whatever the enum lists between first and last
    // passes as well.
    void Range(std::string_view what, TBlockColor kind, TBlockColor first, TBlockColor last) const {
        Range(what, engine::ToInt(kind), engine::ToInt(first), engine::ToInt(last));
    }

    void Amount(std::string_view what, int value) const { Range(what, value, 0, MaxAmount); }
    // Negative hit points are markers, which the editor saves with the rest.
    void Hp(int value) const { Range("hp", value, -MaxHp, MaxHp); }

    void Cell(Position p) const {
        if (!GameUtil::CheckPosAvailable(p))
            Refuse(fmt::format("cell ({}, {}) is off the board", p.x, p.y));
    }

    // Two opposite corners are enough for a rectangle: 2 by 2 at (2, 3) tests (2, 3) and (3, 4).
    // With a width or height of zero or less, just the top-left cell is tested.
    void Rectangle(Position leftTop, int width, int height) const {
        Cell(leftTop);
        if (width > 0 && height > 0)
            Cell(leftTop + Position(width - 1, height - 1));
    }

    // Each entry is the top-left cell of a square with this edge, by default the cell alone.
    void Cells(const IntList& cells, int edge = 1) const {
        for (const int cell : cells)
            Rectangle(Position(cell), edge, edge);
    }

    // The list is flat, cell then value: 12, 3, 40, 1 puts 3 on cell 12 and 1 on cell 40. An odd
    // length is refused first because the loop reads pairs[i + 1].
    void Pairs(const IntList& pairs, int low, int high) const {
        if (pairs.size() % 2 != 0)
            Refuse("the last pair has no value");
        for (size_t i = 0; i < pairs.size(); i += 2) {
            Cell(Position(pairs[i]));
            Range("value", pairs[i + 1], low, high);
        }
    }

    // Entries of cell * scale + value.
    void Packed(const IntList& entries, int scale) const {
        // With a scale of 10, entry 253 is cell 25 with value 3. Negatives are refused before the
        // division, which rounds towards zero: -5 / 10 would read as cell 0. The value is left to
        // the caller.
        for (const int entry : entries) {
            if (entry < 0)
                Refuse(fmt::format("entry {} is negative", entry));
            Cell(Position(entry / scale));
        }
    }

private:
    std::string_view m_name;
};

// Lets a loop treat an absent list as an empty one. The empty list is static because the function
// returns a reference, which has to stay valid after the call.
template <class List>
const List& OrEmpty(const std::optional<List>& list) {
    static const List empty;
    return list ? *list : empty;
}

void CheckGrid(const StageData& stage) {
    const Key key("GridData");
    // Unlike the optional lists read through OrEmpty, an absent grid is an error, and it has to be
    // caught before the dereferences below.
    if (!stage.GridDataTight)
        key.Refuse("is missing");
    key.Range("row count", Count(*stage.GridDataTight), 0, BoardSize);
    for (const IntList& row : *stage.GridDataTight)
        key.Range("row length", Count(row), 0, BoardSize);
}

void CheckSettings(const StageData& stage) {
    Key("StepLimit").Amount("value", stage.StepLimit);
    Key("ColorCount").Range("value", stage.ColorCount, 1, engine::ToInt(TBlockColor::MaxColor));
    // HoneyCreatorCD shares the hit point range, so it may go down to -MaxHp, whereas StepLimit
    // and EnergyLevel stop at 0.
    Key("HoneyCreatorCD").Hp(stage.HoneyCreatorCD);
    Key("CatPawCandyHp").Hp(stage.CatPawCandyHp);
    Key("StepHp").Hp(stage.StepHp);
    Key("EnergyLevel").Amount("value", stage.EnergyLevel);
    Key("PlaneExtraScoreStep").Range("value", stage.PlaneExtraScoreStep, -MaxAmount, MaxAmount);
    for (const CollectData& target : stage.CollectTargets)
        Key("CollectTargets").Amount("count", target.CollectCount);
}

void CheckRefill(const StageData& stage) {
    const Key weights("ColorWeights");
    weights.Range("length", Count(stage.ColorWeights), 0, KindCount - 1);
    int total = 0;
    for (const int weight : stage.ColorWeights) {
        // Tested before it is added, so the total grows by at most MaxAmount a step.
        weights.Amount("weight", weight);
        total += weight;
    }
    // The sum has the same limit as a single weight: 60000 and 50000 pass one by one, but their
    // total of 110000 is refused.
    weights.Amount("total weight", total);

    for (const std::optional<StageBlockCreateConfig>& rule : stage.CreateConfigs) {
        if (!rule)
            continue;
        for (const int value : {rule->Min, rule->Max, rule->Space, rule->Num, rule->LimitMax})
            Key("CreateConfigs").Range("value", value, -MaxAmount, MaxAmount);
    }
}

void CheckRandbox(const StageData& stage) {
    const Key key("RandBoxConfig");
    for (const int number : OrEmpty(stage.RandBoxConfig))
        key.Amount("value", number);

    // A scratch table parses the numbers with the element's own InitConfig, so its layout rules
    // are not repeated here. What it throws is passed on under this key.
    Match3Randbox table;
    try {
        table.InitConfig(stage.RandBoxConfig);
    } catch (const std::invalid_argument& error) {
        key.Refuse(error.what());
    }
    // Parsed hit points have the tighter limit: 20000 is within MaxAmount but is refused as an hp.
    for (const Match3Randbox::Config& entry : table.configs)
        key.Hp(entry.hp);
}

void CheckPortals(const Key& key, const engine::OrderedMap<int, Portal>& portals) {
    // The map's key is a packed cell too, so it is checked along with both ends.
    for (const auto& [cell, portal] : portals) {
        key.Cell(Position(cell));
        key.Cell(portal.from);
        key.Cell(portal.to);
    }
}

void CheckConveyors(const StageData& stage) {
    for (const IntList& cells : OrEmpty(stage.Transporter)) {
        const Key key("Transporter");
        key.Cells(cells);
        // The set drops repeats: cells 5, 6, 5 leave two in the set against three in the list.
        if (std::set(cells.begin(), cells.end()).size() != cells.size())
            key.Refuse("a conveyor passes a cell twice");
    }
    // The links below are checked just for a level without Transporter. A list that is present but
    // empty counts as having one.
    if (stage.Transporter)
        return;
    for (const auto& entry : stage.TransporterToMapTight) {
        const Key key("TransporterTo");
        key.Range("link length", Count(entry.second), 2, 2);
        key.Cells(entry.second);
    }
}

// A large element frees all its cells when it goes, whether or not the level gave them pieces.
void CheckFootprint(const Key& key, Position cell, TBlockColor kind) {
    using enum TBlockColor;
    key.Cell(cell);
    // Null for a kind that belongs to no family. Then the cell test above is all that is needed.
    const ElementKinds* member = MemberOf(kind);
    if (member && member->footprint.IsLarge()) {
        const Footprint& shape = member->footprint;
        // dx and dy lead from the named cell to the top-left corner: with dx -1 and width 2, a
        // piece at x 4 covers x 3 and 4.
        key.Rectangle(cell + Position(shape.dx, shape.dy), shape.width, shape.height);
    }
}

// Entries of cell * scale + kind * 10 + hp.
void CheckPackedPieces(const Key& key, const IntList& entries, int scale) {
    // With a scale of 1000, entry 25123 is cell 25, kind 12, hp 3. A scale of 10000 leaves three
    // digits for the kind: 251234 is cell 25, kind 123, hp 4. Packed goes first, as it refuses the
    // negatives that would spoil the remainder.
    key.Packed(entries, scale);
    for (const int entry : entries) {
        const int kind = entry % scale / 10;
        // Has to come before ToKind, which then gets a number below KindCount.
        key.Range("kind", kind, 0, KindCount - 1);
        CheckFootprint(key, Position(entry / scale), ToKind(kind));
    }
}

void CheckFixedPieces(const StageData& stage) {
    for (const auto& [cell, piece] : stage.StaticBlockMap) {
        const Key key("StageStaticBlockMap");
        // For these two the kind has to be a plain colour or None. For other pieces it just
        // selects the footprint.
        if (piece.Special == TSpecialBlock::Plane || piece.Special == TSpecialBlock::PlaneFactory)
            key.Range("colour", piece.BlockColor, TBlockColor::None, TBlockColor::MaxColor);
        CheckFootprint(key, Position(cell), piece.BlockColor);
        key.Hp(piece.Hp);
    }
    // The last digit is the kind itself, with no hp: 253 is kind 3 on cell 25.
    Key("StaticNormalBlock").Packed(stage.StaticNormalBlock, 10);
    CheckPackedPieces(Key("StaticBlockTight"), stage.StaticBlockTight, 1000);
    CheckPackedPieces(Key("StaticBlockTightExpand"), stage.StaticBlockTightExpand, 10000);
    Key("UnResort").Cells(stage.UnResort);
}

void CheckLayers(const StageData& stage) {
    Key("StageRopes").Pairs(stage.Ropes, 0, MaxAmount);
    Key("Box").Pairs(stage.Box, 0, 99);
    Key("BoxCollect").Cells(stage.BoxCollect);
    Key("Cage").Pairs(stage.Cage, 0, engine::ToInt(TCage::Cage2));
    Key("CageMove").Pairs(stage.CageMove, 0, MaxHp);
    Key("Cream").Pairs(stage.Cream, 0, MaxHp);
    Key("PlaneExtraScore").Pairs(stage.PlaneExtraScore, 0, MaxAmount);
    Key("SelfGrowIce").Cells(stage.SelfGrowIce);
    // The remainder after a scale of 10 is a single digit, so no range is given for it.
    Key("BubbleCover").Packed(stage.BubbleCover, 10);
    Key("BubbleCollect").Cells(stage.BubbleCollect);
    Key("Ice").Packed(OrEmpty(stage.Ice), 10);
    Key("StrengthIce").Cells(stage.StrengthIce);
}

void CheckCovers(const StageData& stage) {
    std::set<TBlockColor> clothKinds;
    for (const StageTableClothData& cloth : OrEmpty(stage.TableCloth)) {
        const Key key("TableCloth");
        key.Cells(cloth.position);
        key.Amount("count", cloth.collectData.CollectCount);
        // insert gives false in second when an earlier cloth already has the kind.
        if (!clothKinds.insert(cloth.collectData.BlockColor).second)
            key.Refuse("two cloths collect " + engine::EnumName(cloth.collectData.BlockColor));
    }
    for (const StagePuzzleData& puzzle : OrEmpty(stage.Puzzle))
        Key("Puzzle").Cells(puzzle.position);

    const Key strips("VerticalCover");
    strips.Packed(stage.VerticalCover, 100);
    // An entry is cell * 100 + height: 2503 is one cell wide and 3 high from cell 25. A height of
    // 0 tests the first cell alone.
    for (const int strip : stage.VerticalCover)
        strips.Rectangle(Position(strip / 100), 1, strip % 100);
}

// From the start of an area to the far side of its item, wherever that is drawn. The item may be the larger of the two.
int FurthestReach(int areaLength, int itemLength) {
    // The absolute value counts the start offsets, and one less is the last offset. Area 5 with
    // item 3 gives 2 + 3 = 5. Area 2 with item 3 would give -1, which max lifts to 0, so the reach
    // is 3. Area 1 with item 4 gives 1 + 4 = 5, further than either length.
    return std::max(std::abs(areaLength - itemLength + 1) - 1, 0) + itemLength;
}

void CheckUnderIce(const Key& key, const IntList& triples) {
    for (const RandArea& area : RandArea::ParseData(triples)) {
        // Sizes are bounded first, so the reach below is at least 1 and Rectangle tests the far
        // corner too.
        for (const int length : {area.size.x, area.size.y, area.collectSize.x, area.collectSize.y})
            key.Range("size", length, 1, BoardSize);
        key.Rectangle(area.leftTop, FurthestReach(area.size.x, area.collectSize.x),
                      FurthestReach(area.size.y, area.collectSize.y));
    }
}

void Check(const StageBottle& bottle) {
    const Key key("Bottle");
    key.Cell(Position(bottle.pos));
    key.Range("colour", bottle.color, TBlockColor::Bottle1, TBlockColor::BottleRand);
    key.Hp(bottle.hp);
    if (bottle.dir == TDirection::None)
        key.Refuse("a bottle has no direction");
}

void Check(const StageBigEatAColor2& bomb) {
    Key("BigEatAColor2").Rectangle(Position(bomb.pos), 2, 2);
}

void Check(const StageRotateColors& wheel) {
    const Key key("RotateColors");
    key.Range("size", wheel.size, 1, 2);
    key.Range("rotation", wheel.rotate, 0, 3);
    key.Rectangle(Position(wheel.pos), wheel.size, wheel.size);
}

// RandColor is accepted by name, wherever it stands in the enum.
void CheckColorOrRandom(const Key& key, TBlockColor color) {
    if (color != TBlockColor::RandColor)
        key.Range("colour", color, TBlockColor::None, TBlockColor::MaxColor);
}

void Check(const StageMultipleColor& block) {
    const Key key("MultipleColor");
    key.Cell(Position(block.pos));
    // At least one slot is required. The count also sets the limit for the random slots below,
    // which count from 0: with three colours, 0 to 2 pass.
    key.Range("slot count", Count(block.colors), 1, Match3MultipleColorLogic::maxColorNum);
    for (const TBlockColor color : block.colors)
        CheckColorOrRandom(key, color);
    for (const int slot : OrEmpty(block.randNum))
        key.Range("random slot", slot, 0, Count(block.colors) - 1);
}

void Check(const StageTreasureBox& box) {
    const Key key("TreasureBox");
    // The piece that the box creates is checked on the box's own cell, so a large kind has to fit
    // there.
    CheckFootprint(key, Position(box.pos), box.createColor);
    key.Hp(box.hp);
    key.Hp(box.createHp);
}

void Check(const StageFoldingPaper& paper) {
    const Key key("FoldingPaper");
    key.Cell(Position(paper.pos));
    key.Range("colour", paper.color, TBlockColor::FoldingPaper1, TBlockColor::FoldingPaperRand);
    key.Hp(paper.hp);
    key.Hp(paper.planeHp);
}

void Check(const StageCatPawCandy& candy) {
    const Key key("CatPawCandy");
    key.Cell(Position(candy.pos));
    CheckColorOrRandom(key, candy.createColor);
    key.Hp(candy.hp);
}

// Picks the Check overload by record type. The overloads have to stand above this template: they
// are in an unnamed namespace, which argument-dependent lookup would not search.
template <class Record>
void CheckEach(const std::vector<Record>& records) {
    for (const Record& record : records)
        Check(record);
}

// The kind of the fixed piece that the level puts on a cell, or None.
TBlockColor FixedKindAt(const StageData& stage, Position cell) {
    const int packed = cell.ToInt();
    // An entry in the map settles the answer, even if its kind is None. The packed lists are
    // searched just for a cell that the map lacks.
    if (const auto found = stage.StaticBlockMap.find(packed); found != stage.StaticBlockMap.end())
        return found->second.BlockColor;
    // The first entry for the cell decides within a list. kindFactor removes the hp digit: it is 1
    // where the remainder is the kind and 10 where an hp follows it.
    const auto find = [packed](const IntList& entries, int cellFactor, int kindFactor) {
        for (const int entry : entries) {
            if (entry / cellFactor == packed)
                return ToKind(entry % cellFactor / kindFactor);
        }
        return TBlockColor::None;
    };
    // The order of the lists is their priority, and None passes the question on to the next.
    for (const TBlockColor kind : {find(stage.StaticNormalBlock, 10, 1), find(stage.StaticBlockTight, 1000, 10),
                                   find(stage.StaticBlockTightExpand, 10000, 10)}) {
        if (kind != TBlockColor::None)
            return kind;
    }
    return TBlockColor::None;
}

void CheckElements(const StageData& stage) {
    Key("Statue").Cells(stage.Statue, 2);
    const Key iceCreators("BigIceCreator");
    iceCreators.Cells(stage.BigIceCreator, 2);
    // Its record does not make its pieces; without them nothing on the board could ever break it.
    for (const int cell : stage.BigIceCreator) {
        if (FixedKindAt(stage, Position(cell)) != TBlockColor::BigIceCreator)
            iceCreators.Refuse(fmt::format("cell {} has no big ice creator among the fixed pieces", cell));
    }
    Key("CollectBoardSeq").Cells(stage.CollectBoardSeq);
    Key("FlowerCollector").Cells(stage.FlowerCollector);
    Key("ItemCreator").Pairs(stage.ItemCreator, -MaxAmount, MaxAmount);
    for (const IntList& group : OrEmpty(stage.LinkGroup))
        Key("LinkGroup").Cells(group);
    CheckUnderIce(Key("Fish"), stage.Fish);
    CheckUnderIce(Key("Salmon"), stage.Salmon);
    CheckEach(stage.Bottle);
    CheckEach(stage.BigEatAColor2);
    CheckEach(stage.RotateColors);
    CheckEach(stage.MultipleColor);
    CheckEach(stage.TreasureBox);
    CheckEach(stage.FoldingPaper);
    CheckEach(stage.CatPawCandy);
}

} // namespace

void ValidateStage(const StageData& stage) {
    CheckGrid(stage);
    CheckSettings(stage);
    CheckRefill(stage);
    CheckRandbox(stage);
    CheckPortals(Key("StagePortalToMap"), stage.PortalToMap);
    CheckPortals(Key("StagePortalFromMap"), stage.PortalFromMap);
    CheckConveyors(stage);
    // Has to run before CheckElements, where FixedKindAt splits the same packed entries and
    // converts their kinds without testing them again.
    CheckFixedPieces(stage);
    CheckLayers(stage);
    CheckCovers(stage);
    CheckElements(stage);
}

} // namespace board
