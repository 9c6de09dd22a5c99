/*
 * Installs the level's board context as the one that board code works with.
 */
#include "app/wiring/Wiring.h"
#include "board/BoardContext.h"
#include "level/LevelBoardContext.h"

#include <memory>

namespace app {

void WireBoard() {
    board::BoardContext::Install(std::make_unique<level::LevelBoardContext>());
}

} // namespace app
