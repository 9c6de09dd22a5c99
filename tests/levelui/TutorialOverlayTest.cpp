/*
 * Puts a one-step map script into the tutorial manager and checks what it does to the overlay, the
 * back button, the stored completion flag and the objects a step points at. The tests that point
 * at something edit the shared step before the script starts. Time is then run by hand until the
 * page is typed, and a press or the time limit ends the script. The two card tests use the started
 * overlay only for its label and card, and the tween test works on a node of its own.
 */
#include "LevelWindowTest.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "engine/text/TextLayout.h"
#include "engine/tween/Tweeners.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "levelui/StoredKeys.h"
#include "levelui/tutorial/FtueManager.h"
#include "levelui/tutorial/UIFTUENew.h"
#include "support/Fixtures.h"

#include <filesystem>
#include <fstream>

namespace levelui {
namespace {

using core::DB;

// A map script of one step, shown by the manager over the packed overlay.
class TutorialOverlayTest : public LevelWindowTest {
protected:
    TutorialOverlayTest() : manager(FtueManager::Create()) {
        auto script = std::make_shared<FtueProgress>();
        script->triggerStage = 3;
        script->ftueType = FtueType::Map;
        FtueItem step;
        step.triggerWindow = "Map";
        step.dialog = "FTUE_Map_Mission";
        // Neither end names a board cell, so the step waits for a press and not for a move.
        step.from = board::Position::UnAvailablePos;
        step.to = board::Position::UnAvailablePos;
        script->ftueItems.push_back(step);
        // The script is found under "3_1", stage first, while its completion is stored under
        // "1_3", stage last. The map shares the script, so a test can still change the step
        // through it.
        manager.FtueMap["3_1"] = script;
    }

    // Counts 60 frames to a second and drops any fraction of a frame: 15 seconds are 900 frames.
    void RunGameSeconds(float seconds) { RunGameFrames(static_cast<int>(seconds * 60)); }

