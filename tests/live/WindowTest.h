#pragma once

#include "LiveClockTest.h"
#include "account/real_name/AntiIndulgenceManager.h"
#include "ads_analytics/offers/AdsFreeCoinsManager.h"
#include "ads_analytics/offers/RewardWindow.h"
#include "app/HudManager.h"
#include "app/QuesselApplication.h"
#include "board/FakeBoardContext.h"
#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/PaymentManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "live/battle_pass/BattlePassManager.h"
#include "live/consecutive_pass/ConsencutivePassManager.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/energy_lottery/EnergyLotteryManager.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/hearts/HeartManager.h"
#include "live/order/OrderChallengeManager.h"
#include "live/piggy_bank/PiggyBankManager.h"
#include "live/sandwich/SandwichChallengeManager.h"
#include "live/version_update/VersionUpdateManager.h"
#include "map/scene/MultiMapManager.h"
#include "missions/MissionManager.h"
#include "missions/MissionTest.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowHost.h"

#include <nlohmann/json.hpp>

namespace live {

// The window roots of the game's scene, the packed layouts, the wallet and the HUD that rewards fly to.
class WindowTest : public LiveClockTest {
protected:
    WindowTest() {
        // As the start scene has them: every root covers the screen.
        engine::Scene::Load("Roots", engine::Template(engine::Json::parse(R"({"children": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "UGUIRootUI", "tag": "UGUIRootUI",
             "components": [{"type": "AnchoredRect"}, {"type": "Canvas", "camera": "Camera"}],
             "children": [{"name": "UIRoot", "components": [{"type": "AnchoredRect", "anchorMin": [0, 0],
                                                             "anchorMax": [1, 1], "size": [0, 0]}]},
                          {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})")));
        content::GameBundleManager::LoadPackagedBundles();
        ui::UIManager::Create();
        core::GameUserItemManager::Create();
        core::PaymentManager::Create();
    }

    // The least "GameConfig" that loads.
    static std::string GameConfigWith(const std::string& lines) {
        return lines + "\nBombEffectParam 1,1,1\nHoneyCreatorArea 0,1\nBombExplodeArea1 0,1\nBombExplodeArea2 0,1\n"
                       "BombExplodeArea3 0,1\nBombExplodeArea4 0,1\n";
    }

    // Frames as the application runs them: the engine's, then the game's timers, then the windows.
    void RunGameFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            core::Timer::Update();
            Windows().Update();
        }
    }
    void RunGameSeconds(float seconds) { RunGameFrames(static_cast<int>(seconds * 60)); }

    static ui::UIManager& Windows() { return ui::UIManager::Instance(); }

    // A real tap, on whatever the path names within the window.
    static void Tap(const ui::UIBase& window, std::string_view path) { window.Child<engine::Button>(path).Click(); }

    static std::string TextOf(const engine::NodeHandle& node) {
        const auto label = node->GetInChildren<engine::Label>(engine::Inactive::Include);
        return label ? label->Text() : std::string();
    }
};

// The same with the town's HUD, which the rewards fly to, and the managers that the HUD asks.
class HudWindowTest : public WindowTest {
protected:
    HudWindowTest() {
        app::QuesselApplication::Create();
        test::FakeBoardContext::Install();
        HeartManager::Create();
        EnergyLotteryManager::Create();
        OrderChallengeManager::Create();
        ConsencutivePassManager::Create();
        BattlePassManager::Create();
        FeastChallengeManager::Create();
        SandwichChallengeManager::Create();
        PiggyBankManager::Create();
        VersionUpdateManager::Create();
        missions::MissionTest::Create();
        missions::MissionManager::Create();
        account::AntiIndulgenceManager::Create();
        ads_analytics::AdsFreeCoinsManager::Create();
        map::MultiMapManager::Create();
        ui::TownHud::Wire(app::HudManager::Plug());
        ads_analytics::RewardWindow::Wire(UIDailyRewardOPen::Plug());
        app::HudManager::Create();
    }

    static int ItemCount(core::PurchasedItem item) { return core::GameUserItemManager::Instance().GetItemCount(item); }

    // Collects the reward box on top, and runs until the HUD has credited the first of its goods.
    void CollectUntil(const std::function<bool()>& credited) {
        Tap(*Windows().GetTop(), "NormalBtn1");
        ASSERT_TRUE(RunUntil(
            [&] {
                RunGameFrames(1);
                return credited();
            },
            6));
        ASSERT_TRUE(Windows().GetUI(UIDailyRewardOPen::Name)) << "the flight is still under way";
    }
};

} // namespace live
