#pragma once

#include "board/FakeBoardContext.h"
#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "core/config/CapsConfig.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/PaymentManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/widgets/Button.h"
#include "support/EngineTest.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace levelui {

// The level windows over the packed layouts, on the window roots of the start scene, with the item tables and
// the wallet.
class LevelWindowTest : public test::EngineTest {
protected:
    // With `withBoard` the board's questions get a test's answers, as the level windows' restylers ask them.
    explicit LevelWindowTest(bool withBoard = false) : m_withBoard(withBoard) { Start(); }

    // Starts again on a screen of another size, with the same setup.
    void RelaunchAt(engine::Vec2 size) {
        options.size = size;
        Relaunch();
        Start();
    }

    void Start() {
        const bool withBoard = m_withBoard;
        // As the start scene has them: every root covers the screen.
        engine::Scene::Load("Roots", engine::Template(engine::Json::parse(R"({"children": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "UGUIRootUI", "tag": "UGUIRootUI",
             "components": [{"type": "AnchoredRect"}, {"type": "Canvas", "camera": "Camera"}],
             "children": [{"name": "UIRoot", "components": [{"type": "AnchoredRect", "anchorMin": [0, 0],
                                                             "anchorMax": [1, 1], "size": [0, 0]}]},
                          {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})")));
        content::GameBundleManager::LoadPackagedBundles();
        if (withBoard)
            test::FakeBoardContext::Install();
        else
            core::CapsConfig::Create(engine::ReadFile(test::SourcePath("assets/config/GameConfig.txt")));
        ui::UIManager::Create();
        core::GameUserItemManager::Create();
        core::PaymentManager::Create();
    }

    void RunGameFrames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            core::Timer::Update();
            Windows().Update();
        }
    }

    static ui::UIManager& Windows() { return ui::UIManager::Instance(); }
    static void Tap(const ui::UIBase& window, std::string_view path) { window.Child<engine::Button>(path).Click(); }

private:
    bool m_withBoard;
};

} // namespace levelui
