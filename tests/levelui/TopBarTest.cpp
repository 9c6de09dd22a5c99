#include "LevelWindowTest.h"
#include "board/data/StageData.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "levelui/common/LevelScreen.h"
#include "levelui/ingame/UIGameHead.h"
#include "ui/numbers/NumberDrawerUGUI.h"

namespace levelui {
namespace {

using board::CollectData;
using board::TBlockColor;

// The top bar of a level with two targets, under the window layer.
class TopBarTest : public LevelWindowTest {
protected:
    TopBarTest() : LevelWindowTest(true) {
        core::GlobalVars::Instance().CurStageNum = 5;
        stage = std::make_shared<board::StageData>();
        stage->CollectTargets = {CollectData{TBlockColor::Block1, 18}, CollectData{TBlockColor::Block3, 9}};
        head = std::make_shared<UIGameHead>(Windows().GetUGUIParent());
        head->Init(stage, {18, 9});
        head->Show();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            RunFrames();
            head->Update();
        }
    }

    float Fill() const { return head->Child<engine::Image>("EnergyProgress").FillAmount(); }

    std::shared_ptr<board::StageData> stage;
    std::shared_ptr<UIGameHead> head;
};

// A screen of a shape that can change, as a desktop window's can.
struct ShapedInstallation : core::Installation {
    bool IsNotchScreen() const override { return notched; }
    bool notched = false;

protected:
    bool Exists() const override { return true; }
};

// The bar, reused from level to level, moves in from the edge of a notched screen by as much as the screen's shape
// asks when it is shown: a window resized between two levels takes the next one as it then is.
TEST_F(TopBarTest, TheBarTakesTheScreensShapeAsItIsWhenShown) {
    const auto shape = std::make_shared<ShapedInstallation>();
    core::Installation::Wire(shape);
    const auto x = [&] { return head->GetNode()->Get<engine::AnchoredRect>()->AnchoredPosition().x; };
    const float laidOut = x();
    for (const bool notched : {true, true, false, true}) {
        shape->notched = notched;
        head->Init(stage, {18, 9});
        head->Show();
        EXPECT_FLOAT_EQ(x() - laidOut, notched ? static_cast<float>(LevelScreen::Width()) / 20 : 0) << notched;
    }
}

TEST_F(TopBarTest, ShowsTheLevelAndItsTargetsAndCountsThemDown) {
    Frames(5);
    EXPECT_EQ(head->Child<engine::Label>("LevelTxt").Text(), "Level 5");
    EXPECT_TRUE(head->Child("Collect2").IsActiveSelf());
    EXPECT_FALSE(head->Child("Collect1").IsActiveSelf());
    head->CollectFlyToDestination(1, 4);
    EXPECT_EQ(head->Child("Collect2").Child(2)->FindDeep<ui::NumberDrawerUGUI>("CollectNum")->GetNumber(), 4);
    ASSERT_TRUE(head->GetCollectTrans(0));
    EXPECT_FALSE(head->GetCollectTrans(2));
}

// The fish is wider than it is high; drawn at its own size its tail reached over the count beside it.
TEST_F(TopBarTest, AWideTargetPictureStaysClearOfItsCount) {
    stage->CollectTargets = {CollectData{TBlockColor::Fish, 1}, CollectData{TBlockColor::Block1, 20}};
    head->Init(stage, {1, 20});
    head->Show();
    Frames(5);
    for (const int slot : {1, 2}) {
        const engine::Node& target = *head->Child("Collect2").Child(slot);
        const engine::Rect picture = target.FindDeep("CollectImg")->Get<engine::AnchoredRect>()->WorldBounds();
        const engine::Rect count = target.FindDeep("CollectNum")->Get<engine::AnchoredRect>()->WorldBounds();
        EXPECT_GT(picture.width, 0);
        EXPECT_LE(picture.Max().x, count.x) << "slot " << slot;
    }
}

TEST_F(TopBarTest, TheEnergyGaugeClimbsInStepsAndFillsFromItsRest) {
    EXPECT_FLOAT_EQ(Fill(), 0.15f);
    head->ForceSetEnergy(500);
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    EXPECT_FLOAT_EQ(head->Child("EnergyFront").LocalAngles().z, 180);

    head->ForceSetEnergy(0);
    head->currentEnergy = 1500;
    Frames(1);
    EXPECT_FALSE(head->EnergyProgressFinish());
    // Far behind it takes steps of 50, and then of 10 for the last thousand.
    Frames(9);
    EXPECT_FLOAT_EQ(Fill(), 0.15f + 0.7f * std::min(500.0f / 1000, 1.0f));
    Frames(100);
    EXPECT_TRUE(head->EnergyProgressFinish());
    EXPECT_FLOAT_EQ(Fill(), 0.85f);
}

} // namespace
} // namespace levelui
