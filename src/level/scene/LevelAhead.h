#pragma once

#include <string>
#include <vector>

namespace level {

// Reads what every level's build loads while the curtain comes down over the town, a piece a frame, so that the frame
// that builds the level finds it parsed. What it read is held until the level has been built: the entry's release of
// what the town no longer needs would let it go again first.
class LevelAhead {
public:
    // In a window only: without one, nothing is read ahead and every frame stays as it was.
    static void Start();
    // The level has been built and holds what it uses; anything not read yet is left to it.
    static void Finish();
    // Once the town has been given back: the pages of the atlases read for later, such as the boosters' that the
    // pre-level window drew as it closed, go as soon as a frame does not draw them, rather than beside the board's.
    // The level asks for them again ahead of showing them.
    static void GiveBackLaterPages();

    struct Read {
        enum class Kind { Template, Atlas, WindowAtlas };
        Kind kind;
        std::string name;
        // The level's first frame draws it: its pictures are asked for ahead as well. Those of an atlas that it draws
        // only later are not, and may go meanwhile.
        bool drawnFirst = false;
        // Drawn smaller than packed: its pictures come with their smaller copies.
        bool drawnSmaller = false;
    };
    // What it reads, in order.
    static std::vector<Read> Reads();
};

} // namespace level
