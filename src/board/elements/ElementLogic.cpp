/*
 * Carries an element through its life on the board: its pieces are placed, the element is found
 * from a cell it covers, loses hit points, and finally gives its cells back. Setup fills the
 * config before the records are read and subscribes to the board's events last. A hit passes from
 * CommonHit through ClaimHit to Hit and Damage, and at zero hit points on to Release. Most steps
 * take an id and read the record behind it, so EraseData has to be the last step for that id.
 */
#include "board/elements/ElementLogic.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/rules/Match3Logic.h"

#include <algorithm>
#include <stdexcept>

namespace board {

BlockConfig BlockConfig::Single(TBlockColor kind, int maxHp) {
    return {.maxHp = maxHp, .normalColor = kind, .collectColor = kind, .emptyColor = kind, .shape = Area(1)};
}

void ElementLogic::Setup() {
    InitConfig();
    InitDatas();
    InitEvent();
}

void ElementLogic::InitEvent() {
    m_initToken = m_logic.InitSpecialStaticBlock.Subscribe(m_lifetime.Bind([this] { OnInitBlock(); }));
    m_movedToken = m_logic.TransporterMoved.Subscribe(m_lifetime.Bind([this] { OnTransporterMove(); }));
    m_deleteToken =
        m_logic.DeleteRuntimeData.Subscribe(m_lifetime.Bind([this](Position pos) { OnDeleteRumtimeData(pos); }));
    m_clearToken = m_logic.Clear.Subscribe(m_lifetime.Bind([this] { OnClear(); }));
}

void ElementLogic::ReleaseEvent() {
    m_logic.InitSpecialStaticBlock.Unsubscribe(m_initToken);
    m_logic.TransporterMoved.Unsubscribe(m_movedToken);
    m_logic.DeleteRuntimeData.Unsubscribe(m_deleteToken);
    m_logic.Clear.Unsubscribe(m_clearToken);
}

void ElementLogic::OnInitBlock() {
    InitBlock();
    InitBlockInstance();
}

// Looks each position up afresh from oriPos, which this method leaves alone, so repeated moves
// cannot drift.
void ElementLogic::OnTransporterMove() {
    for (int id = 0; id < DataCount(); ++id)
        Data(id).runtimePos = Runtime().GetCurrentPosition(Data(id).oriPos);
}

// Frees the cells without collecting or playing the disappear effect. ReleaseBlock reads the
// record, so it has to run before EraseData.
void ElementLogic::OnDeleteRumtimeData(Position pos) {
    const int id = GetDataId(pos);
    if (id < 0)
        return;
    ReleaseBlock(id);
    EraseData(id);
}

void ElementLogic::OnClear() {
    // Backwards, because erasing a record shifts the ids of those after it.
    for (int id = DataCount() - 1; id >= 0; --id)
        EraseData(id);
    // Only Setup subscribes again, so from here on the object no longer follows the board.
    ReleaseEvent();
}

// Matches the starting top-left cell only, not the other cells of the shape, and forgets the
// record without freeing pieces.
void ElementLogic::OnEditorRemoveBlock(Position pos) {
    for (int id = DataCount() - 1; id >= 0; --id) {
        if (Data(id).oriPos == pos)
            EraseData(id);
    }
}

// Without a shape no cell is covered, so GetDataId answers -1 instead of failing.
bool ElementLogic::Contains(const BaseExtBlock& data, Position pos) const {
    return config.shape && config.shape->CellsAt(data.runtimePos).Contains(pos);
}

int ElementLogic::GetDataId(Position pos) const {
    for (int id = 0; id < DataCount(); ++id) {
        if (Contains(Data(id), pos))
            return id;
    }
    return -1;
}

void ElementLogic::CreateBlock(Position pos) {
    PlaceBlock(pos, config.normalColor, config.maxHp);
}

void ElementLogic::CreateBlock(Position pos, int hp) {
    // With maxHp 3, a request for 9 gives 3 and a request for -1 gives 0.
    PlaceBlock(pos, config.normalColor, engine::Clamp(hp, 0, config.maxHp));
}

void ElementLogic::PlaceBlock(Position pos, TBlockColor kind, int hp) {
    if (!config.shape)
        throw std::logic_error("此道具未初始化shape,无法创建块");
    m_logic.CreateBlock(pos, *config.shape, kind, config.emptyColor, hp);
}

bool ElementLogic::TakeTurn(Position pos) {
    if (m_logic.m_clearAroundLockMap.IsLock(pos))
        return false;
    m_logic.SetProcessThingsAround(pos);
    return true;
}

// The mark goes on the element's top-left cell, not on pos. A match that touches two cells of a 2
// x 2 element therefore finds it marked the second time and counts once.
int ElementLogic::ClaimHit(Position pos) {
    const int id = GetDataId(pos);
    return id >= 0 && TakeTurn(Data(id).runtimePos) ? id : -1;
}

void ElementLogic::CommonHit(Position pos) {
    if (const int id = ClaimHit(pos); id >= 0)
        Hit(id, 1);
}

int ElementLogic::Damage(int dataId, LogicBlock& block, int times) {
    // A piece with 2 hit points that is hit 5 times loses 2, and a negative times takes nothing.
    const int taken = std::min(std::max(times, 0), block.Hp);
    block.ChangeHP(block.Hp - taken);
    block.BlockEvent(Data(dataId));
    return taken;
}

// After a true result the id may be stale, since a hit that reaches zero also erases the record.
bool ElementLogic::Hit(int dataId, int times) {
    const BlockPtr block = BlockOf(dataId);
    if (!block || !block->hittable)
        return false;
    Damage(dataId, *block, times);
    if (block->Hp <= 0)
        Release(dataId);
    return true;
}

void ElementLogic::Release(int dataId) {
    // An index below zero means that the colour is not among the things to collect, so the element
    // just vanishes.
    if (m_logic.GetCollectIndex(config.collectColor) >= 0)
        Collect(dataId);
    else
        Disappear(dataId);
    ReleaseBlock(dataId);
    EraseData(dataId);
}

void ElementLogic::Collect(int dataId) {
    const Position pos = Data(dataId).runtimePos;
    m_logic.AddCollect(pos.x, pos.y, config.normalColor, config.collectColor);
}

void ElementLogic::Disappear(int dataId) {
    if (config.disappearEffect == EMatch3Effect::None)
        return;
    const Area& shape = engine::Require(config.shape);
    m_logic.AddParticle(config.disappearEffect, Area(Data(dataId).runtimePos, shape.width, shape.height));
}

void ElementLogic::ReleaseBlock(int dataId) {
    if (!config.shape)
        throw std::logic_error("此道具未初始化shape,无法释放块");
    m_logic.MakeSpriteFree(Data(dataId).runtimePos, *config.shape);
    LockDropWhenEffect(dataId);
    m_logic.ResetHelpTime();
}

void ElementLogic::LockDropWhenEffect(int dataId) {
    if (config.releaseDelayTime == 0)
        return;
    const CellRange cells = engine::Require(config.shape).CellsAt(Data(dataId).runtimePos);
    for (const Position cell : cells)
        m_logic.m_lockMap.AddLock(cell);
    // Captures the cells and not the id, because Release erases the record right after this and
    // the id may then belong to another element.
    After(config.releaseDelayTime, [this, cells] {
        for (const Position cell : cells)
            m_logic.m_lockMap.ReleaseLock(cell);
        // Comes after every cell has given up its lock, so that pieces can fall into all of them.
        m_logic.DropDownNoTransporterMove();
    });
}

BlockPtr ElementLogic::BlockOf(int dataId) const {
    return BlockOf(Data(dataId));
}

BlockPtr ElementLogic::BlockOf(const BaseExtBlock& data) const {
    return m_logic.GetBlock(data.runtimePos);
}

void ElementLogic::ShowRecords() {
    for (int id = 0; id < DataCount(); ++id) {
        if (const BlockPtr block = BlockOf(id))
            block->BlockEvent(Data(id));
    }
}

void ElementLogic::After(float delay, engine::Action action) {
    m_logic.timer.AddDelayFunc(delay, m_lifetime.Bind(std::move(action)));
}

StageData& ElementLogic::Stage() const {
    return engine::Require(m_logic.PlayingStageData);
}

StageDataRuntime& ElementLogic::Runtime() const {
    return engine::Require(m_logic.runtimeStageData);
}

} // namespace board
