#include "board/model/GameSound.h"

#include "board/BoardContext.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "engine/util/Singletons.h"

#include <utility>

namespace board {

GameSound& GameSound::Instance() {
    return engine::Singletons::Get<GameSound>();
}

void GameSound::PlaySoundNextFrame(std::string_view name) {
    if (!core::GlobalVars::Instance().UseSFX)
        return;
    std::vector<std::string>& queue = Instance().m_playSoundNextFrame;
    if (name.empty())
        core::Debug::LogError("audioName is empty");
    else if (!engine::Contains(queue, name)) {
        queue.emplace_back(name);
        // Played once the board has done its update: a sound decoded only then would hold that frame up.
        if (BoardContext* context = BoardContext::Find())
            context->PrepareSound(queue.back());
    }
}

void GameSound::Update() {
    for (const std::string& name : std::exchange(Instance().m_playSoundNextFrame, {}))
        BoardContext::Instance().PlaySound(name);
}

} // namespace board
