// Eating the piece of a cell, and queueing what follows from that.

#include "board/data/StageDataRuntime.h"
#include "board/elements/randbox/Match3Randbox.h"
#include "board/model/BlockColorUtil.h"
#include "board/model/GameSound.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/hits/GameSpecialLayerPool.h"
#include "board/rules/hits/HitLogic.h"
#include "board/rules/random/GameFTUESpecific.h"
#include "core/config/CapsConfig.h"

#include <algorithm>

namespace board {

using core::CapsConfig;

namespace {

// How much earlier an eat has to be to take over from one that is under way.
constexpr float RestartMargin = 0.05f;

// Tells whether a new eat may start at that time. EatBlock passes the moment the eat would begin,
// current time plus delay, and not the moment of the hit.
bool CanBeEatenAt(const LogicBlock& block, float time) {
    if (block.HasSpecialLayer() || block.CurState() == BlockState::Locked || block.CurState() == BlockState::Moving)
        return false;
    // With an eat set for 10.00, a new one at 9.97 is refused, since 9.97 + 0.05 is past 10.00.
    // One at 9.90 gives 9.95 and may take over.
    if (block.IsEating() && time + RestartMargin >= block.m_eatStartTime)
        return false;
    return BlockColorUtil::eat[block.color];
}

// The cells are locked meanwhile, so that they do not hit one another.
void ClearAroundTogether(Match3Logic& logic, const std::vector<Position>& cells) {
    // All locks have to be in place before the first hit, because ClearThingsAround skips
    // neighbours that are locked in this map. Locking one cell at a time would let the first hit
    // the second.
    for (Position cell : cells)
        logic.m_lockMap.AddLock(cell);
    for (Position cell : cells) {
        // Looked up at the cell's own turn, as hits made for earlier cells may have changed the
        // board. An empty cell hits nothing.
        if (const BlockPtr block = logic.GetBlock(cell))
            logic.m_hitLogic->ClearAround(cell, block->color);
    }
    for (Position cell : cells)
        logic.m_lockMap.ReleaseLock(cell);
}

} // namespace

// Starts the eating of a piece and queues the after-effects, which HitLogic::Environment carries
// out later. Layers and obstacles get the hit first, and when one absorbs it the piece beneath
// stays untouched.
void Match3Logic::EatBlock(Position position, bool bExpoded, Position eatPos, float delay, bool clearAround,
                           bool isEatAColor2) {
    if (!GameUtil::CheckPosAvailable(position) || m_hitLogic->Special(position, bExpoded, false, delay))
        return;
    const BlockPtr block = GetBlock(position);
    if (!block || !CanBeEatenAt(*block, GetGameTimeSinceStartUp() + delay)) {
        // An empty cell or a piece that cannot be eaten now still gets its after-effects, so ice
        // there can be reached. This path passes true for clearAround whatever the caller asked
        // for.
        AddDelayProceedGrid(position.x, position.y, delay, block, bExpoded, true);
        return;
    }

    block->eatPos = eatPos;
    block->Exploded = bExpoded;
    block->IsEatAColor2 = isEatAColor2;
    block->Eat(delay);
    if (block->IsBomb()) {
        // A bomb that is already going off returns at once from BombExplode, so eating it again
        // does not blast twice.
        BombExplode(position, CapsConfig::EatBombEffectStartDelay + delay);
        block->PlayEatEffectImmediately = true;
    }
    if (block->IsPlane())
        PlaneExplodeWithEnergy(position, CapsConfig::EatBombEffectStartDelay + delay);
    AddDelayProceedGrid(position.x, position.y, delay, block, bExpoded, clearAround);
    runtimeStageData->ReducePlaneExtraScore(position);
}

// Turns an eat into a queued record. An empty cell gets the colour None. Both the due time and the
// flags depend on the delay.
void Match3Logic::AddDelayProceedGrid(int x, int y, float delay, BlockPtr block, bool bExploded, bool clearAround) {
    DelayProceedGrid record({x, y}, TBlockColor::None);
    if (block)
        record.color = block->IsCatPawCandy() ? block->GetCurrentColor() : block->color;
    record.startTime = GetGameTimeSinceStartUp() + delay;
    record.bHitBySpecial = bExploded;

    const bool softCovered = runtimeStageData->IsSoftCovered(x, y);
    // clearAround is read only when the delay is exactly 0, and only then is the eating
    // animation's time added. Even a tiny delay such as the bottle's 0.01 therefore leaves the
    // neighbours alone.
    if (delay == 0) {
        const BlockPtr& standing = m_blocks(x, y);
        record.bProcessThingsAround = clearAround && !softCovered && !(standing && standing->IsClearThingsAround());
        record.startTime += CapsConfig::Instance().EatAniTime;
    }
    // Comes after the block above because it overrides it: under a colour bomb a softly covered
    // cell does hit its neighbours, with or without a delay.
    if (softCovered && m_curSpecialEffectData.effect == TSpecialEffect::EEatAColor) {
        record.bProcessThingsAround = true;
        record.bProcessSelfGrown = true;
    }
    if (block && !bExploded && !softCovered && runtimeStageData->hasSelfGrow)
        record.bProcessSelfGrown = true;

    // The block is read up to the test above, so the move has to stay last.
    record.block = std::move(block);
    AddDelayProceedGrid(x, y, std::move(record));
}

// The record replaces one of the same cell that would not come due before it.
void Match3Logic::AddDelayProceedGrid(int x, int y, DelayProceedGrid grid) {
    // With a record queued for 5.0, a new one for 4.8 or 5.0 takes its place. One for 5.2 is
    // appended, and the cell then has two records.
    const auto later = std::ranges::find_if(m_delayProcessGridMap, [&](const DelayProceedGrid& queued) {
        return queued.x == x && queued.y == y && queued.startTime >= grid.startTime;
    });
    if (later != m_delayProcessGridMap.end())
        *later = std::move(grid);
    else
        m_delayProcessGridMap.push_back(std::move(grid));
}

void Match3Logic::EatBlockRandbox(Position p, bool /*forceEat*/) {
    const BlockPtr block = GetBlock(p);
    // Returning here keeps currentNum right: it is lowered once for a box that is really opened,
    // and not for a hit on some other piece.
    if (!block || !block->IsRandbox())
        return;
    block->Reset();
    --randboxCreateState.currentNum;
    // When this returns true the box turns into an EatAColor in the normal state. Otherwise
    // RandboxGenerate decides what comes out.
    if (ftueSpecific->Randbox(p)) {
        block->ChangeColor(TBlockColor::EatAColor, 0);
        block->SetCurState(BlockState::Normal);
    } else {
        m_randbox->RandboxGenerate(*block, p);
    }
    m_hitLogic->Ice(p, false);
    DropDown();
    GameSound::PlaySoundNextFrame("Game_RandboxHit");
}

// Unlike EatBlock, this eats at once, without offering the hit to the layers and without a delayed
// record. It therefore checks for a cover itself, and reports the collect and hits the ice
// directly.
void Match3Logic::EatBlockHoneyCreator(Position pos) {
    if (!GameUtil::CheckPosAvailable(pos) || runtimeStageData->IsCover(pos))
        return;
    const BlockPtr block = GetBlock(pos);
    if (!block || !block->IsHoneyCreator())
        return;
    block->Reset();
    block->Eat(0);
    runtimeStageData->ReducePlaneExtraScore(pos);
    AddCollect(pos.x, pos.y, block->color, GameUtil::GetMatchColor(block->color));
    m_hitLogic->Ice(pos, false);
    DropDown();
    GameSound::PlaySoundNextFrame("Game_HoneyCreatorHit");
}

// Expects the whole group in one call: two cells of the list that lie side by side spare each
// other, which separate calls would not do.
void Match3Logic::EatBlockRandboxStep2(const std::vector<Position>& list) {
    ClearAroundTogether(*this, list);
}

void Match3Logic::EatBlockHoneyCreatorStep2(const std::vector<Position>& list) {
    ClearAroundTogether(*this, list);
}

// Nothing is tested for matches here. The cell waits until the pool's OnDelayProcess runs.
void Match3Logic::AddSpecialLayerEat(Position pos) {
    m_gameSpecialLayerPool->Add(pos);
}

} // namespace board
