// What one hit does to the pieces that do not match but are worn down.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/gravity/DropLogic.h"
#include "core/base/Debug.h"
#include "core/config/CustomConfig.h"

#include <algorithm>

namespace board {

using enum TBlockColor;
using Effect = EMatch3Effect;

namespace {

// Handles hits on pieces that wear down, fill up or charge instead of matching. Most methods fetch
// the piece through RestingBlock, WearDown or EatOutright, which turn away cells with nothing to
// hit, then add effects and sounds and call ReducePlaneExtraScore. Hit points live on the piece,
// except that nests and collect boards also keep theirs in runtimeStageData. Some results are
// queued for later in m_delayPlaneBless and m_delayPlaneFactory, and HitPlaneFactoryEnd completes
// a factory's change at the target cell.
constexpr int FactoryFullCharge = 3;

// Null when there is no piece, or one that is falling or being eaten.
BlockPtr RestingBlock(const Match3Logic& logic, Position p) {
    BlockPtr block = logic.GetBlock(p);
    return block && !block->IsDroping() && !block->IsEating() ? block : nullptr;
}

// Takes a hit point, and eats the piece with its last. Null when there was nothing to hit.
BlockPtr WearDown(const Match3Logic& logic, Position p) {
    BlockPtr block = RestingBlock(logic, p);
    if (!block || block->Hp <= 0)
        return nullptr;
    // The piece comes back with its hit points already lowered. Callers recognise the last hit by
    // IsEating, which is a sound test because RestingBlock has turned away pieces that were being
    // eaten before.
    block->ChangeHP(block->Hp - 1);
    if (block->Hp == 0)
        block->Eat(0);
    return block;
}

// Eats a piece that takes a single hit. False when there was nothing to hit.
bool EatOutright(Match3Logic& logic, Position p) {
    const BlockPtr block = RestingBlock(logic, p);
    if (!block)
        return false;
    // Hit points are not looked at, so whatever the piece has left, it goes at once.
    block->Eat(0);
    logic.runtimeStageData->ReducePlaneExtraScore(p);
    return true;
}

// The number by which an effect is told a family member's colour.
int ColorNumber(TBlockColor first, TBlockColor member) {
    return engine::ToInt(FamilyColor(first, member));
}

void EatHardBlock(Match3Logic& logic, LogicBlock& block, Position p) {
    block.Eat(0);
    const bool flies = logic.AddCollect(p.x, p.y, block.color, HardBlock);
    // HardBlock7 stands outside the colour numbering, so it is given MaxColor instead of a number
    // worked out from the family.
    const int number = block.color == HardBlock7 ? engine::ToInt(MaxColor) : ColorNumber(HardBlock1, block.color);
    logic.AddParticle(flies ? Effect::BlockHardFlyEffect0 : Effect::BlockHardEffect_Candy0, number, p);
}

// Those of its three cells that are on the grid. None unless `kind` is the middle of a big chocolate.
std::vector<Position> BigChocolateCells(Position middle, TBlockColor kind) {
    std::vector<Position> cells;
    if (kind == BigChocolate)
        cells = {{middle.x - 1, middle.y}, middle, {middle.x + 1, middle.y}};
    else if (kind == BigChocolateV)
        cells = {{middle.x, middle.y - 1}, middle, {middle.x, middle.y + 1}};
    // A middle at the edge of the grid would otherwise give cells that callers could not look up.
    std::erase_if(cells, [](Position p) { return !GameUtil::CheckPosAvailable(p); });
    return cells;
}

bool IsAnyCandleLit(const Match3Logic& logic) {
    return std::ranges::any_of(logic.blockArea->ColumnCells(), [&](Position p) {
        const BlockPtr& block = logic.m_blocks[p];
        return block && block->color == PlaneAngle && block->Hp > 0;
    });
}

} // namespace

// Any hit cracks it, but the last has to be a special's or of its own colour.
bool Match3Logic::HitHardBlock(Position pos, TBlockColor color) {
    const BlockPtr block = RestingBlock(*this, pos);
    if (!block || block->Hp <= 0)
        return false;
    // With 2 hit points left, any colour takes the piece to 1. From there, a hit of another colour
    // matches neither branch: the piece stays at 1 and the result is false. A colour of None
    // counts as a match.
    const bool eaten = block->Hp == 1 && (color == None || block->color == FamilyMember(HardBlock1, color));
    if (eaten) {
        EatHardBlock(*this, *block, pos);
    } else if (block->Hp > 1) {
        block->ChangeHP(block->Hp - 1);
        AddParticle(Effect::BlockHardEffect, pos);
        GameSound::PlaySoundNextFrame("Game_HardBlockHit");
    }
    runtimeStageData->ReducePlaneExtraScore(pos);
    return eaten;
}

void Match3Logic::HitChocolate(Position pos) {
    // The effect is left out when chocolate has a collect index.
    if (EatOutright(*this, pos) && GetCollectIndex(Chocolate) == -1)
        AddParticle(Effect::BlockChocolateEffect, pos);
}

void Match3Logic::HitSlicedSalmon(Position pos) {
    EatOutright(*this, pos);
}

void Match3Logic::HitCollectBlock(Position pos) {
    if (EatOutright(*this, pos))
        HitCollectBlockCollect(pos, GetCollectBoardBySeq());
}

Position Match3Logic::GetCollectBoardBySeq() {
    // Despite its name this spends a hit point. Boards are used up in list order, and one whose
    // piece is no longer a collect board is passed over. With hit points 2 and 1, successive calls
    // give the first board twice, then the second, then an unavailable position.
    for (CollectBoardRuntime& board : runtimeStageData->collectBoard) {
        if (board.hp > 0 && IsOneOf(GetBlockColor(board.pos.x, board.pos.y), CollectBoard, CollectBoardH)) {
            --board.hp;
            return board.pos;
        }
    }
    return Position::UnAvailablePos;
}

bool Match3Logic::HitJamJar(Position pos, TBlockColor color) {
    const BlockPtr jar = RestingBlock(*this, pos);
    if (!jar)
        return false;
    if (jar->color == JamJarEmpty) {
        // An empty jar takes on the colour of a plain hit and is not eaten by it, so it needs a
        // second hit. A hit without a plain colour leaves it empty, and the result is still true.
        if (IsPlainColor(color)) {
            jar->ChangeColor(FamilyMember(JamJar1, color), 0);
            GameSound::PlaySoundNextFrame("Game_JamJarHit");
        }
    } else if (color == None || jar->color == FamilyMember(JamJar1, color)) {
        jar->Eat(0);
        if (!AddCollect(pos.x, pos.y, jar->color, JamJarCollect))
            AddParticle(Effect::BlockJamJar_Disappear, ColorNumber(JamJar1, jar->color), pos);
    }
    runtimeStageData->ReducePlaneExtraScore(pos);
    return true;
}

Position Match3Logic::GetBigChocolateBlockPos(Position p) const {
    const TBlockColor kind = GetBlockColor(p.x, p.y);
    if (IsOneOf(kind, BigChocolate, BigChocolateV))
        return p;
    if (kind != BigChocolateEmpty)
        return Position::UnAvailablePos;
    // An empty part does not know its middle, so both directions are searched. The cell pattern is
    // symmetric, which lets it be laid around the part instead: for a part at (3, 3) it gives (2,
    // 3), (3, 3) and (4, 3), and a BigChocolate at (4, 3) is found as the middle.
    for (TBlockColor middle : {BigChocolate, BigChocolateV}) {
        for (Position cell : BigChocolateCells(p, middle)) {
            if (GetBlockColor(cell.x, cell.y) == middle)
                return cell;
        }
    }
    return Position::UnAvailablePos;
}

void Match3Logic::HitBigChocolate(Position pos, bool isBombOrPlane, bool isBottle) {
    // The lock is tested on the struck cell, not on the middle. The hit points are kept by the
    // middle alone, so a hit on any part wears down the same piece.
    if (!isBombOrPlane || m_clearAroundLockMap.IsLock(pos))
        return;
    const Position middle = GetBigChocolateBlockPos(pos);
    const BlockPtr block = middle.IsAvailable() ? GetBlock(middle) : nullptr;
    if (!block || block->Hp <= 0)
        return;

    const bool vertical = block->color == BigChocolateV;
    // A bottle takes all the hit points at once. Effects and sounds exist for 1 and 0 left, so a
    // hit that leaves more is silent.
    block->ChangeHP(isBottle ? 0 : block->Hp - 1);
    if (block->Hp == 0) {
        AddParticle(vertical ? Effect::BlockBigChocolateEffect02V : Effect::BlockBigChocolateEffect02, middle);
        block->BlockEvent("active");
        // This is the overload that takes the piece, not a recursive call.
        HitBigChocolate(middle, block);
        GameSound::PlaySoundNextFrame("Game_ChocolateHit1");
    } else if (block->Hp == 1) {
        AddParticle(vertical ? Effect::BlockBigChocolateEffectV : Effect::BlockBigChocolateEffect, middle);
        GameSound::PlaySoundNextFrame("Game_ChocolateHit2");
    }
    for (Position cell : BigChocolateCells(middle, block->color))
        SetProcessThingsAround(cell);
}

void Match3Logic::HitBigChocolateEat(Position pos) {
    // Expects the middle, with its colour still in place. For any other cell the list is empty and
    // nothing is freed.
    for (Position cell : BigChocolateCells(pos, GetBlockColor(pos.x, pos.y)))
        MakeSpriteFree(cell);
}

bool Match3Logic::HitNut(Position pos) {
    const BlockPtr nut = WearDown(*this, pos);
    if (!nut)
        return false;
    GameSound::PlaySoundNextFrame(nut->IsEating() ? "Game_NutEat" : "Game_NutHit");
    // The hit points are already lowered here, which is why the effect below adds 1 to get the
    // number before the hit. A nut with 2 left plays "Nut11" and shows effect 2; its last hit
    // plays "Nut01" and shows effect 1.
    GameSound::PlaySoundNextFrame(fmt::format("Nut{}1", nut->Hp));
    AddParticle(Effect::EatNutEffect, nut->Hp + 1, pos);
    runtimeStageData->ReducePlaneExtraScore(pos);
    return nut->IsEating();
}

bool Match3Logic::HitStrawberry(Position pos) {
    const BlockPtr strawberry = WearDown(*this, pos);
    if (!strawberry)
        return false;
    runtimeStageData->ReducePlaneExtraScore(pos);
    GameSound::PlaySoundNextFrame("Game_StrawberryHit");
    AddParticle(Effect::StrawberryEffect, pos);
    return strawberry->IsEating();
}

bool Match3Logic::HitPlaneBless(Position pos) {
    const BlockPtr bless = WearDown(*this, pos);
    if (!bless)
        return false;
    const bool eaten = bless->IsEating();
    // The cell is queued, so what the eaten piece sets off is handled later and not during the
    // hit.
    if (eaten)
        m_delayPlaneBless.push_back(pos);
    GameSound::PlaySoundNextFrame(eaten ? "Game_PlaneBlessEat" : "Game_PlaneBlessHit");
    // Hits that do not eat the piece show the effect each time. The last one leaves it out when
    // PlaneBless has a collect index.
    if (!eaten || GetCollectIndex(PlaneBless) == -1)
        AddParticle(Effect::PlaneBlessEffect, bless->Hp + 1, pos);
    runtimeStageData->ReducePlaneExtraScore(pos);
    return eaten;
}

void Match3Logic::HitItemCreator(Position pos) {
    if (WearDown(*this, pos))
        runtimeStageData->ReducePlaneExtraScore(pos);
}

// One broken link takes its whole group with it.
void Match3Logic::HitLink(Position pos, bool /*forceEat*/) {
    const BlockPtr link = GetBlock(pos);
    if (!link || link->Hp <= 0)
        return;
    link->ChangeHP(link->Hp - 1);
    if (link->Hp > 0)
        return;

    const int group = runtimeStageData->linkMap[pos];
    const auto& groups = PlayingStageData->LinkGroup;
    // Group numbers start at 1, so group 1 is entry 0 of the list. A number below 1 or beyond the
    // list is logged, and no link is eaten.
    if (group < 1 || !groups || group > engine::Count(*groups)) {
        core::Debug::LogErrorFormat("error link group {}", group);
        return;
    }
    for (int packed : groups->at(group - 1)) {
        const BlockPtr member = GetBlock(Position(packed));
        // The colour check spares whatever else may stand in a listed cell by now. The struck link
        // has no separate Eat, so it goes as a member of its group's list.
        if (member && member->color == Link)
            member->Eat(0);
    }
}

void Match3Logic::HitNest(Position pos) {
    const BlockPtr block = GetBlock(pos);
    if (!block)
        return;
    for (NestRuntime& nest : runtimeStageData->nestList) {
        if (nest.pos != pos || nest.hp <= 0)
            continue;
        // The nest's own record is the one that counts, and the piece is given a copy of it. A
        // nest at 3 plays "Game_Nest3" and goes to 2.
        const int hpBefore = nest.hp--;
        block->ChangeHP(nest.hp);
        GameSound::PlaySoundNextFrame(fmt::format("Game_Nest{}", hpBefore));
    }
}

int Match3Logic::HitCandle(Position p) {
    const BlockPtr candle = GetBlock(p);
    if (!candle || candle->Hp <= 0)
        return NoCandleHit;
    GameSound::PlaySoundNextFrame(fmt::format("Game_PlaneAngle{}", candle->Hp));
    candle->ChangeHP(candle->Hp - 1);
    runtimeStageData->ReducePlaneExtraScore(p);
    // Must follow the change of hit points, or the scan would still count this candle as lit.
    // LastCandleOut is returned when this hit put out the last one on the board.
    return candle->Hp > 0 || IsAnyCandleLit(*this) ? CandleHit : LastCandleOut;
}

void Match3Logic::HitPlaneAngleClearAngle() {
    for (Position cell : blockArea->ColumnCells()) {
        if (GetBlockColor(cell.x, cell.y) == PlaneAngle) {
            // Every PlaneAngle piece goes, whatever its hit points. The drop waits until the loop
            // is done, so no piece moves while cells are still being scanned.
            m_blocks[cell]->Eat(0);
            AddCollect(cell, PlaneAngle);
        }
    }
    DropDown();
}

std::vector<Position> Match3Logic::HitPlaneAngle_AddPlane() const {
    std::array<std::vector<Position>, PlainColorCount> byColor;
    for (Position cell : GetAvailableBlockPosList()) {
        const LogicBlock& block = *m_blocks[cell];
        // Counts plain pieces at rest, and the colour check also keeps the index below within the
        // array. With 5 of the first colour and 7 each of the second and third, the cells of the
        // second are returned. If nothing qualifies, the result is empty.
        if (block.IsNormalBlock() && block.CurState() == BlockState::Normal)
            byColor.at(block.color - Block1).push_back(cell);
    }
    // Of equally common colours this finds the first.
    return *std::ranges::max_element(byColor, {}, &std::vector<Position>::size);
}

// A factory's hit points are its charge, so hits raise them.
void Match3Logic::HitPlaneFactory(Position pos) {
    const BlockPtr factory = GetBlock(pos);
    if (!factory)
        return;
    // A factory at 1 is charged to 2 and then 3 by two hits. The third hit queues its flight and
    // sets it back to 1, so each further flight takes three hits.
    if (factory->Hp >= FactoryFullCharge) {
        factory->ChangeHP(1);
        m_delayPlaneFactory.emplace_back(pos, *factory);
        GameSound::PlaySoundNextFrame("Game_PlaneFactoryFly");
    } else {
        factory->ChangeHP(factory->Hp + 1);
        GameSound::PlaySoundNextFrame("Game_PlaneFactoryHit");
    }
    AddParticle(Effect::PlaneFactoryHitEffect, ColorNumber(PlaneFactory1, factory->color), pos);
}

void Match3Logic::HitPlaneFactoryEnd(Position to, TBlockColor color) {
    // The lock is released before anything can return, so the target cell is never left locked. A
    // piece under cream, or one that cannot change, gets its normal state back but keeps its
    // colour, and no match check or drop follows from here.
    m_lockMap.ReleaseLock(to);
    if (const BlockPtr block = GetBlock(to)) {
        block->SetCurState(BlockState::Normal);
        if (runtimeStageData->creamMap[to] > 0 || !block->CanPlaneFactoryChange())
            return;
        block->ChangeColor(color, core::CustomConfig::PlaneFactoryCreateHp);
    }
    EatMatchResultSecondCheck(to, false);
    DropDown();
    m_dropLogic->needProcessDropDownEnd = true;
}

} // namespace board
