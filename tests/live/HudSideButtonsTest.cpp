#include "WindowTest.h"
#include "account/windows/UIWorldMap.h"
#include "core/base/DB.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "levelui/StoredKeys.h"
#include "levelui/tutorial/FtueManager.h"
#include "levelui/tutorial/UIFTUENew.h"
#include "map/scene/MultiMapManager.h"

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

// The tutorial that points at the world-map button lifts it above its dimming; a tap on it still opens the world map
// and ends the tutorial's step.
TEST_F(HudSideButtonsTest, TheWorldMapButtonTellsTheTutorialThatPointsAtIt) {
    app::HudManager::Instance().Update();
    const engine::NodeHandle hud = engine::Scene::Find("UIHud");
    ASSERT_TRUE(hud);
    app::HudManager::Instance().ShowMapItems();
    RunGameSeconds(1);
    hud->FindDeep("WorldMapBtnRoot")->SetActive(true);
    const engine::NodeHandle button = hud->FindDeep("WorldMapBtn");

    levelui::FtueManager& tutorial = levelui::FtueManager::Create();
    auto script = std::make_shared<levelui::FtueProgress>();
    script->triggerStage = 210101;
    script->ftueType = levelui::FtueType::Map;
    levelui::FtueItem step;
    step.triggerWindow = "Map";
    step.pointToGameObject = "WorldMapBtn";
    step.lockEvent = true;
    step.dialog = "FTUE_Map_WorldMap";
    step.dialogType = levelui::DialogType::Button;
    step.from = board::Position::UnAvailablePos;
    step.to = board::Position::UnAvailablePos;
    script->ftueItems.push_back(step);
    tutorial.FtueMap["210101_1"] = script;
    ASSERT_TRUE(tutorial.CheckMapFTUE(210101));
    RunGameSeconds(10);
    ASSERT_EQ(tutorial.Overlay()->GetState(), levelui::UIFTUENew::State::WaittingPointClick);
    ASSERT_NE(button->Parent().Get(), hud->FindDeep("WorldMapBtnRoot").Get());

    button->Get<engine::Button>()->Click();
    RunGameFrames(5);
    EXPECT_TRUE(Windows().HasUI("UIWorldMap"));
    EXPECT_EQ(core::DB::GetInt(levelui::keys::FtueType_.With("1_210101")), 1);
    EXPECT_EQ(tutorial.CurrentFtue, nullptr);
    EXPECT_EQ(button->Parent().Get(), hud->FindDeep("WorldMapBtnRoot").Get());
}

// The map chooser is not shrunk to the screen: on a 4:3 one, 1440 units wide, its panel and close button must fit as
// they stand.
TEST_F(HudSideButtonsTest, TheWorldMapFitsAFourByThreeScreen) {
    Windows().Push(std::make_shared<account::UIWorldMap>());
    RunGameSeconds(1);
    const std::shared_ptr<ui::UI> window = Windows().GetTop();
    ASSERT_TRUE(window);
    constexpr float HalfWidth = 1440.0f / 2;
    for (const char* part : {"Body", "CloseBtn", "WorldPos_1", "WorldPos_4"}) {
        const engine::Node& node = window->Child(part);
        const float x = node.Position().x;
        const float half = node.Get<engine::AnchoredRect>()->Width() / 2;
        EXPECT_GE(x - half, -HalfWidth) << part;
        EXPECT_LE(x + half, HalfWidth) << part;
    }
}

// The chooser is a chart of the town's areas: those that the story has not opened are greyed under a lock, the others
// in colour, with the marker or the travel button on their own spot.
TEST_F(HudSideButtonsTest, TheWorldMapGreysAndLocksTheAreasNotYetOpen) {
    Windows().Push(std::make_shared<account::UIWorldMap>());
    RunGameSeconds(1);
    const std::shared_ptr<ui::UI> window = Windows().GetTop();
    ASSERT_TRUE(window);
    const map::MultiMapManager& maps = map::MultiMapManager::Instance();
    const int open = maps.GetTotalOpenMapNum();
    ASSERT_LT(open, 4);
    for (int i = 0; i < 4; ++i) {
        const engine::Node& area = window->Child("WorldPos_" + std::to_string(i + 1));
        const bool locked = i != maps.GetCurrentMapIndex() && i >= open;
        const std::string where = "area " + std::to_string(i + 1);
        EXPECT_EQ(area.FindDeep("Lock")->IsActiveSelf(), locked) << where;
        EXPECT_EQ(area.FindDeep("Area")->Get<engine::Graphic>()->IsGrey(), locked) << where;
        EXPECT_FALSE(area.FindDeep("Lock")->Get<engine::Graphic>()->IsGrey()) << where;
        const engine::NodeHandle marker =
            area.FindDeep(i == maps.GetCurrentMapIndex() ? "CurrentPos" : "DestPos_" + std::to_string(i));
        ASSERT_TRUE(marker) << where;
        EXPECT_EQ(marker->IsActiveSelf(), !locked) << where;
    }
}

} // namespace
} // namespace live
