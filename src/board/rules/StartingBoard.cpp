/*
 * Builds the opening board by trial: it lays the fixed pieces, fills the generating cells with
 * colours that make no match, puts the cages on, and asks the logic whether a swap is possible. A
 * failed try is thrown away as a whole and begun again from an empty board. The pieces are written
 * straight into the grid of Match3Logic, so Matched sees the board as it stands at that moment.
 * Once the board is settled, its pieces are reported to the element logics and the refill
 * counters, which must happen once and not per try. The stage data, the runtime layers and the
 * random generators have to be ready beforehand.
 */
#include "board/rules/StartingBoard.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/bottle/Match3BottleLogic.h"
#include "board/elements/catpaw/Match3CatPawCandyLogic.h"
#include "board/elements/treasurebox/Match3TreasureBoxLogic.h"
#include "board/families/Families.h"
#include "board/model/BlockColorUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/random/GameRandom.h"
#include "board/rules/random/Match3ColorRandom.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"

namespace board {

using enum TBlockColor;

namespace {

constexpr int MaxTries = 100;
// A nest gets this strength whatever its record says.
constexpr int NestHp = 3;

// What the cell is multiplied by in each list of fixed pieces.
constexpr int PlainCellFactor = 10;
// Leaves two digits for the kind and one for the hit points below the cell number.
constexpr int TightCellFactor = 1000;
// Leaves three digits for the kind, for those numbered 100 and above.
constexpr int ExpandedCellFactor = 10000;

constexpr KindTable<bool> TakesRandomColor = KindsWith(Trait::TakesRandomColor);

// The elements that have no record in the level file: their logics learn of them from their pieces.
constexpr KindTable<bool> AdoptedFromBoard = KindsWith(Trait::AdoptedFromBoard);

} // namespace

bool StartingBoard::AdoptsFromBoard(TBlockColor kind) {
    return AdoptedFromBoard[kind];
}

// The stage is held by reference, so PlayingStageData must not be replaced while this object is in
// use.
StartingBoard::StartingBoard(Match3Logic& logic) : m_logic(logic), m_stage(*logic.PlayingStageData) {}

void StartingBoard::Build() {
    CreateBlockMap();
    InitConfig();
    InitResortable();
    // The pieces carry their cages by now. Clearing these layers any earlier would leave the next
    // try without cages, because InitCageAndCageMove reads them each time.
    m_logic.runtimeStageData->cageMap.Fill(0);
    m_logic.runtimeStageData->cageMoveMap.Fill(0);
}

// When every try fails, play starts on what the last one left.
void StartingBoard::CreateBlockMap() {
    for (int attempt = 0; attempt < MaxTries; ++attempt) {
        m_logic.FreeAllBlocks();
        CreateKnownBlock();
        // The half-filled board needs no tidying here, as the next try starts by freeing it.
        if (!CreateRandomBlock())
            continue;
        InitCageAndCageMove();
        // The cages are already on, so the check judges the board as the player will meet it.
        if (m_logic.CheckExchangeablePos())
            return;
    }
    core::Debug::LogErrorFormat("随机{0}次未找到初始可消除盘面,{1}", MaxTries,
                                core::GlobalVars::Instance().CurStageNum);
}

void StartingBoard::CreateKnownBlock() {
    // These records go first. The lists after them create a piece just where the cell is still
    // empty, and otherwise recolour the one that is there.
    for (const auto& [cell, record] : m_stage.StaticBlockMap)
        PlaceRecordedBlock(Position(cell), record);
    // The last digit is the kind and the rest is the cell: 453 puts kind 3 on cell 45.
    for (int entry : m_stage.StaticNormalBlock)
        PlaceFixedBlock(Position(entry / PlainCellFactor), ToKind(entry % PlainCellFactor), 0, 1);
    PlacePackedBlocks(m_stage.StaticBlockTight, TightCellFactor);
    PlacePackedBlocks(m_stage.StaticBlockTightExpand, ExpandedCellFactor);

    m_logic.m_bottleLogic->InitBlock();
    m_logic.CreateSpecialStaticBlock();
    // This has to come before the random fill, where FillCell asks the cat paw logic which pieces
    // want a random colour.
    static_cast<ElementLogic&>(*m_logic.m_catPawCandy).OnInit();
}

void StartingBoard::PlaceRecordedBlock(Position cell, const StageBlock& record) {
    if (!m_logic.m_blocks[cell])
        m_logic.CreateBlock(cell.x, cell.y, record);
    LogicBlock& block = engine::Require(m_logic.m_blocks[cell]);
    // A nut recorded with 0 hit points gets 1, so that it does not start out spent.
    if (block.IsNut())
        block.ChangeHP(record.Hp != 0 ? record.Hp : 1);
    else if (block.IsNest())
        block.ChangeHP(NestHp);
    // Taken after the corrections above, so that the maximum agrees with what the piece really
    // starts with.
    block.maxHp = block.Hp;
    block.InitLockState(cell.x, cell.y);
}

// The two strengths differ for plain pieces, which are created with 1 and then recoloured with 0.
// The packed lists pass the same value for both.
void StartingBoard::PlaceFixedBlock(Position cell, TBlockColor kind, int hp, int hpAtCreation) {
    if (!m_logic.m_blocks[cell])
        m_logic.CreateBlock(cell.x, cell.y, kind, hpAtCreation);
    LogicBlock& block = engine::Require(m_logic.m_blocks[cell]);
    block.ChangeColor(kind, hp);
    block.maxHp = block.Hp;
}

void StartingBoard::PlacePackedBlocks(const std::vector<int>& entries, int cellFactor) {
    for (int entry : entries) {
        // With a cell factor of 1000, the entry 45123 reads as cell 45, kind 12 and 3 hit points.
        const int hp = entry % 10;
        PlaceFixedBlock(Position(entry / cellFactor), ToKind(entry % cellFactor / 10), hp, hp);
    }
}

// Each colour is tested against the pieces placed before it, so the starting column changes the board.
bool StartingBoard::CreateRandomBlock() {
    const BlockArea& area = *m_logic.blockArea;
    const int shift = FindRandomInitPos();
    for (int i = 0; i < area.BlockAreaWidth; ++i) {
        // The columns wrap round, so each is visited once wherever the fill starts. With nine
        // columns from 0 and a shift of 7, the order is 7, 8, 0 and on to 6.
        const int x = area.BlockXStart + (shift + i) % area.BlockAreaWidth;
        for (int y = area.BlockYStart; y <= area.BlockYEnd; ++y) {
            if (!FillCell({x, y}))
                return false;
        }
    }
    return true;
}

int StartingBoard::FindRandomInitPos() {
    const BlockArea& area = *m_logic.blockArea;
    // Drawn before the branch, so that levels with and without gift columns use up the same amount
    // of random numbers here.
    const int draw = m_logic.GetRandomNext();
    std::vector<int> giftColumns;
    if (m_stage.IsFruitStage()) {
        for (Position cell : area.Cells()) {
            // A column is listed once per birth cell, so one with two of them is twice as likely
            // to be drawn.
            if (m_stage.CheckGridFlag(cell.x, cell.y, GridFlag::GiftBirth))
                giftColumns.push_back(cell.x);
        }
    }
    return giftColumns.empty() ? area.BlockXStart + Remainder(draw, area.BlockAreaWidth)
                               : giftColumns.at(Remainder(draw, engine::Count(giftColumns)));
}

// False gives up the whole try. An empty cell that generates nothing counts as done, and so does a
// fixed piece with a colour of its own, even if it makes a match.
bool StartingBoard::FillCell(Position cell) {
    LogicBlock* block = m_logic.m_blocks[cell].get();
    if (!block)
        return !m_stage.CheckGridFlag(cell.x, cell.y, GridFlag::GenerateCap) || CreateUnMatchedBlock(cell);
    if (TakesRandomColor[block->color])
        return ChangeSpecialBlockColorUnMatch(cell, *block);
    if (block->IsCatPawCandy() && m_logic.m_catPawCandy->GetCreateColor(cell) == RandColor)
        return ChangeCatPawCandyColorUnMatch(cell, *block);
    return true;
}

bool StartingBoard::CreateUnMatchedBlock(Position cell) {
    // The piece must be in the grid before its colour can be tested, so it is created without a
    // proper one and coloured right after.
    m_logic.CreateBlock(cell.x, cell.y, -1);
    LogicBlock& block = engine::Require(m_logic.m_blocks[cell]);
    block.color = m_logic.m_colorRandom->Get();
    if (!ChangeColorToUnMatch(cell, block))
        return false;
    m_logic.RefreshBlock(cell.x, cell.y);
    return true;
}

bool StartingBoard::ChangeColorToUnMatch(Position cell, LogicBlock& block) {
    // With four colours, this tests the colour that the piece came with and three successors, and
    // then gives up.
    for (int i = 0; i < m_stage.ColorCount; ++i) {
        if (!m_logic.Matched(cell))
            return true;
        block.color = m_logic.m_colorRandom->GetNext(block.color);
    }
    return false;
}

// The piece is tested as a plain one, and then becomes its family's member of the colour that passed.
bool StartingBoard::ChangeSpecialBlockColorUnMatch(Position cell, LogicBlock& block) {
    m_logic.runtimeStageData->AddRandomCell(block.color, cell);
    // The kind that asks for a random colour is numbered PlainColorCount after the first of its
    // family. It has to be read now, before the next line overwrites it.
    const TBlockColor firstOfFamily = block.color + -PlainColorCount;
    block.color = m_logic.m_colorRandom->GetNormal();
    if (!ChangeColorToUnMatch(cell, block))
        return false;
    block.color = FamilyMember(firstOfFamily, block.color);
    block.maxHp = block.Hp;
    m_logic.RefreshBlock(cell.x, cell.y);
    return true;
}

bool StartingBoard::ChangeCatPawCandyColorUnMatch(Position cell, LogicBlock& block) {
    // The piece keeps its kind, and the colour that it matches by is set separately.
    block.SetCurrentColor(m_logic.m_colorRandom->GetNormal());
    for (int i = 0; i < m_stage.ColorCount; ++i) {
        if (!m_logic.Matched(cell)) {
            m_logic.RefreshBlock(cell.x, cell.y);
            return true;
        }
        // This follows the kind, not the colour, so it is the same every time. Seeded boards rely on it.
        block.SetCurrentColor(m_logic.m_colorRandom->GetNext(CatPawCandy));
    }
    return false;
}

void StartingBoard::InitCageAndCageMove() {
    const StageDataRuntime& layers = *m_logic.runtimeStageData;
    for (Position cell : m_logic.blockArea->Cells()) {
        LogicBlock* block = m_logic.m_blocks[cell].get();
        if (!block)
            continue;
        // A piece that already has a cage from its own record keeps it, and the layer fills in the
        // rest.
        if (layers.cageMap[cell] > 0 && block->cage == TCage::None)
            block->ChangeCage(static_cast<TCage>(layers.cageMap[cell]));
        if (layers.cageMoveMap[cell] > 0 && block->cageMove == 0)
            block->ChangeCageMove(layers.cageMoveMap[cell]);
    }
}

// Makes the finished board known to the element logics and the refill counters.
void StartingBoard::InitConfig() {
    for (Position cell : m_logic.blockArea->Cells()) {
        const BlockPtr& block = m_logic.m_blocks[cell];
        if (!block)
            continue;
        const TBlockColor kind = block->color;
        if (block->IsNest())
            m_logic.runtimeStageData->nestList.push_back({cell, block});
        else if (AdoptedFromBoard[kind])
            m_logic.GetElementLogic(kind)->AddData(cell);
        // A treasure box is counted under the kind that it will release, so the refill does not
        // deal too many of that kind.
        m_logic.AddCreateConfig(kind == TreasureBox ? m_logic.m_treasureBox->GetCreateColor(cell.x, cell.y) : kind);
    }
}

void StartingBoard::InitResortable() {
    for (int cell : m_stage.UnResort) {
        // The list may name cells that ended up empty. The lock keeps a piece out of AutoResort
        // until the piece first moves.
        if (const BlockPtr& block = m_logic.m_blocks[Position(cell)])
            block->SetResortLock(true);
    }
}

} // namespace board
