#pragma once

#include "board/model/Position.h"
#include "level/replay/GamePlayUtilBase.h"

#include <filesystem>
#include <string>

namespace level {

// Writes down a play: the level, its seed and the side that pieces first slide from, then a line for each action with
// the number of the update after which it came.
class GamePlayRecord final : public GamePlayUtilBase {
public:
    GamePlayRecord(int stageNum, int seed, bool dropSide);

    void Move(board::Position p1, board::Position p2);
    void DoubleTap(board::Position p);
    void AddStep(int step);

    const std::string& Text() const { return sb; }
    // Makes this the record that auto-play follows.
    void Save() const;
    static std::filesystem::path File();

private:
    std::string sb;
};

} // namespace level
