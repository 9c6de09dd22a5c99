/*
 * Checks the window shown before a level: which boosters are unlocked, how their counts are drawn,
 * what the play button does when a level cannot start, and how buying or being taught a booster
 * leads to its being chosen. Tests set the player's level and hearts, push the window on the
 * window manager and run frames until it settles. The chosen boosters live in the PreGameItem
 * singleton and the owned ones in the item manager, so the tests compare those with what the slots
 * show. A second fixture, built on the live HUD's test base, covers the retry layout.
 */
#include "LevelWindowTest.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Screen.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/PointerRouter.h"
#include "level/stage/PreGameItem.h"
#include "levelui/tutorial/FtueManager.h"
#include "levelui/tutorial/UIFTUENew.h"
#include "levelui/windows/UIBoosterTip.h"
#include "levelui/windows/UIStageInfo.h"
#include "live/WindowTest.h"
#include "live/feast/FeastChallengeManager.h"
#include "live/hearts/HeartManager.h"

namespace levelui {
namespace {

using core::DB;
using core::PurchasedItem;

// The pre-level window of the player's next level, with hearts as the test says.
class StageInfoWindowTest : public LevelWindowTest {
protected:
    StageInfoWindowTest() : LevelWindowTest(true) {}

    // Stores the level and hearts before the window is built, since the window takes its level
    // from the player. A second call in one test keeps the heart manager that already exists, so a
    // different heart count passed then is written to storage but does not create a new manager.
    std::shared_ptr<UIStageInfo> Open(int stage, int hearts = 5) {
        core::LocalUser::Current().CurStage = stage;
        DB::SetInt(core::keys::HeartCount, hearts);
        DB::SetLong(core::keys::GetHeartSec, core::Util::NowSec());
        if (!live::HeartManager::Find())
            live::HeartManager::Create();
        auto window = std::make_shared<UIStageInfo>(false, -1);
        Windows().Push(window);
        RunGameFrames(30);
        return window;
    }