    FtueManager& manager;
};

TEST_F(TutorialOverlayTest, AStepWithoutAnObjectTypesItsPageAndEndsOnAPress) {
    EXPECT_TRUE(manager.CheckMapFTUE(3));
    const std::shared_ptr<UIFTUENew> overlay = manager.Overlay();
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(core::GlobalVars::Instance().LockBackButton);
    // Long enough for the page to finish typing; the state is checked before the press, which has
    // to find the overlay already waiting for its end.
    RunGameSeconds(15);
    EXPECT_EQ(overlay->GetState(), UIFTUENew::State::EndingDialog);
    overlay->OnFtuePress();
    RunGameFrames(5);
    EXPECT_FALSE(core::GlobalVars::Instance().LockBackButton);
    EXPECT_EQ(manager.CurrentFtue, nullptr);
    EXPECT_EQ(DB::GetInt(levelui::keys::FtueType_.With("1_3")), 1);
}

// Every page of every tutorial, in every language, fits the card at a readable size on the screen (the gallery's 30
// units): at full size, and in the card shrunk to fit beside the board at 4:3.
TEST_F(TutorialOverlayTest, EveryPageFitsTheCardInEveryLanguage) {
    namespace fs = std::filesystem;
    // In screen units, so the font size chosen inside the card is multiplied by the card's scale
    // before it is compared.
    constexpr float Readable = 30;
    ASSERT_TRUE(manager.CheckMapFTUE(3));
    UIFTUENew& overlay = *manager.Overlay();
    engine::Label& card = *overlay.Find<engine::Label>("DialogText");
    for (const float scale : {1.0f, 0.8f}) {
        overlay.FitCard(scale);
        int pages = 0;
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(test::SourcePath("assets/text"))) {
            // Only files lying directly in a folder named "ftue" hold tutorial pages; the other
            // texts are passed over.
            if (file.path().parent_path().filename() != "ftue")
                continue;
            std::ifstream in(file.path());
            for (std::string line; std::getline(in, line);) {
                const size_t equals = line.find(" = ");
                if (line.starts_with("//") || equals == std::string::npos)
                    continue;
                // The page starts three characters after the separator's start: in "A = Hi" the
                // separator is at 1 and the text at 4. Only the first " = " splits the line, so a
                // page may hold another.
                card.SetText(UIFTUENew::ToRichText(line.substr(equals + 3)));
                card.ApplyFit();
                const engine::TextLayout& layout = card.Glyphs();
                // A label whose own size is below the limit is held to that size instead. With a
                // font of 36 at scale 0.8 the bound is min(30, 28.8), so the text may not shrink
                // at all; at scale 1 it may go down to 30.
                EXPECT_TRUE(layout.fits && layout.fontSize * scale >= std::min(Readable, card.FontSize() * scale))
                    << file.path().lexically_relative(test::SourcePath("assets/text")).string() << ": " << line
                    << " at " << layout.fontSize << " in a card at " << scale;
                ++pages;
            }
        }
        // Counted afresh for each scale, so a pass that found no or too few pages fails instead of
        // succeeding with nothing checked.
        EXPECT_GT(pages, 13 * 50);
    }
}

// The card shrunk at 4:3 is made taller only for a page that takes more lines than fit at full size, and by no more
// than it needs: a short page leaves no empty band over the board.
TEST_F(TutorialOverlayTest, AShrunkCardIsOnlyAsTallAsItsPageNeeds) {
    ASSERT_TRUE(manager.CheckMapFTUE(3));
    UIFTUENew& overlay = *manager.Overlay();
    engine::Label& page = *overlay.Find<engine::Label>("DialogText");
    engine::AnchoredRect& card = *overlay.Find<engine::AnchoredRect>("Card");
    // Taken before the card is shrunk, as the height that a short page must leave exactly as it
    // was.
    const float full = card.Size().y;
    overlay.FitCard(0.8f);
    page.SetText("Welcome to the kitchen!");
    overlay.FitCardToPage();
    EXPECT_EQ(card.Size().y, full);

    std::string longPage;
    for (int i = 0; i < 30; ++i)
        longPage += "Swipe a piece. ";
    // Thirty sentences of 15 characters, 450 in all, take more lines than the card holds at its
    // full height.
    page.SetText(longPage);
    overlay.FitCardToPage();
    EXPECT_GT(card.Size().y, full);
    RunGameFrames(2);
    const engine::Rect text = page.Owner().Get<engine::AnchoredRect>()->WorldBounds();
    const engine::Rect hint = overlay.Find<engine::AnchoredRect>("ClickLabel")->WorldBounds();
    const engine::Rect edge = card.WorldBounds();
    // Heights grow upwards: the page must end above the hint's top, and the hint must stay above
    // the card's lower edge, so the added height really holds both.
    EXPECT_GE(text.y, hint.Max().y);
    EXPECT_GE(hint.y, edge.y);
}

TEST_F(TutorialOverlayTest, AnObjectThatNeverAppearsEndsTheScriptAfterTenSeconds) {
    manager.FtueMap["3_1"]->ftueItems[0].pointToGameObject = "NoSuchButton";
    bool ended = false;
    // Loading sets CurrentFtue, which the next line reads. The group is shown directly, not
    // through CheckMapFTUE, so that the test can pass its own end callback.
    manager.LoadStageFtue(FtueType::Map, 3);
    manager.ShowFTUE(manager.CurrentFtue->GetWindowFtue("Map", 0), [&ended] { ended = true; });
    // The two runs stand on either side of the limit: at 9 seconds the script must still hold the
    // back button, at 11 it must have let go.
    RunGameSeconds(9);
    EXPECT_FALSE(ended);
    EXPECT_TRUE(core::GlobalVars::Instance().LockBackButton);
    RunGameSeconds(2);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("FTUE_Map_Mission"));
    // The back key, the pop-ups and the group's caller are freed, as a confirmed skip frees them.
    EXPECT_TRUE(ended);
    EXPECT_FALSE(core::GlobalVars::Instance().LockBackButton);
    EXPECT_FALSE(manager.HasFtue());
    // The script counts as done although its page was never pressed away.
    EXPECT_EQ(DB::GetInt(levelui::keys::FtueType_.With("1_3")), 1);
}

