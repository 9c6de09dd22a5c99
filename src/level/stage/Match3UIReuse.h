#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Handle.h"

#include <memory>

namespace levelui {
class UIBloomingTime;
class UIBombComboEffect;
class UIGameHead;
class UIGameItem;
class UIGameMenu;
} // namespace levelui

namespace live {
class UIEnergyLotteryEffect;
}

namespace level {

class BlockAreaGame;
class Match3GameMain;
class Match3Root;

// Keeps a level's widgets for the next, for as long as the board's root lives. Each is made when it is first asked for.
class Match3UIReuse : public core::SingletonClass<Match3UIReuse> {
public:
    void InitData(const BlockAreaGame& blockArea);

    std::shared_ptr<levelui::UIGameHead> GetUIGameHead();
    std::shared_ptr<levelui::UIGameItem> GetUIGameItem(Match3GameMain& game, engine::NodeHandle parent);
    std::shared_ptr<levelui::UIGameMenu> GetUIGameMenu();
    std::shared_ptr<levelui::UIBloomingTime> GetUIBloomingTime();
    // Null until the energy lottery has opened.
    std::shared_ptr<live::UIEnergyLotteryEffect> GetUIEnergyLotteryEffect();
    std::shared_ptr<levelui::UIBombComboEffect> GetUIBombComboEffect();

    // The root has gone, and with it the widgets under its anchors.
    void Clear();

private:
    engine::Handle<Match3Root> m_root;
    std::shared_ptr<levelui::UIGameMenu> m_uiGameMenu;
    std::shared_ptr<levelui::UIBloomingTime> m_uiBloomingTime;
    std::shared_ptr<live::UIEnergyLotteryEffect> m_uiEnergyLotteryEffect;
    std::shared_ptr<levelui::UIBombComboEffect> m_uiBombComboEffect;
    std::shared_ptr<levelui::UIGameHead> m_uiGameHead;
    std::shared_ptr<levelui::UIGameItem> m_uiGameItem;
};

} // namespace level
