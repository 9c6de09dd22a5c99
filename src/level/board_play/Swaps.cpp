// Swaps: the timed animation of two pieces, and what the rules make of it when it ends.

#include "board/data/StageData.h"
#include "board/data/StageRecords.h"
#include "board/model/GameUtil.h"
#include "board/rules/gravity/DropLogic.h"
#include "core/config/CapsConfig.h"
#include "level/board_play/Match3Game.h"
#include "level/pieces/GameBlock.h"

namespace level {

using board::BlockAnimState;
using board::GameUtil;
using board::Position;
using board::TimerEnum;

namespace {

// The glove's two pieces change places this long after they were chosen, in milliseconds.
constexpr int64_t GloveSwapTime = 1200;

// Puts a piece to rest after a swap: its depth follows the cell it now stands in and its swap
// animation ends. An empty cell comes in as null and is passed over.
void ResetDepthByPosition(const std::shared_ptr<GameBlock>& block, Position cell) {
    if (!block)
        return;
    block->SetDepthByPosition(cell.x, cell.y);
    block->PlayAnim(BlockAnimState::None);
}

} // namespace

// Starts a swap and returns whether it is expected to succeed. The grid looks unchanged
// afterwards; the real exchange happens in ProcessExchange once ProcessTimedSwaps sees the
// animation time run out.
bool Match3Game::MoveSelected(Position p1, Position p2, TDirection dir) {
    const std::shared_ptr<GameBlock> b1 = GetBlock(p1);
    const std::shared_ptr<GameBlock> b2 = GetBlock(p2);
    // One piece that cannot move blocks the swap for both. MoveEmpty answers the gesture, and
    // neither the selection nor the timer is touched.
    if ((b1 && !b1->IsMovable()) || (b2 && !b2->IsMovable())) {
        MoveEmpty(p1, dir);
        return false;
    }
    if (!b1 && !b2)
        return false;

    // A piece that moves into an empty cell is the one that moves.
    const Position a = b1 ? p1 : p2;
    const Position b = b1 ? p2 : p1;
    // The order counts: the first entry always holds a piece, and it is the one that gets the
    // active animation.
    m_selectedPos = {a, b};
    PlaySound("13Move");

    // The swap is tried out on the grid itself, since CheckExchange looks for matches in the cells
    // as they stand. The second ExchangeBlock undoes it, so the animation starts from the old
    // cells.
    ExchangeBlock(a, b);
    const bool succeeds = CheckExchange(a, b).Succeeds();
    ExchangeBlock(a, b);

    if (const std::shared_ptr<GameBlock> moving = GetBlock(a))
        moving->SetDepthByPosition(a.x, a.y);
    if (const std::shared_ptr<GameBlock> other = GetBlock(b))
        other->SetDepthByPosition(b.x, b.y);
    ResetHelpTime();
    // From here ProcessTimedSwaps counts the time. It reads m_changeFailAnim, which PlaySwapAnims
    // sets next.
    timerMoveBlock.Play();
    PlaySwapAnims(a, b, succeeds);
    return succeeds;
}

void Match3Game::PlaySwapAnims(Position from, Position to, bool succeeds) {
    m_changeFailAnim = !succeeds;
    const std::shared_ptr<GameBlock> moving = GetBlock(from);
    const std::shared_ptr<GameBlock> other = GetBlock(to);
    if (!moving)
        return;
    // The piece that moves right or up passes in front of the other.
    const auto frontOf = [&] {
        // Each piece takes the depth of the cell it is heading for, before the grid has changed.
        // ExchangeSelected later sets the depths from the cells where the pieces end up.
        moving->SetDepthByPosition(to.x, to.y);
        if (other)
            other->SetDepthByPosition(from.x, from.y);
    };
    BlockAnimState active = BlockAnimState::None;
    BlockAnimState passive = BlockAnimState::None;
    if (from.y == to.y && from.x < to.x) {
        frontOf();
        active = succeeds ? BlockAnimState::ToRight_Active : BlockAnimState::ToRight_Active_Failed;
        passive = succeeds ? BlockAnimState::ToLeft_Passive : BlockAnimState::ToLeft_Passive_Failed;
    } else if (from.y == to.y && to.x < from.x) {
        active = succeeds ? BlockAnimState::ToLeft_Active : BlockAnimState::ToLeft_Active_Failed;
        passive = succeeds ? BlockAnimState::ToRight_Passive : BlockAnimState::ToRight_Passive_Failed;
    } else if (from.x == to.x && from.y < to.y) {
        active = succeeds ? BlockAnimState::ToDown_Active : BlockAnimState::ToDown_Active_Failed;
        passive = succeeds ? BlockAnimState::ToUp_Passive : BlockAnimState::ToUp_Passive_Failed;
    } else if (from.x == to.x && to.y < from.y) {
        frontOf();
        active = succeeds ? BlockAnimState::ToUp_Active : BlockAnimState::ToUp_Active_Failed;
        passive = succeeds ? BlockAnimState::ToDown_Passive : BlockAnimState::ToDown_Passive_Failed;
    } else {
        // Cells that share neither row nor column, or are the same cell, have no animation, and
        // the pieces stay as they are.
        return;
    }
    moving->PlayAnim(active);
    if (other)
        other->PlayAnim(passive);
}

// Judges the grid as it stands, so the two pieces must already have changed places, as
// MoveSelected arranges. Two empty cells give the default result with nothing set.
CheckExchangeResult Match3Game::CheckExchange(Position p0, Position p1) const {
    CheckExchangeResult result;
    const board::BlockPtr& b0 = m_blocks[p0];
    const board::BlockPtr& b1 = m_blocks[p1];
    if (!b0 && !b1)
        return result;
    const auto isColorBomb = [](const board::BlockPtr& b) { return b->color == TBlockColor::EatAColor; };
    // Moving a bomb is special, and so is swapping two pieces that act together.
    const bool special =
        (b0 && b0->IsBomb()) || (b1 && b1->IsBomb()) ||
        (b0 && b1 &&
         ((isColorBomb(b0) && (isColorBomb(b1) || b1->CanEatAColorExchangeWithPlane())) ||
          (isColorBomb(b1) && b0->CanEatAColorExchangeWithPlane()) || (b0->IsPlane() && b1->IsPlane())));
    // A special swap needs no match, so the search for lines is skipped and only eatLineSpecial is
    // set. Two planes, for example, succeed wherever they stand.
    if (special) {
        result.eatLineSpecial = true;
        return result;
    }
    // Each cell is tested on its own, because either of the two pieces may complete a match at its
    // new place.
    result.hasEatLine1 = Matched(p0);
    result.hasEatLine2 = Matched(p1);
    return result;
}

void Match3Game::ExchangeSelected() {
    const Position a = m_selectedPos[0];
    const Position b = m_selectedPos[1];
    ExchangeBlock(a, b);
    ResetDepthByPosition(GetBlock(a), a);
    ResetDepthByPosition(GetBlock(b), b);
}

// Makes the exchange final or takes it back. The pieces change places first, because the rules
// judge the grid after the move.
bool Match3Game::ProcessExchange() {
    // The rules may clear the selection.
    const std::array<Position, 2> cells = m_selectedPos;
    ExchangeSelected();
    if (Match3Logic::ProcessExchange()) {
        // Reached only for a swap that the rules accept; one that is taken back reports no change
        // of steps.
        OnStepChange(PlayingStageData->StepLimit);
        return true;
    }
    // The saved cells are put back first, as ExchangeSelected works on m_selectedPos. Exchanging
    // the same two cells again restores the grid.
    m_selectedPos = cells;
    ExchangeSelected();
    PlaySound("14MoveFailed");
    return false;
}

// Looks at both swap timers and finishes those whose time is up. The timers count milliseconds.
void Match3Game::ProcessTimedSwaps() {
    if (timerMoveBlock.GetState() == TimerEnum::ERunning) {
        // A failing swap lasts twice as long. With a MoveTime of 0.2, a successful one ends after
        // 200 ms and a failing one after 400 ms.
        const float seconds = core::CapsConfig::Instance().MoveTime * (m_changeFailAnim ? 2.0f : 1.0f);
        if (static_cast<float>(timerMoveBlock.GetTime()) > seconds * 1000) {
            // Stopped before the outcome is worked out, so that one swap is processed only once.
            timerMoveBlock.Stop();
            bool anyPiece = false;
            for (Position cell : m_selectedPos) {
                const std::shared_ptr<GameBlock> block = GetBlock(cell);
                if (!block)
                    continue;
                anyPiece = true;
                // Whatever offset and scale the animation left behind is removed, so the piece
                // sits exactly in its cell before the exchange.
                block->x_move = 0;
                block->y_move = 0;
                block->SetScale(engine::Vec3(1));
            }
            // Both cells may have been emptied while the animation ran. Then there is nothing to
            // exchange and only the selection is dropped.
            if (!anyPiece) {
                ClearSelected();
                return;
            }
            ProcessExchange();
            m_dropLogic->UpdateSwapLock();
        }
    }
    if (timerItemGloveMoveBlock.GetState() == TimerEnum::ERunning && timerItemGloveMoveBlock.GetTime() > GloveSwapTime)
        FinishGloveSwap();
}

// Unlike an ordinary swap, this one is never taken back: the pieces stay exchanged whether or not
// they make a match.
void Match3Game::FinishGloveSwap() {
    timerItemGloveMoveBlock.Stop();
    const Position a = m_itemGlovePos[0];
    const Position b = m_itemGlovePos[1];
    if (!GameUtil::CheckPosAvailable(a) || !GameUtil::CheckPosAvailable(b))
        return;
    ExchangeBlock(a, b);
    for (Position cell : {a, b}) {
        const std::shared_ptr<GameBlock> block = GetBlock(cell);
        if (!block)
            continue;
        block->PlayAnim(BlockAnimState::None);
        // A PlaneDesign piece that the glove puts on a GiftExit cell is eaten at once, before the
        // matches are looked for.
        if (block->color == TBlockColor::PlaneDesign &&
            PlayingStageData->CheckGridFlag(cell.x, cell.y, engine::ToInt(board::GridFlag::GiftExit)))
            block->Eat(0);
    }
    // Checked only after both pieces are in place and at rest, since a match at one cell can
    // involve the piece in the other.
    EatMatchResultSecondCheck(a, true);
    EatMatchResultSecondCheck(b, true);
}

} // namespace level
