/*
 * Drives the in-level menu through its pause button. It checks that presses are ignored while the
 * menu unfolds, that the music and sound switches reach storage, and that a forced close folds the
 * menu without waiting for frames. The fixture shows the menu and runs 30 frames first, so each
 * test starts with it closed.
 */
#include "LevelWindowTest.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "levelui/ingame/UIGameMenu.h"

namespace levelui {
namespace {

using core::DB;

class GameMenuTest : public LevelWindowTest {
protected:
    GameMenuTest() {
        menu = std::make_shared<UIGameMenu>();
        Windows().ShowUI(menu);
        RunGameFrames(30);
    }

    void Press() { menu->Child<engine::Button>("PauseBtn").Click(); }

    std::shared_ptr<UIGameMenu> menu;
};

TEST_F(GameMenuTest, APressDuringTheUnfoldDoesNothing) {
    Press();
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_TRUE(menu->Child("ExitBtn").IsActiveSelf());
    RunGameFrames(1);
    Press();
    EXPECT_TRUE(menu->IsOpen());
    RunGameFrames(60);
    Press();
    EXPECT_FALSE(menu->IsOpen());
    RunGameFrames(60);
    EXPECT_FALSE(menu->Child("ExitBtn").IsActiveSelf());
}

TEST_F(GameMenuTest, TheSwitchesAreStoredAndForceCloseFoldsAtOnce) {
    core::GlobalVars::Instance().UseMusic = true;
    menu->OnMusicBtn();
    EXPECT_FALSE(core::GlobalVars::Instance().UseMusic);
    // The default of -1 tells a missing entry from a stored 0, so a switch that changed only the
    // global would fail here.
    EXPECT_EQ(DB::GetInt(core::keys::Music, -1), 0);
    menu->OnSoundBtn();
    EXPECT_EQ(DB::GetInt(core::keys::SFX, -1), core::GlobalVars::Instance().UseSFX ? 1 : 0);

    Press();
    RunGameFrames(2);
    menu->ForceClose();
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_FALSE(menu->Child("ExitBtn").IsActiveSelf());
    RunGameFrames(2);
    Press();
    EXPECT_TRUE(menu->IsOpen());
}

} // namespace
} // namespace levelui
