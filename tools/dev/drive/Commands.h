#pragma once

#include "dev/GameRun.h"
#include "dev/drive/Journey.h"

#include <map>
#include <stdexcept>

namespace dev {

// Carries out one step, and throws the reason when it fails.
using Command = void (*)(GameRun& game, const Step& step);
using Commands = std::map<std::string, Command, std::less<>>;

// Each source file of commands offers its own; docs/testing.md lists them all.
Commands InputCommands();
// level, swipe, cell and solve.
Commands LevelCommands();
Commands MapCommands();
Commands SceneCommands();
// fault: the local backend misbehaving on purpose.
Commands ServerCommands();
Commands StoreCommands();

// Carries out steps in this launch, as a journey's, with some commands of the caller's own beside the journey's (which
// they may replace); throws the first failure with its line.
void RunSteps(GameRun& game, const std::vector<Step>& steps, const Commands& extra);

// Playing a level as the bot does, for the `bot` command as well as for journeys.

// The play cannot go on: the board does not come to rest, or the level does not end.
class Stall : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayResult {
    bool won = false;
    // What the move counter showed when the level was decided.
    int movesLeft = 0;
};

// The town is loaded and shown.
bool OnMap();
// Taps through whatever stands before the town, as the `map` step does, until the bare town takes input.
void GoToMap(GameRun& game, float seconds);
// Goes from the login screen into level N, or into a level file standing in for level 1, until its first move.
void EnterLevel(GameRun& game, const std::string& levelOrFile);
// Plays the running level by swipes, without boosters, to its end.
PlayResult PlayToTheEnd(GameRun& game);
// Swipes the best move that the bot sees on the running level; false when it sees none.
bool SwipeBestMove(GameRun& game);
// The running level's cells, a row a line: the kind of each piece, "." for an empty cell, blank off the board.
std::string DescribeBoard();

} // namespace dev
