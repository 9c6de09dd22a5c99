/*
 * Lets the ads and the live features reach the running level and its windows through two ports.
 * Neither implementation keeps a level or a window of its own: a reward looks up the current game
 * on each call, and the tutorial questions go to static functions of the level windows.
 */
#include "ads_analytics/offers/LevelVideoRewards.h"
#include "app/wiring/Wiring.h"
#include "level/GameLogic.h"
#include "level/stage/Match3GameMain.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/windows/UIStageInfo.h"
#include "levelui/windows/UIStageWin.h"
#include "live/common/LevelWindows.h"
#include "ui/windows/UIManager.h"

#include <memory>

namespace app {

namespace {

// The ad bubble's rewards fly from the bubble onto the running level's board.
class BubbleRewards final : public ads_analytics::LevelVideoRewards {
    bool RewardVideoAddStep(int steps) override {
        // The level can end while the port stays wired, so the game is looked up anew and never
        // stored. False tells the caller that no level took the reward; true means the call was
        // passed on, not that the board changed.
        level::Match3GameMain* game = level::GameLogic::FindGame();
        if (!game)
            return false;
        game->RewardVideoAddStep(steps);
        return true;
    }
    bool RewardVideoChangeColor(board::TBlockColor kind, int hitPoints) override {
        level::Match3GameMain* game = level::GameLogic::FindGame();
        if (!game)
            return false;
        game->RewardVideoChangeColor(kind, hitPoints);
        return true;
    }
};

class Windows final : public live::LevelWindows {
    void OpenStageWin(int bombs) override {
        ui::UIManager::Instance().Push(std::make_shared<levelui::UIStageWin>(bombs));
    }
    bool IsBoosterTutorialStage() override { return levelui::UIStageInfo::IsFTUEStage(); }
    bool TakeBoosterTutorialUse() override { return levelui::UIStageInfo::IsUseFTUEItem(); }
    bool IsItemTutorialStage() override { return levelui::UIGameItem::IsFTUEStage(); }
    bool TakeItemTutorialUse() override { return levelui::UIGameItem::IsUseFTUEItem(); }
};

} // namespace

void WireLevel() {
    ads_analytics::LevelVideoRewards::Wire(std::make_shared<BubbleRewards>());
    live::LevelWindows::Wire(std::make_shared<Windows>());
}

} // namespace app
