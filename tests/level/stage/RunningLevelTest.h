#pragma once

#include "level/board_play/ControllerTest.h"
#include "level/stage/Match3GameMain.h"

#include <optional>

namespace test {

bool HasWon(const level::Match3GameMain& game);

// The running level, as the level holder makes it, on a 7 x 7 board whose every piece comes from the level's
// generator, with the live features that its win reaches.
class RunningLevelTest : public ControllerTest {
public:
    // The swap of two plain pieces that lines up the most, found on the colours alone.
    std::optional<std::pair<board::Position, board::Position>> FindSwap();
    std::optional<board::Position> FindSpecial();

protected:
    static constexpr int Size = 7;

    explicit RunningLevelTest(int target = 200);
    ~RunningLevelTest() override;

    level::Match3GameMain& Game();
    // Without the target banner, whose window these tests do not bring, play begins at once.
    void Begin();
    // One frame of the application with the level in it.
    void Tick();
    // True once the level has rested for a few frames, or has been won.
    bool Settled();
    bool TickUntilAtRest();

    int m_updates = 0;

private:
    int m_restingFrames = 0;
};

} // namespace test
