#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace board {

// Gathers the board's sounds so that each plays at most once a frame, however many pieces ask for it.
class GameSound {
public:
    static GameSound& Instance();

    static void PlaySoundNextFrame(std::string_view name);
    // Plays what has been gathered. Level play calls it once a frame.
    static void Update();

private:
    std::vector<std::string> m_playSoundNextFrame;
};

} // namespace board
