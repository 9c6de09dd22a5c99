#include "content/DownloadManager.h"
#include "content/GameBundleLoadManager.h"
#include "engine/platform/Screen.h"
#include "engine/script/Variables.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/PointerRouter.h"
#include "live/WindowTest.h"
#include "mapwindows/UIMission.h"
#include "story/StoryManager.h"
#include "support/TownTablesTest.h"

namespace mapwindows {

using namespace missions;
using namespace story;
namespace {

// The mission window over the HUD that its stars fly from.
class MissionWindowTest : public live::HudWindowTest {
protected:
    MissionWindowTest() {
        content::DownloadManager::Create();
        StoryManager::Create();
        UIMission::SetRefreshItems();
    }

    // The town of the current chapter stands and every part of the content is there, so nothing holds a story up.
    std::shared_ptr<UIMission> Open() {
        map::MultiMapManager::Instance().LoadCurrentMapTestByStep();
        content::GameBundleLoadManager::Instance().currentLoadPart = 99;
        auto window = std::make_shared<UIMission>();
        Windows().Push(window);
        RunGameSeconds(1);
        return window;
    }

    static bool StoryMayStart() { return engine::Variables::Global().Get("storyStart").As<bool>(); }
};

TEST_F(MissionWindowTest, AMissionWithoutAStoryIsNotBoughtAndTheListStaysUsable) {
    // A chapter whose story the content lacks.
    const auto tables = std::make_shared<test::DownloadedTables>();
    tables->texts["Mission"] = "7 Bench1 1,1 0 0 1\n";
    core::DownloadedConfig::Wire(tables);
    MissionManager::Instance().LoadMission();
    MissionManager::Instance().SetDataTest(7, 1);
    User().CurStar = 3;

    const std::shared_ptr<UIMission> window = Open();
    // The content has no picture for it either.
    EXPECT_EQ(TakeErrorsWith("missionchapter7").size(), 1u);
    for (int tries = 0; tries < 2; ++tries) {
        Tap(*window, "List/Item1/Body/ActionBtn");
        RunGameSeconds(1);
        EXPECT_EQ(TakeErrorsWith("story_7-1-1").size(), 1u) << tries;
        EXPECT_EQ(User().GetStarShow(), 3) << tries;
        EXPECT_FALSE(StoryManager::Instance().IsStoryMode()) << tries;
        EXPECT_EQ(StoryManager::Instance().CurrentChapter(), StoryManager::NoMission) << tries;
        EXPECT_EQ(Windows().GetTop(), window) << tries;
    }
    EXPECT_EQ(MissionManager::Instance().CurrentMissions().size(), 1u);
    // The window still closes.
    window->OnBackKey();
    RunGameSeconds(1);
    EXPECT_FALSE(Windows().HasUI());
}

TEST_F(MissionWindowTest, AMissionThatIsNoLongerOnOfferAfterTheFlightIsCalledOff) {
    // A new player's first mission costs the one star that they have.
    ASSERT_EQ(User().CurStar, 1);
    const std::shared_ptr<UIMission> window = Open();
    Tap(*window, "List/Item1/Body/ActionBtn");
    RunGameFrames(2);
    EXPECT_TRUE(StoryManager::Instance().IsStoryMode());
    EXPECT_EQ(User().GetStarShow(), 0);
    // The star goes elsewhere while it flies, so the mission cannot be paid for at the end.
    User().CurStar = 0;
    RunGameSeconds(3);

    EXPECT_FALSE(StoryManager::Instance().IsStoryMode());
    EXPECT_EQ(User().GetStarShow(), 0);
    EXPECT_EQ(MissionManager::Instance().CurrentMissions().size(), 1u);
    EXPECT_EQ(Windows().GetTop(), window);
    // The chapter's map script runs again; off the map, its characters are not there to place.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("FSMLoginChapter")));
    // Closing the window lets no story begin.
    window->OnBackKey();
    RunGameSeconds(1);
    EXPECT_FALSE(Windows().HasUI());
    EXPECT_FALSE(StoryMayStart());
}

TEST_F(MissionWindowTest, AMissionWhoseWindowGoesWhileItsStarsFlyIsBoughtAllTheSame) {
    Tap(*Open(), "List/Item1/Body/ActionBtn");
    RunGameFrames(2);
    // Something else closes every window while the star is on its way.
    Windows().CloseAll();
    RunGameSeconds(3);
    // The story that the closing let begin is the mission's, and the mission is paid for when it ends.
    EXPECT_TRUE(StoryMayStart());
    EXPECT_TRUE(StoryManager::Instance().IsStoryMode());
    EXPECT_TRUE(MissionManager::Instance().IsMissionFinished(101));
    // Off the map, its characters are not there to place.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Story_40-1-1")));
}

// The chapter's ribbon is drawn over the top edge of its photo. Below its band the ribbon's picture is clear, 32 of its
// 150 units, so the band must reach the frame: above it the panel showed through as a pale bar between the folds.
TEST_F(MissionWindowTest, TheChapterRibbonCoversThePhotosTopEdge) {
    MissionManager::Instance().SetDataTest(2, 1);
    const std::shared_ptr<UIMission> window = Open();
    TakeErrors();
    const engine::Node& ribbon = window->Child("ChapterRibbon");
    const engine::Node& frame = window->Child("PhotoFrame");
    const float ribbonHeight = ribbon.Get<engine::AnchoredRect>()->Height();
    const float bandBottom = ribbon.Position().y - ribbonHeight / 2 + ribbonHeight * 32 / 150;
    const float frameTop = frame.Position().y + frame.Get<engine::AnchoredRect>()->Height() / 2;
    const engine::Node& photo = window->Child("Photo");
    const float photoTop = photo.Position().y + photo.Get<engine::AnchoredRect>()->Height() / 2;
    EXPECT_LE(bandBottom, frameTop);
    EXPECT_GE(bandBottom, photoTop) << "the band stays on the frame's edge, clear of the picture";
    EXPECT_GT(ribbon.SiblingIndex(), frame.SiblingIndex()) << "drawn over the frame";
}

// The close button sits on the board's corner and stands out past it; the window shrinks enough that all of it shows.
TEST_F(MissionWindowTest, TheCloseButtonShowsWhole) {
    MissionManager::Instance().SetDataTest(2, 1);
    for (const int width : {1440, 1920, 2400}) {
        engine::Screen::SetPixels({width, 1080});
        const std::shared_ptr<UIMission> window = Open();
        engine::Node& close = window->Child("CloseBtn");
        const std::optional<engine::Vec2> middle = engine::PointerRouter::ScreenPointOf(close);
        ASSERT_TRUE(middle) << width;
        const float half = close.Get<engine::AnchoredRect>()->Width() * window->GetScale() / 2;
        EXPECT_LE(middle->x + half, static_cast<float>(width)) << width;
        EXPECT_LE(middle->y + half, 1080.0f) << width;
        Windows().Pop();
        RunGameSeconds(1);
    }
    TakeErrors();
}

} // namespace
} // namespace mapwindows
