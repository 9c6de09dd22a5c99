#pragma once

namespace board {

// How far a level's energy level rises as the player keeps failing it.
class GameEnergyLevel {
public:
    // Reads the table of the player's segment afresh.
    static void Load();
    // Logs an error for a level that the table lacks.
    static int GetEnergyLevelIncrease(int stage, int fails);
};

} // namespace board
