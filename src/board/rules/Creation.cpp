// Putting pieces and layers on cells, and taking them off.

#include "board/data/StageDataRuntime.h"
#include "board/model/GameSound.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>

namespace board {

// Replaces whatever the cell held. Colour and hit points are left to the caller.
void Match3Logic::CreateBlock(int x, int y, int /*inVisibleBeforeY*/) {
    SetBlock(x, y, std::make_shared<LogicBlock>(*this));
}

void Match3Logic::CreateBlock(int x, int y, TBlockColor color, int hp) {
    MakeSpriteFree(x, y);
    CreateBlock(x, y, 0);
    LogicBlock& block = engine::Require(m_blocks(x, y));
    block.color = color;
    block.Hp = hp;
    // Comes last, so that the lock state is set on a piece that already has its colour and hit
    // points.
    block.InitLockState(x, y);
}

void Match3Logic::CreateBlock(int x, int y, const StageBlock& stageBlock) {
    // Moves the row that CreateBlockWithDropConfig reads its flags from, so a refill has to set
    // its own row again afterwards.
    createYPoint = y;
    CreateBlock(x, y, -1);
    engine::Require(m_blocks(x, y)).InitStaticBlock(stageBlock);
    RefreshBlock(x, y);
}

// Every cell of the area gets its own piece with the full `hp`. A 2 by 2 area makes one piece of
// `color` and three of `empty`.
void Match3Logic::CreateBlock(Position pos, const Area& area, TBlockColor color, TBlockColor empty, int hp) {
    for (Position cell : area.CellsAt(pos))
        CreateBlock(cell.x, cell.y, cell == pos ? color : empty, hp);
}

void Match3Logic::RefreshBlock(int x, int y) {
    LogicBlock& block = engine::Require(m_blocks(x, y));
    block.RefreshBlock();
    // The layer's lock goes on after the piece has refreshed itself, so that the refresh cannot
    // undo it.
    if (runtimeStageData->IsSoftCovered(x, y))
        block.SetCurState(BlockState::Locked);
    block.InitLockState(x, y);
}

void Match3Logic::RefreshBlockLockedState(int x, int y) {
    if (const BlockPtr block = GetBlock(x, y))
        block->InitLockState(x, y);
}

void Match3Logic::RefreshBlockAreaPos() {
    for (Position cell : blockArea->Cells())
        RefreshBlockAreaPos(cell.x, cell.y);
}

void Match3Logic::CreateCream(Position p) {
    runtimeStageData->SetCreamMap(p, 1);
    if (const BlockPtr block = GetBlock(p))
        block->SetCurState(BlockState::Locked);
    GameSound::PlaySoundNextFrame("Game_SelfGrowAdd");
}

void Match3Logic::CreateSelfGrowRandbox(Position p) {
    // The piece goes first, so CreateCream finds an empty cell and has nothing to lock.
    MakeSpriteFree(p);
    CreateCream(p);
    // New cream does not spread in the move that made it.
    m_hitCreamCountInStep = 1;
}

void Match3Logic::CreateBubbleCoverRandbox(Position p, int hp) {
    runtimeStageData->bubbleCoverMap[p] = hp;
}

int Match3Logic::CreateIceCover(Position p, int hp) {
    int& ice = runtimeStageData->iceMap[p];
    // With ice of 3 and an `hp` of 1 the cell keeps 3, yet the caller gets 1 back, so the result
    // does not tell the thickness.
    ice = std::max(ice, hp);
    return hp;
}

// Cages add up: each call raises the piece's count by one. An empty cell is skipped.
void Match3Logic::CreateHoneyCage(Position p) {
    if (const BlockPtr block = GetBlock(p))
        block->ChangeCageMove(block->cageMove + 1);
}

void Match3Logic::MakeSpriteFree(int x, int y) {
    SetBlock(x, y, nullptr);
}

void Match3Logic::MakeSpriteFree(Position pos, const Area& area) {
    for (Position cell : area.CellsAt(pos))
        MakeSpriteFree(cell);
}

void Match3Logic::FreeAllBlocks() {
    for (Position cell : blockArea->Cells())
        MakeSpriteFree(cell);
}

void Match3Logic::ClearGrid(Position p) {
    MakeSpriteFree(p);
    // Box and cream are wiped together, whichever of them covered the cell. Other layers stay.
    if (runtimeStageData->IsMidCover(p)) {
        runtimeStageData->boxMap[p] = 0;
        runtimeStageData->SetCreamMap(p, 0);
    }
}

} // namespace board
