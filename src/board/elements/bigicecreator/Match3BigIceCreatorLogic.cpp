/*
 * Runs a 2 x 2 element that loses three hit points and then spreads ice over the cells around it.
 * Hit shows each stage, releases the element at zero and puts the spread off by SpreadDelay.
 * ExeBigIceCreator then lays the ice that GetIceList has worked out. IcePos and InitialIcePos are
 * working storage that each GetIceList call resets, so the returned reference shows the latest
 * call only.
 */
#include "board/elements/bigicecreator/Match3BigIceCreatorLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/underice/Match3UnderIceLayerLogic.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"

namespace board {

namespace {

constexpr int Ice_one = 1;
// In AddIcePos this value also enters the cell in InitialIcePos, which protects it from being
// overwritten.
constexpr int Ice_double = 2;
// Seconds from breaking until the ice appears.
constexpr float SpreadDelay = 0.3f;

} // namespace

void Match3BigIceCreatorLogic::InitConfig() {
    config = {.maxHp = 3,
              .normalColor = TBlockColor::BigIceCreator,
              .collectColor = TBlockColor::BigIceCreator,
              .emptyColor = TBlockColor::BigIceCreatorEmpty,
              .shape = Area(2)};
}

void Match3BigIceCreatorLogic::InitDatas() {
    for (const int cell : Stage().BigIceCreator)
        AddRecord(Position(cell));
}

void Match3BigIceCreatorLogic::OnInit() {
    // Whether the level has any Fish decides the look of the pieces and the effect on breaking.
    const bool bread = !Stage().Fish.empty();
    if (!bread)
        disappearEffect = EMatch3Effect::BlockBigIceCreator_Effect_Salmon;
    for (const BaseExtBlock& data : datas) {
        if (const BlockPtr block = BlockOf(data))
            block->BlockEvent(bread ? "Bread" : "Salmon");
    }
}

// Keeps the playing copy of the level in step with the board, as ReleaseBlock does on the way out.
void Match3BigIceCreatorLogic::CreateBlock(Position pos) {
    ElementLogic::CreateBlock(pos);
    Stage().Add(TStageDataStruct::BigIceCreator, pos);
}

void Match3BigIceCreatorLogic::ReleaseBlock(int dataId) {
    ElementLogic::ReleaseBlock(dataId);
    Stage().Del(TStageDataStruct::BigIceCreator, Data(dataId).runtimePos);
}

bool Match3BigIceCreatorLogic::Hit(int dataId, int times) {
    const BlockPtr block = BlockOf(dataId);
    if (!block || !block->hittable)
        return false;

    // Copied because Release erases the record, while the delayed spread still needs the position.
    const Position pos = Data(dataId).runtimePos;
    Damage(dataId, *block, times);
    ShowHit(pos, block->Hp);
    if (block->Hp <= 0) {
        Release(dataId);
        // The ice has to be laid first, so that the refreshes and the drop work on the new layers.
        After(SpreadDelay, [this, pos] {
            ExeBigIceCreator(pos);
            m_logic.m_underIcelogic->RefreshObject();
            m_logic.RefreshUnderIceLayer();
            m_logic.DropDown();
        });
    }
    return true;
}

void Match3BigIceCreatorLogic::ShowHit(Position pos, int hpLeft) {
    // Indexed by the hit points left. Starting from 3, single hits show Cover_R at 2, Cover_L at 1
    // and the disappear effect at 0. A piece still at 3 shows nothing.
    const std::array effects{disappearEffect, EMatch3Effect::BlockBigIceCreator_Cover_L,
                             EMatch3Effect::BlockBigIceCreator_Cover_R};
    if (hpLeft >= engine::Count(effects))
        return;
    m_logic.AddParticle(effects.at(hpLeft), Area(pos, config.shape->width, config.shape->height));
    GameSound::PlaySoundNextFrame(hpLeft == 0 ? "Game_BigIceCreatorClear" : "Game_BigIceCreatorHit");
}

void Match3BigIceCreatorLogic::ExeBigIceCreator(Position pos) {
    const Grid<int> layers = GetIceList(pos);
    for (const Position cell : AllCells) {
        if (layers[cell] > 0) {
            m_logic.CreateIceCover(cell, layers[cell]);
            Runtime().bigIceCreatorRangeMap[cell] = true;
        }
    }
}

// Works outwards from the creator's own four cells. On an open board the result is a 4 x 4 square
// with two layers and a ring of 16 cells with one, which leaves out the ring's corners.
const Grid<int>& Match3BigIceCreatorLogic::GetIceList(Position pos) {
    InitialIcePos.clear();
    IcePos.Fill(0);

    AddIcePos(pos, TDirection::None, Ice_double, 0);
    for (const TDirection dir : {TDirection::EDir_Right, TDirection::EDir_DownRight, TDirection::EDir_Down})
        AddIcePos(pos, dir, Ice_double, 1);
    // A copy, because AddIcePos appends to InitialIcePos during the loops below, and those cells
    // must not become seeds themselves.
    const std::vector<Position> seeds = InitialIcePos;

    for (const Position seed : seeds) {
        for (const TDirection dir : StraightDirections) {
            // The second step is taken only if ice can pass the first cell, so a gap in the board
            // also shields what lies behind it.
            if (AddIcePos(seed, dir, Ice_double, 1))
                AddIcePos(seed, dir, Ice_one, 2);
        }
    }
    for (const Position seed : seeds) {
        for (const TDirection diagonal : DiagonalDirections) {
            // Usually false for a diagonal that the straight pass has already covered, which
            // leaves the outer corners to be filled here.
            if (!AddIcePos(seed, diagonal, Ice_double, 1))
                continue;
            for (const TDirection dir : StraightDirections)
                AddIcePos(GameUtil::GoTo(seed, diagonal), dir, Ice_one, 1);
        }
    }
    return IcePos;
}

bool Match3BigIceCreatorLogic::AddIcePos(Position p, TDirection dir, int icyType, int step) {
    const Position target = GameUtil::GoTo(p, dir, step);
    // A cell with two layers is never lowered to one, while a cell with one can still be raised to
    // two.
    if (engine::Contains(InitialIcePos, target) || !CanBigIceCreatorPassThrough(target))
        return false;
    if (CanBigIceCreatorCreateTo(target)) {
        IcePos[target] = icyType;
        if (icyType == Ice_double)
            InitialIcePos.push_back(target);
    }
    // Also true when the cell takes no ice itself, so the spread passes over such a cell.
    return true;
}

bool Match3BigIceCreatorLogic::CanBigIceCreatorPassThrough(Position p) const {
    // The position check comes first, because the lookups after it need a cell on the board.
    return GameUtil::CheckPosAvailable(p) && !Runtime().transporterMap[p] && Stage().GridData[p] > 0;
}

bool Match3BigIceCreatorLogic::CanBigIceCreatorCreateTo(Position p) const {
    if (Runtime().SelfGrowIceMap[p])
        return false;
    const BlockPtr block = m_logic.GetBlock(p);
    return !block ||
           !(block->IsNest() || block->IsPlaneFactory() || block->color == TBlockColor::Chips || block->IsBottle());
}

} // namespace board
