#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/base/Timer.h"
#include "core/text/Localization.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/AnchoredRect.h"
#include "level/scene/BlockAreaGame.h"
#include "level/scene/Match3Root.h"
#include "level/stage/RunningLevelTest.h"
#include "levelui/ingame/UIGameItem.h"
#include "levelui/tutorial/FtueManager.h"
#include "levelui/tutorial/UIFTUENew.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace test {
namespace {

using board::Position;
using levelui::FtueManager;

// A level's tutorial of one move step, over a running level.
class TutorialPointerTest : public RunningLevelTest {
protected:
    TutorialPointerTest() : manager(FtueManager::Create()) {
        auto script = std::make_shared<levelui::FtueProgress>();
        script->triggerStage = 1;
        script->ftueType = levelui::FtueType::Game;
        levelui::FtueItem step;
        step.dialog = "FTUE_2_1";
        step.dialogType = levelui::DialogType::Button;
        step.from = From;
        step.to = To;
        script->ftueItems.push_back(step);
        manager.FtueMap["1_0"] = script;
        manager.CurrentFtue = script;
        context.hasTutorial = true;
        core::GlobalVars& vars = core::GlobalVars::Instance();
        vars.UseFTUE = true;
        vars.SetCurAppFlow(core::TAppFlow::GameMode_Normal);
    }

    ~TutorialPointerTest() override {
        core::GlobalVars& vars = core::GlobalVars::Instance();
        vars.UseFTUE = false;
        vars.SetCurAppFlow(core::TAppFlow::LoginScreen);
    }

    // The level, its clocks and the free windows, as the application runs them.
    void Step() {
        Tick();
        core::Timer::Update();
        ui::UIManager::Instance().Update();
    }

