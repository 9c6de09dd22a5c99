/*
 * Scores the cells of the board for a plane and draws a target from the best ones. CalcPlaneEatPos
 * and CalcValues both run ComputeValues, which wipes the scores, notes the needed kinds, values
 * cell after cell and last raises the cells below fruits. GetPlaneEatPos reads those scores, so a
 * scoring call must come first; it can then be called repeatedly, as MarkHit takes each choice
 * out. The hit map outlives a new scoring and keeps earlier targets closed until ClearHitMap.
 */
#include "board/targeting/GamePlane.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/underice/Match3UnderIceLayerLogic.h"
#include "board/families/Families.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>
#include <utility>

namespace board {

using enum TBlockColor;

namespace {

// Lower than MIN_VALUE, so that a hole can be told from a cell that is merely closed.
// GetPlaneEatPos starts at 0 and picks neither.
constexpr int HoleValue = -2000000;
// The two main tiers: what a target needs, and any other obstacle.
constexpr int Wanted = 10000;
constexpr int Obstacle = 1000;

// What a kind is worth when a target needs it, when none does, and on top of either.
struct Score {
    int collect = 0;
    int notCollect = 0;
    int always = 0;
};

// A family names how a plane sees its kinds; the worth of each is the plane's.
constexpr Score ScoreOf(PlaneAim aim) {
    // KindValue adds the third number to one of the first two. A needed Prize is thus 9000 + 1000
    // = 10000, level with Wanted, and an unneeded one 1000. An unneeded Avoided kind is at -1000,
    // out of the draw unless a layer such as ice lifts it.
    switch (aim) {
    case PlaneAim::Ignored:
        return {};
    case PlaneAim::Plain:
        return {900, 0, 0};
    case PlaneAim::Cream:
        return {11000, Obstacle, 0};
    case PlaneAim::Avoided:
        return {0, -Obstacle, 0};
    case PlaneAim::Prize:
        return {9000, 0, Obstacle};
    case PlaneAim::Obstacle:
        return {Wanted, Obstacle, 0};
    case PlaneAim::Nest:
        return {950, 950, 0};
    case PlaneAim::Blessing:
        return {Wanted, 0, 0};
    case PlaneAim::IceSource:
        return {0, Obstacle, 0};
    case PlaneAim::Blocker:
        return {0, 0, Obstacle};
    case PlaneAim::Bonus:
        return {0, 0, 900};
    }
    return {};
}

constexpr KindTable<Score> Scores =
    KindsTable<Score>([](const ElementKinds& member, TBlockColor) { return ScoreOf(member.aim); });

template <int Score::*Column>
constexpr KindTable<int> ScoreColumn() {
    KindTable<int> column;
    for (TBlockColor kind = None; kind < MaxCount; kind = kind + 1)
        column[kind] = Scores[kind].*Column;
    return column;
}

constexpr KindTable<int> collectColorScore = ScoreColumn<&Score::collect>();
constexpr KindTable<int> notCollectColorScore = ScoreColumn<&Score::notCollect>();
constexpr KindTable<int> colorScore = ScoreColumn<&Score::always>();

// The kind under which a piece is scored.
constexpr KindTable<TBlockColor> colorTransform = [] {
    KindTable<TBlockColor> table;
    for (TBlockColor kind = None; kind < MaxCount; kind = kind + 1) {
        // KindInFamily is tested first, so MemberOf is asked only about kinds that have a family.
        // A scoredAs of None leaves the kind standing for itself.
        table[kind] = KindInFamily[kind] && MemberOf(kind)->scoredAs != None ? MemberOf(kind)->scoredAs : kind;
    }
    return table;
}();
constexpr KindTable<bool> isMinValueColor = KindsWith(Trait::PlaneLeastValue);
constexpr KindTable<bool> isFruitExitIgnoreColor = KindsWith(Trait::FruitExitIgnores);

bool IsBusyOrSpent(const LogicBlock& block) {
    if (block.CurState() != BlockState::Normal && block.CurState() != BlockState::Locked)
        return true;
    return ((block.IsStatue() || block.color == PlaneAngle) && block.Hp == 0) ||
           (block.IsCatPawCandy() && block.isBeingHitted);
}

// Takes the scoring kind: under a box or cream that is the layer's kind, so the block's own
// refusal does not count and the layer can still be hit.
bool IgnoresHits(TBlockColor kind, const LogicBlock& block) {
    return (kind == InvokeBlock && !block.hittable) || (InRange(kind, GroupBlock1, GroupBlock3) && block.Hp == 0) ||
           (kind == GroupIceBlock && block.Hp >= 2);
}

// A block that heals is worth most when one more hit will finish it.
int HpValue(TBlockColor kind, int hp, bool needed) {
    if (kind == Statue)
        return hp < 1 ? 0 : needed ? Wanted : Obstacle;
    // GrowHPCollect gets the bonus needed or not, GrowHP only while no target needs it. At 3 HP
    // both add 0, at 2 both add 1000, and at 1 they add 12000 and 9000.
    if (kind != GrowHPCollect && (kind != GrowHP || needed))
        return 0;
    if (hp == 1)
        return kind == GrowHPCollect ? 12000 : 9000;
    return hp == 2 ? Obstacle : 0;
}

bool CannotClearFruitPath(const LogicBlock& block) {
    return isFruitExitIgnoreColor[block.color] || (block.color == GroupIceBlock && block.Hp > 1) ||
           (block.color == PlaneAngle && block.Hp == 0) || block.IsEating() || (block.IsStatue() && block.Hp < 1);
}

} // namespace

void GamePlane::ResetCollectTarget() {
    m_collectTarget = {};
    const std::vector<CollectData>& targets = m_logic.PlayingStageData->CollectTargets;
    // Runs parallel to the targets: rest[i] is what remains of targets[i]. A kind listed twice
    // stays needed while either entry has something left.
    const std::vector<int>& rest = m_logic.runtimeStageData->restCollectTarget;
    // The editor adds targets that have no count yet.
    for (size_t i = 0; i < targets.size() && i < rest.size(); ++i) {
        if (rest[i] > 0)
            m_collectTarget[targets[i].BlockColor] = true;
    }
}

void GamePlane::CalcPlaneEatPos(Position planePos, bool /*canHitNear*/) {
    ComputeValues(planePos, true);
}

const Grid<int>& GamePlane::CalcValues(bool canHitNear) {
    ComputeValues(Position::UnAvailablePos, canHitNear);
    return m_values;
}

void GamePlane::ComputeValues(Position planePos, bool canHitNear) {
    // Cells that IsOutOfReach rejects are not written in the loop below and keep the MIN_VALUE set
    // here.
    ResetPlaneScore();
    ResetCollectTarget();
    MarkNearCells(planePos);
    for (const Position p : m_logic.blockArea->ColumnCells()) {
        if (m_logic.PlayingStageData->GridData[p] == 0)
            m_values[p] = HoleValue;
        else if (!IsOutOfReach(p, canHitNear))
            m_values[p] = CellValue(p);
    }
    // Has to come last: it adds to the values set above and passes over cells left at MIN_VALUE or
    // HoleValue.
    AddFruitExitBonuses();
}

// Among equals, a plane prefers to leave the columns that its own blast has disturbed.
void GamePlane::MarkNearCells(Position planePos) {
    m_nearPointMap.Fill(false);
    m_nearLineValue.Fill(0);
    if (!planePos.IsAvailable())
        return;
    for (const Position p : m_logic.blockArea->ColumnCells()) {
        m_nearPointMap[p] = Position::GetSqrtDistance(p, planePos) <= 1;
        // Gives -2 in the plane's own column, -1 in the columns beside it and 0 further away. That
        // is tiny next to the tiers, but it does push a cell worth 0 below 0 and so out of the
        // draw.
        m_nearLineValue[p] = std::min(std::abs(p.x - planePos.x) - 2, 0);
    }
}

bool GamePlane::IsOutOfReach(Position p, bool canHitNear) const {
    const StageDataRuntime& runtime = *m_logic.runtimeStageData;
    // Of a vertical cover only the top cells can be reached. The hit map is read here too, so a
    // new scoring does not bring back an earlier target.
    if ((m_nearPointMap[p] && !canHitNear) || m_planeHitMap[p] || runtime.IsUnderClothOrPuzzle(p) ||
        m_logic.m_lockMap.IsLock(p) || (runtime.verticleCoverMap[p] && !runtime.verticleCoverTopMap[p]))
        return true;
    const BlockPtr block = m_logic.GetBlock(p);
    return (block && IsBusyOrSpent(*block)) || isMinValueColor[ScoringKind(p)];
}

TBlockColor GamePlane::ScoringKind(Position p) const {
    const StageDataRuntime& runtime = *m_logic.runtimeStageData;
    // The outermost layer decides: a box hides cream, and cream hides the block. Box values 1 to 9
    // count as Box, 10 and up as ColorBox.
    if (runtime.boxMap[p] > 0)
        return runtime.boxMap[p] >= 10 ? ColorBox : Box;
    return runtime.creamMap[p] > 0 ? SelfGrow : colorTransform[m_logic.GetBlockColor(p.x, p.y)];
}

int GamePlane::CellValue(Position p) const {
    const StageDataRuntime& runtime = *m_logic.runtimeStageData;
    // A bubble takes the hit, so nothing under it counts.
    const bool bubble = runtime.bubbleCoverMap[p] > 0;
    const TBlockColor kind = bubble ? None : ScoringKind(p);
    const BlockPtr block = bubble ? nullptr : m_logic.GetBlock(p);

    // A needed Plain kind in the plane's own column, with no HP bonus, starts at -2 + 900 = 898;
    // an iceMap of 2 then makes it 10798.
    int value = m_nearLineValue[p] + KindValue(kind, block.get());
    if (bubble)
        value += runtime.bubbleCollectMap[p] || m_collectTarget[BubbleCoverCollect] ? Wanted : Obstacle;
    else if (kind != None)
        value += IceValue(p);
    if (block) {
        value += block->cage != TCage::None ? Obstacle : 0;
        value += block->cageMove != 0 ? Obstacle : 0;
        value -= block->IsPlane() && !runtime.IsMidCover(p) ? Obstacle : 0;
    }

    // Replaces the sum so far, near-column step included: the top of a cover is worth 1000
    // whatever lies beneath.
    if (runtime.verticleCoverTopMap[p])
        value = Obstacle;
    if (block && IgnoresHits(kind, *block))
        value = MIN_VALUE;
    if (runtime.PlaneExtraScoreMap[p] > 0)
        value += m_logic.PlayingStageData->PlaneExtraScoreStep * 10;
    return value;
}

int GamePlane::IceValue(Position p) const {
    const StageDataRuntime& runtime = *m_logic.runtimeStageData;
    int value = 0;
    if (runtime.iceMap[p] == 1 && m_logic.m_underIcelogic->Exist(p.x, p.y))
        value = Wanted;
    else if (runtime.iceMap[p] == 2)
        value = 9900;
    // These layers add up, also with the ice above: an iceMap of 2 together with strength ice
    // gives 9900 + 10000 = 19900.
    for (const bool iced : {runtime.SelfGrowIceMap[p], runtime.StrengthIceMap[p] > 0, runtime.GroupIceMap[p] > 0})
        value += iced ? Wanted : 0;
    return value;
}

int GamePlane::KindValue(TBlockColor kind, const LogicBlock* block) const {
    const bool needed = m_collectTarget[kind];
    return colorScore[kind] + (needed ? collectColorScore[kind] : notCollectColorScore[kind]) +
           (block ? HpValue(kind, block->Hp, needed) : 0);
}

void GamePlane::AddFruitExitBonuses() {
    const BlockArea& area = *m_logic.blockArea;
    for (int x = area.BlockXStart; x <= area.BlockXEnd; ++x) {
        for (int y = area.BlockYStartLine.at(x); y <= area.BlockYEndLine.at(x); ++y) {
            // Going on from the exit's row means that a second fruit between the first and its
            // exit does not raise the same cells twice. Without an exit, BoardSize ends the
            // column.
            if (m_logic.GetBlockColor(x, y) == PlaneDesign)
                y = AddFruitExitBonus({x, y}).value_or(BoardSize);
        }
    }
}

// Returns the row of the exit below the fruit.
std::optional<int> GamePlane::AddFruitExitBonus(Position fruit) {
    for (int y = fruit.y + 1; y <= m_logic.blockArea->BlockYEnd; ++y) {
        // Given before the exit is known, so a fruit with no exit below it still raises the cells
        // down to BlockYEnd. The exit's own cell is raised too.
        AddFruitPathBonus({fruit.x, y}, y == fruit.y + 1);
        if (m_logic.PlayingStageData->CheckGridFlag(fruit.x, y, GridFlag::GiftExit))
            return y;
    }
    return std::nullopt;
}

void GamePlane::AddFruitPathBonus(Position p, bool rightBelowFruit) {
    const StageDataRuntime& runtime = *m_logic.runtimeStageData;
    int& value = m_values[p];
    // A hole is left alone too: raised to zero, it would become a target.
    if (value == MIN_VALUE || value == HoleValue || m_planeHitMap[p] || runtime.IsUnderClothOrPuzzle(p))
        return;

    const BlockPtr block = m_logic.GetBlock(p);
    if (runtime.verticleCoverMap[p]) {
        if (runtime.verticleCoverTopMap[p])
            value += rightBelowFruit ? Wanted - 1 : Wanted;
    } else if (!block) {
        // Without a soft cover an empty cell is only lifted to 0, which leaves it in the draw as a
        // last resort.
        value = std::max(value, 0) + (runtime.IsSoftCovered(p) ? Wanted : 0);
    } else if (CannotClearFruitPath(*block)) {
        return;
    } else if (block->IsStatue()) {
        value += Wanted;
    } else {
        // Lifting to 0 first cancels small deductions: a block at -2 ends at 10000, or at 9999
        // right below the fruit, so that of two otherwise equal blocks the lower one goes first. A
        // locked block gets the full 10000 even there.
        value = std::max(value, 0) + (rightBelowFruit && block->CurState() != BlockState::Locked ? Wanted - 1 : Wanted);
    }
}

Position GamePlane::GetPlaneEatPos() {
    // Starting at 0 keeps negative values out, closed cells and holes among them; a cell worth
    // exactly 0 can still be chosen.
    int best = 0;
    std::vector<Position> equals;
    for (const Position p : m_logic.blockArea->ColumnCells()) {
        if (m_planeHitMap[p] || m_values[p] < best)
            continue;
        // The exchange returns the old best, so a strictly higher value empties the list while an
        // equal one joins it.
        if (std::exchange(best, m_values[p]) < m_values[p])
            equals.clear();
        equals.push_back(p);
    }
    if (equals.empty())
        return Position::UnAvailablePos;

    // The first of them has two chances.
    equals.push_back(equals.front());
    // With three equals the list has four entries, two of them the first cell.
    const Position chosen = equals.at(m_logic.GetRandom(engine::Count(equals)));
    MarkHit(chosen);
    return chosen;
}

void GamePlane::MarkHit(Position p) {
    m_values[p] = MIN_VALUE;
    m_planeHitMap[p] = true;
    m_planeHitMapChanged = true;

    const BlockPtr block = m_logic.GetBlock(p);
    if (!block || !block->IsStatue())
        return;
    // A statue fills 2 by 2 cells, and all of them must close together, or the next plane could
    // fly to the same statue. Their values stay as they are; the hit map alone keeps
    // GetPlaneEatPos away.
    if (const Position leftTop = m_logic.PlayingStageData->GetStatuLeftTopPoint(p.x, p.y); leftTop.IsAvailable()) {
        for (const Position cell : CellRange(leftTop, 2, 2))
            m_planeHitMap[cell] = true;
    }
}

// A chosen cell is not back in the draw at once: its value stays at MIN_VALUE until the next
// scoring.
void GamePlane::ClearHitMap() {
    if (m_planeHitMapChanged)
        m_planeHitMap.Fill(false);
}

} // namespace board
