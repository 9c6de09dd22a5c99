#include "board/FakeBoardContext.h"
#include "content/GameBundleManager.h"
#include "core/CampaignPosition.h"
#include "core/base/Timer.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "live/hearts/HeartManager.h"
#include "support/TownTablesTest.h"
#include "townhud/UIHud.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace townhud {
namespace {

using namespace engine;
using Left = UIHud::Left;
using Right = UIHud::Right;

constexpr std::string_view Roots = R"({"children": [
    {"name": "Camera", "components": [{"type": "Camera"}]},
    {"name": "UGUIRootUI", "tag": "UGUIRootUI", "components": [{"type": "Canvas", "camera": "Camera"}],
     "children": [{"name": "UIRoot"}, {"name": "TipsRoot"}, {"name": "WaitingRoot"}]}]})";

// The HUD on its real template, before its first frame, so that no feature is asked anything.
class SideButtonsTest : public test::TownTablesTest {
protected:
    SideButtonsTest() {
        content::GameBundleManager::LoadPackagedBundles();
        Scene::Load("Roots", Template(Json::parse(Roots)));
        node = content::GameBundleManager::GetInstantiatePrefab("UIHud", Scene::FindWithTag("UGUIRootUI"));
        hud = node->Get<UIHud>();
    }

    float Scale(std::string_view column) const { return node->FindDeep(column)->LocalScale().x; }
    bool Shown(std::string_view root) const { return node->FindDeep(root)->IsActiveSelf(); }

    NodeHandle node;
    Handle<UIHud> hud;
};

TEST_F(SideButtonsTest, ColumnsShrinkWithTheirCountAndThePlayButtonDoesNotCount) {
    struct Step {
        int shown;
        float scale;
    };
    const Left left[] = {Left::BattlePass, Left::EnergyLottery, Left::Feast,
                         Left::Sandwich,   Left::VersionUpdate, Left::AntiIndulgence};
    for (const Step step : {Step{4, 1}, Step{5, 0.9f}, Step{6, 0.75f}}) {
        for (int i = 0; i < 6; ++i)
            i < step.shown ? hud->ShowLeft(left[i]) : hud->HideLeft(left[i]);
        EXPECT_FLOAT_EQ(Scale("LeftColumn"), step.scale) << step.shown;
    }

    const Right right[] = {Right::Play,    Right::OrderChallenge, Right::PiggyBank,
                           Right::GiftBox, Right::FreeCoin,       Right::Download};
    for (const Right item : right)
        hud->ShowRight(item);
    EXPECT_FLOAT_EQ(Scale("RightColumn"), 0.9f);
    hud->HideRight(Right::Download);
    EXPECT_FLOAT_EQ(Scale("RightColumn"), 1);
    EXPECT_FALSE(Shown("DownloadBtnRoot"));
    EXPECT_TRUE(Shown("AdsFreeCoinsBtnRoot"));
}

TEST_F(SideButtonsTest, AMemberIsListedOnceAndHidingAnUnlistedOneOnlySwitchesItsRoot) {
    hud->ShowRight(Right::FreeCoin);
    hud->ShowRight(Right::FreeCoin);
    EXPECT_TRUE(hud->HasShow(Right::FreeCoin));
    hud->HideRight(Right::FreeCoin);
    EXPECT_FALSE(hud->HasShow(Right::FreeCoin));
    EXPECT_FALSE(Shown("AdsFreeCoinsBtnRoot"));

    hud->SetActiveLeft(Left::Feast, true);
    hud->HideLeft(Left::Feast);
    EXPECT_FALSE(Shown("FeastBtnRoot"));
    EXPECT_FALSE(hud->HasShow(Left::Feast));
    EXPECT_FLOAT_EQ(Scale("LeftColumn"), 1);
}

