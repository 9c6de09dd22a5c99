#pragma once

#include "FeatureTest.h"
#include "app/HudManager.h"
#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/PaymentManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/WindowHost.h"

#include <nlohmann/json.hpp>

namespace live {

// The window roots of the game's scene, the packed layouts, the wallet and the HUD that rewards fly to.
class WindowTest : public FeatureTest {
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
    static void Tap(const ui::UIBase& window, std::string_view path) {
        window.Child<engine::Button>(path).Click();
    }

    static std::string TextOf(const engine::NodeHandle& node) {
        const auto label = node->GetInChildren<engine::Label>(engine::Inactive::Include);
        return label ? label->Text() : std::string();
    }
};

} // namespace live
