#pragma once

#include "board/model/Position.h"
#include "level/replay/GamePlayUtilBase.h"

#include <deque>
#include <string>
#include <string_view>

namespace level {

class Match3Game;

// Plays a level from the record that was saved last. An action that the level refuses is tried again until it is taken.
class GamePlayAutoPlay final : public GamePlayUtilBase {
public:
    enum class OpType { Move, DoubleTap, AddStep };

    struct Record {
        bool operator==(const Record&) const = default;

        OpType opType = OpType::Move;
        board::Position p1;
        board::Position p2;
        int step = 0;
        int frame = 0;
    };

    // The longest pause that is played in full, in updates.
    static constexpr int maxFrameNoExcute = 300;

    explicit GamePlayAutoPlay(Match3Game& game) : m_game(game), recordList(ReadCommand(Read())) {}

    // Empty when nothing has been saved, and then the three below give 0, 0 and false.
    static std::string Read();
    static int GetStageNum();
    static int GetSeed();
    static bool GetDropInit();
    // A malformed action is logged and left out.
    static std::deque<Record> ReadCommand(std::string_view text);

    void Update() override;

private:
    void ExcuteCommand();
    bool Perform(const Record& record);

    Match3Game& m_game;
    // Those still to be performed.
    std::deque<Record> recordList;
    int lastExcuteFrame = 0;
    // Whether the last attempt was taken.
    bool excuteSuccess = false;
};

} // namespace level