    static constexpr Position From{3, 3};
    static constexpr Position To{3, 4};
    FtueManager& manager;
};

TEST_F(TutorialPointerTest, AMoveStepsFingerIsDrawnOnTheBoardAndSlidesFromOneCellToTheOther) {
    Begin();
    // The group shows once the target banner has gone.
    for (int frame = 0; frame < 60 * 10 && !manager.Overlay(); ++frame)
        Step();
    ASSERT_TRUE(manager.Overlay());
    const engine::NodeHandle finger = Game().match3Root->layerTop.ftuePointer->Find("Match3Layer_FTUEPointer");
    ASSERT_TRUE(finger);
    // The board's camera draws only the board's layer.
    EXPECT_EQ(finger->Layer(), Game().match3Root->Owner().Layer());

    // Past the typing of the page, then two rounds of the finger's loop.
    for (int frame = 0; frame < 60 * 3; ++frame)
        Step();
    ASSERT_EQ(manager.Overlay()->GetState(), levelui::UIFTUENew::State::WaittingMoveBlock);
    const engine::Vec3 from = Game().GetBlockWorldPos(From.x, From.y);
    const engine::Vec3 to = Game().GetBlockWorldPos(To.x, To.y);
    float highest = -1e9f;
    float lowest = 1e9f;
    for (int frame = 0; frame < 60 * 5; ++frame) {
        Step();
        ASSERT_TRUE(finger->IsActiveInHierarchy()) << frame;
        const engine::Vec3 at = finger->LocalPosition();
        EXPECT_FLOAT_EQ(at.x, from.x);
        highest = std::max(highest, at.y);
        lowest = std::min(lowest, at.y);
    }
    EXPECT_FLOAT_EQ(highest, std::max(from.y, to.y));
    EXPECT_FLOAT_EQ(lowest, std::min(from.y, to.y));
}

// The top bar stands under the board's root but is drawn by the windows' camera, as the overlay is: lifted over the
// dimming, the moves counter stays where it showed, and goes back under the bar when the step ends.
TEST_F(TutorialPointerTest, ATopBarWidgetIsLiftedOverTheDimmingWhereItShowed) {
    levelui::FtueItem& step = manager.FtueMap["1_0"]->ftueItems[0];
    step.pointToGameObject = "MoveStep";
    step.displayPoint = true;
    step.dialogType = levelui::DialogType::Text;
    step.from = Position::UnAvailablePos;
    step.to = Position::UnAvailablePos;
    Begin();
    for (int frame = 0; frame < 60 * 10 && !manager.Overlay(); ++frame)
        Step();
    ASSERT_TRUE(manager.Overlay());
    // Still typing its page, so not lifted yet.
    const engine::NodeHandle moves = engine::Scene::Find("MoveStep");
    ASSERT_TRUE(moves);
    const engine::NodeHandle bar = moves->Parent();
    ASSERT_NE(bar->Name(), "PointToPanel");
    // The bar may still be sliding in: where the counter stands is counted from the bar.
    const engine::Vec3 local = moves->LocalPosition();
    for (int frame = 0; frame < 60 * 3; ++frame)
        Step();
    ASSERT_EQ(manager.Overlay()->GetState(), levelui::UIFTUENew::State::EndingDialog);
    ASSERT_TRUE(moves->Parent());
    EXPECT_EQ(moves->Parent()->Name(), "PointToPanel");
    const engine::Vec3 rest = bar->TransformPoint(local);
    EXPECT_NEAR(moves->Position().x, rest.x, 0.01f);
    EXPECT_NEAR(moves->Position().y, rest.y, 0.01f);

    manager.Overlay()->OnFtuePress();
    Step();
    EXPECT_EQ(moves->Parent(), bar.Get());
    EXPECT_NEAR(moves->LocalPosition().x, local.x, 0.01f);
    EXPECT_NEAR(moves->LocalPosition().y, local.y, 0.01f);
}

// A booster's effect is drawn by the windows' camera: it must stand where the board's camera shows the cell it hits.
TEST_F(TutorialPointerTest, ABoostersEffectStandsOverTheCellItHits) {
    Begin();
    for (int frame = 0; frame < 60 * 10 && !manager.Overlay(); ++frame)
        Step();
    ASSERT_TRUE(Game().m_uiGameItem);
    const Position cell{1, 5};
    Game().m_uiGameItem->AddEffect("Effect_ItemHammer", cell, false, false, 0);
    Step();
    const engine::NodeHandle effect = engine::Scene::Find("Effect_ItemHammer");
    ASSERT_TRUE(effect);
    const engine::Vec3 shown = ui::UIManager::Instance().GetUICamera()->WorldToScreen(effect->Position());
    const engine::Vec3 wanted = Game().Geometry().GetBlockScreenPosition(cell);
    // Within the cell; the board's camera stands a little aside of the windows' one.
    const float half = Game().Geometry().CurBlockWidth / 2;
    EXPECT_NEAR(shown.x, wanted.x, half);
    EXPECT_NEAR(shown.y, wanted.y, half);
}

// The card's test in either reading direction: where the screen reads from the right the boosters stand on the left
// and the card's chef on its right.
class TutorialCardTest : public TutorialPointerTest, public testing::WithParamInterface<bool> {
protected:
    // The language sets the direction, as the game's does: the level's first text would set it back otherwise.
    TutorialCardTest() { core::Localization::SetLanguage(GetParam() ? "Arabic" : "English"); }
    ~TutorialCardTest() override { core::Localization::SetLanguage("English"); }
};

// At 4:3 the widgets beside the board shrink and the card shrinks to the room between them: the card of every level
// tutorial, with its chef, stays clear of the booster column, whatever its place and page.
TEST_P(TutorialCardTest, EveryLevelTutorialsCardStaysClearOfTheBoostersAtFourByThree) {
    engine::Screen::SetPixels({1440, 1080});
    Begin();
    for (int frame = 0; frame < 60 * 10 && !manager.Overlay(); ++frame)
        Step();
    ASSERT_TRUE(manager.Overlay());
    // Once the column has slid in.
    for (int frame = 0; frame < 60 * 2; ++frame)
        Step();
    ASSERT_EQ(engine::AnchoredRect::RightToLeft(), GetParam());
    std::vector<engine::Rect> boosters;
    for (const char* slot : {"InGameItem1", "InGameItem2", "InGameItem3"}) {
        const engine::NodeHandle node = engine::Scene::Find(slot);
        ASSERT_TRUE(node && node->IsActiveInHierarchy()) << slot;
        boosters.push_back(node->Get<engine::AnchoredRect>()->WorldBounds());
    }

    // The shipped scripts' pages, each shown where its step shows it, by a step like this fixture's.
    std::vector<levelui::FtueItem> steps;
    const auto text = [](const std::string& name) {
        return engine::Json::parse(content::GameBundleManager::GetTxt(name, true)->Text());
    };
    for (const std::string& name : text("menu").get<std::vector<std::string>>()) {
        const auto script = text("Ftue_" + name).get<levelui::FtueProgress>();
        if (script.ftueType == levelui::FtueType::Game)
            for (const levelui::FtueItem& item : script.ftueItems)
                if (!item.dialog.empty()) {
                    levelui::FtueItem& step = steps.emplace_back();
                    step.dialog = item.dialog;
                    step.dialogX = item.dialogX;
                    step.dialogY = item.dialogY;
                    step.dialogType = levelui::DialogType::Button;
                    step.from = From;
                    step.to = To;
                }
    }
    ASSERT_GT(steps.size(), 20U);
    int beside = 0;
    for (const levelui::FtueItem& item : steps) {
        const std::shared_ptr<levelui::UIFTUENew> overlay = manager.ShowFTUE({&item}, nullptr);
        for (int frame = 0; frame < 3; ++frame)
            Step();
        const engine::Node& board = overlay->Child("DialogBoard");
        for (const char* part : {"Card", "Chef"}) {
            const engine::Rect drawn = board.FindDeep<engine::AnchoredRect>(part)->WorldBounds();
            for (const engine::Rect& booster : boosters) {
                EXPECT_FALSE(drawn.Overlaps(booster)) << item.dialog << " at " << item.dialogX << "," << item.dialogY
                                                      << ": the " << part << " covers a booster";
                beside += drawn.y < booster.Max().y && booster.y < drawn.Max().y ? 1 : 0;
            }
        }
    }
    // Most cards stand at the boosters' height, where only their width keeps them apart.
    EXPECT_GT(beside, 0);
}

INSTANTIATE_TEST_SUITE_P(Directions, TutorialCardTest, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return info.param ? "RightToLeft" : "LeftToRight";
});

} // namespace
} // namespace test
