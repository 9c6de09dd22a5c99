#include "level/running/Match3UIReuse.h"

#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"

namespace level {

void Match3UIReuse::InitData(const BlockAreaGame& blockArea) {
    m_root = blockArea.match3Root;
}

// TODO(levelui): the six getters, once the widgets exist: the top bar under the root's anchor "left", the item bar under
// the given parent and rebound to the given level when cached, the menu, the combo banner under "center", the energy
// lottery's counter (none while the lottery has not opened, EnergyLotteryManager::IsOpen) and the bomb-combo banner

void Match3UIReuse::Clear() {
    m_root = nullptr;
    // TODO(levelui): UI::Release of the menu, the energy lottery's counter and the bomb-combo banner when present. The
    // top bar, the item bar and the combo banner went with the root's objects.
    m_uiGameMenu = nullptr;
    m_uiBloomingTime = nullptr;
    m_uiEnergyLotteryEffect = nullptr;
    m_uiBombComboEffect = nullptr;
    m_uiGameHead = nullptr;
    m_uiGameItem = nullptr;
}

} // namespace level
