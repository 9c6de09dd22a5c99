#include "LevelWindowTest.h"
#include "board/data/StageData.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Screen.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "levelui/StoredKeys.h"
#include "levelui/common/ChefBeside.h"
#include "levelui/windows/UIGameEnd.h"
#include "levelui/windows/UIQuitGame.h"
#include "live/StoredKeys.h"
#include "live/WindowTest.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/subscription/SubscriptionManager.h"

namespace levelui {
namespace {

using board::CollectData;
using board::TBlockColor;
using core::DB;

// The out-of-moves window of a level with one tomato target, on level 12.
class GameEndWindowTest : public LevelWindowTest {
protected:
    GameEndWindowTest() {
        auto stage = std::make_shared<board::StageData>();
        stage->CollectTargets = {CollectData{TBlockColor::Block1, 30}};
        core::GlobalVars::Instance().CurStageData = stage;
        core::GlobalVars::Instance().CurStageNum = 12;
    }

    std::shared_ptr<UIGameEnd> Open(int rest, int plusStepTime = 0) {
        auto window = std::make_shared<UIGameEnd>(LevelProgress({rest}, 0), plusStepTime);
        Windows().Push(window);
        RunGameFrames(30);
        return window;
    }

    static void AddCoins(int coins) {
        core::PaymentManager::Instance().AddCoins(coins, "Test", "Test", {}, {}, false, false);
    }
};

TEST_F(GameEndWindowTest, OpeningCountsARetryAndShowsWhatIsLeft) {
    const auto window = Open(2);
    EXPECT_EQ(DB::GetInt(live::keys::GetItemRetryTimes), 1);
    EXPECT_EQ(window->Child<engine::Label>("Board0/Item1/Num/NumCurrent").Text(), "28");
    EXPECT_EQ(window->Child<engine::Label>("Board0/Item1/Num/NumTarget").Text(), "30");
    // The first continue of the day is half the first pack's price.
    EXPECT_EQ(window->Child<engine::Label>("PlusStepCoinTxt").Text(), "250");
    EXPECT_TRUE(window->Child("GiveUpBtn").IsActiveSelf());
}

TEST_F(GameEndWindowTest, ANearlyDoneTargetAsksOnceBeforeGivingUp) {
    const auto window = Open(2);
    window->OnBackKey();
    EXPECT_TRUE(window->IsConfirmShowing());
    EXPECT_TRUE(window->Child("NormalText").IsActiveSelf());
    EXPECT_TRUE(Windows().HasUI());
}

TEST_F(GameEndWindowTest, FarFromTheTargetThereIsNoConfirmation) {
    GiveUpConfirm confirm;
    const auto window = Open(20);
    EXPECT_FALSE(confirm.CheckConfirm(*window, core::GlobalVars::Instance().CurStageData->CollectTargets,
                                      LevelProgress({20}, 0)));
    EXPECT_TRUE(confirm.Checked());
}

// The title says "So close!" only near the goal: 3 of 500 tomatoes is far from it.
TEST_F(GameEndWindowTest, TheTitleSaysSoCloseOnlyNearTheTargets) {
    const struct {
        std::vector<CollectData> targets;
        std::vector<int> rest;
        bool close;
    } cases[] = {
        {{{TBlockColor::Block1, 30}}, {2}, true},
        {{{TBlockColor::Block1, 30}}, {12}, true},
        {{{TBlockColor::Block1, 30}}, {20}, false},
        {{{TBlockColor::Block1, 500}}, {497}, false},
        // Every target must be near: one done and one far is not close.
        {{{TBlockColor::Block1, 30}, {TBlockColor::Block2, 30}}, {0, 25}, false},
        // Counted kinds go by what is left: 2 boxes are close, 3 are not, whatever the goal.
        {{{TBlockColor::Box, 40}}, {2}, true},
        {{{TBlockColor::Box, 4}}, {3}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UIGameEnd::IsCloseToWinning(c.targets, c.rest), c.close) << c.targets[0].CollectCount;
    }
    EXPECT_EQ(Open(2)->Child<engine::Label>("Title_Normal").Text(), "So close!");
    Windows().CloseAll();
    RunGameFrames(30);
    EXPECT_EQ(Open(20)->Child<engine::Label>("Title_Normal").Text(), "Keep going?");
}

// Nests count as nearly done however many are left, so giving up always asks; the bubble may say "almost there"
// only when the title says "So close!", in this window and in the quit window.
TEST_F(GameEndWindowTest, TheGiveUpBubbleClaimsClosenessOnlyWhenTheTitleDoes) {
    core::GlobalVars::Instance().CurStageData->CollectTargets = {CollectData{TBlockColor::Nest, 40}};
    const struct {
        int rest;
        const char* title;
        const char* bubble;
    } cases[] = {
        {37, "Keep going?", "Giving up now loses your progress."},
        {2, "So close!", "You are almost there! Giving up now loses your progress."},
    };
    for (const auto& c : cases) {
        const auto window = Open(c.rest);
        EXPECT_EQ(window->Child<engine::Label>("Title_Normal").Text(), c.title);
        window->OnBackKey();
        ASSERT_TRUE(window->IsConfirmShowing()) << c.rest;
        RunGameFrames(2);
        EXPECT_EQ(window->Child<engine::Label>("NormalText").Text(), c.bubble);
        Windows().CloseAll();
        RunGameFrames(30);

        auto quit = std::make_shared<UIQuitGame>(LevelProgress({c.rest}, 0));
        Windows().Push(quit);
        RunGameFrames(30);
        quit->Child<engine::Button>("EndGameBtn").Click();
        RunGameFrames(2);
        EXPECT_EQ(quit->Child<engine::Label>("NormalText").Text(), c.bubble) << c.rest;
        Windows().CloseAll();
        RunGameFrames(30);
    }
}

TEST_F(GameEndWindowTest, ContinuingForCoinsPaysTheLadderAndCountsTheDiscount) {
    const auto window = Open(5);
    window->Child<engine::Button>("PlayOnBtn").Click();
    RunGameFrames(10);
    // Too few coins: the store opens above the window, and nothing is taken.
    EXPECT_EQ(Windows().GetTop()->GetName(), "UIStore");
    EXPECT_EQ(DB::GetInt(levelui::keys::Subscription_AddStepCoins_Times), 0);
    Windows().Pop();
    RunGameFrames(30);
    EXPECT_EQ(Windows().GetTop(), window);

    AddCoins(1000);
    // A double tap pays once.
    window->Child<engine::Button>("PlayOnBtn").Click();
    window->Child<engine::Button>("PlayOnBtn").Click();
    RunGameFrames(30);
    EXPECT_EQ(core::LocalUser::Current().Coins, 750);
    EXPECT_EQ(DB::GetInt(levelui::keys::Subscription_AddStepCoins_Times), 1);
    EXPECT_EQ(DB::GetInt(levelui::keys::TotalAddStepTime), 1);
    EXPECT_FALSE(Windows().HasUI());

    // The second showing in the level offers the next pack at its full price.
    const auto second = Open(5, 1);
    EXPECT_EQ(second->Child<engine::Label>("PlusStepCoinTxt").Text(), "800");
}

TEST_F(GameEndWindowTest, TheQuitWindowAsksOnceWhenCloseAndResumesPlay) {
    auto window = std::make_shared<UIQuitGame>(LevelProgress({2}, 0));
    Windows().Push(window);
    RunGameFrames(30);
    EXPECT_FALSE(window->Child("PassDressing").IsActiveSelf());
    EXPECT_EQ(window->Child<engine::Label>("Board0/Item1/Num/NumCurrent").Text(), "28");
    window->Child<engine::Button>("EndGameBtn").Click();
    EXPECT_TRUE(window->Child("NormalText").IsActiveSelf());
    EXPECT_EQ(Windows().GetTop(), window);

    window->Child<engine::Button>("PlayOnBtn").Click();
    RunGameFrames(30);
    EXPECT_FALSE(Windows().HasUI());

    // The decision belongs to each window: a new one asks again.
    auto again = std::make_shared<UIQuitGame>(LevelProgress({2}, 0));
    Windows().Push(again);
    RunGameFrames(30);
    again->Child<engine::Button>("EndGameBtn").Click();
    EXPECT_TRUE(again->Child("NormalText").IsActiveSelf());
    EXPECT_EQ(Windows().GetTop(), again);
}

// The upright box of a window's object on the screen, in screen units about its centre.
engine::Rect Bounds(const ui::UIBase& window, std::string_view path) {
    return window.Child<engine::AnchoredRect>(path).WorldBounds();
}

// Every number in a text.
std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    for (size_t at = text.find_first_of("0123456789"); at != std::string::npos;) {
        size_t end = text.find_first_not_of("0123456789", at);
        numbers.push_back(std::stoi(text.substr(at, end - at)));
        at = end == std::string::npos ? end : text.find_first_of("0123456789", end);
    }
    return numbers;
}

TEST_F(GameEndWindowTest, EachOfferSaysItsNumbersOnceAndCoversNoTarget) {
    for (const engine::Vec2& screen : {engine::Vec2{1920, 1080}, engine::Vec2{2400, 1080}, engine::Vec2{1440, 1080}}) {
        for (const size_t targets : {1U, 2U, 4U}) {
            RelaunchAt(screen);
            auto stage = std::make_shared<board::StageData>();
            for (size_t i = 0; i < targets; ++i)
                stage->CollectTargets.push_back(CollectData{TBlockColor::Block1, 46});
            core::GlobalVars::Instance().CurStageData = stage;
            core::GlobalVars::Instance().CurStageNum = 19;
            auto window = std::make_shared<UIGameEnd>(LevelProgress(std::vector<int>(targets, 10), 0), 0);
            Windows().Push(window);
            RunGameFrames(30);
            // As it shows when a video is ready.
            window->SetChildActive("VideoPlus5StepBtn", true);
            window->SetChildActive("VideoHint", true);
            window->SetChildActive("PlusStepTxt", true);
            RunGameFrames(2);
            const std::string where = std::to_string(int(screen.x)) + " wide, " + std::to_string(targets) + " targets";

            // The video's moves are said in its bubble, and neither the button nor its badge counts them again.
            EXPECT_EQ(Numbers(window->Child<engine::Label>("PlusStepTxt").Text()), std::vector<int>{4}) << where;
            EXPECT_TRUE(Numbers(window->Child<engine::Label>("VideoPlus5StepBtn/Text").Text()).empty()) << where;
            EXPECT_FALSE(window->Child("VideoBonusBadge").FindDeep("Num")) << where;
            // The half price stands once, on the button; the badge strikes through the full price it halves.
            ASSERT_TRUE(window->Child("DiscountBadge").IsActiveInHierarchy()) << where;
            EXPECT_EQ(window->Child<engine::Label>("PlusStepCoinTxt").Text(), "250") << where;
            EXPECT_EQ(window->Child<engine::Label>("DiscountPrice").Text(), "500") << where;
            EXPECT_FALSE(Bounds(*window, "WasPrice").Overlaps(Bounds(*window, "ItemHint/Row1"))) << where;
            // Beside the badge, whose "-50%" covers none of it.
            EXPECT_FALSE(Bounds(*window, "WasPrice").Overlaps(Bounds(*window, "DiscountBadge"))) << where;

            // The hints sit between the targets and their buttons, over neither the counts nor each other.
            const engine::Rect video = Bounds(*window, "VideoHint");
            const engine::Rect pack = Bounds(*window, "ItemHint/Row1");
            ASSERT_TRUE(window->Child("ItemHint/Row1").IsActiveInHierarchy()) << where;
            EXPECT_FALSE(video.Overlaps(pack)) << where;
            const engine::Rect well = Bounds(*window, "Targets");
            for (const engine::Rect& hint : {video, pack}) {
                EXPECT_FALSE(hint.Overlaps(well)) << where;
                EXPECT_FALSE(hint.Overlaps(Bounds(*window, "DialogButtons"))) << where;
            }
            for (size_t i = 1; i <= targets; ++i) {
                const std::string cell = "Board" + std::to_string(targets - 1) + "/Item" + std::to_string(i);
                const engine::Rect count = Bounds(*window, cell + "/Num");
                EXPECT_TRUE(well.Contains(count.Min()) && well.Contains(count.Max() - engine::Vec2{1, 1}))
                    << where << " " << cell;
            }
            Windows().Pop();
            RunGameFrames(30);
        }
    }
}

TEST_F(GameEndWindowTest, TheConfirmationLeavesTheTitleAndTheTargetsInView) {
    // On a 4:3 screen the window shrinks to the width, and the chef with it goes down to the bottom.
    for (const engine::Vec2& screen : {engine::Vec2{1920, 1080}, engine::Vec2{2400, 1080}, engine::Vec2{1440, 1080}}) {
        RelaunchAt(screen);
        core::GlobalVars::Instance().CurStageData = std::make_shared<board::StageData>();
        core::GlobalVars::Instance().CurStageData->CollectTargets = {CollectData{TBlockColor::Block1, 30}};
        core::GlobalVars::Instance().CurStageNum = 12;
        for (const bool quitting : {false, true}) {
            std::shared_ptr<ui::UI> window;
            if (quitting) {
                window = std::make_shared<UIQuitGame>(LevelProgress({2}, 0));
                Windows().Push(window);
                RunGameFrames(30);
                window->Child<engine::Button>("EndGameBtn").Click();
            } else {
                window = Open(2);
                window->OnBackKey();
            }
            RunGameFrames(30);
            const std::string where = window->GetName() + " at " + std::to_string(int(screen.x));
            ASSERT_TRUE(window->Child("ConfirmBubble").IsActiveInHierarchy()) << where;
            const engine::Rect bubble = Bounds(*window, "ConfirmBubble");
            EXPECT_FALSE(bubble.Overlaps(Bounds(*window, "TitleRibbon"))) << where;
            EXPECT_FALSE(bubble.Overlaps(Bounds(*window, "Title_Normal"))) << where;
            EXPECT_FALSE(bubble.Overlaps(Bounds(*window, "Targets"))) << where;
            EXPECT_FALSE(bubble.Overlaps(Bounds(*window, "Body"))) << where;
            // Inside the screen, and pointing down at the chef's head.
            EXPECT_GE(bubble.x, -screen.x / 2) << where;
            EXPECT_LE(bubble.Max().y, 540.0F) << where;
            const engine::Rect chef = Bounds(*window, "Chef");
            EXPECT_GE(bubble.y, chef.Max().y) << where;
            EXPECT_LT(bubble.y - chef.Max().y, 80.0F) << where;
            Windows().Pop();
            RunGameFrames(30);
        }
    }
}

TEST_F(GameEndWindowTest, WithTheGiftBoxTheTitleStaysClearOfTheHudsCoins) {
    for (const engine::Vec2& screen : {engine::Vec2{1920, 1080}, engine::Vec2{2400, 1080}, engine::Vec2{1440, 1080}}) {
        RelaunchAt(screen);
        core::GlobalVars::Instance().CurStageData = std::make_shared<board::StageData>();
        core::GlobalVars::Instance().CurStageData->CollectTargets = {CollectData{TBlockColor::Block1, 30}};
        const auto window = Open(2);
        // The box's offer, as the window lays it out when one is running.
        window->SetChildActive("NormalRoot", false);
        window->SetChildActive("GiftBoxRoot", true);
        RunGameFrames(30);
        // Where the HUD keeps its coin counter, in from the screen's top left: the board and the coin over its end.
        const float left = -screen.x / 2;
        const engine::Rect board{left + 460, 540 - 110, 330, 88};
        const engine::Rect coin{left + 420, 540 - 128, 124, 124};
        const engine::Rect ribbon = Bounds(*window, "TitleRibbon");
        EXPECT_FALSE(ribbon.Overlaps(board)) << screen.x << ": ribbon up to " << ribbon.Max().y;
        EXPECT_FALSE(ribbon.Overlaps(coin)) << screen.x << ": ribbon from " << ribbon.x;
        // And its buttons still on the screen.
        EXPECT_GT(Bounds(*window, "PlayOnBtn").y, -540 + 20) << screen.x;
    }
}

// The out-of-moves and quit windows of level 41 while a feast runs, whose strip they show.
class FeastEndWindowTest : public live::HudWindowTest {
protected:
    FeastEndWindowTest() {
        SetClock({2026, 3, 3, 13}, 2);
        Globals().CurStageNum = 41;
        User().CurStage = 41;
        Globals().CurStageData = std::make_shared<board::StageData>();
        Globals().CurStageData->CollectTargets = {CollectData{TBlockColor::Block1, 30}};
    }

