// The player's swap, the count of moves, the targets and the reshuffle.

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/elements/conveyor/Match3TransporterLogic.h"
#include "board/rules/Match3Logic.h"
#include "core/GlobalVars.h"

namespace board {

using enum TBlockColor;

namespace {

// One of the two cells of a swap, with the piece that has arrived there.
struct SwapSide {
    bool HoldsBomb() const { return block && block->IsBomb(); }
    bool HoldsPlane() const { return block && block->IsPlane(); }
    bool HoldsColorBomb() const { return block && block->color == EatAColor; }

    Position pos;
    BlockPtr block;
};

// The partner's match is eaten first. A bomb that it makes is marked as spent meanwhile, so that the blast spares it.
void FireSwappedBomb(Match3Logic& logic, const SwapSide& bomb, const SwapSide& partner) {
    const BlockPtr newBomb = logic.EatMatchResultReturnBomb(partner.pos);
    if (newBomb)
        newBomb->isBombExplode = true;
    logic.BombExplodeFirstTime(bomb.block->color, bomb.pos);
    if (newBomb)
        newBomb->isBombExplode = false;
}

// False when the colour bomb stays: with a partner that it has no use for, or one whose move makes a special.
bool FireSwappedColorBomb(Match3Logic& logic, const SwapSide& colorBomb, const SwapSide& partner) {
    // With no piece in the partner's cell there is no colour to act on, so the swap falls through
    // to the ordinary match test.
    if (!colorBomb.HoldsColorBomb() || !partner.block)
        return false;
    const LogicBlock& other = *partner.block;
    if (partner.HoldsColorBomb()) {
        logic.EatEatAColor2(EatAColor, colorBomb.pos, partner.pos);
    } else if (other.CanEatAColorExchange()) {
        // Returning false here lets ResolveSwap go on to the ordinary matches, which then consume
        // the partner's match, and the colour bomb stays on the board.
        if (logic.MatchedBomb(partner.pos) || logic.MatchedPlane(partner.pos))
            return false;
        logic.EatEatAColor_Normal(other.IsCatPawCandy() ? other.GetMatchColor() : other.color, colorBomb.pos);
    } else if (other.IsPlane()) {
        logic.EatEatAColor_Plane(other.color, colorBomb.pos);
    } else {
        return false;
    }
    return true;
}

// The order is the priority: a bomb goes before a colour bomb, and both go before ordinary
// matches. When both sides hold bombs, it is a that is fired from here. False means that the swap
// had no effect, and ProcessExchange then spends no move.
bool ResolveSwap(Match3Logic& logic, const SwapSide& a, const SwapSide& b) {
    if (a.HoldsBomb()) {
        FireSwappedBomb(logic, a, b);
        return true;
    }
    if (b.HoldsBomb()) {
        FireSwappedBomb(logic, b, a);
        return true;
    }
    if (FireSwappedColorBomb(logic, a, b) || FireSwappedColorBomb(logic, b, a))
        return true;
    // Both results are stored before they are combined. Written as one || expression, a match at a
    // would keep the match at b from being eaten.
    const bool matchedA = logic.CalAndEatMatchResult(a.pos);
    const bool matchedB = logic.CalAndEatMatchResult(b.pos);
    return matchedA || matchedB;
}

// The piece is used without a null test, so the caller has to make sure that both sides held one.
void DeliverGift(const StageData& stage, const SwapSide& side) {
    if (side.block->color == PlaneDesign && stage.CheckGridFlag(side.pos.x, side.pos.y, GridFlag::GiftExit))
        side.block->Eat(0);
}

// The pieces are used without a null test, so GetAvailableBlockPosList must list occupied cells.
// The flag picks which of the two permissions a piece needs, and a resort lock keeps a piece in
// place in both cases.
std::vector<Position> ResortableCells(const Match3Logic& logic, bool isRandboxResort) {
    std::vector<Position> cells = logic.GetAvailableBlockPosList();
    std::erase_if(cells, [&](Position p) {
        const LogicBlock& block = *logic.m_blocks[p];
        return block.IsResortLock() || !(isRandboxResort ? block.CanAutoResort() : block.CanAutoResort1stOrder());
    });
    return cells;
}

// Puts one of the pieces on the cell: a random one, or the next that makes no match. False when they all make one.
bool DealWithoutMatch(Match3Logic& logic, Position cell, std::vector<BlockPtr>& pieces) {
    // There must be at least one piece left. AutoResort sees to that by collecting one for each
    // cell.
    const int count = engine::Count(pieces);
    const int drawn = logic.GetRandom(count);
    int index = drawn;
    bool exhausted = false;
    logic.m_blocks[cell] = pieces.at(index);
    // The search goes round the list once from the drawn piece. With four pieces and a draw of 2
    // it tries 2, 3, 0 and 1. Back at 2 it stops as exhausted, and the drawn piece stays on the
    // cell although it matches.
    while (!exhausted && logic.Matched(cell)) {
        index = (index + 1) % count;
        logic.m_blocks[cell] = pieces[index];
        exhausted = index == drawn;
    }
    pieces.erase(pieces.begin() + index);
    return !exhausted;
}

} // namespace

void Match3Logic::ExchangeBlock(Position position1, Position position2) {
    std::swap(m_blocks[position1], m_blocks[position2]);
}

// Expects the pieces to have changed places already. True means that the move was spent. On false
// the step count and the selection are untouched, so the caller can still undo the swap.
bool Match3Logic::ProcessExchange() {
    const SwapSide a{m_selectedPos[0], GetBlock(m_selectedPos[0])};
    const SwapSide b{m_selectedPos[1], GetBlock(m_selectedPos[1])};
    if (a.HoldsPlane() && b.HoldsPlane()) {
        a.block->ChangeHP(a.block->Hp + 1);
        PlaneExplodeWithEnergy(a.pos, 0);
        PlaneExplodeWithEnergy(b.pos, 0);
        m_transporterLogic->SetNeedMove();
        DecreaseStep();
        return true;
    }
    if (!ResolveSwap(*this, a, b))
        return false;

    // The sides still hold the pieces read before the swap was resolved. A swap with an empty cell
    // delivers nothing, because DeliverGift needs a piece on both sides.
    if (a.block && b.block && PlayingStageData->IsFruitStage()) {
        DeliverGift(*PlayingStageData, a);
        DeliverGift(*PlayingStageData, b);
    }
    DecreaseStep();
    m_transporterLogic->SetNeedMove();
    ClearSelected();
    return true;
}

void Match3Logic::ClearSelected() {
    // An x of -1 marks a cell as not selected. The y keeps its old value and means nothing then.
    for (Position& cell : m_selectedPos)
        cell.x = -1;
}

void Match3Logic::DecreaseStep() {
    m_stepChange = true;
    m_preProcessDone = false;
    // A level that starts without a limit runs into negative numbers here, which CheckLimit does
    // not take for the end.
    --PlayingStageData->StepLimit;
    ++runtimeStageData->currentStep;
}

void Match3Logic::AddStep(int step) {
    PlayingStageData->StepLimit += step;
}

// CurStageData keeps the limit that the level started with, while PlayingStageData is counted
// down. A level of 20 moves reports true after the 20th, and false again once AddStep has given
// more.
bool Match3Logic::CheckLimit() {
    return engine::Require(core::GlobalVars::Instance().CurStageData).StepLimit >= 1 &&
           PlayingStageData->StepLimit == 0;
}

bool Match3Logic::IsStageFinish() const {
    return core::GlobalVars::Instance().JumpStageNow || runtimeStageData->IsStageFinish();
}

int Match3Logic::GetCollectIndex(TBlockColor color) const {
    const std::vector<CollectData>& targets = PlayingStageData->CollectTargets;
    const std::vector<int>& remaining = runtimeStageData->restCollectTarget;
    // The editor can add targets that this play does not count.
    for (size_t i = 0; i < std::min(targets.size(), remaining.size()); ++i) {
        // A target that has been met is passed over, so a second one of the same colour can take
        // its place: with 0 and 3 left, the result is 1.
        if (targets[i].BlockColor == color && remaining[i] > 0)
            return static_cast<int>(i);
    }
    return -1;
}

// True when the board can go on, either through a match that the deal could not avoid or through a
// swap that is on offer. False leaves the player without a move.
bool Match3Logic::AutoResort(bool isRandboxResort) {
    const std::vector<Position> cells = ResortableCells(*this, isRandboxResort);
    std::vector<BlockPtr> pieces;
    pieces.reserve(cells.size());
    // The cells are emptied before the deal, so that Matched compares a piece with those that
    // stayed and those dealt so far, not with leftovers of the old layout.
    for (Position cell : cells)
        pieces.push_back(std::exchange(m_blocks[cell], nullptr));

    bool forcedMatch = false;
    for (Position cell : cells) {
        if (!DealWithoutMatch(*this, cell, pieces)) {
            // The match made here was not the player's doing, so its cell is queued for a later
            // check.
            m_delayCheck.push_back(cell);
            forcedMatch = true;
        }
    }
    RefreshBlockAreaPos();
    return forcedMatch || CheckExchangeablePos();
}

} // namespace board