    // An empty part gives the slot itself, which is how a test reaches the slot's own button;
    // otherwise the part is a path below the slot.
    static engine::Node& Slot(const UIStageInfo& window, const char* item, const char* part) {
        return window.Child(*part ? std::string(item) + "/" + part : std::string(item));
    }
    static float AlphaOf(const UIStageInfo& window, const char* part) {
        return Slot(window, "ItemPreGame_AddBomb", part).Get<engine::Image>()->Alpha();
    }
};

TEST_F(StageInfoWindowTest, BoostersUnlockAtTheirLevels) {
    // Level 19 is one below the first unlock, so all three slots must still be locked.
    const auto window = Open(19);
    EXPECT_EQ(core::GlobalVars::Instance().CurStageNum, 19);
    for (const char* item : {"ItemPreGame_AddBomb", "ItemPreGame_AddEatColor", "ItemPreGame_MaxColorToPlane"}) {
        EXPECT_TRUE(Slot(*window, item, "Locked").IsActiveSelf()) << item;
        EXPECT_FALSE(Slot(*window, item, "Unlocked").IsActiveSelf()) << item;
    }
    EXPECT_EQ(Slot(*window, "ItemPreGame_AddBomb", "Locked/Text").Get<engine::Label>()->Text(), "Level 20");
    EXPECT_FALSE(UIStageInfo::IsFTUEStage());
}

// The play button's cost, "-1" beside a heart, reads left to right in every language. Where the screen reads from the
// right it meets the heart by its digit, as tall as the heart, not by its minus, and it keeps further off.
TEST_F(StageInfoWindowTest, TheCostStandsClearOfItsHeartInEitherDirection) {
    const auto gap = [this](bool rightToLeft) {
        engine::AnchoredRect::SetRightToLeft(rightToLeft);
        const auto window = Open(25);
        const engine::Rect heart = window->Child("Heart").Get<engine::AnchoredRect>()->WorldBounds();
        engine::Label& cost = *window->Child("HeartTxt").Get<engine::Label>();
        // Fitting can change the size of the text, so it has to be done before the glyphs are
        // measured.
        cost.ApplyFit();
        const engine::Rect box = cost.Box().WorldBounds();
        // The glyph size is in the label's own units. The box's world width over its local width
        // is the scale between the two, and halving gives the distance from the centre of the text
        // to its edge. The box alone would not do, as it can be wider than the text.
        const float half = cost.Glyphs().size.x * box.width / cost.Box().Width() / 2;
        // The distance is taken between the facing edges, so it is positive when they are apart
        // and negative when they overlap, in both directions.
        const float apart = rightToLeft ? heart.x - (box.Center().x + half) : box.Center().x - half - heart.Max().x;
        Windows().CloseAll();
        RunGameFrames(30);
        // The direction is global, so it is set back for whatever runs next.
        engine::AnchoredRect::SetRightToLeft(false);
        return apart;
    };
    const float leftToRight = gap(false);
    EXPECT_GE(leftToRight, 0);
    EXPECT_GE(gap(true), leftToRight + 6);
}

TEST_F(StageInfoWindowTest, TheCountBadgeNarrowsWidensAndTopsOut) {
    const auto window = Open(25);
    EXPECT_TRUE(Slot(*window, "ItemPreGame_AddBomb", "Unlocked").IsActiveSelf());
    EXPECT_TRUE(Slot(*window, "ItemPreGame_AddBomb", "Unlocked/Plus").IsActiveSelf());
    // A slot with nothing owned cannot be chosen, so the click reports false.
    EXPECT_FALSE(window->OnPreGameItemClick(0));

    core::GameUserItemManager& items = core::GameUserItemManager::Instance();
    // The three additions walk across the limits: 9 fits the narrow badge, 10 needs the wide one,
    // and 100 replaces the number with the maximum sign.
    items.AddItem(PurchasedItem::ItemPreGame_AddBomb, 9);
    // The window picks up a changed count while frames run, so the badge is read only after some
    // have passed.
    RunGameFrames(2);
    // The two badge backgrounds are switched by their alpha, not by being active, so IsActiveSelf
    // would not tell which one is seen.
    EXPECT_FLOAT_EQ(AlphaOf(*window, "Unlocked/NumBg"), 1);
    EXPECT_FLOAT_EQ(AlphaOf(*window, "Unlocked/NumBg2"), 0);
    EXPECT_FALSE(Slot(*window, "ItemPreGame_AddBomb", "Unlocked/Plus").IsActiveSelf());

    items.AddItem(PurchasedItem::ItemPreGame_AddBomb, 1);
    RunGameFrames(2);
    EXPECT_FLOAT_EQ(AlphaOf(*window, "Unlocked/NumBg"), 0);
    EXPECT_FLOAT_EQ(AlphaOf(*window, "Unlocked/NumBg2"), 1);

    items.AddItem(PurchasedItem::ItemPreGame_AddBomb, 90);
    RunGameFrames(2);
    EXPECT_TRUE(Slot(*window, "ItemPreGame_AddBomb", "Unlocked/Num_Max").IsActiveSelf());
    EXPECT_FALSE(Slot(*window, "ItemPreGame_AddBomb", "Unlocked/Num").IsActiveSelf());

    // Choosing it hides its count and shows the mark.
    EXPECT_TRUE(window->OnPreGameItemClick(0));
    EXPECT_TRUE(level::PreGameItem::Instance().IsUse(0));
    RunGameFrames(2);
    EXPECT_TRUE(Slot(*window, "ItemPreGame_AddBomb", "Unlocked/Select").IsActiveSelf());
    EXPECT_FALSE(Slot(*window, "ItemPreGame_AddBomb", "Unlocked/Num_Max").IsActiveSelf());
}

TEST_F(StageInfoWindowTest, WithoutAHeartPlayOpensTheHeartsWindowAndSpendsNothing) {
    const auto window = Open(5, 0);
    EXPECT_FALSE(window->IsVideoOffered());
    window->Child<engine::Button>("StageInfo_PlayBtn").Click();
    RunGameFrames(30);
    EXPECT_EQ(Windows().GetTop()->GetName(), "UINoMoreHearts");
    // The count must stay at 0: a play press that took the heart before checking for one would
    // show up here.
    EXPECT_EQ(live::HeartManager::Instance().HeartCount(), 0);
}

// A window left open past the last level, by a challenge that has since been quit, starts nothing and spends nothing.
TEST_F(StageInfoWindowTest, PastTheLastLevelPlaySaysEveryLevelIsClearedAndSpendsNoHeart) {
    // The limit is lowered so that level 121 is the first one past the end.
    core::CapsConfig::Instance().TotalStageCount = 120;
    const auto window = Open(121);
    window->Child<engine::Button>("StageInfo_PlayBtn").Click();
    RunGameFrames(30);
    EXPECT_EQ(live::HeartManager::Instance().HeartCount(), 5);
    ASSERT_TRUE(Windows().GetTop());
    EXPECT_EQ(Windows().GetTop()->GetName(), "UIMessageBox");
    // The message alone would not prove that no level began, so the app's flow is checked too.
    EXPECT_NE(core::GlobalVars::Instance().CurAppFlow(), core::TAppFlow::GameMode_Normal);
}

TEST_F(StageInfoWindowTest, ABoosterBoughtFromAnEmptySlotIsChosenAtOnce) {
    const auto window = Open(25);
    Slot(*window, "ItemPreGame_AddBomb", "").Get<engine::Button>()->Click();
    RunGameFrames(30);
    ASSERT_EQ(Windows().GetTop()->GetName(), "UIGetItem");
    // The pack costs 600 and holds three bombs, so 700 coins leave 100.
    core::PaymentManager::Instance().AddCoins(700, "Test", "Test", {}, {}, false, false);
    Windows().GetTop()->Child<engine::Button>("BuyBtn").Click();
    RunGameFrames(30);
    // The purchase has to close its own window and return to the same stage window, not open a new
    // one, for the choice to appear in the slot the player tapped.
    EXPECT_EQ(Windows().GetTop(), window);
    EXPECT_EQ(core::GameUserItemManager::Instance().GetItemCount(PurchasedItem::ItemPreGame_AddBomb), 3);
    EXPECT_EQ(core::LocalUser::Current().Coins, 100);
    EXPECT_TRUE(level::PreGameItem::Instance().IsUse(0));
}

TEST_F(StageInfoWindowTest, BuyingBombsFromTheBoosterTipRetriesWithThemChosen) {
    core::LocalUser::Current().CurStage = 25;
    DB::SetInt(core::keys::HeartCount, 5);
    live::HeartManager::Create();
    core::PaymentManager::Instance().AddCoins(700, "Test", "Test", {}, {}, false, false);
    // On level 25 bombs are the only unlocked booster and none are owned, so the tip offers to
    // sell them.
    Windows().Push(std::make_shared<UIBoosterTip>());
    RunGameFrames(30);
    Windows().GetTop()->Child<engine::Button>("BuyBtn").Click();
    RunGameFrames(30);
    // The cast gives null if another kind of window is on top, and the assertion below then ends
    // the test before the pointer is used.
    const auto retry = std::dynamic_pointer_cast<UIStageInfo>(Windows().GetTop());
    ASSERT_TRUE(retry);
    EXPECT_TRUE(retry->IsRetry());
    EXPECT_TRUE(level::PreGameItem::Instance().IsUse(0));
    EXPECT_EQ(core::GameUserItemManager::Instance().GetItemCount(PurchasedItem::ItemPreGame_AddBomb), 3);
}

TEST_F(StageInfoWindowTest, OnItsUnlockLevelABoosterIsGivenAndTaughtBehindTheMask) {
    FtueManager& tutorial = FtueManager::Create();
    // The tutorial is built by hand and entered in the map directly, so the test does not rely on
    // a tutorial file. Its one step points at the bomb slot on level 20, where bombs unlock.
    auto script = std::make_shared<FtueProgress>();
    script->triggerStage = 20;
    script->ftueType = FtueType::PreGameItem;
    FtueItem step;
    step.triggerWindow = "Map";
    step.pointToGameObject = "ItemPreGame_AddBomb";
    step.lockEvent = true;
    step.dialog = "FTUE_PreBooster_ItemPreGame_AddBomb";
    step.from = board::Position::UnAvailablePos;
    step.to = board::Position::UnAvailablePos;
    script->ftueItems.push_back(step);
    tutorial.FtueMap["20_2"] = script;

    core::LocalUser::Current().CurStage = 20;
    DB::SetInt(core::keys::HeartCount, 5);
    live::HeartManager::Create();
    // The window is opened here without Open, which would run 30 frames before returning; the
    // state to be checked is the one after the first two.
    auto window = std::make_shared<UIStageInfo>(false, -1);
    Windows().Push(window);
    RunGameFrames(2);
    // Until the show ends the slot looks locked under the mask, and the mask takes the taps meant for the window: a
    // panel outside the window's own buttons could otherwise open a window over the one the tutorial points into.
    EXPECT_TRUE(window->Child("FTUEMask").IsActiveSelf());
    EXPECT_TRUE(Slot(*window, "ItemPreGame_AddBomb", "Locked").IsActiveSelf());
    for (const char* covered : {"CloseBtn", "StageInfo_PlayBtn"}) {
        const std::optional<engine::Vec2> point = engine::PointerRouter::ScreenPointOf(window->Child(covered));
        ASSERT_TRUE(point) << covered;
        // Asks which node a tap at the button's place would reach. Calling Click on the button
        // would go straight to it and never notice the mask.
        const engine::NodeHandle target = engine::PointerRouter::TapTarget(*point);
        EXPECT_TRUE(target && target->Name() == "FTUEMask") << covered;
    }

    // By now the show must have ended: the mask is gone, the slot is unlocked, and only then does
    // the tutorial's overlay have something to point into.
    RunGameFrames(60 * 3);
    EXPECT_FALSE(window->Child("FTUEMask").IsActiveSelf());
    EXPECT_TRUE(Slot(*window, "ItemPreGame_AddBomb", "Unlocked").IsActiveSelf());
    ASSERT_TRUE(tutorial.Overlay());
    EXPECT_TRUE(tutorial.HasFtue());
}

// The window to try a level again, with its chef, while the feast's strip runs beside the panel.
class RetryWindowTest : public live::HudWindowTest {
protected:
    RetryWindowTest() {
        SetClock({2026, 3, 3, 13}, 2);
        Globals().CurStageNum = 41;
        User().CurStage = 41;
    }
};

// At 4:3 the strip moves the panel over to where the chef stands: he stays away rather than stand over it.
TEST_F(RetryWindowTest, TheChefNeverStandsOverThePanel) {
    for (const int width : {1920, 2400, 1440}) {
        engine::Screen::SetPixels({width, 1080});
        RunGameFrames(2);
        const auto window = std::make_shared<UIStageInfo>(true, -1);
        Windows().Push(window);
        RunGameFrames(30);
        // Without the strip the panel would not be moved over, and the check below could pass
        // without testing the crowded layout.
        ASSERT_TRUE(window->Find("UIChallengeListRoot")) << width;
        const engine::Node& role = window->Child("Role");
        const engine::Rect panel = window->Child("Body").Get<engine::AnchoredRect>()->WorldBounds();
        // Only the wider screens have to show the chef. At 1440 he may be hidden, and his place is
        // checked only if he is not.
        if (width > 1440) {
            EXPECT_TRUE(role.IsActiveInHierarchy()) << width;
        }
        if (role.IsActiveInHierarchy()) {
            const engine::Rect chef = role.FindDeep<engine::AnchoredRect>("Chef")->WorldBounds();
            // The two are clear of each other when one ends before the other begins, on either
            // side. Only the horizontal extent counts, so standing above or below the panel would
            // not pass.
            EXPECT_TRUE(chef.Max().x <= panel.x || panel.Max().x <= chef.x) << width;
        }
        // The window is closed before the size changes, so each width gets a newly laid out one.
        Windows().CloseAll();
        RunGameFrames(30);
    }
}

} // namespace
} // namespace levelui