TEST_F(TutorialOverlayTest, ABoosterButtonThatWasNeverLiftedStaysWhereItIs) {
    // A step with a pointing area points at the button without lifting it over the overlay.
    const engine::NodeHandle button = engine::Node::Create("InGameItem_Hammer", engine::Scene::Find("UIRoot"));
    button->SetPosition(engine::Vec3(300, 120, 0));
    FtueItem& step = manager.FtueMap["3_1"]->ftueItems[0];
    step.pointToGameObject = "InGameItem_Hammer";
    step.pointArea = engine::Vec3(50, 50, 0);
    EXPECT_TRUE(manager.CheckMapFTUE(3));
    RunGameSeconds(15);
    manager.Overlay()->OnFtuePress();
    RunGameFrames(5);
    EXPECT_EQ(manager.CurrentFtue, nullptr);
    // Ending the step must not put back a button that was never taken, which would move it from
    // its place.
    EXPECT_EQ(button->Position(), engine::Vec3(300, 120, 0));
}

TEST_F(TutorialOverlayTest, ALiftedButtonGoesOnWhereItsCornerSlides) {
    const engine::NodeHandle corner = engine::Node::Create("Corner", engine::Scene::Find("UIRoot"));
    const engine::NodeHandle button = engine::Node::Create("SlidingBtn", corner);
    corner->SetPosition(engine::Vec3(-200, 300, 0));
    manager.FtueMap["3_1"]->ftueItems[0].pointToGameObject = "SlidingBtn";
    EXPECT_TRUE(manager.CheckMapFTUE(3));
    RunGameSeconds(15);
    // Has to hold before the corner moves: a button still under its corner would follow it anyway,
    // and the last check would prove nothing.
    ASSERT_NE(button->Parent(), corner.Get());
    // The corner goes on sliding in after the button was lifted.
    corner->SetPosition(engine::Vec3(100, 300, 0));
    // The lifted button no longer moves with the corner through the node tree, so a frame must run
    // for it to catch up.
    RunGameFrames(1);
    EXPECT_EQ(button->Position(), engine::Vec3(100, 300, 0));
}

TEST_F(TutorialOverlayTest, APointedObjectsTweenIsPutBackWithItsCurveStyleAndAlpha) {
    const engine::NodeHandle node = engine::Node::Create("Pointed", engine::Scene::Find("UIRoot"));
    const engine::Handle<engine::Image> image = node->GetOrAdd<engine::Image>();
    image->SetAlpha(0.4f);
    const engine::Handle<engine::ScaleTweener> tween = node->GetOrAdd<engine::ScaleTweener>();
    tween->curve = engine::Curve(engine::Ease::OutBack);
    tween->style = engine::TweenStyle::PingPong;
    tween->duration = 0.7f;
    tween->from = engine::Vec3(1);
    tween->to = engine::Vec3(1.2f);
    const engine::Handle<FtueAnim> anim = node->GetOrAdd<FtueAnim>();
    // Keeps the tween's settings and also the alpha of the image on the same node, 0.4 here.
    anim->CopyTweener(tween.Get());
    EXPECT_FLOAT_EQ(anim->restAlpha, 0.4f);

    // Every setting checked below is changed first, so the old values can come only from the saved
    // copy.
    tween->curve = engine::Curve();
    tween->style = engine::TweenStyle::Once;
    tween->duration = 2;
    anim->ReloadTweener(tween.Get());
    EXPECT_EQ(tween->style, engine::TweenStyle::PingPong);
    EXPECT_FLOAT_EQ(tween->duration, 0.7f);
    // The curves are compared by their value halfway through.
    EXPECT_FLOAT_EQ(tween->curve.Evaluate(0.5f), engine::Curve(engine::Ease::OutBack).Evaluate(0.5f));
}

} // namespace
} // namespace levelui
