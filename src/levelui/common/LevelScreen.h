#pragma once

namespace levelui {

// The screen in the reference units of the layouts, and the notch that the level widgets make room for.
class LevelScreen {
public:
    static int Width();
    static int Height();
    static bool IsNotch();
    // What the level widgets move sideways on a notched screen; 0 on any other.
    static float NotchShift();
};

} // namespace levelui
