/*
 * Keeps the board's single context in a holder among the engine's singletons. The holder owns it,
 * and installing another destroys the one before, so pointers and references from Find or Instance
 * mustn't be kept across Install.
 */
#include "board/BoardContext.h"

#include "engine/util/Singletons.h"

namespace board {

namespace {

struct InstalledContext {
    std::unique_ptr<BoardContext> context;
};

} // namespace

BoardContext& BoardContext::Instance() {
    return engine::Require(engine::Singletons::Get<InstalledContext>().context);
}

BoardContext* BoardContext::Find() {
    const InstalledContext* installed = engine::Singletons::Find<InstalledContext>();
    return installed ? installed->context.get() : nullptr;
}

void BoardContext::Install(std::unique_ptr<BoardContext> context) {
    engine::Singletons::Get<InstalledContext>().context = std::move(context);
}

} // namespace board