// The win moves the star counter into the settings button's place; read from the right, that place is mirrored too.
TEST_F(SideButtonsTest, TheWinsStarCounterStandsMirroredOnAScreenReadFromTheRight) {
    const auto centre = [this] { return node->FindDeep("StarBoard")->Get<AnchoredRect>()->WorldBounds().Center().x; };
    hud->ArrangeBoards(true, 0);
    const float town = centre();
    hud->ArrangeBoards(false, UIHud::StarBoardWinShift);
    const float win = centre();
    EXPECT_LT(win, town);

    AnchoredRect::SetRightToLeft(true);
    hud->ArrangeBoards(true, 0);
    const float townMirrored = centre();
    hud->ArrangeBoards(false, UIHud::StarBoardWinShift);
    const float winMirrored = centre();
    AnchoredRect::SetRightToLeft(false);
    EXPECT_GT(winMirrored, townMirrored);
    EXPECT_NEAR(win + winMirrored, town + townMirrored, 0.5f);
}

// The next heart's clock takes its place in the hearts' board as a whole: read from the right, it stands mirrored about
// the board's middle, beside the heart as it does read from the left, for both of its places (minutes and hours).
TEST_F(SideButtonsTest, TheHeartClockStandsMirroredInItsBoardOnAScreenReadFromTheRight) {
    live::HeartManager& hearts = live::HeartManager::Create();
    const auto offset = [this] {
        hud->RefreshHeart(true);
        const float board = node->FindDeep("HeartBoard")->Get<AnchoredRect>()->WorldBounds().Center().x;
        return node->FindDeep("HeartTime")->Get<AnchoredRect>()->WorldBounds().Center().x - board;
    };
    struct Case {
        const char* place;
        std::function<void()> set;
    };
    const Case cases[] = {
        {"minutes", [&] { hearts.UseHeart(); }},
        {"hours", [&] { hearts.StartFreeHeart(int64_t{3} * 3600); }},
    };
    for (const Case& c : cases) {
        c.set();
        const float fromLeft = offset();
        AnchoredRect::SetRightToLeft(true);
        const float fromRight = offset();
        AnchoredRect::SetRightToLeft(false);
        EXPECT_LT(fromLeft, 0) << c.place;
        EXPECT_NEAR(fromRight, -fromLeft, 0.5f) << c.place;
    }
}

struct StoryHolds : core::StoryState {
    bool IsStoryMode() const override { return story; }
    bool story = false;
};

// The HUD's corners as the player meets them: a tap opens its window only on a corner that is in or coming in, and
// only while no story holds the town.
class HudTapsTest : public SideButtonsTest {
protected:
    HudTapsTest() {
        core::StoryState::Wire(story);
        ui::UIManager::Create();
        // With it, the tables: no level is there, so every level counts as cleared.
        test::FakeBoardContext::Install();
        // Its buttons and corners, without the refreshes that would ask every feature.
        hud->SetEnabled(false);
        hud->ShowRight(Right::Play);
    }

    // With every level cleared, the play button of the bottom right corner opens a message box.
    bool TapOpens() {
        node->FindDeep("PlayBtn")->Get<Button>()->Click();
        const bool opened = ui::UIManager::Instance().HasUI();
        ui::UIManager::Instance().CloseAll();
        return opened;
    }

    void Step(float seconds) {
        RunSeconds(seconds);
        ui::UIManager::Instance().Update();
        core::Timer::Update();
    }

    const std::shared_ptr<StoryHolds> story = std::make_shared<StoryHolds>();
};

TEST_F(HudTapsTest, OnlyACornerThatIsInOrComingTakesTapsAndNoneWhileAStoryHoldsTheTown) {
    // As the layouts slide it.
    const auto slide = [this](bool in) { node->FindDeep("BottomRight")->Get<Animator>()->SetBool("idle", in); };
    slide(true);
    Step(1);
    EXPECT_TRUE(TapOpens());

    slide(false);
    Step(0.05f);
    ASSERT_TRUE(node->FindDeep("PlayBtn")->IsActiveInHierarchy()) << "the corner has gone already";
    EXPECT_FALSE(TapOpens()) << "leaving";

    Step(1);
    slide(true);
    Step(0.05f);
    EXPECT_TRUE(TapOpens()) << "coming in";

    Step(1);
    story->story = true;
    EXPECT_FALSE(TapOpens()) << "during a story";
    story->story = false;
    EXPECT_TRUE(TapOpens());
}

} // namespace
} // namespace townhud
