/*
 * Answers small questions about the board: directions between cells, which pieces react when
 * swapped, whether a stage is hard and whether its FTUE is due. Grid rows grow downwards while
 * positions grow upwards, so the grid version of the direction test flips y and then shares the
 * position version. Nothing is stored here; settings and progress are read from shared instances.
 */
#include "board/model/GameUtil.h"

#include "board/BoardContext.h"
#include "board/data/FixStageStepManager.h"
#include "board/model/GameEnumHelper.h"
#include "board/model/LogicBlock.h"
#include "core/GlobalVars.h"
#include "core/config/CustomConfig.h"
#include "core/player/LocalUser.h"
#include "engine/util/Checked.h"

#include <algorithm>

namespace board {

using enum TDirection;

namespace {

// Neighbours in this order are an eighth of a turn apart, so turning is index arithmetic. From
// EDir_Up, seven eighths lead to index 7, EDir_LeftUp, which is one step anticlockwise.
constexpr std::array ClockFace{EDir_Up,   EDir_UpRight,  EDir_Right, EDir_DownRight,
                               EDir_Down, EDir_LeftDown, EDir_Left,  EDir_LeftUp};

TDirection Turn(TDirection dir, size_t eighths) {
    const size_t index = std::ranges::find(ClockFace, dir) - ClockFace.begin();
    // A direction outside the ring, such as None, gives None.
    return index == ClockFace.size() ? None : ClockFace[(index + eighths) % ClockFace.size()];
}

bool SetsOff(const LogicBlock& special, const LogicBlock& partner) {
    if (special.color == TBlockColor::EatAColor)
        return partner.CanEatAColorExchangeWithPlane() || partner.color == TBlockColor::EatAColor;
    if (special.IsBomb())
        return partner.IsNormalBlockNoSpecialState() || partner.IsBomb();
    return special.IsPlane() && partner.IsPlane();
}

} // namespace

float GameUtil::BlockWidth() {
    return core::CustomConfig::Instance().BlockWidth;
}

float GameUtil::BlockHeight() {
    return core::CustomConfig::Instance().BlockHeight;
}

bool GameUtil::CheckPosInList(std::span<const Position> list, Position p) {
    return engine::Contains(list, p);
}

Position GameUtil::GoTo(Position p, TDirection dir, int step) {
    if (dir == None || step <= 0)
        return p;
    const Position unit = Position::direction.at(engine::ToInt(dir));
    return {p.x + unit.x * step, p.y + unit.y * step};
}

TDirection GameUtil::GetDirection(Position from, Position to) {
    for (const TDirection dir : ClockFace) {
        if (GoTo(from, dir) == to)
            return dir;
    }
    return None;
}

TDirection GameUtil::GetOtherDirection(TDirection dir) {
    // Relies on the straight directions being numbered 0 to 3 with opposites two apart.
    return static_cast<TDirection>((engine::ToInt(dir) + 2) % 4);
}

TDirection GameUtil::Clockwise(TDirection dir) {
    return Turn(dir, 1);
}

TDirection GameUtil::Anticlockwise(TDirection dir) {
    return Turn(dir, ClockFace.size() - 1);
}

TDirection GameUtil::GetDirByGrid(Position begin, Position target) {
    // From (2, 3) to (2, 5), y becomes -3 and -5, so delta.y is -2 and the result is EDir_Down.
    return GetDirByPosition(engine::Vec2(begin.x, -begin.y), engine::Vec2(target.x, -target.y));
}

TDirection GameUtil::GetDirByPosition(engine::Vec2 begin, engine::Vec2 end) {
    const engine::Vec2 delta = end - begin;
    // Equal distances count as vertical, so a delta of (3, 3) gives EDir_Up, and so does no
    // movement at all.
    if (std::abs(delta.x) > std::abs(delta.y))
        return delta.x > 0 ? EDir_Right : EDir_Left;
    return delta.y < 0 ? EDir_Down : EDir_Up;
}

TBlockColor GameUtil::GetMatchColor(TBlockColor kind) {
    return BlockColorUtil::matchColor[kind];
}

const std::string& GameUtil::GetColorString(TBlockColor kind) {
    return Match3ColorEnum::Instance().colorEnumStr[kind];
}

bool GameUtil::CanSpecialExchange(const LogicBlock& b1, const LogicBlock& b2) {
    // SetsOff looks at one order only, so a bomb passed second is found by the swapped call.
    return SetsOff(b1, b2) || SetsOff(b2, b1);
}

bool GameUtil::IsHardLevel(int stage) {
    return !BoardContext::Instance().IsChallengeStage(Challenge::ConsecutivePass) &&
           engine::Contains(FixStageStepManager::GetHardLevel(), stage);
}

bool GameUtil::CheckNeedFTUE() {
    if (!BoardContext::Instance().HasCurrentFtue())
        return false;
    const core::GlobalVars& globals = core::GlobalVars::Instance();
    if (globals.UseFTUE)
        return true;
    // With DeveloperMode off, StageFTUEFinished 4 on stage 5 gives true, while 5 on stage 5 gives
    // false.
    return !globals.DeveloperMode && core::LocalUser::Current().StageFTUEFinished < globals.CurStageNum;
}

} // namespace board
