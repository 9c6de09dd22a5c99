// Which layer or piece of a cell takes a hit: a special's, an eaten neighbour's, or the after-effect of its own eating.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/ElementLogic.h"
#include "board/families/Families.h"
#include "board/model/BlockColorUtil.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/hits/HitLogic.h"

namespace board {

using enum TBlockColor;

namespace {

// The elements that care which colour was eaten next to them, and on which side.
constexpr KindTable<bool> HeedsNeighbourColor = KindsWith(Trait::HeedsNeighbourColour);

// After-effects do nothing to these, and do not reach the ice under them.
constexpr KindTable<bool> IgnoresAfterEffect = KindsWith(Trait::IgnoresAfterEffect);

// Refused and Taken both keep the hit from going deeper. They differ in TouchCell, where only
// Taken spares the cell further hits of the wave.
enum class LayerHit { NoLayer, Refused, Taken };

// A box of another colour refuses the hit, and still shields what is under it.
LayerHit HitTopLayer(Match3Logic& logic, Position p, TBlockColor color) {
    // One call hits one layer, the first found in the order vertical cover, bubble, box, cream.
    // What lies under it has to wait for another hit.
    const StageDataRuntime& layers = *logic.runtimeStageData;
    if (layers.verticleCoverMap[p])
        logic.HitVerticleCover(p);
    else if (layers.bubbleCoverMap[p] > 0)
        logic.HitBubbleCover(p);
    else if (layers.boxMap[p] > 0)
        return logic.HitBox(p, color) ? LayerHit::Taken : LayerHit::Refused;
    else if (layers.creamMap[p] > 0)
        logic.HitCream(p);
    else
        return LayerHit::NoLayer;
    return LayerHit::Taken;
}

bool IsBigChocolate(TBlockColor kind) {
    return InRange(kind, BigChocolate, BigChocolateEmpty);
}

// Every element has its own idea of which hits are special.
bool IsSpecialHitFor(const LogicBlock& element, bool isBomb, bool isPlane) {
    // For the first trait isBomb plays no part, so a hit that is neither bomb nor plane is special
    // too. A hit flagged as both is not special for such a kind, but is for one with
    // SpecialHitByBomb.
    const TBlockColor kind = element.color;
    if (HasTrait(kind, Trait::SpecialHitUnlessPlane))
        return !isPlane;
    return (isBomb && HasTrait(kind, Trait::SpecialHitByBomb)) || (isPlane && HasTrait(kind, Trait::SpecialHitByPlane));
}

// A special's hit on a piece that the rules look after themselves. True when it absorbs the hit.
bool StrikeObstacle(Match3Logic& logic, const LogicBlock& block, Position p, bool isBombOrPlane) {
    // False means that the piece is an ordinary one, which the caller goes on to eat. A collect
    // board absorbs the hit without anything happening to it.
    const TBlockColor kind = block.color;
    if (kind == Nut)
        logic.HitNut(p);
    else if (kind == Step)
        logic.HitBlockStep(p);
    else if (kind == Strawberry)
        logic.HitStrawberry(p);
    else if (kind == PlaneBless)
        logic.HitPlaneBless(p);
    else if (kind == PlaneAngle)
        logic.HitCandle(p);
    else if (block.IsHardBlock())
        logic.HitHardBlock(p, None);
    else if (kind == CollectBlock)
        logic.HitCollectBlock(p);
    else if (IsBigChocolate(kind))
        logic.HitBigChocolate(p, isBombOrPlane, false);
    else if (kind == Chocolate)
        logic.HitChocolate(p);
    else if (block.IsRandbox())
        logic.EatBlockRandbox(p, false);
    else if (kind == Link)
        logic.HitLink(p, true);
    else if (kind == ItemCreator)
        logic.HitItemCreator(p);
    else if (kind == SlicedSalmon)
        logic.HitSlicedSalmon(p);
    else if (block.IsJamJar())
        logic.HitJamJar(p, None);
    else
        return block.IsCollectBoard();
    return true;
}

// The functions for a neighbour's hit return whether the cell is to be spared the rest of the wave.

// Most elements decide that for themselves.
bool TouchElement(ElementLogic& element, TBlockColor kind, Position p, Position eaten, TBlockColor color) {
    // A CatPawCandy ignores its neighbours unless it has the trait tested first. Of the elements,
    // only RoundStone and Chips are then spared, so the others can be hit again from another side
    // in the same wave.
    if (HeedsNeighbourColor[kind])
        element.OnClearThingsAroundHit(p, eaten, color);
    else if (kind != CatPawCandy)
        element.OnClearThingsAroundHit(p);
    return IsOneOf(kind, RoundStone, Chips);
}

// Nut, Strawberry and PlaneBless turn the result of their hit round: when the hit function returns
// true, the cell stays open to the rest of the wave. An ItemCreator is spared after every hit.
bool TouchLooseObstacle(Match3Logic& logic, const LogicBlock& block, Position p, TBlockColor color) {
    switch (block.color) {
    case Nut:
        return !logic.HitNut(p);
    case Strawberry:
        return !logic.HitStrawberry(p);
    case PlaneBless:
        return !logic.HitPlaneBless(p);
    case ItemCreator:
        logic.HitItemCreator(p);
        return true;
    case Step:
        logic.HitBlockStep(p);
        return false;
    case CollectBlock:
        logic.HitCollectBlock(p);
        return false;
    case Chocolate:
        logic.HitChocolate(p);
        return false;
    case SlicedSalmon:
        logic.HitSlicedSalmon(p);
        return false;
    default:
        if (block.IsHardBlock())
            logic.HitHardBlock(p, color);
        else if (block.IsJamJar())
            logic.HitJamJar(p, color);
        return false;
    }
}

bool TouchCell(Match3Logic& logic, Position p, Position eaten, TBlockColor color) {
    // A box that refuses the colour is not locked. If a red neighbour fails to open it, a blue one
    // eaten in the same wave can still try.
    if (const LayerHit hit = HitTopLayer(logic, p, color); hit != LayerHit::NoLayer)
        return hit == LayerHit::Taken;
    const BlockPtr block = logic.GetBlock(p);
    // What is left after the layers on the cell is a piece with its own special layer, and that
    // keeps neighbour hits off.
    if (!block || block->HasSpecialLayer())
        return false;
    // Asked before the named kinds below, so a piece that has an ElementLogic is never handled by
    // them.
    if (ElementLogic* element = logic.GetElementLogic(block->color))
        return TouchElement(*element, block->color, p, eaten, color);

    // These are hit even while they fall or are being eaten, and are spared the rest of the wave.
    // Loose obstacles are touched only when they do neither.
    if (block->IsNest())
        logic.HitNest(p);
    else if (block->IsPlaneFactory())
        logic.HitPlaneFactory(p);
    else if (block->color == PlaneAngle)
        logic.HitCandle(p);
    else if (block->color == Link)
        logic.HitLink(p, false);
    else
        return !block->IsDroping() && !block->IsEating() && TouchLooseObstacle(logic, *block, p, color);
    return true;
}

// False when the piece lets the after-effect through to the ice.
bool TakeAfterEffect(Match3Logic& logic, const LogicBlock& block, Position p) {
    const TBlockColor kind = block.color;
    // A cage takes the after-effect in place of the piece inside, so it comes before any test of
    // the kind.
    if (block.cage != TCage::None) {
        logic.HitCage(p);
        logic.m_dropLogic->needProcessDropDownEnd = true;
    } else if (block.cageMove != 0) {
        logic.HitCageMove(p);
    } else if (IsOneOf(kind, RoundStone, Chips, GrowHP, GrowHPCollect)) {
        // For a RoundStone the after-effect counts as a special hit, for the other three as an
        // ordinary one.
        logic.GetElementLogic(kind)->OnHit(p, kind == RoundStone);
    } else if (kind == Nest) {
        logic.HitNest(p);
    } else if (block.IsPlaneFactory()) {
        logic.HitPlaneFactory(p);
    } else if (IsOneOf(kind, Step, PlaneBless, PlaneAngle, Strawberry, CollectBlock) || block.IsHardBlock()) {
        StrikeObstacle(logic, block, p, false);
    } else {
        // True here means that the piece ignores the hit and shields its ice. For the remaining
        // kinds the hit passes on to the ice.
        return IgnoresAfterEffect[kind];
    }
    return true;
}

// The last check is what makes SetProcessThingsAround work: a cell it has locked stays closed
// until m_clearAroundLockMap is cleared.
bool IsOpenToNeighbours(const Match3Logic& logic, Position p) {
    return GameUtil::CheckPosAvailable(p) && !logic.runtimeStageData->IsUnderClothOrPuzzle(p) &&
           !logic.m_clearAroundLockMap.IsLock(p);
}

} // namespace

// True means that the hit is used up and the caller must not eat the piece. Layers come first,
// then cages, then the piece itself.
bool Match3Logic::HitSpecialLayerOrBlock(Position p, bool isBomb, bool isPlane, float delay) {
    if (!GameUtil::CheckPosAvailable(p) || runtimeStageData->IsUnderClothOrPuzzle(p))
        return false;
    // With the colour None, a box that refuses the hit still counts as having absorbed it, because
    // anything but NoLayer ends the call.
    if (HitTopLayer(*this, p, None) != LayerHit::NoLayer)
        return true;
    const BlockPtr block = GetBlock(p);
    // A BigEatAColor2 without a special layer is left to the caller, like an empty cell.
    if (!block || (block->IsBigEatAColor2() && !block->HasSpecialLayer()))
        return false;

    if (block->cage != TCage::None) {
        HitCage(p);
    } else if (block->cageMove != 0) {
        HitCageMove(p);
    } else if (block->IsHoneyCreator()) {
        // The caller's own eat still follows.
        EatBlockHoneyCreator(p);
        // True would make EatBlock return early, without queueing the after-effects of this cell.
        return false;
    } else if (ElementLogic* element = GetElementLogic(block->color)) {
        element->OnHit(p, IsSpecialHitFor(*block, isBomb, isPlane));
        // A matched candy stays, but its cell has the after-effects of an eaten one.
        if (block->IsCatPawCandy() && !isBomb && !isPlane)
            AddDelayProceedGrid(p.x, p.y, delay, block, false, true);
    } else {
        return StrikeObstacle(*this, *block, p, isBomb || isPlane);
    }
    return true;
}

// Hits the four neighbours with the match colour of the eaten piece, and locks those that report
// themselves done. Cells locked on the board are passed over, which ClearAroundTogether relies on.
void Match3Logic::ClearThingsAround(int x, int y, TBlockColor color) {
    const Position eaten(x, y);
    const TBlockColor matchColor = GameUtil::GetMatchColor(color);
    for (TDirection side : StraightDirections) {
        const Position p = GameUtil::GoTo(eaten, side);
        if (IsOpenToNeighbours(*this, p) && !m_lockMap.IsLock(p) && TouchCell(*this, p, eaten, matchColor))
            SetProcessThingsAround(p);
    }
}

// Reaches cream on the four neighbours and no other layer. It does not look at m_lockMap, unlike
// ClearThingsAround.
void Match3Logic::ClearSelfGrown(int x, int y) {
    for (TDirection side : StraightDirections) {
        const Position p = GameUtil::GoTo({x, y}, side);
        if (IsOpenToNeighbours(*this, p) && runtimeStageData->creamMap[p] > 0) {
            HitCream(p);
            SetProcessThingsAround(p);
        }
    }
}

// Under a colour bomb every eaten piece gets its own hit.
void Match3Logic::SetProcessThingsAround(int x, int y) {
    // Locking here would let a cell be hit once for a whole colour bomb, however many pieces were
    // eaten around it.
    const TSpecialEffect effect = m_curSpecialEffectData.effect;
    if (effect != TSpecialEffect::EEatAColor && effect != TSpecialEffect::EEatAColor2)
        m_clearAroundLockMap.AddLock(x, y);
}

// Works off one record of an eaten cell: first the cell itself, then its neighbours. A covered
// cell, or one whose grid data is 0, does neither.
void Match3Logic::ProcessEatChanges(const DelayProceedGrid& processGrid) {
    const Position p(processGrid.x, processGrid.y);
    if (runtimeStageData->IsCovered(p) || PlayingStageData->GridData[p] == 0)
        return;
    // The record's colour is used because the piece may be gone by now. A layer that is there,
    // even a box that refuses, keeps the hit from the piece and the ice.
    if (HitTopLayer(*this, p, processGrid.color) == LayerHit::NoLayer) {
        const BlockPtr block = GetBlock(p);
        // An empty cell goes straight to the ice. With a piece, the ice is hit only if
        // TakeAfterEffect lets the hit through.
        if (!block || !TakeAfterEffect(*this, *block, p))
            m_hitLogic->Ice(p, processGrid.bHitBySpecial);
    }
    if (processGrid.bProcessThingsAround)
        m_hitLogic->ClearAround(p, processGrid.color);
    // Runs after ClearAround, so cream that was just hit there is already locked and does not lose
    // a second layer, except under a colour bomb, which sets no locks.
    if (processGrid.bProcessSelfGrown)
        ClearSelfGrown(p.x, p.y);
}

} // namespace board
