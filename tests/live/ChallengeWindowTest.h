/*
 * Builds the scene roots with a canvas and camera, loads the packed bundles and then creates the
 * window stack, in that order, for the tests derived from it. Windows and Top give those tests the
 * stack and its top window.
 */
#pragma once

#include "content/GameBundleManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "live/LiveTest.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace live {

// The live managers of the challenges with the window stack over the packed content.
class ChallengeWindowTest : public LiveTest {
protected:
    ChallengeWindowTest() {
        engine::Scene::Load("Roots", engine::Template(engine::Json::parse(R"({"children": [
            {"name": "Camera", "components": [{"type": "Camera"}]},
            {"name": "UGUIRootUI", "tag": "UGUIRootUI", "components": [{"type": "Canvas", "camera": "Camera"}],
             "children": [{"name": "UIRoot"}, {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})")));
        content::GameBundleManager::LoadPackagedBundles();
        ui::UIManager::Create();
    }

    static ui::UIManager& Windows() { return ui::UIManager::Instance(); }
    // The shared pointer keeps the window object alive while a test holds it, even after a pop.
    static std::shared_ptr<ui::UI> Top() { return Windows().GetTop(); }
};

} // namespace live
