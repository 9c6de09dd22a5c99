/*
 * Opens message boxes through their static show calls, lets them settle over some frames, clicks
 * their buttons or sends the back key, and checks what is then on top of the window manager.
 * Actions passed to the boxes count their calls, which shows whether a press reached them and in
 * what order closing and acting happen.
 */
#include "content/GameBundleManager.h"
#include "core/base/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "support/Fixtures.h"
#include "support/TownTablesTest.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace ui {
namespace {

using namespace engine;
using ui::UIManager;

// Message boxes on their real layouts.
class MessageBoxTest : public test::TownTablesTest {
protected:
    MessageBoxTest() {
        content::GameBundleManager::LoadPackagedBundles();
        Scene::Load("Roots", Template(Json::parse(test::BareWindowRoots)));
        UIManager::Create();
    }

    static UIManager& Windows() { return UIManager::Instance(); }

    // As the application does, the windows are stepped after each frame; a box takes taps once it has opened.
    void Settle() {
        // Sixty rounds leave an opening box time to finish; pressing earlier could hit a box that
        // does not take taps yet.
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            Windows().Update();
            core::Timer::Update();
        }
    }

    static void Press(const ui::UI& box, std::string_view button) { box.Child<Button>(button).Click(); }

    static Vec3 At(const ui::UI& box, std::string_view button) { return box.Child(button).LocalPosition(); }
};

TEST_F(MessageBoxTest, TheSingleButtonClosesTheBoxAndThenRunsItsActionOnce) {
    // Without an action the button still closes the box.
    UIMessageBox::ShowConfirm("Notice");
    Settle();
    Press(*Windows().GetTop(), "MidBtn");
    EXPECT_FALSE(Windows().HasUI());

    int calls = 0;
    const auto box = UIMessageBox::ShowConfirm("Notice", [&calls] {
        // Checked inside the action, because only there does it show that the box had closed
        // before the action ran.
        EXPECT_FALSE(UIManager::Instance().HasUI());
        ++calls;
    });
    Settle();
    EXPECT_FALSE(box->Child("LeftBtn").IsActiveSelf());
    EXPECT_FALSE(box->Child("RightBtn").IsActiveSelf());
    Press(*box, "MidBtn");
    // The box has closed by now but its handle is still held; this second press must not run the
    // action again, so the count stays at 1.
    Press(*box, "MidBtn");
    EXPECT_EQ(calls, 1);
}

TEST_F(MessageBoxTest, TwoButtonsStayOpenAndTheOkFirstModeSwapsTheirPlaces) {
    int left = 0;
    int right = 0;
    const auto plain = UIMessageBox::ShowCancleConfirm(
        "Question", [&left] { ++left; }, [&right] { ++right; });
    Settle();
    const Vec3 leftPlace = At(*plain, "LeftBtn");
    const Vec3 rightPlace = At(*plain, "RightBtn");
    // If both buttons stood at the same place, the swap checked below would pass without any swap.
    ASSERT_NE(leftPlace.x, rightPlace.x);
    EXPECT_FALSE(plain->Child("MidBtn").IsActiveSelf());
    Press(*plain, "LeftBtn");
    // Pressing the same button twice must count twice: the box neither closes nor uses up its
    // action after the first press.
    Press(*plain, "LeftBtn");
    Press(*plain, "RightBtn");
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 1);
    EXPECT_EQ(Windows().GetTop(), plain);

    // The plain box is still open, so this one comes to lie on top of it.
    const auto swapped = UIMessageBox::ShowConfirmCancle("Question", nullptr, nullptr);
    Settle();
    // Left now stands where right stood in the plain box, and the other way round.
    EXPECT_EQ(At(*swapped, "LeftBtn").x, rightPlace.x);
    EXPECT_EQ(At(*swapped, "RightBtn").x, leftPlace.x);
    // Buttons without actions do nothing, not even close.
    Press(*swapped, "LeftBtn");
    EXPECT_EQ(Windows().GetTop(), swapped);
}

TEST_F(MessageBoxTest, ButtonTextsReplaceTheCaptionPictures) {
    const auto box = UIMessageBox::ShowCancleConfirmText("Question", nullptr, nullptr, "No thanks", "Sure");
    // No frame has run since the call, so the choice between label and picture is made while the
    // box is being shown.
    EXPECT_TRUE(box->Child("LeftBtnLabel").IsActiveSelf());
    EXPECT_FALSE(box->Child("LeftBtnSprite").IsActiveSelf());
    EXPECT_FALSE(box->Child("RightBtnSprite").IsActiveSelf());

    // Without texts the labels stay hidden, even though a box with texts was opened just before.
    const auto captions = UIMessageBox::ShowCancleConfirm("Question", nullptr, nullptr);
    EXPECT_FALSE(captions->Child("LeftBtnLabel").IsActiveSelf());
    EXPECT_FALSE(captions->Child("RightBtnLabel").IsActiveSelf());
}

TEST_F(MessageBoxTest, BackClosesUnlessForbiddenAndAlwaysClosesTheVideoOffer) {
    const auto box = UIMessageBox::ShowConfirm("Notice");
    box->SetCanPopByBackKey(false);
    Settle();
    Windows().OnBackKey();
    // The key was pressed after the box had settled, so it is the setting that keeps the box open.
    EXPECT_EQ(Windows().GetTop(), box);
    box->SetCanPopByBackKey(true);
    Windows().OnBackKey();
    EXPECT_FALSE(Windows().HasUI());

    // Both actions set the same flag, so it stays false only if back runs neither of them.
    bool called = false;
    UIMessageBox_ADS::ShowCancleConfirm(
        "Watch?", [&called] { called = true; }, [&called] { called = true; });
    Settle();
    Windows().OnBackKey();
    EXPECT_FALSE(Windows().HasUI());
    EXPECT_FALSE(called);
}

} // namespace
} // namespace ui
