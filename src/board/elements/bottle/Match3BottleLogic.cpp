/*
 * Fills bottles with collected pieces of their colour and fires them along a line once they are
 * full. AddCollect lowers curHp in the record as soon as a piece sets off, while the bottle on the
 * board is told only when a piece lands. OnDelayProcess goes by the hit points of the piece on the
 * board, not by curHp. The order of m_bottleData matters, since GetBottleData takes the first
 * bottle that fits.
 */
#include "board/elements/bottle/Match3BottleLogic.h"

#include "board/data/StageData.h"
#include "board/elements/CollectFlights.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/hits/HitLogic.h"

#include <algorithm>

namespace board {

namespace {

// The hit points of a bottle that has fired.
constexpr int FiredHp = -1;

} // namespace

Match3BottleLogic::Match3BottleLogic(Match3Logic& logic) : m_logic(logic) {
    for (const StageBottle& record : logic.PlayingStageData->Bottle) {
        const TBlockColor color = record.color == TBlockColor::BottleRand ? GetRandomColor() : record.color;
        m_bottleData.push_back(
            {.color = color, .dir = record.dir, .pos = Position(record.pos), .hp = record.hp, .curHp = record.hp});
    }
}

// Draws without putting back, and refills the list only when it is empty. With a ColorCount of 4,
// the first four random bottles all differ and the fifth may be any of the four. Bottles with a
// fixed colour take nothing from the list.
TBlockColor Match3BottleLogic::GetRandomColor() {
    if (m_randomColorList.empty()) {
        for (int i = 0; i < m_logic.PlayingStageData->ColorCount; ++i)
            m_randomColorList.push_back(TBlockColor::Bottle1 + i);
    }
    const int pick = m_logic.GetRandom(engine::Count(m_randomColorList));
    const TBlockColor color = m_randomColorList.at(pick);
    m_randomColorList.erase(m_randomColorList.begin() + pick);
    return color;
}

void Match3BottleLogic::InitBlock() {
    for (const BottleRuntime& bottle : m_bottleData)
        CreateBottleBlock(bottle);
}

void Match3BottleLogic::CreateBottleBlock(const BottleRuntime& bottle) {
    CreateBottleBlock(bottle.pos, bottle.color, bottle.hp, bottle.dir);
}

void Match3BottleLogic::CreateBottleBlock(Position pos, TBlockColor color, int hp, TDirection dir) {
    m_logic.CreateBlock(pos.x, pos.y, color, hp);
    // A bottle at the edge that points off the board gets no neck piece.
    if (const Position neck = GameUtil::GoTo(pos, dir); GameUtil::CheckPosAvailable(neck))
        m_logic.CreateBlock(neck.x, neck.y, TBlockColor::BottleEmpty, hp);

    const BlockPtr block = m_logic.GetBlock(pos);
    block->BlockEvent(engine::ToInt(dir));
    block->BlockEvent("hp", hp);
}

Match3BottleLogic::BottleRuntime* Match3BottleLogic::GetBottleData(TBlockColor color) {
    // Pieces and bottles are different kinds, so the piece's colour is first turned into the
    // matching bottle kind.
    const TBlockColor kind = FamilyMember(TBlockColor::Bottle1, color);
    for (BottleRuntime& bottle : m_bottleData) {
        if (bottle.color == kind && bottle.curHp > 0)
            return &bottle;
    }
    return nullptr;
}

// False when no bottle of that colour has room, and then nothing has changed. Pieces in flight
// already count: a bottle with curHp 2 accepts two at once, and a third goes to the next bottle of
// its colour, if there is one.
bool Match3BottleLogic::AddCollect(CollectFlights& flyEffect, int x, int y, TBlockColor color) {
    BottleRuntime* bottle = GetBottleData(color);
    if (!bottle)
        return false;
    if (--bottle->curHp <= 0)
        m_isProcesing = true;

    // The position is copied for the callback, because MoveInSequence can swap records and the
    // pointer would then mean another bottle.
    const Position pos = bottle->pos;
    flyEffect.CollectAnimToGameAreaNormal(color, x, y, pos.x, pos.y,
                                          m_lifetime.Bind([this, pos, color](int) { OnPieceLanded(pos, color); }));
    return true;
}

void Match3BottleLogic::OnPieceLanded(Position pos, TBlockColor color) {
    m_logic.AddParticle(EMatch3Effect::FX_BlockBottle_Effect, engine::ToInt(color), pos);
    // Sends the current count, not one step per piece. If two pieces set off from curHp 3, both
    // landings report 1.
    if (const BlockPtr block = m_logic.GetBlock(pos); block && block->IsBottle())
        block->BlockEvent("change_hp", m_bottleData.at(GetIndex(pos)).curHp);
    GameSound::PlaySoundNextFrame("Game_BottleCollet");
}

bool Match3BottleLogic::OnDelayProcess() {
    bool fired = false;
    for (const BottleRuntime& bottle : m_bottleData) {
        const BlockPtr block = m_logic.GetBlock(bottle.pos);
        if (!block || !block->IsBottle() || block->Hp != 0)
            continue;
        block->BlockEvent("shoot");
        // The value differs from 0, so the check above skips this bottle on later calls and it
        // fires once.
        block->ChangeHP(FiredHp);
        m_logic.m_hitLogic->Bottle(bottle.pos, bottle.color, bottle.dir);
        GameSound::PlaySoundNextFrame("Game_BottleClear");
        fired = true;
    }
    return fired;
}

int Match3BottleLogic::GetIndex(Position p) const {
    const auto found = std::ranges::find(m_bottleData, p, &BottleRuntime::pos);
    return found == m_bottleData.end() ? -1 : static_cast<int>(found - m_bottleData.begin());
}

void Match3BottleLogic::MoveInSequence(Position p, int offset) {
    const int index = GetIndex(p);
    const int other = index + offset;
    // Both ends need checking: for an unknown position index is -1, and an offset of 1 would make
    // other a valid 0.
    if (index >= 0 && other >= 0 && other < engine::Count(m_bottleData))
        std::swap(m_bottleData[index], m_bottleData[other]);
    BlockColorEditState(true);
}

void Match3BottleLogic::BlockColorEditState(bool showOrder) {
    for (int index = 0; index < engine::Count(m_bottleData); ++index) {
        const BottleRuntime& bottle = m_bottleData[index];
        const BlockPtr block = m_logic.GetBlock(bottle.pos);
        if (!block)
            continue;
        if (block->IsBottle())
            block->BlockEvent(bottle.color == TBlockColor::BottleRand ? "show_rand" : "show_edit");
        // Numbers start from 0 and follow the order in which bottles of the same colour are
        // filled.
        if (showOrder)
            block->BlockEvent("num", index);
        else
            block->RefreshBlock();
    }
}

} // namespace board
