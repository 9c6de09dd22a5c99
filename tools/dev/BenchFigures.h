#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace dev {

class GameRun;

// What the bench's two halves, without a screen and in a window, share.

// The level whose plays are timed and repeated; the busiest shipped board is timed for its frames.
constexpr const char* PlainLevel = "1";
constexpr const char* BusyLevel = "120";

double Milliseconds(std::chrono::steady_clock::duration duration);
// A JSON line: `name`, `value`, `unit`.
void Report(std::string_view name, double value, std::string_view unit);
// Resident now, from the kernel's own count.
double ResidentMegabytes();
// The most that was ever resident.
double PeakMegabytes();
double Percentile99(std::vector<double> values);
double Median(std::vector<double> values);

// Runs until the running level takes moves, as a finger would have to wait: a drag before then is dropped.
void WaitUntilTheBoardTakesMoves(GameRun& game);
// Two colour bombs swapped on the busiest board, which is entered first unless it is playing: they clear every piece,
// and the refill then falls and matches on its own for a while. The drag waits until the board takes moves, as a
// finger would have to. Gives the moves made on the board before it, for CheckTheSwapWasTaken.
int SwapTwoColourBombs(GameRun& game);
// Throws unless the board has taken the swap since: a dropped drag leaves the board at rest, and the frames after it
// are no cascade.
void CheckTheSwapWasTaken(int movesBefore);

} // namespace dev
