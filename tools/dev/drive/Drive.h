#pragma once

#include "engine/platform/Runtime.h"

namespace dev {

// Runs a journey and gives the exit code. Each launch of the game is a process of its own.
int Drive(const std::string& file, engine::RuntimeOptions options);

class GameRun;
// Carries out a journey's steps in this launch, which must not relaunch or kill; throws the first failure with its
// line.
void RunSteps(GameRun& game, const std::string& file);

} // namespace dev
