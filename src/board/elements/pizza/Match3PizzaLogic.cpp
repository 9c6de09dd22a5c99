/*
 * Runs both kinds of pizza box: hits open the lid, then take slices, and the box is released once
 * its hit points are gone. The base class sorts out blasts and matches and hands damage to the
 * virtual Hit, while the two subclasses differ in how a closed box answers. The `hittable` flag on
 * the block tells closed from open, so OnInit must set it before hits arrive.
 */
#include "board/elements/pizza/Match3PizzaLogic.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

namespace board {

namespace {

constexpr float SliceInterval = 0.1f;

} // namespace

void Match3BasePizzaLogic::Configure(TBlockColor normal, TBlockColor empty, EMatch3Effect disappearEffect) {
    config = {.maxHp = FullHp,
              .normalColor = normal,
              .collectColor = TBlockColor::Pizza,
              .emptyColor = empty,
              .shape = Area(2),
              .disappearEffect = disappearEffect,
              .releaseDelayTime = 0.2f};
}

Position Match3BasePizzaLogic::GetCenterPos(Position pos) const {
    const int id = GetDataId(pos);
    return id < 0 ? Position::UnAvailablePos : Data(id).runtimePos;
}

// An open box loses up to two slices. A closed one gives way only to a special, which costs it the
// lid and no slice.
void Match3BasePizzaLogic::OnHit(Position pos, bool isSpecial) {
    const int id = ClaimHit(pos);
    const BlockPtr block = id < 0 ? nullptr : BlockOf(id);
    if (!block)
        return;

    // Done before the lid is looked at, so it also applies when the blast leaves a closed box as
    // it was.
    Runtime().ReducePlaneExtraScore(pos);
    if (block->hittable)
        Hit(id, SlicesPerBlast);
    else if (isSpecial)
        Open(*block);
}

// A clearing reported with MatchBomb as its colour doesn't count as a match beside the box.
void Match3BasePizzaLogic::OnClearThingsAroundHit(Position pos, Position /*eatPos*/, TBlockColor color) {
    if (color != TBlockColor::MatchBomb)
        CommonHit(pos);
}

// The lid is worth one hit point: a full box goes from 9 to 8, which leaves exactly one point per
// slice.
void Match3BasePizzaLogic::Open(LogicBlock& block) {
    block.ChangeHP(block.Hp - 1);
    block.hittable = true;
    GameSound::PlaySoundNextFrame("Game_PizzaOpen");
}

// Spreads the slices out in time: two slices are counted at 0 and 0.1 seconds. The position is
// copied into the callback, so it doesn't depend on the record still being there.
void Match3BasePizzaLogic::CollectSlices(Position pos, int count) {
    for (int slice = 0; slice < count; ++slice)
        After(static_cast<float>(slice) * SliceInterval, [this, pos] { m_logic.AddCollect(pos, TBlockColor::Pizza); });
}

// Called after each round of damage; a box with points left is untouched.
void Match3BasePizzaLogic::ReleaseIfEmpty(int dataId, const LogicBlock& block) {
    if (block.Hp > 0)
        return;
    // The empty box vanishes even when pizza is a target.
    Disappear(dataId);
    Release(dataId);
    GameSound::PlaySoundNextFrame("Game_PizzaClear");
}

void Match3PizzaLogic::InitConfig() {
    Configure(TBlockColor::Pizza, TBlockColor::PizzaEmpty, EMatch3Effect::BlockPizza_Disappear);
}

// Starts closed whatever its hit points, unlike the soft box.
void Match3PizzaLogic::OnInit() {
    for (const BaseExtBlock& data : datas) {
        if (const BlockPtr block = BlockOf(data))
            block->hittable = false;
    }
}

// Opens a closed box without asking for a special, but the same shot takes no slices.
void Match3PizzaLogic::OnBottleHit(Position pos) {
    const int id = ClaimHit(pos);
    const BlockPtr block = id < 0 ? nullptr : BlockOf(id);
    if (!block)
        return;

    if (block->hittable)
        Hit(id, SlicesPerBlast);
    else
        Open(*block);
}

// Refuses a closed box, so damage that comes straight here can't reach the slices; the lid comes
// off through Open alone. After that, four hits of two bring 8 points to 0.
bool Match3PizzaLogic::Hit(int dataId, int times) {
    const BlockPtr block = BlockOf(dataId);
    if (!block || !block->hittable)
        return false;

    const int slices = Damage(dataId, *block, times);
    CollectSlices(Data(dataId).runtimePos, slices);
    ReleaseIfEmpty(dataId, *block);
    return true;
}

void Match3PizzaSoftBoxLogic::InitConfig() {
    Configure(TBlockColor::PizzaSoftBox, TBlockColor::PizzaSoftBoxEmpty, EMatch3Effect::BlockPizzaSoftBox_Disappear);
}

void Match3PizzaSoftBoxLogic::OnInit() {
    for (const BaseExtBlock& data : datas) {
        if (const BlockPtr block = BlockOf(data))
            block->hittable = block->Hp != FullHp;
    }
}

// Needs no check of the lid, as Hit deals with a closed box itself.
void Match3PizzaSoftBoxLogic::OnBottleHit(Position pos) {
    if (const int id = ClaimHit(pos); id >= 0)
        Hit(id, SlicesPerBlast);
}

bool Match3PizzaSoftBoxLogic::Hit(int dataId, int times) {
    const BlockPtr block = BlockOf(dataId);
    if (!block)
        return false;

    if (block->hittable) {
        const int slices = Damage(dataId, *block, times);
        CollectSlices(Data(dataId).runtimePos, slices);
    } else {
        // The first hit takes the lid alone and ignores `times`: a blast worth two brings 9 to 8,
        // and nothing is collected.
        GameSound::PlaySoundNextFrame("Game_PizzaOpen");
        Damage(dataId, *block, 1);
    }
    ReleaseIfEmpty(dataId, *block);
    block->hittable = true;
    return true;
}

} // namespace board
