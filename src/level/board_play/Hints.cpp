// The hint of a move that works, and the reshuffle when there is none.

#include "board/data/StageDataRuntime.h"
#include "board/elements/conveyor/Match3TransporterLogic.h"
#include "board/model/GameUtil.h"
#include "core/GlobalVars.h"
#include "core/config/CapsConfig.h"
#include "core/config/CustomConfig.h"
#include "engine/platform/Time.h"
#include "level/board_play/Match3Game.h"
#include "level/pieces/GameBlock.h"

namespace level {

using board::GameUtil;
using board::TimerEnum;
using enum board::TGameFlow;

namespace {

// So that each pair of neighbours is tried once per search.
constexpr int DirectionBits[] = {1, 2, 4, 8};

// The four bits can share one int per cell: a cell whose pairs at indices 0 and 2 have been tried
// holds 1 | 4 = 5. The remainder keeps the index inside the table.
int BitOf(board::TDirection dir) {
    return DirectionBits[engine::ToInt(dir) % 4];
}

constexpr int ResortAttempts = 50;

} // namespace

void Match3Game::ProcessHelp() {
    const core::GlobalVars& vars = core::GlobalVars::Instance();
    if (vars.EditStageMode || m_isDisableHelp || m_isPause || m_gameFlow != EGameState_Playing ||
        HasDropingOrEating() || m_isPlaneAngleBlockMove || HasPlaneProcess() ||
        vars.UsingItem != core::PurchasedItem::None)
        return;
    // Both help clocks advance only in the calls below, so frames spent swapping, conveying or
    // making cages add nothing to them.
    if (timerMoveBlock.GetState() == TimerEnum::EStop && timerItemGloveMoveBlock.GetState() == TimerEnum::EStop &&
        m_transporterLogic->IsMoveEnd() && m_cageMoveCreating <= 0) {
        CheckResort();
        PlayHelpAnimLoop();
    }
}

void Match3Game::CheckResort() {
    m_resortCheckPastTime += engine::Time::Delta();
    if (m_resortCheckPastTime <= core::CustomConfig::Instance().CheckAvailableTimeInterval)
        return;
    m_resortCheckPastTime = 0;
    // The search runs only while there is no hint. A hint that was found therefore holds off both
    // the search and the reshuffle until ResetHelpTime clears it.
    if (m_helpBlocks.empty() && !CheckExchangeablePos())
        SetGameFlow(EGameState_ResortAnim);
}

// A move does not restart this: it counts idle play since the last animation.
void Match3Game::PlayHelpAnimLoop() {
    m_helpAnimTime += engine::Time::Delta();
    if (m_helpAnimTime <= static_cast<float>(core::CustomConfig::Instance().HelpAnimLoopInterval))
        return;
    m_helpAnimTime = 0;
    PlayHelpAnim();
}

void Match3Game::PlayHelpAnim() {
    for (Position cell : m_helpBlocks) {
        if (const std::shared_ptr<GameBlock> block = GetBlock(cell))
            block->PlayHelpAnim();
    }
}

// The animations are stopped before the list is cleared, because the list is the only record here
// of which pieces were hinting. The clock of PlayHelpAnimLoop is left running.
void Match3Game::ResetHelpTime() {
    m_resortCheckPastTime = 0;
    for (Position cell : m_helpBlocks) {
        if (const std::shared_ptr<GameBlock> block = GetBlock(cell))
            block->PlayAnim(board::BlockAnimState::None);
    }
    m_helpBlocks.clear();
}

std::shared_ptr<GameBlock> Match3Game::GetSwappableBlock(Position cell) const {
    // Availability is tested first, so the cover lookups only see cells on the board.
    if (!GameUtil::CheckPosAvailable(cell) || runtimeStageData->IsCovered(cell) ||
        runtimeStageData->IsSoftCovered(cell))
        return nullptr;
    std::shared_ptr<GameBlock> block = GetBlock(cell);
    return block && block->IsExchangeBlock() ? block : nullptr;
}

// On its way this eats a match that stands on the board, which the starting board relies on.
bool Match3Game::CheckExchangeablePos() {
    m_helpBlocks.clear();
    board::Grid<int> tried;
    for (int x = blockArea->BlockXStart; x <= blockArea->BlockXEnd; ++x) {
        for (int y = blockArea->BlockYStart; y <= blockArea->BlockYEnd; ++y) {
            if (FindHintAt({x, y}, tried))
                return true;
        }
    }
    // Matches found by swapping do not end the scan, so the longest one on the board is the hint,
    // and among equals the first. The shorter hints, one or two cells, have already returned true
    // above.
    return m_helpBlocks.size() > 2;
}

// True ends the whole search. False does not mean that nothing was found: a match that a swap
// would make is left in m_helpBlocks while the scan goes on.
bool Match3Game::FindHintAt(Position cell, board::Grid<int>& tried) {
    const std::shared_ptr<GameBlock> b2 = GetSwappableBlock(cell);
    if (!b2)
        return false;
    for (TDirection dir : board::StraightDirections) {
        if (runtimeStageData->HasRope(cell, dir))
            continue;
        const Position p1 = GameUtil::GoTo(cell, dir);
        const std::shared_ptr<GameBlock> b1 = GetSwappableBlock(p1);
        if (!b1)
            continue;
        if (GameUtil::CanSpecialExchange(*b1, *b2)) {
            // This drops any match hint collected so far, so a special swap wins over a match of
            // any length. It has to come before the assignment, since it empties m_helpBlocks.
            ResetHelpTime();
            m_helpBlocks = {cell, p1};
            return true;
        }
        // The scan runs down each column and then moves right, so the cells above and to the left
        // came earlier. If (3,4) has tried Right, then (4,4) skips Left, as that is the same pair.
        if ((dir == TDirection::EDir_Up && (tried[p1] & BitOf(TDirection::EDir_Down))) ||
            (dir == TDirection::EDir_Left && (tried[p1] & BitOf(TDirection::EDir_Right))))
            continue;
        tried[cell] |= BitOf(dir);
        // A match already standing is eaten before any trial swap, which would otherwise count it
        // as the result of a move. The search then succeeds with an empty hint, and a later check
        // searches the changed board.
        if (CalAndEatMatchResult(p1) || CalAndEatMatchResult(cell)) {
            ResetHelpTime();
            return true;
        }
        // The swap is made on the real board, so the second exchange must always follow. Both ends
        // are examined, because either piece may complete a match in its new place.
        ExchangeBlock(p1, cell);
        CheckEatLineHelp(p1, cell);
        CheckEatLineHelp(cell, p1);
        ExchangeBlock(p1, cell);
    }
    // A special piece that can go off by itself is a move too, unless it is caged. It is
    // considered only after the four directions, so a special swap from this cell is preferred.
    const bool special = b2->IsBomb() || b2->color == TBlockColor::EatAColor || b2->IsPlane();
    if (special && b2->cage == board::TCage::None && b2->cageMove == 0) {
        ResetHelpTime();
        m_helpBlocks = {cell};
        return true;
    }
    return false;
}

// Only a longer match replaces the hint.
void Match3Game::CheckEatLineHelp(Position pos, Position exchangePos) {
    const board::PooledMatch result = CalMatchResult(pos);
    if (!result || !result->matched || result->eatPos.empty())
        return;
    // The moving piece stands there before the swap.
    result->eatPos.front() = exchangePos;
    if (result->eatPos.size() > m_helpBlocks.size())
        m_helpBlocks = result->eatPos;
}

void Match3Game::PlayAutoResortEffect() {
    SetGameFlow(EGameState_EffectTime);
    m_curSpecialEffectData.effect = board::TSpecialEffect::EResortEffect;
    m_curSpecialEffectData.duration = 0;
    m_effectStep = ResortStep::Start;
    ResetHelpTime();
}

bool Match3Game::AutoResort(bool isRandboxResort) {
    // The shuffle moves pieces, so cells remembered for the hint would point at the wrong ones.
    ResetHelpTime();
    return Match3Logic::AutoResort(isRandboxResort);
}

// One step a frame: the pieces leave one by one, the board is shuffled while they are away, and they come back.
void Match3Game::ProcessResortEffect(float time) {
    const core::CapsConfig& caps = core::CapsConfig::Instance();
    const float T = caps.EffectResortTime;
    const float I = caps.EffectResortInterval;
    // A reference, so the length worked out when the last piece leaves is kept for the later
    // frames.
    float& D = m_curSpecialEffectData.duration;
    switch (m_effectStep) {
    case ResortStep::Start:
        // The small offset keeps the first start time above zero even when time is 0, since zero
        // means that a piece has no turn waiting.
        ProcessResortEffectStartTime(time + 0.001f, I);
        m_effectStep = ResortStep::Leaving;
        break;
    case ResortStep::Leaving:
        if (!PlayDueResortAnims(time, board::BlockAnimState::RestortIn)) {
            // With T = 1, I = 0.05 and the last piece leaving at 2, D is 1 + 2 * 2.1 = 5.2. The
            // shuffle then comes after 2.6, and the return begins at 3.1.
            D = T + 2 * (time + 2 * I);
            m_effectStep = ResortStep::Away;
        }
        break;
    case ResortStep::Away:
        if (time > D / 2) {
            ResortOrFail();
            // Stamped after the shuffle, so that the order of return follows the new places. The
            // first time equals (D + T) / 2, where the next step ends.
            ProcessResortEffectStartTime((D - T) / 2 + T, I);
            m_effectStep = ResortStep::Shuffled;
        }
        break;
    case ResortStep::Shuffled:
        if (time > (D + T) / 2)
            m_effectStep = ResortStep::Returning;
        break;
    case ResortStep::Returning:
        // Moves stay refused while pieces are still on their way back.
        if (PlayDueResortAnims(time, board::BlockAnimState::RestortOut))
            BeginSettleWait();
        break;
    }
}

// All attempts run within one frame, up to 50 of each kind, and the level is lost only when the
// hundredth has failed.
void Match3Game::ResortOrFail() {
    for (int i = 0; i < ResortAttempts; ++i) {
        if (AutoResort(false))
            return;
    }
    for (int i = 0; i < ResortAttempts; ++i) {
        if (AutoResort(true))
            return;
    }
    EndGameFailed(board::TGameFailReason::CanNotResort);
}

// Bottom row first, each row from the left.
void Match3Game::ProcessResortEffectStartTime(float curTime, float interval) {
    for (int y = blockArea->BlockYEnd; y >= blockArea->BlockYStart; --y) {
        for (int x = blockArea->BlockXStart; x <= blockArea->BlockXEnd; ++x) {
            const std::shared_ptr<GameBlock> block = GetBlock(Position(x, y));
            if (!block || !block->CanAutoResort())
                continue;
            block->resortEffectStartTime = curTime;
            // Time advances only for pieces that take part, so gaps in the board cause no pause.
            curTime += interval;
        }
    }
}

bool Match3Game::PlayDueResortAnims(float time, board::BlockAnimState anim) {
    bool pending = false;
    for (Position cell : blockArea->Cells()) {
        // Covered cells are passed over before pending can be set, so a piece under a cover never
        // holds up the effect.
        if (runtimeStageData->IsCovered(cell) || runtimeStageData->IsSoftCovered(cell))
            continue;
        const std::shared_ptr<GameBlock> block = GetBlock(cell);
        if (!block || !block->CanAutoResort() || block->resortEffectStartTime <= 0)
            continue;
        if (block->resortEffectStartTime < time) {
            // Zero marks the turn as taken, so later frames do not play it again.
            block->resortEffectStartTime = 0;
            block->PlayAnim(anim);
            AddParticle(EMatch3Effect::ResortIn, cell);
        } else {
            pending = true;
        }
    }
    return pending;
}

} // namespace level
