// What one hit does to the ice under a piece, the covers over it and the cages around it.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/groupice/Match3GroupIceBlockLogic.h"
#include "board/elements/underice/Match3UnderIceLayerLogic.h"
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/gravity/DropLogic.h"

namespace board {

using enum TBlockColor;

namespace {

// Applies one hit to the layer maps in runtimeStageData or to the cage a piece carries.
// ProcessEatIce tries the kinds of ice in a fixed order and stops at the first that gives way,
// while boxes, cream, bubble covers, vertical covers and cages each have their own entry point.
// Most methods return whether the hit had an effect. Several then start a drop or set
// needProcessDropDownEnd, so that the board is processed again after the change. The collection of
// a box is put off to a timer callback.
constexpr float BoxCollectDelay = 0.4f;

bool BreakPlainIce(Match3Logic& logic, Position p) {
    int& layers = logic.runtimeStageData->iceMap[p];
    // One layer goes per hit, and Collect is called with the last. The number given to the effect
    // is 1 when two layers become one and 2 when the last one goes, so ice that starts with a
    // single layer shows number 2 at once.
    if (layers == 1) {
        layers = 0;
        logic.m_underIcelogic->Collect(p.x, p.y);
        GameSound::PlaySoundNextFrame("Game_IceBreak");
        logic.AddParticle(EMatch3Effect::JellyEffect, 2, p);
        return true;
    }
    if (layers == 2) {
        layers = 1;
        GameSound::PlaySoundNextFrame("21Ice");
        logic.AddParticle(EMatch3Effect::JellyEffect, 1, p);
        return true;
    }
    return false;
}

bool BreakGrowingIce(Match3Logic& logic, Position p) {
    // The exchange reads the flag and clears it in one step, so a second hit on the same cell
    // finds nothing.
    if (!std::exchange(logic.runtimeStageData->SelfGrowIceMap[p], false))
        return false;
    GameSound::PlaySoundNextFrame("Game_SelfGrowIceEat");
    if (!logic.AddCollect(p, SelfGrowIce))
        logic.AddParticle(EMatch3Effect::SelfGrowIceEffect, p);
    logic.RemoveParticle(EMatch3Effect::SelfGrowIceGrowEffect, 0);
    ++logic.m_hitSelfGrowIceInStep;
    return true;
}

// Only a special gets through its outer layer.
bool BreakStrengthIce(Match3Logic& logic, Position p, bool isSpecial) {
    int& layers = logic.runtimeStageData->StrengthIceMap[p];
    // A hit that is not a special's leaves two layers as they are and returns false, so
    // ProcessEatIce goes on to the group ice. A special takes 2 to 1 and returns here, which
    // leaves the last layer for another hit of either sort.
    if (layers == 2 && isSpecial) {
        layers = 1;
        logic.AddParticle(EMatch3Effect::StrengthIce_Disappear, p);
        GameSound::PlaySoundNextFrame("Game_StrengthIceEat");
        return true;
    }
    if (layers == 1) {
        layers = 0;
        logic.AddCollect(p.x, p.y, StrengthIceFly, StrengthIce);
        return true;
    }
    return false;
}

bool BreakGroupIce(Match3Logic& logic, Position p) {
    int& mark = logic.runtimeStageData->GroupIceMap[p];
    if (mark < 1)
        return false;
    // The mark is cleared whole, whatever its value, so group ice takes a single hit.
    mark = 0;
    logic.m_groupIce->DelGroupIceData(p);
    GameSound::PlaySoundNextFrame("Game_GroupIceEat");
    return true;
}

// A box is stored as colour * 10 + hit points, and a plain one has the colour None.
TBlockColor BoxColor(int box) {
    return ToKind(box / 10);
}

int BoxHp(int box) {
    return box % 10;
}

void BreakBox(Match3Logic& logic, Position p) {
    StageDataRuntime& layers = *logic.runtimeStageData;
    // The kind has to be read before the next line clears the entry, because a cleared entry reads
    // as a plain box.
    const TBlockColor kind = BoxColor(layers.boxMap[p]) == None ? Box : ColorBox;
    layers.boxMap[p] = 0;
    logic.SetBlockBoxOrCreamState(p.x, p.y, true);
    if (layers.boxCollectMap[p]) {
        // Held up until the callback lowers it again, so the two must stay paired. The callback
        // keeps a reference to the logic, which therefore has to outlive the timer, but its own
        // copies of the cell and the kind.
        ++logic.m_collectAnimDelay;
        logic.timer.AddDelayFunc(BoxCollectDelay, [&logic, p, kind] {
            --logic.m_collectAnimDelay;
            logic.AddCollect(p, kind);
        });
    }
    logic.m_dropLogic->needProcessDropDownEnd = true;
}

std::vector<Position> CalBubbleCollectAvilablePositions(const StageDataRuntime& layers, Position bubble) {
    std::vector<Position> cells;
    for (TDirection side : StraightDirections) {
        const Position p = GameUtil::GoTo(bubble, side);
        // The grid check comes first so that the maps are not read outside the board. A refuge
        // still has its bubble cover and does not yet hold a collectible, so two never share a
        // cell.
        if (GameUtil::CheckPosAvailable(p) && !layers.IsCovered(p) && layers.bubbleCoverMap[p] != 0 &&
            !layers.bubbleCollectMap[p])
            cells.push_back(p);
    }
    return cells;
}

} // namespace

bool Match3Logic::ProcessEatIce(int x, int y, bool isSpecial) {
    const Position p(x, y);
    // The calls short-circuit, so one hit affects a single kind of ice. A cell with both plain and
    // group ice loses a plain layer first, and the group ice waits for a later hit.
    const bool broke = BreakPlainIce(*this, p) || BreakGrowingIce(*this, p) || BreakStrengthIce(*this, p, isSpecial) ||
                       BreakGroupIce(*this, p);
    if (broke)
        RefreshIceLayer(x, y);
    return broke;
}

bool Match3Logic::IsHitBox(Position pos, TBlockColor color) const {
    const TBlockColor boxColor = BoxColor(runtimeStageData->boxMap[pos]);
    // A hit without a colour opens any box, and a plain box yields to any colour. An entry of 0
    // also has the colour None and passes, so callers must already know that there is a box here.
    return color == None || boxColor == None || color == boxColor;
}

bool Match3Logic::HitBox(Position pos, TBlockColor color) {
    if (!IsHitBox(pos, color))
        return false;
    int& box = runtimeStageData->boxMap[pos];
    // Lowering the packed number takes a hit point and leaves the colour alone: 23 becomes 22,
    // still colour 2. At 21 the box breaks instead, because going on to 20 would leave a coloured
    // box without hit points.
    if (BoxHp(box) > 1)
        --box;
    else
        BreakBox(*this, pos);
    runtimeStageData->ReducePlaneExtraScore(pos);
    return true;
}

bool Match3Logic::HitCream(Position pos) {
    // A box shields the cream in its cell. The cream itself is not checked for, so that is up to
    // the caller.
    if (runtimeStageData->boxMap[pos] > 0)
        return false;
    GameSound::PlaySoundNextFrame("Game_SelfGrowEat");
    AddCollect(pos, SelfGrow);
    if (!IsEndingFlow())
        ++m_hitCreamCountInStep;
    runtimeStageData->SetCreamMap(pos, 0);
    if (m_blocks[pos]) {
        SetBlockBoxOrCreamState(pos.x, pos.y, true);
        AddSpecialLayerEat(pos);
    }
    runtimeStageData->ReducePlaneExtraScore(pos);
    // The cell is marked to generate caps from now on, unless the level rules that out for it.
    if (!PlayingStageData->CheckGridFlag(pos.x, pos.y, GridFlag::NotGenerateCap))
        PlayingStageData->AddFlag(pos.x, pos.y, GridFlag::GenerateCap);
    return true;
}

void Match3Logic::HitBubbleCover(Position pos) {
    int& cover = runtimeStageData->bubbleCoverMap[pos];
    if (cover > 0) {
        --cover;
        // Runs after the cover has lost its layer, because whether the collectible is taken
        // depends on the thickness that is left.
        ProcessBubbleCollect(pos);
    }
    EatMatchResultSecondCheck(pos, false);
}

Position Match3Logic::ProcessBubbleCollect(Position pos) {
    StageDataRuntime& layers = *runtimeStageData;
    if (layers.IsHardCovered(pos) || !layers.bubbleCollectMap[pos])
        return Position::UnAvailablePos;

    // Escape is tried before collection and whatever is left of the cover here. A cover worn from
    // 2 to 1 already sends the collectible to a neighbour that is still covered. Without such a
    // neighbour it stays until this cover reaches 0 and is then collected. The result is the new
    // cell, and it is unavailable both when the collectible was collected and when it stayed.
    const std::vector<Position> refuges = CalBubbleCollectAvilablePositions(layers, pos);
    if (!refuges.empty()) {
        // The last of several is never drawn. Levels are balanced for that.
        const Position refuge = refuges.at(GetRandom(0, engine::Count(refuges) - 1));
        layers.bubbleCollectMap[pos] = false;
        layers.bubbleCollectMap[refuge] = true;
        return refuge;
    }
    if (layers.bubbleCoverMap[pos] == 0) {
        AddCollect(pos, BubbleCollect);
        layers.bubbleCollectMap[pos] = false;
    }
    return Position::UnAvailablePos;
}

void Match3Logic::HitVerticleCover(Position p) {
    // An unavailable result means that no cell was freed. The drop below is started in either
    // case.
    if (const Position freed = m_verticalCoverLogic->Hit(p); freed.IsAvailable()) {
        SetProcessThingsAround(freed);
        EatMatchResultSecondCheck(freed, false);
    }
    DropDown();
}

bool Match3Logic::HitCage(Position pos) {
    const BlockPtr block = GetBlock(pos);
    if (!block || block->cage == TCage::None)
        return false;
    // Relies on the cage values being consecutive, with None directly below the weakest cage. The
    // locked state is refreshed once the cage is gone, not at each step.
    block->ChangeCage(static_cast<TCage>(engine::ToInt(block->cage) - 1));
    if (block->cage == TCage::None)
        RefreshBlockLockedState(pos.x, pos.y);
    if (!HasDropingOrEating())
        m_dropLogic->needProcessDropDownEnd = true;
    runtimeStageData->ReducePlaneExtraScore(pos);
    return true;
}

bool Match3Logic::HitCageMove(Position p) {
    const BlockPtr block = GetBlock(p);
    if (!block || block->cageMove <= 0)
        return false;
    block->ChangeCageMove(block->cageMove - 1);
    m_dropLogic->needProcessDropDownEnd = true;
    // A PlaneDesign piece already standing on its exit is eaten as soon as its last cage goes.
    if (block->cageMove == 0 && block->color == PlaneDesign &&
        PlayingStageData->CheckGridFlag(p.x, p.y, GridFlag::GiftExit))
        block->Eat(0);
    GameSound::PlaySoundNextFrame("Game_CageMoveHit");
    return true;
}

} // namespace board
