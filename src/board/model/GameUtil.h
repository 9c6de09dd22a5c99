#pragma once

#include "board/model/Grid.h"
#include "board/model/TBlockColor.h"
#include "engine/util/Math.h"

#include <span>
#include <string>

namespace board {

class LogicBlock;

// The board's constants, its direction arithmetic and small questions about kinds and levels.
class GameUtil {
public:
    static constexpr int BlockCountX = BoardSize;
    static constexpr int BlockCountY = BoardSize;
    static constexpr int GameZoneWidth = 12;
    static constexpr int GameZoneHeight = 9;
    // Milliseconds between two rewards for a move left over.
    static constexpr int StepRewardInterval = 80;
    static constexpr float ShowNoPossibleExhangeTextTime = 0.1f;
    static constexpr float SugarCrushAnimTime = 0.9f;

    // The nominal size of a cell.
    static float BlockWidth();
    static float BlockHeight();

    // Inside the grid; a hole counts.
    static constexpr bool CheckPosAvailable(int x, int y) {
        return x >= 0 && x < BlockCountX && y >= 0 && y < BlockCountY;
    }

    static constexpr bool CheckPosAvailable(Position p) { return CheckPosAvailable(p.x, p.y); }
    static bool CheckPosInList(std::span<const Position> list, Position p);

    static Position GoTo(Position p, TDirection dir, int step = 1);
    static Position GoTo(int x, int y, TDirection dir, int step) { return GoTo({x, y}, dir, step); }
    // None unless the cells touch.
    static TDirection GetDirection(Position from, Position to);
    // The opposite of a straight direction.
    static TDirection GetOtherDirection(TDirection dir);
    // An eighth of a turn.
    static TDirection Clockwise(TDirection dir);
    static TDirection Anticlockwise(TDirection dir);
    // The nearest straight direction; a tie goes vertical.
    static TDirection GetDirByGrid(Position begin, Position target);
    // The same for a swipe on the screen, where y grows upward.
    static TDirection GetDirByPosition(engine::Vec2 begin, engine::Vec2 end);

    static TBlockColor GetMatchColor(TBlockColor kind);
    static const std::string& GetColorString(TBlockColor kind);
    // Whether swapping the two sets off a special even without a match.
    static bool CanSpecialExchange(const LogicBlock& b1, const LogicBlock& b2);

    static constexpr int GetBaseDepth(int x, int y) { return x * 20 + y * 100; }
    static constexpr int GetBoxBaseDepth(int x, int y) { return x * 20 - y * 100 + 2100; }

    static bool IsHardLevel(int stage);
    // Whether the current level's tutorial is still to be shown.
    static bool CheckNeedFTUE();
};

} // namespace board
