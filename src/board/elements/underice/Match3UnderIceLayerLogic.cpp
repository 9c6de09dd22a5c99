/*
 * Hides bread and salmon under the ice and frees each one when the last ice over its cells is
 * gone. Places are drawn at random inside the stage's areas, then each item keeps a set of its
 * iced cells that Collect shrinks. Bread is collected at once. A salmon is first cut for a while,
 * then OnDelayProcess sends its slices to pieces on the board, which turn into slices when these
 * land. Counters track cuts and flights, and a target cell stays locked until its slice arrives.
 */
#include "board/elements/underice/Match3UnderIceLayerLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/random/GameFTUESpecific.h"
#include "board/rules/random/GameRandom.h"

#include <algorithm>
#include <utility>

namespace board {

namespace {

constexpr float CutDuration = 1;
constexpr int LargeSalmonLength = 4;

// A 1 x 2 salmon gives 2 slices and a 2 x 4 gives 4, lying either way. Other sizes give none.
int SliceCount(const UnderIceItemRuntime& salmon) {
    const int breadth = std::min(salmon.size.x, salmon.size.y);
    const int length = std::max(salmon.size.x, salmon.size.y);
    return (breadth == 1 && length == 2) || (breadth == 2 && length == LargeSalmonLength) ? length : 0;
}

EMatch3Effect CutEffect(Position size) {
    if (size.x > size.y)
        return size.x == LargeSalmonLength ? EMatch3Effect::BlockSalmon_Large_H : EMatch3Effect::BlockSalmon_Small_H;
    return size.y == LargeSalmonLength ? EMatch3Effect::BlockSalmon_Large_V : EMatch3Effect::BlockSalmon_Small_V;
}

Area AreaOf(const UnderIceItemRuntime& item) {
    return {item.pos, item.size.x, item.size.y};
}

// Draws even when there is only one place, so that the numbers after it stay the same.
int DrawOffset(GameRandom& random, int areaLength, int itemLength) {
    // An area of 5 and an item of 2 leave 4 places, offsets 0 to 3. An item one cell longer than
    // its area leaves 0, which must not reach the remainder below.
    const int places = areaLength - itemLength + 1;
    return places == 0 ? 0 : random.Next() % places;
}

} // namespace

// Items must be placed before InitObject can look at the ice above them.
Match3UnderIceLayerLogic::Match3UnderIceLayerLogic(Match3Logic& logic, GameRandom& random) : m_logic(logic) {
    InitData(random);
    InitObject(breads);
    InitObject(salmons);
}

void Match3UnderIceLayerLogic::InitData(GameRandom& random) {
    map.Fill(false);
    // Breads draw before salmons from the same generator; swapping the two lines would move items
    // for a given seed.
    PlaceItems(breads, m_logic.runtimeStageData->breadRandArea, random);
    PlaceItems(salmons, m_logic.runtimeStageData->salmonRandArea, random);
}

void Match3UnderIceLayerLogic::PlaceItems(Items& items, const std::vector<RandArea>& areas, GameRandom& random) {
    items.clear();
    for (const RandArea& area : areas) {
        const int dx = DrawOffset(random, area.size.x, area.collectSize.x);
        const int dy = DrawOffset(random, area.size.y, area.collectSize.y);
        UnderIceItemRuntime& item = items.emplace_back();
        item.pos = area.leftTop + Position(dx, dy);
        item.size = area.collectSize;
        RefreshCells(item);
        MarkCells(item, true);
    }
}

// Rebuilds both sets from the current maps, so it may be called again whenever ice has come or
// gone.
void Match3UnderIceLayerLogic::RefreshCells(UnderIceItemRuntime& item) const {
    const StageDataRuntime& runtime = *m_logic.runtimeStageData;
    item.ice.clear();
    item.bigIceCreatorCover.clear();
    for (const Position cell : item.Cells()) {
        if (runtime.iceMap[cell] > 0)
            item.ice.insert(cell.ToInt());
        if (runtime.bigIceCreatorRangeMap[cell])
            item.bigIceCreatorCover.insert(cell.ToInt());
    }
}

void Match3UnderIceLayerLogic::MarkCells(const UnderIceItemRuntime& item, bool present) {
    for (const Position cell : item.Cells())
        map[cell] = present;
}

void Match3UnderIceLayerLogic::InitObject(Items& items) {
    // Without a big ice creator, visibility is left as it is. With one, an item that has no ice
    // over it starts hidden.
    if (m_logic.PlayingStageData->BigIceCreator.empty())
        return;
    for (UnderIceItemRuntime& item : items) {
        RefreshCells(item);
        if (item.ice.empty())
            item.visible = false;
    }
}

void Match3UnderIceLayerLogic::RefreshObject() {
    for (Items* items : {&breads, &salmons}) {
        for (UnderIceItemRuntime& item : *items) {
            RefreshCells(item);
            // A hidden item appears once the creator's range covers all of it: a 2 x 4 salmon
            // needs 8 cells. Nothing is hidden again here.
            if (engine::Count(item.bigIceCreatorCover) == item.size.x * item.size.y)
                item.visible = true;
        }
    }
}

void Match3UnderIceLayerLogic::Collect(int x, int y) {
    CollectBread({x, y});
    CollectSalmon({x, y});
}

// Takes one cell off the first visible item there and returns its index once no ice is left. The
// item stays in the list, so the caller must read it before erasing it, and use the index before
// the list changes.
std::optional<int> Match3UnderIceLayerLogic::BreakIce(Items& items, Position cell) {
    const auto item = std::ranges::find_if(
        items, [cell](const UnderIceItemRuntime& each) { return each.visible && each.Contains(cell.x, cell.y); });
    if (item == items.end())
        return std::nullopt;
    // The set is trimmed directly rather than rebuilt from the ice map, so the result does not
    // depend on when that map is updated.
    item->ice.erase(cell.ToInt());
    if (!item->ice.empty())
        return std::nullopt;

    item->visible = false;
    MarkCells(*item, false);
    return static_cast<int>(item - items.begin());
}

void Match3UnderIceLayerLogic::CollectBread(Position cell) {
    const std::optional<int> freed = BreakIce(breads, cell);
    if (!freed)
        return;
    m_logic.AddCollect(breads[*freed].pos, TBlockColor::Fish);
    breads.erase(breads.begin() + *freed);
    m_logic.RefreshUnderIceLayer();
}

void Match3UnderIceLayerLogic::CollectSalmon(Position cell) {
    const std::optional<int> freed = BreakIce(salmons, cell);
    if (!freed)
        return;
    // The salmon is copied and its cut started before the erase, which makes the index stale.
    m_delaySalmon.push_back(salmons[*freed]);
    StartCut(salmons[*freed]);
    salmons.erase(salmons.begin() + *freed);
    m_logic.RefreshUnderIceLayer();
    GameSound::PlaySoundNextFrame("Game_SalmonFly");
}

void Match3UnderIceLayerLogic::StartCut(const UnderIceItemRuntime& salmon) {
    salmonObject.push_back(m_logic.AddCustomeEffect(CutEffect(salmon.size), AreaOf(salmon)));
    // Raised here and lowered by the timer, this keeps OnDelayProcess waiting until every running
    // cut has ended.
    ++cuttingSalmon;
    m_logic.timer.AddDelayFunc(CutDuration, m_lifetime.Bind([this] { --cuttingSalmon; }));
}

bool Match3UnderIceLayerLogic::OnDelayProcess() {
    // One salmon still being cut holds back all the others, so they are sliced together.
    if (m_delaySalmon.empty() || cuttingSalmon > 0)
        return false;

    // Shared by all salmons in this round, so that two of them do not pick the same target.
    std::vector<Position> taken;
    for (size_t i = 0; i < m_delaySalmon.size(); ++i)
        Slice(m_delaySalmon[i], taken);
    m_delaySalmon.clear();
    // The list is emptied as it is read, so no effect is removed twice.
    for (const engine::NodeHandle& effect : std::exchange(salmonObject, {}))
        m_logic.RemoveCustomeEffect(effect);
    return true;
}

void Match3UnderIceLayerLogic::Slice(const UnderIceItemRuntime& salmon, std::vector<Position>& taken) {
    const Area from = AreaOf(salmon);
    const int slices = SliceCount(salmon);
    std::vector<Position> cells = m_logic.FindNormalBlockPos(TBlockColor::SlicedSalmon, slices, taken);
    m_logic.ftueSpecific->Salmon(cells);

    // Slices without a target are collected on the spot: with 4 slices and 3 cells, one counts
    // from the salmon's place.
    for (int i = engine::Count(cells); i < slices; ++i)
        m_logic.AddCollect(from.pos, TBlockColor::SlicedSalmon);
    for (const Position cell : cells) {
        taken.push_back(cell);
        // Held until LandSlice releases it, so each lock taken here needs its landing.
        m_logic.m_lockMap.AddLock(cell);
        ++flyingSalmon;
        m_logic.GameAreaToGameArea(TBlockColor::Salmon, from, cell,
                                   m_lifetime.Bind([this, cell](int) { LandSlice(cell); }));
    }
}

void Match3UnderIceLayerLogic::LandSlice(Position cell) {
    // The piece may be gone by the time the slice lands; the slice is then collected directly, so
    // the total still adds up.
    if (const BlockPtr block = m_logic.GetBlock(cell))
        block->ChangeColor(TBlockColor::SlicedSalmon, 0);
    else
        m_logic.AddCollect(cell, TBlockColor::SlicedSalmon);
    // Both paths must reach these two lines, or the flight count and the lock would never clear.
    --flyingSalmon;
    m_logic.m_lockMap.ReleaseLock(cell);
}

// Counts salmons still under the ice, hidden ones too: a 1 x 2 and a 2 x 4 make 6. One being cut
// has left the list and is not included.
int Match3UnderIceLayerLogic::GetSlicedSalmonNum() const {
    int slices = 0;
    for (const UnderIceItemRuntime& salmon : salmons)
        slices += SliceCount(salmon);
    return slices;
}

} // namespace board
