#include "level/GameLogic.h"

#include "level/running/Match3GameMain.h"

#include <stdexcept>

namespace level {

namespace {

// The holder made last. It stays after its level has been cleared, until the next one replaces it.
std::unique_ptr<GameLogic>& Holder() {
    static std::unique_ptr<GameLogic> holder;
    return holder;
}

} // namespace

GameLogic& GameLogic::Singleton() {
    if (!Holder())
        throw std::logic_error("GameLogic: no level has been started");
    return *Holder();
}

GameLogic::~GameLogic() = default;

Match3GameMain* GameLogic::FindGame() {
    const std::unique_ptr<GameLogic>& holder = Holder();
    if (!holder || !holder->m_bAvailable)
        return nullptr;
    return holder->m_game.get();
}

} // namespace level
