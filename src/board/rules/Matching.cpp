// Finding the match through a cell, making its special and eating it.

#include "board/data/StageDataRuntime.h"
#include "board/elements/verticalcover/Match3VerticalCoverLogic.h"
#include "board/model/GameUtil.h"
#include "board/rules/Match3Logic.h"
#include "board/rules/hits/HitLogic.h"
#include "core/config/CustomConfig.h"

#include <algorithm>

namespace board {

using enum TBlockColor;
using Direction = TDirection;

namespace {

constexpr int ShortestLine = 3;
constexpr int CellsForSmallestBomb = 4;
// A plane is never eaten by a match, so one that lines up with pieces that cannot be hit yet would be retested for
// ever.
constexpr int MaxSecondCheckRepeats = 32;

// How many cells of the origin's colour lie in a row next to it, each way.
class Arms {
public:
    Arms(const Match3Logic& logic, Position origin, TBlockColor color) : m_origin(origin) {
        for (Direction direction : StraightDirections) {
            // The walk starts one step away, so a length leaves out the origin, and it stops at
            // the first cell that does not match.
            for (Position p = origin + StepOf(direction); logic.IsSameMatchColor(p, color); p = p + StepOf(direction))
                ++m_lengths[engine::ToInt(direction)];
        }
    }

    int Length(Direction direction) const { return m_lengths[engine::ToInt(direction)]; }
    int Vertical() const { return Length(Direction::EDir_Up) + Length(Direction::EDir_Down) + 1; }
    int Horizontal() const { return Length(Direction::EDir_Left) + Length(Direction::EDir_Right) + 1; }

    // Up, right, down and left, and each from the origin outwards.
    void AppendCells(std::vector<Position>& cells, bool vertical, bool horizontal) const {
        for (Direction direction : StraightDirections) {
            // A step without an x part is vertical, so each arm follows the flag of its own axis.
            if (!(StepOf(direction).x == 0 ? vertical : horizontal))
                continue;
            for (int distance = 1; distance <= Length(direction); ++distance)
                cells.push_back(GameUtil::GoTo(m_origin, direction, distance));
        }
    }

