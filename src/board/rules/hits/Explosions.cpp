// Bombs, match bombs and planes going off.

#include "board/data/StageDataRuntime.h"
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"
#include "board/energy/GameEnergy.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/gravity/DropLogic.h"
#include "board/rules/hits/HitLogic.h"
#include "board/targeting/GamePlane.h"
#include "core/base/Debug.h"
#include "core/base/Timer.h"
#include "core/config/CapsConfig.h"
#include "core/config/CustomConfig.h"

namespace board {

using core::CapsConfig;

namespace {

// Used for both the eat and the flash, so the struck cells light up in step with being eaten.
constexpr float MatchBombEatDelay = 0.35f;
// How long nothing falls into the cell that a plane has left.
constexpr float PlaneLockTime = 0.4f;
// For the PlaneExplode that locks its cell at once. PlaneExplodeWithEnergy starts its longer lock
// only when the delay is over.
constexpr float ShortPlaneLockTime = 0.3f;

// A plane strikes its neighbours column by column.
constexpr TDirection PlaneStrikeOrder[] = {TDirection::EDir_Left, TDirection::EDir_Up, TDirection::EDir_Down,
                                           TDirection::EDir_Right};

// A locked cell is skipped by bombs, match bombs and planes alike.
bool IsInReach(const Match3Logic& logic, Position p) {
    return GameUtil::CheckPosAvailable(p) && !logic.m_lockMap.IsLock(p);
}

// Pieces already going off are passed over, so neighbouring bombs and planes do not keep striking
// each other.
bool IsExploding(const BlockPtr& block) {
    return block && (block->isBombExplode || block->isPlaneExplode);
}

// Differs from IsExploding: moving and eating pieces escape as well, while isBombExplode is not
// looked at.
bool EscapesMatchBomb(const BlockPtr& block) {
    return block && (block->CurState() == BlockState::Moving || block->IsEating() || block->isPlaneExplode);
}

// Once the level is won, planes no longer fly.
bool IsLateFlow(const Match3Logic& logic) {
    // Compares by order, so the state named here and those that follow it in TGameFlow count as
    // late. A state added to the enum has to go on the right side of it.
    return logic.GetGameFlow() >= TGameFlow::EGameState_SugarCrushAnim;
}

// CalcPlaneEatPos has to come first, as it prepares the choice that GetPlaneEatPos hands out. The
// result may hold fewer cells than count, because unavailable ones are dropped, and it is empty
// for a count of 0.
std::vector<Position> ChooseTargets(Match3Logic& logic, Position from, bool canHitNear, int count, float flashDelay) {
    logic.m_gamePlane->CalcPlaneEatPos(from, canHitNear);
    std::vector<Position> targets;
    for (int i = 0; i < count; ++i) {
        if (const Position target = logic.m_gamePlane->GetPlaneEatPos(); target.IsAvailable()) {
            logic.AddGridFlash(target, flashDelay);
            targets.push_back(target);
        }
    }
    return targets;
}

std::vector<Position> FireColorPlane(Match3Logic& logic, Position pos, TBlockColor color) {
    logic.AddCollect(pos, TBlockColor::Plane);
    logic.m_lockMap.ReleaseLock(pos);
    // The piece is recoloured before it is eaten because EatBlock's record copies the colour, and
    // the neighbours are later hit with it. The collect above counts as Plane whatever the colour.
    if (const BlockPtr block = logic.GetBlock(pos))
        block->color = color;
    logic.m_hitLogic->Block(pos, false, pos, 0, true, false);
    std::vector<Position> targets = ChooseTargets(logic, pos, false, 1, 0);
    logic.DropDown();
    return targets;
}

} // namespace

void Match3Logic::BombExlodePositive(TBlockColor color, Position p) {
    DecreaseStep();
    BombExplodeFirstTime(color, p);
}

// Energy is given here and not in BombExplode, so a bomb set off by EatBlock in a chain adds none
// by this path.
void Match3Logic::BombExplodeFirstTime(TBlockColor color, Position position) {
    if (IsPlayingGameFlow())
        m_gameEnergy->BombExplode(position, color);
    BombExplode(position, 0);
}

void Match3Logic::BombExplode(Position position, float delay) {
    const BlockPtr bomb = GetBlock(position);
    // The flag is set in the same step that tests it, before anything is struck. Two bombs in each
    // other's area would otherwise set each other off without end.
    if (!bomb || std::exchange(bomb->isBombExplode, true))
        return;
    const auto& areas = core::CustomConfig::Instance().BombExplodeArea;
    // Position in the area table, and the sound's number less one: the kind two after Bomb1 gives
    // index 2 and plays BombExplode3. Any other kind lands outside the table and is logged.
    const int index = bomb->color - TBlockColor::Bomb1;
    if (index < 0 || index >= engine::Count(areas)) {
        core::Debug::LogFormat("Bomb Index Error {}", index);
        return;
    }

    core::Timer::AddDelayFunc(delay,
                              [index] { GameSound::PlaySoundNextFrame(fmt::format("BombExplode{}", index + 1)); });
    // Eating the bomb's own piece leads back into BombExplode through EatBlock, where the flag set
    // above ends the second call.
    m_hitLogic->Blast(position, delay, true);
    for (const engine::Vec2Int& offset : areas[index]) {
        const Position cell(position.x + offset.x, position.y + offset.y);
        if (!IsInReach(*this, cell) || runtimeStageData->IsUnderClothOrPuzzle(cell) || IsExploding(m_blocks[cell]))
            continue;
        // Steps along rows and columns, so the blast spreads outwards: an offset of (2, -1) is 3
        // steps away and is struck after 3 intervals.
        const auto distance = static_cast<float>(std::abs(offset.x) + std::abs(offset.y));
        const float travelTime = CapsConfig::Instance().BombEffectInterval * distance;
        if (!m_hitLogic->Special(cell, true, false, travelTime + delay))
            m_hitLogic->Blast(cell, travelTime + delay, true);
        AddGridFlash(cell, travelTime);
    }
    // The locks belong to one wave of neighbour hits. Clearing them lets the next wave reach those
    // cells again.
    m_clearAroundLockMap.Clear();
    DropDown();
}

void Match3Logic::MatchBombExplode(int x, int y) {
    runtimeStageData->ReducePlaneExtraScore({x, y});
    const BlockPtr bomb = GetBlock(x, y);
    if (!bomb || std::exchange(bomb->isBombExplode, true))
        return;
    // Starts one cell back in both directions, so a bomb at (4, 4) covers 3 to 5 each way, its own
    // cell included.
    for (Position cell : CellRange({x - 1, y - 1}, 3, 3)) {
        if (!IsInReach(*this, cell) || EscapesMatchBomb(m_blocks[cell]))
            continue;
        // The piece is blasted only when no layer or obstacle absorbed the hit. The hit is flagged
        // as both bomb and plane, which decides what an element takes for a special hit.
        if (!m_hitLogic->Special(cell, true, true, 0))
            m_hitLogic->Blast(cell, MatchBombEatDelay, false);
        AddGridFlash(cell, MatchBombEatDelay);
    }
}

void Match3Logic::PlaneExplodePositive(Position p) {
    DecreaseStep();
    PlaneExplodeWithEnergy(p, 0);
    m_dropLogic->needProcessDropDownEnd = true;
    DropDown();
}

// Does the same as the simpler PlaneExplode, with energy during play and a lock timed to the
// delay. With a delay of 0.1 the cell is locked from 0.1 to 0.5.
void Match3Logic::PlaneExplodeWithEnergy(Position position, float delay) {
    runtimeStageData->ReducePlaneExtraScore(position);
    const BlockPtr plane = GetBlock(position);
    if (!plane)
        return;
    if (IsPlayingGameFlow())
        timer.AddDelayFunc(delay, [this, position, plane] { m_gameEnergy->PlaneExplode(position, plane->color); });
    plane->Eat(delay);
    PlaneExplode(position, plane->color, plane->Hp, delay);
    timer.AddDelayFunc(delay, [this, position] {
        m_lockMap.AddLock(position);
        timer.AddDelayFunc(PlaneLockTime, [this, position] {
            // The lock has to go before DropDown, or the cell would still be closed when pieces
            // are let fall.
            m_lockMap.ReleaseLock(position);
            DropDown();
        });
    });
}

// Works from the colour and hit points in the record, so it does not need the plane to be on the
// board still. It neither eats a piece nor locks the cell.
void Match3Logic::PlaneExplodeWithEnergy(const DelayEatPlane& plane) {
    if (IsPlayingGameFlow())
        m_gameEnergy->PlaneExplode(plane.pos, plane.color);
    PlaneExplode(plane.pos, plane.color, plane.hp, 0);
}

void Match3Logic::PlaneExplode(Position position, float delay) {
    const BlockPtr plane = GetBlock(position);
    if (!plane)
        return;
    plane->Eat(delay);
    PlaneExplode(position, plane->color, plane->Hp, delay);
    m_lockMap.AddLock(position);
    timer.AddDelayFunc(ShortPlaneLockTime, [this, position] { m_lockMap.ReleaseLock(position); });
}

void Match3Logic::PlaneExplode(const DelayEatPlane& plane) {
    // The ordinary explosion is used only when neither the record nor the cell holds the kind
    // Plane. If either does, the plane goes off as a colour plane.
    if (plane.color != TBlockColor::Plane && GetBlockColor(plane.pos.x, plane.pos.y) != TBlockColor::Plane) {
        PlaneExplode(plane.pos, plane.color, plane.hp, 0);
        return;
    }
    if (const BlockPtr block = GetBlock(plane.pos))
        block->IsPlayEatEffect = false;
    PlaneColorExplode(plane.pos, plane.color, TBlockColor::Plane);
}

std::vector<Position> Match3Logic::PlaneExplode(Position position, TBlockColor /*color*/, int hp, float delay) {
    const BlockPtr plane = GetBlock(position);
    // A plane on the cell strikes once, and later calls return no targets. An empty cell does not
    // stop the strike, which lets a delayed record go off after its piece has gone.
    if (plane && std::exchange(plane->isPlaneExplode, true))
        return {};

    m_hitLogic->Ice(position, true);
    for (TDirection side : PlaneStrikeOrder) {
        const Position cell = GameUtil::GoTo(position, side);
        if (!IsInReach(*this, cell) || IsExploding(m_blocks[cell]))
            continue;
        if (!m_hitLogic->Special(cell, true, true, 0))
            m_hitLogic->Blast(cell, CapsConfig::Instance().BombEffectInterval + delay, true);
        AddGridFlash(cell, delay);
    }

    std::vector<Position> targets;
    // Targets are chosen after the neighbours have been struck, so the choice sees what those hits
    // changed. The hit points set the number: a plane with 3 seeks up to three targets.
    if (!IsLateFlow(*this))
        targets = ChooseTargets(*this, position, false, hp, delay);
    DropDown();
    return targets;
}

std::vector<Position> Match3Logic::PlaneColorExplode(Position pos, TBlockColor color) {
    return FireColorPlane(*this, pos, color);
}

std::vector<Position> Match3Logic::PlaneColorExplode(Position pos, TBlockColor logicColor,
                                                     TBlockColor /*effectColor*/) {
    return FireColorPlane(*this, pos, logicColor);
}

// Strikes no neighbours itself, but lets its targets lie near by, which the other planes do not.
std::vector<Position> Match3Logic::FoldingPaperPlaneExplode(Position pos, TBlockColor /*color*/, int hp) {
    m_hitLogic->Ice(pos, true);
    if (IsLateFlow(*this))
        return {};
    std::vector<Position> targets = ChooseTargets(*this, pos, true, hp, 0);
    DropDown();
    return targets;
}

void Match3Logic::PlaneHitEnd() {
    m_clearAroundLockMap.Clear();
    m_verticalCoverLogic->ClearHit();
    m_dropLogic->RefreshDropingOrEating();
    // While other planes wait to go off, the end of the fall is not asked for. The last one to
    // finish does that.
    if (m_delayPlaneHitPlane.empty()) {
        m_dropLogic->needProcessDropDownEnd = true;
        DropDown();
    }
    m_gamePlane->ClearHitMap();
}

} // namespace board
