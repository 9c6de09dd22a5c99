/*
 * Creates a level's widgets on first request and hands out the same shared instances afterwards.
 * InitData supplies the root whose anchors the head bar and the blooming-time widget hang from, so
 * it has to run before those two are asked for. Clear drops the root and the widgets, and the next
 * requests build new ones.
 */
#include "level/stage/Match3UIReuse.h"

#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"
#include "level/stage/Match3GameMain.h"
#include "levelui/ingame/UIBloomingTime.h"
#include "levelui/ingame/UIBombComboEffect.h"
#include "levelui/ingame/UIGameHead.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/ingame/UIGameMenu.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/energy_lottery/windows/UIEnergyLotteryEffect.h"

namespace level {

void Match3UIReuse::InitData(const BlockAreaGame& blockArea) {
    m_root = blockArea.match3Root;
}

std::shared_ptr<levelui::UIGameHead> Match3UIReuse::GetUIGameHead() {
    // Without a root the result is null and nothing is stored, so a call after InitData can still
    // create the bar.
    if (!m_uiGameHead && m_root)
        m_uiGameHead = std::make_shared<levelui::UIGameHead>(m_root->uiRoot.left);
    return m_uiGameHead;
}

std::shared_ptr<levelui::UIGameItem> Match3UIReuse::GetUIGameItem(Match3GameMain& game, engine::NodeHandle parent) {
    // An item bar that already exists is bound to the new game and stays where it is; parent
    // matters only when the bar is first made.
    if (m_uiGameItem)
        m_uiGameItem->Bind(game);
    else
        m_uiGameItem = std::make_shared<levelui::UIGameItem>(game, parent);
    return m_uiGameItem;
}

std::shared_ptr<levelui::UIGameMenu> Match3UIReuse::GetUIGameMenu() {
    if (!m_uiGameMenu)
        m_uiGameMenu = std::make_shared<levelui::UIGameMenu>();
    return m_uiGameMenu;
}

std::shared_ptr<levelui::UIBloomingTime> Match3UIReuse::GetUIBloomingTime() {
    if (!m_uiBloomingTime && m_root)
        m_uiBloomingTime = std::make_shared<levelui::UIBloomingTime>(m_root->uiRoot.center);
    return m_uiBloomingTime;
}

std::shared_ptr<live::UIEnergyLotteryEffect> Match3UIReuse::GetUIEnergyLotteryEffect() {
    // Once made, the widget is returned without asking the lottery again, even if that has closed
    // since.
    if (m_uiEnergyLotteryEffect)
        return m_uiEnergyLotteryEffect;
    const live::EnergyLotteryManager* lottery = live::EnergyLotteryManager::Find();
    if (lottery && lottery->IsOpen())
        m_uiEnergyLotteryEffect = std::make_shared<live::UIEnergyLotteryEffect>();
    return m_uiEnergyLotteryEffect;
}

std::shared_ptr<levelui::UIBombComboEffect> Match3UIReuse::GetUIBombComboEffect() {
    if (!m_uiBombComboEffect)
        m_uiBombComboEffect = std::make_shared<levelui::UIBombComboEffect>();
    return m_uiBombComboEffect;
}

void Match3UIReuse::Clear() {
    m_root = nullptr;
    // The top bar, the item bar and the combo banner went with the root's objects.
    if (m_uiGameMenu)
        m_uiGameMenu->Release();
    if (m_uiEnergyLotteryEffect)
        m_uiEnergyLotteryEffect->Release();
    if (m_uiBombComboEffect)
        m_uiBombComboEffect->Release();
    // Only this class's references end here; a caller that still holds a shared_ptr keeps its
    // widget object alive.
    m_uiGameMenu = nullptr;
    m_uiBloomingTime = nullptr;
    m_uiEnergyLotteryEffect = nullptr;
    m_uiBombComboEffect = nullptr;
    m_uiGameHead = nullptr;
    m_uiGameItem = nullptr;
}

} // namespace level
