// A full bottle's shot, which takes most things on its line with a single hit.

#include "board/data/StageDataRuntime.h"
#include "board/elements/ElementLogic.h"
#include "board/elements/bottle/Match3BottleLogic.h"
#include "board/model/BlockColorUtil.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/hits/HitLogic.h"

namespace board {

using enum TBlockColor;

namespace {

// Any delay keeps the eaten pieces from hitting their neighbours.
constexpr float ShotEatDelay = 0.01f;

// Kinds that ShootLoosePiece eats outright through HitLogic::Block, whatever their hit points.
// Nut, PlaneBless and Strawberry take the same path but must pass Weaken first, so they are not
// listed here.
constexpr KindTable<bool> EatenByShot = KindSet({Family(Block1), MatchBomb, MatchBombCollect, Step, Family(Flower1),
                                                 Family(Plane1), Family(Key1), Plane7, Family(PuzzlePiece1)});

struct Shot {
    Position bottle;
    TBlockColor bottleKind;
};

// Leaves a piece with one hit point, for the next hit to take. False when it has none.
bool Weaken(LogicBlock& block) {
    // The false matters to the callers: Weaken stands in the conditions of their else-if chains,
    // so a piece without hit points falls through to the later branches.
    if (block.Hp <= 0)
        return false;
    block.Hp = 1;
    return true;
}

// Ice at 2 gets two hits in a row, a special one and then an ordinary one. Ice at 1 and
// self-growing ice get a single ordinary hit.
void ShootIce(Match3Logic& logic, Position p) {
    const StageDataRuntime& layers = *logic.runtimeStageData;
    if (layers.iceMap[p] == 1 || layers.StrengthIceMap[p] == 1 || layers.SelfGrowIceMap[p])
        logic.m_hitLogic->Ice(p, false);
    if (layers.iceMap[p] == 2 || layers.StrengthIceMap[p] == 2) {
        logic.m_hitLogic->Ice(p, true);
        logic.m_hitLogic->Ice(p, false);
    }
}

// The tests are independent, unlike the else-if chain of HitTopLayer, so one shot goes through a
// bubble, a box and cream lying on the same cell.
void ShootCovers(Match3Logic& logic, Position p) {
    StageDataRuntime& layers = *logic.runtimeStageData;
    if (layers.bubbleCoverMap[p] > 0) {
        layers.bubbleCoverMap[p] = 1;
        logic.HitBubbleCover(p);
    }
    if (int& box = layers.boxMap[p]; box % 10 > 0) {
        // Keeps the tens and sets the last digit to 1, so that one hit is left: 23 becomes 23 / 10
        // * 10 + 1 = 21. A value such as 20 fails the test above and is left alone.
        box = box / 10 * 10 + 1;
        logic.HitBox(p, None);
    }
    if (layers.creamMap[p] > 0) {
        layers.SetCreamMap(p, 0);
        logic.HitCream(p);
    }
}

// Both kinds of cage are cut down to their last stage first, so the usual single hit is enough
// however strong they were.
void ShootCages(Match3Logic& logic, LogicBlock& block, Position p) {
    if (block.cage != TCage::None) {
        block.cage = TCage::Cage1;
        logic.HitCage(p);
    }
    if (block.cageMove > 0) {
        block.cageMove = 1;
        logic.HitCageMove(p);
    }
}

// The first matching branch wins, so the order counts. Weaken changes the piece while it is being
// tested, and the && lets it run for the named kinds alone: a Nut with 3 hit points drops to 1 and
// is then eaten by Block.
void ShootLoosePiece(Match3Logic& logic, LogicBlock& block, Position p, const Shot& shot) {
    const TBlockColor kind = block.color;
    if (block.IsBomb())
        logic.BombExplode(p, 0);
    else if (kind == EatAColor)
        logic.EatEatAColor_Normal(Match3BottleLogic::BottleToNormalColor(shot.bottleKind), p);
    else if (EatenByShot[kind] || (IsOneOf(kind, Nut, PlaneBless, Strawberry) && Weaken(block)))
        logic.m_hitLogic->Block(p, true, shot.bottle, ShotEatDelay, true, false);
    else if (block.IsHardBlock() && Weaken(block))
        logic.HitHardBlock(p, None);
    else if (kind == CollectBlock)
        logic.HitCollectBlock(p);
    else if (block.IsRandbox())
        logic.EatBlockRandbox(p, true);
    else if (kind == Chocolate)
        logic.HitChocolate(p);
    else if (InFamily(kind, HoneyCreator1))
        logic.EatBlockHoneyCreator(p);
    else if (kind == SlicedSalmon)
        logic.HitSlicedSalmon(p);
    else if (InFamily(kind, JamJar1))
        logic.HitJamJar(p, None);
    else if (kind == CatPawCandy)
        logic.GetElementLogic(kind)->OnBottleHit(p);
}

void ShootFixedPiece(Match3Logic& logic, LogicBlock& block, Position p) {
    const TBlockColor kind = block.color;
    // A CatPawCandy in the normal state already had its OnBottleHit in ShootLoosePiece, and the
    // element branch below would give it a second one.
    if (block.IsCatPawCandy() || block.IsBigEatAColor2() || (block.IsStatue() && block.Hp <= 0))
        return;
    if (ElementLogic* element = logic.GetElementLogic(kind))
        element->OnBottleHit(p);
    else if (kind == Nest)
        logic.HitNest(p);
    else if (InRange(kind, BigChocolate, BigChocolateEmpty))
        logic.HitBigChocolate(p, true, true);
    else if (kind == PlaneAngle && Weaken(block))
        logic.HitCandle(p);
}

void ShootCell(Match3Logic& logic, Position p, const Shot& shot) {
    ShootIce(logic, p);
    ShootCovers(logic, p);
    if (const BlockPtr block = logic.GetBlock(p)) {
        ShootCages(logic, *block, p);
        // Read after ShootCages, so a state that the cage hits have changed counts here.
        if (block->CurState() == BlockState::Normal)
            ShootLoosePiece(logic, *block, p, shot);
        // What came out of a random box may have fallen away already.
        if (logic.m_blocks[p] == block)
            ShootFixedPiece(logic, *block, p);
    }
    // Locks the cell against the neighbour hits of ClearThingsAround, except while a colour bomb
    // is at work.
    logic.SetProcessThingsAround(p);
}

} // namespace

// The bottle's neck takes up the first cell in its direction.
void Match3Logic::ProcessBottle_ClearLine(Position p, TBlockColor color, TDirection dir) {
    // Starts two cells from the bottle, so with the bottle in column 3 of a row the first cell
    // shot is two columns away. The loop ends at the first position that is not available.
    for (Position cell = GameUtil::GoTo(p, dir, 2); GameUtil::CheckPosAvailable(cell); cell.GoOneStep(dir))
        ShootCell(*this, cell, {p, color});
}

void Match3Logic::ProcessBottle_ClearBottleBlock(Position p, TDirection dir) {
    MakeSpriteFree(p);
    // A bottle at the edge may have its neck position off the board, hence the check before
    // anything is freed there.
    if (const Position neck = GameUtil::GoTo(p, dir); GameUtil::CheckPosAvailable(neck))
        MakeSpriteFree(neck);
    DropDown();
}

} // namespace board