    static Position StepOf(Direction direction) { return Position::direction[engine::ToInt(direction)]; }

private:
    Position m_origin;
    // Direction values serve as indexes here, so the four straight ones must stay within 0 to 3.
    std::array<int, 4> m_lengths{};
};

// Adds the diagonal neighbours that complete a square with the origin. False when there is none.
bool AppendSquareCorners(const Match3Logic& logic, const Arms& arms, TBlockColor color, MatchResult& result) {
    const Position origin = result.eatPos.front();
    for (Direction side : {Direction::EDir_Left, Direction::EDir_Right}) {
        for (Direction end : {Direction::EDir_Up, Direction::EDir_Down}) {
            const Position corner = origin + Arms::StepOf(side) + Arms::StepOf(end);
            // A corner counts only if both cells between it and the origin match too. With equal
            // pieces to the right, below and at the lower right, just the lower right corner is
            // added.
            if (arms.Length(side) > 0 && arms.Length(end) > 0 && logic.IsSameMatchColor(corner, color))
                result.eatPos.push_back(corner);
        }
    }
    // The list held only the origin on entry, so a larger size means that a corner was found.
    return result.eatPos.size() > 1;
}

// The origin leads the list, so it is preferred.
Position CalcGenerateSpecialPos(const Match3Logic& logic, const MatchResult& result, bool firstOrder) {
    for (Position p : result.eatPos) {
        const BlockPtr& block = logic.m_blocks[p];
        if (block && !logic.runtimeStageData->IsSoftCovered(p) && block->CanGenerateBomb(firstOrder))
            return p;
    }
    return Position::UnAvailablePos;
}

void PlaceSpecial(const Match3Logic& logic, MatchResult& result) {
    // The whole list is tried with the first order before the second, so a later cell that passes
    // the first wins over an origin that passes only the second. If neither finds a place, the
    // match is still eaten, but without a bomb.
    result.posToGenSpecial = CalcGenerateSpecialPos(logic, result, true);
    if (!result.posToGenSpecial.IsAvailable())
        result.posToGenSpecial = CalcGenerateSpecialPos(logic, result, false);
    if (!result.posToGenSpecial.IsAvailable())
        result.genBomb = false;
}

// Turns the chosen piece into the match's special. It counts as collected, just as if it had been eaten.
bool GenBombPlane(Match3Logic& logic, const MatchResult& data) {
    const Position p = data.posToGenSpecial;
    const BlockPtr block = p.IsAvailable() ? logic.GetBlock(p) : nullptr;
    if (!block)
        return false;
    block->SetDepthByPosition(p.x, p.y);
    // The calls up to ChangeColor are given the piece's present colour, so they have to come
    // before it is replaced.
    logic.m_hitLogic->ClearAround(p, block->color);
    logic.m_hitLogic->Ice(p, false);
    logic.DelCreateConfig(block->color);
    logic.AddCollect(p.x, p.y, block->color, block->GetCollectColor());
    block->ChangeColor(data.genColor, data.genHp);
    logic.m_delayCheck.push_back(p);
    return true;
}

bool AllPlane(const Match3Logic& logic, const std::vector<Position>& cells) {
    // Cells that are empty by now count as planes, so they do not prevent the joint explosion.
    return std::ranges::all_of(cells, [&](Position p) { return !logic.m_blocks[p] || logic.m_blocks[p]->IsPlane(); });
}

void EatAllPlane(Match3Logic& logic, const std::vector<Position>& cells, Position sourcePos) {
    // The origin gains its point before the first explosion, even if its own cell was taken out of
    // the list for the special.
    if (const BlockPtr source = logic.GetBlock(sourcePos))
        source->ChangeHP(source->Hp + 1);
    for (Position p : cells)
        logic.PlaneExplodeWithEnergy(p, 0);
}

// The cells of the match that hold a random box, or a honey creator, that nothing holds in place.
std::vector<Position> GetRandboxList(const Match3Logic& logic, const std::vector<Position>& eatPos) {
    std::vector<Position> cells;
    for (Position p : eatPos) {
        if (const BlockPtr& block = logic.m_blocks[p]; block && block->IsRandboxNoSpecialState())
            cells.push_back(p);
    }
    return cells;
}

std::vector<Position> GetHoneyCreatorList(const Match3Logic& logic, const std::vector<Position>& eatPos) {
    std::vector<Position> cells;
    for (Position p : eatPos) {
        if (const BlockPtr& block = logic.m_blocks[p]; block && block->IsHoneyCreatorNoSpecialState())
            cells.push_back(p);
    }
    return cells;
}

// A plane in a match stays and grows stronger, but hits its surroundings as an eaten piece does.
void FeedPlane(Match3Logic& logic, LogicBlock& plane, Position p) {
    // A plane at the maximum, or one with a special layer, gains nothing but still plays the
    // animation and hits its surroundings.
    if (plane.Hp < core::CustomConfig::PlaneMaxHp && !plane.HasSpecialLayer())
        plane.ChangeHP(plane.Hp + 1);
    plane.PlayAnim(BlockAnimState::PlaneLayerAdd);
    if (!logic.m_hitLogic->Special(p, false, false, 0)) {
        logic.m_hitLogic->ClearAround(p, plane.color);
        logic.m_hitLogic->Ice(p, false);
    }
}

void EatLineStep2(Match3Logic& logic, const MatchResult& result, Position position) {
    if (!result.matched)
        return;
    // The second check borrows further results from the pool, so the two lists used below are
    // still those of the first pass.
    if (result.secondCheck)
        logic.EatMatchResultSecondCheck(position, false);
    logic.EatBlockRandboxStep2(result.randboxEat);
    logic.EatBlockHoneyCreatorStep2(result.honeyCreatorEat);
}

// Counts one level of nesting for as long as it lives, and takes it back on every way out of the
// scope. A copy would take it back twice, so copying is ruled out.
class ScopedCount {
public:
    explicit ScopedCount(int& count) : m_count(count) { ++m_count; }
    ScopedCount(const ScopedCount&) = delete;
    ScopedCount& operator=(const ScopedCount&) = delete;
    ~ScopedCount() { --m_count; }

private:
    int& m_count;
};

} // namespace

TBlockColor Match3Logic::GetBlockMatchColor(Position p) const {
    // The position is checked first because the board is indexed by it right after.
    if (!GameUtil::CheckPosAvailable(p) || !m_blocks[p] || runtimeStageData->IsSoftCovered(p) ||
        runtimeStageData->IsCovered(p))
        return None;
    return m_blocks[p]->GetMatchColor();
}

bool Match3Logic::IsSameMatchColor(Position p, TBlockColor color) const {
    // None never matches, not even itself. Cells off the board report None, so without this test
    // an arm of that colour would run on past the edge without end.
    return color != None && GetBlockMatchColor(p) == color;
}

// Only the two runs through the origin count, and the corners of the squares between them.
PooledMatch Match3Logic::CalMatchResult(Position position) const {
    PooledMatch result = MatchResult_Pool::Instance().Get(position);
    const TBlockColor color = GetBlockMatchColor(position);
    // The result returned here is unmatched and lists only the origin.
    if (!InRange(color, Block1, MatchBomb))
        return result;

    const Arms arms(*this, position, color);
    const bool vertical = arms.Vertical() >= ShortestLine;
    const bool horizontal = arms.Horizontal() >= ShortestLine;
    // Four in a row make a bomb, and so do two crossing lines of three. A line of four beside an
    // arm of one eats just the four.
    result->genBomb = std::max(arms.Vertical(), arms.Horizontal()) > ShortestLine || (vertical && horizontal);
    // Squares are tried only when there is no bomb, which also keeps corners out of the cell count
    // that picks the bomb.
    const bool square = !result->genBomb && AppendSquareCorners(*this, arms, color, *result);
    if (!square && !vertical && !horizontal)
        return result;
    // A square takes both axes whole, so a third piece in line with one of its sides is eaten as
    // well. Corners are already in the list and thus come before the arms when a place for the
    // special is sought.
    arms.AppendCells(result->eatPos, vertical || square, horizontal || square);

    if (result->genBomb) {
        // Four cells give Bomb1, and an L of two lines of three has five cells and gives Bomb2.
        // From seven cells on it stays at Bomb4.
        result->genColor = std::min(Bomb1 + (engine::Count(result->eatPos) - CellsForSmallestBomb), Bomb4);
    } else if (square) {
        result->genColor = color == MatchBomb ? Plane7 : FamilyMember(Plane1, color);
        result->genHp = core::CustomConfig::PlaneCreateHp;
    }
    // A plain line of three leaves the colour at None and seeks no place.
    if (result->genColor != None)
        PlaceSpecial(*this, *result);
    result->matched = true;
    return result;
}

bool Match3Logic::Matched(Position position) const {
    return CalMatchResult(position)->matched;
}

bool Match3Logic::MatchedBomb(Position position) const {
    const PooledMatch result = CalMatchResult(position);
    // A long line with no place for its bomb answers false here, since PlaceSpecial has cleared
    // genBomb.
    return result->matched && result->genBomb;
}

bool Match3Logic::MatchedPlane(Position position) const {
    const PooledMatch result = CalMatchResult(position);
    return result->matched && InFamily(result->genColor, Plane1);
}

PooledMatch Match3Logic::ProcessMatch(Position origin) {
    PooledMatch result = CalMatchResult(origin);
    if (!result->matched)
        return result;

    // Both are reset ahead of GenBombPlane, which already hits the surroundings, so that each
    // match starts afresh.
    m_clearAroundLockMap.Clear();
    m_verticalCoverLogic->ClearHit();
    const bool madeSpecial = GenBombPlane(*this, *result);
    // Read before the loop below hits the match, since a hit can change the state of the origin.
    result->secondCheck = m_blocks[origin] && m_blocks[origin]->HasSpecialLayer();

    // The new special must not be hit by the match that made it. If no place was found, the
    // position is not in the list and nothing is removed.
    engine::RemoveFirst(result->eatPos, result->posToGenSpecial);
    if (AllPlane(*this, result->eatPos)) {
        // Planes that explode together do not ask for a second check, so only the origin's layer
        // can have set it.
        EatAllPlane(*this, result->eatPos, origin);
        return result;
    }

    // Both lists are gathered before the hits, which can change what the cells hold.
    result->randboxEat = GetRandboxList(*this, result->eatPos);
    result->honeyCreatorEat = GetHoneyCreatorList(*this, result->eatPos);
    for (Position p : result->eatPos) {
        const BlockPtr block = GetBlock(p);
        // An earlier hit of this loop may have emptied the cell.
        if (!block)
            continue;
        if (block->IsPlane()) {
            FeedPlane(*this, *block, p);
            // The plane stays on the board, so the origin may still match after the other pieces
            // are gone.
            result->secondCheck = true;
        } else {
            m_hitLogic->Block(p, false, origin, 0, true, false);
            // The piece is marked through the pointer fetched before the hit, as its cell may no
            // longer hold it.
            block->m_bEatByGenSpecial = madeSpecial;
        }
    }
    return result;
}

PooledMatch Match3Logic::EatMatchResult(Position position) {
    PooledMatch result = ProcessMatch(position);
    // The caller gets the result of the first pass; those of the second check are dropped.
    EatLineStep2(*this, *result, position);
    return result;
}

PooledMatch Match3Logic::EatMatchResultSecondCheck(Position position, bool recursion) {
    PooledMatch result = ProcessMatch(position);
    // A pass that asks for a second check is repeated with recursion set, and that grants the
    // repeat one more pass even if it does not ask itself. An unmatched pass ends the chain.
    // Counting from 0, the limit of 32 allows 33 passes in all, the first included.
    if (result->matched && (result->secondCheck || recursion) && m_secondCheckRepeats < MaxSecondCheckRepeats) {
        const ScopedCount repeat(m_secondCheckRepeats);
        EatMatchResultSecondCheck(position, result->secondCheck);
    }
    return result;
}

} // namespace board
