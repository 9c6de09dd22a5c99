#include "WindowTest.h"
#include "engine/scene/Scene.h"

namespace live {
namespace {

using HudSideButtonsTest = HudWindowTest;

TEST_F(HudSideButtonsTest, CountdownsGoOnWhileATutorialHasLiftedTheirButtons) {
    app::HudManager::Instance().Update();
    const engine::NodeHandle hud = engine::Scene::Find("UIHud");
    ASSERT_TRUE(hud);
    // As the tutorial overlay does with the button that it points at.
    for (const char* button : {"WorldMapBtnRoot", "FeastBtn", "BattlePassBtn", "GiftBoxBtn"}) {
        const engine::NodeHandle lifted = hud->FindDeep(button);
        ASSERT_TRUE(lifted) << button;
        lifted->SetParent(Windows().GetUGUITipsRoot(), engine::Keep::World);
    }
    RunGameSeconds(1);
    app::HudManager::Instance().Update();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace live
