#include "ui/effects/GameAudioManager.h"

#include "core/helpers/Util.h"

namespace ui {

void GameAudioManager::PlaySound(const std::string& name) {
    core::Util::PlaySound(name);
}

} // namespace ui
