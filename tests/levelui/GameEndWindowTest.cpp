#include "LevelWindowTest.h"
#include "board/data/StageData.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/player/LocalUser.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "levelui/windows/UIGameEnd.h"
#include "levelui/windows/UIQuitGame.h"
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
    EXPECT_EQ(DB::GetInt("GetItemRetryTimes"), 1);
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

TEST_F(GameEndWindowTest, ContinuingForCoinsPaysTheLadderAndCountsTheDiscount) {
    const auto window = Open(5);
    window->Child<engine::Button>("PlayOnBtn").Click();
    RunGameFrames(10);
    // Too few coins: the store opens above the window, and nothing is taken.
    EXPECT_EQ(Windows().GetTop()->GetName(), "UIStore");
    EXPECT_EQ(DB::GetInt(live::SubscriptionManager::DiscountCountKey), 0);
    Windows().Pop();
    RunGameFrames(30);
    EXPECT_EQ(Windows().GetTop(), window);

    AddCoins(1000);
    // A double tap pays once.
    window->Child<engine::Button>("PlayOnBtn").Click();
    window->Child<engine::Button>("PlayOnBtn").Click();
    RunGameFrames(30);
    EXPECT_EQ(core::LocalUser::Current().Coins, 750);
    EXPECT_EQ(DB::GetInt(live::SubscriptionManager::DiscountCountKey), 1);
    EXPECT_EQ(DB::GetInt("TotalAddStepTime"), 1);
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

// The first number in a text, or -1.
int FirstNumber(const std::string& text) {
    const size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stoi(text.substr(digit));
}

TEST_F(GameEndWindowTest, TheVideoButtonAndItsBonusAddUpToTheMovesItsWordsPromise) {
    const auto window = Open(2);
    const int promised = FirstNumber(window->Child<engine::Label>("PlusStepTxt").Text());
    EXPECT_EQ(promised, 4);
    // As it shows when a video is ready.
    window->SetChildActive("VideoPlus5StepBtn", true);
    RunGameFrames(2);
    const int shown = FirstNumber(window->Child<engine::Label>("VideoPlus5StepBtn/Text").Text());
    const int bonus = FirstNumber(window->Child<engine::Label>("VideoBonusBadge/Num").Text());
    EXPECT_EQ(shown + bonus, promised) << shown << " + " << bonus;
}

TEST_F(GameEndWindowTest, TheConfirmationLeavesTheTitleAndTheTargetsInView) {
    struct Case {
        engine::Vec2 screen;
        bool clearOfTargets;
    };
    // On a 4:3 screen the window shrinks to the width and the chef's words reach over its edge.
    for (const Case& c : {Case{{1920, 1080}, true}, Case{{2400, 1080}, true}, Case{{1440, 1080}, false}}) {
        RelaunchAt(c.screen);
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
            const std::string where = window->GetName() + " at " + std::to_string(int(c.screen.x));
            ASSERT_TRUE(window->Child("ConfirmBubble").IsActiveInHierarchy()) << where;
            const engine::Rect bubble = Bounds(*window, "ConfirmBubble");
            EXPECT_FALSE(bubble.Overlaps(Bounds(*window, "TitleRibbon"))) << where;
            EXPECT_FALSE(bubble.Overlaps(Bounds(*window, "Title_Normal"))) << where;
            if (c.clearOfTargets) {
                EXPECT_FALSE(bubble.Overlaps(Bounds(*window, "Targets"))) << where;
            }
            Windows().Pop();
            RunGameFrames(30);
        }
    }
}

TEST_F(GameEndWindowTest, WithTheGiftBoxTheTitleStaysClearOfTheHudsCoins) {
    for (const engine::Vec2& screen : {engine::Vec2{1920, 1080}, engine::Vec2{2400, 1080}}) {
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

} // namespace
} // namespace levelui
