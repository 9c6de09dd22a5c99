#pragma once

#include "dev/GameRun.h"
#include "dev/drive/Journey.h"

#include <map>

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
Commands StoreCommands();

} // namespace dev
