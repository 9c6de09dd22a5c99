#include "level/running/Match3UIReuse.h"

#include "level/running/Match3GameMain.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"
#include "levelui/ingame/UIGameHead.h"
#include "levelui/ingame/UIGameItem.h"

namespace level {

void Match3UIReuse::InitData(const BlockAreaGame& blockArea) {
    m_root = blockArea.match3Root;
}

std::shared_ptr<levelui::UIGameHead> Match3UIReuse::GetUIGameHead() {
    if (!m_uiGameHead && m_root)
        m_uiGameHead = std::make_shared<levelui::UIGameHead>(m_root->uiRoot.left);
    return m_uiGameHead;
}

std::shared_ptr<levelui::UIGameItem> Match3UIReuse::GetUIGameItem(Match3GameMain& game, engine::NodeHandle parent) {
    if (m_uiGameItem)
        m_uiGameItem->Bind(game);
    else
        m_uiGameItem = std::make_shared<levelui::UIGameItem>(game, parent);
    return m_uiGameItem;
}

// TODO(levelui): the getters of the menu, the combo banner under "center", the energy lottery's counter (none while
// the lottery has not opened, EnergyLotteryManager::IsOpen) and the bomb-combo banner, once those widgets exist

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
