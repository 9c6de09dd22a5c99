#pragma once

#include "engine/platform/Runtime.h"

namespace dev {

// Runs a journey and gives the exit code. Each launch of the game is a process of its own.
int Drive(const std::string& file, engine::RuntimeOptions options);

} // namespace dev