    static std::shared_ptr<ui::UI> EndWindow(bool quitting) {
        if (quitting)
            return std::make_shared<UIQuitGame>(LevelProgress({2}, 0));
        return std::make_shared<UIGameEnd>(LevelProgress({2}, 0), 0);
    }
};

// With a feast level won before, the strip stands at the screen's right edge.
class EndWindowStripTest : public FeastEndWindowTest {
protected:
    EndWindowStripTest() { live::FeastChallengeManager::Instance().StageWin(); }
};

TEST_F(EndWindowStripTest, TheStripsFirstCellStandsAboveTheBoosterColumn) {
    // Where the level keeps its hammer, in from the screen's right edge: the strip grows down from its first cell.
    const engine::Rect hammer{960 - 170 - 100, 250 - 100, 200, 200};
    for (const bool quitting : {false, true}) {
        const std::shared_ptr<ui::UI> window = EndWindow(quitting);
        Windows().Push(window);
        RunGameSeconds(1);
        const engine::Handle<engine::AnchoredRect> slot = window->Find<engine::AnchoredRect>("Slots/Slot1");
        ASSERT_TRUE(slot) << window->GetName();
        const engine::Rect cell = slot->WorldBounds();
        EXPECT_FALSE(cell.Overlaps(hammer)) << window->GetName() << ": cell from " << cell.y;
        EXPECT_LE(cell.Max().y, 540.0F) << window->GetName();
        Windows().Pop();
        RunGameSeconds(1);
    }
}

// The strip beside the panel.
using AskingChefTest = FeastEndWindowTest;

// At 4:3 the strip moves the panel over to where the chef stands; he asks the give-up question, so he and his bubble
// step out to the screen's edge together rather than stand over the panel's frame.
TEST_F(AskingChefTest, TheChefAndHisQuestionStandClearOfThePanel) {
    for (const int width : {1920, 2400, 1440}) {
        engine::Screen::SetPixels({width, 1080});
        RunGameFrames(2);
        for (const bool quitting : {false, true}) {
            const std::shared_ptr<ui::UI> window = EndWindow(quitting);
            Windows().Push(window);
            RunGameFrames(30);
            const std::string where = window->GetName() + " at " + std::to_string(width);
            ASSERT_TRUE(window->Find("UIChallengeListRoot")) << where;
            if (quitting)
                Tap(*window, "EndGameBtn");
            else
                window->OnBackKey();
            RunGameFrames(30);
            ASSERT_TRUE(window->Child("ConfirmBubble").IsActiveInHierarchy()) << where;
            const engine::Rect panel = Bounds(*window, "Body");
            for (const char* part : {"Chef", "ConfirmBubble"}) {
                const engine::Rect shown = Bounds(*window, part);
                EXPECT_TRUE(shown.Max().x <= panel.x || panel.Max().x <= shown.x) << where << " " << part;
                EXPECT_GE(shown.x, -width / 2.0f) << where << " " << part;
                EXPECT_LE(shown.Max().x, width / 2.0f) << where << " " << part;
            }
            Windows().CloseAll();
            RunGameFrames(30);
        }
    }
}

// Where no question will be asked, the bubble stays hidden and does not count: a chef clear of the panel stays where
// he is, though the hidden bubble's place overlaps it.
TEST_F(AskingChefTest, AChefWhoAsksNothingIsNotMovedForHisBubble) {
    engine::Screen::SetPixels({1920, 1080});
    RunGameFrames(2);
    const auto window = std::make_shared<UIQuitGame>(LevelProgress({2}, 0));
    Windows().Push(window);
    RunGameFrames(30);
    const engine::NodeHandle role = window->Find("w");
    const auto body = window->Find<engine::AnchoredRect>("Body");
    ASSERT_TRUE(role && body);
    // Stand him just clear of the panel's left edge, with his bubble reaching over it.
    const engine::Rect panel = Bounds(*window, "Body");
    const auto standAt = [&](float right) {
        const engine::Rect chef = Bounds(*window, "Chef");
        const engine::Vec3 at = role->Position();
        role->SetPosition({at.x + right - chef.Max().x, at.y, at.z});
    };
    standAt(panel.x - 1);
    const engine::Rect bubble = Bounds(*window, "ConfirmBubble");
    ASSERT_TRUE(bubble.Max().x > panel.x && bubble.x < panel.Max().x) << "the bubble must reach over the panel";
    const engine::Vec3 before = role->Position();
    KeepAskingChefBeside(role, body, false);
    EXPECT_EQ(role->Position(), before);
    KeepAskingChefBeside(role, body, true);
    const engine::Rect asked = Bounds(*window, "ConfirmBubble");
    EXPECT_TRUE(asked.Max().x <= panel.x || panel.Max().x <= asked.x);
    Windows().CloseAll();
    RunGameFrames(30);
}

} // namespace
} // namespace levelui
