#include "app/GameInit.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/base/Timer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Button.h"
#include "support/Fixtures.h"
#include "support/TownTablesTest.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/windows/UIManager.h"

#include <nlohmann/json.hpp>

namespace app {
namespace {

using namespace engine;

class GameLoadingTest : public test::TownTablesTest {
protected:
    GameLoadingTest() {
        content::GameBundleManager::LoadPackagedBundles();
        Scene::Load("Roots", Template(Json::parse(test::BareWindowRoots)));
        ui::UIManager::Create();
    }

    void Settle() {
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames();
            ui::UIManager::Instance().Update();
            core::Timer::Update();
        }
    }
};

// Frames run ahead while the game loads, but not while a message over the loading screen waits for the player's
// answer: those frames would only spin.
TEST_F(GameLoadingTest, AMessageWaitingForThePlayerIsNotLoading) {
    EXPECT_FALSE(GameInit::IsLoading());
    core::GlobalVars::Instance().IsLoading = true;
    EXPECT_TRUE(GameInit::IsLoading());

    ui::UIMessageBox::ShowConfirm("Notice");
    Settle();
    EXPECT_FALSE(GameInit::IsLoading()) << "a message on top counted as loading";

    ui::UIManager::Instance().GetTop()->Child<Button>("MidBtn").Click();
    Settle();
    EXPECT_TRUE(GameInit::IsLoading());
    core::GlobalVars::Instance().IsLoading = false;
}

// Before the window has shown anything, a window that the start-up has shown keeps it loading until that window begins
// to come in, so that the first picture has it under the loading screen rather than the loading screen alone.
TEST_F(GameLoadingTest, TheStartUpLoadsUntilAWindowItShowedBeginsToComeIn) {
    const auto login = std::make_shared<ui::UI>("UILogin", ui::HudState::NotChange);
    ui::UIManager::Instance().ShowUI(login);
    EXPECT_TRUE(GameInit::IsLoading());
    Settle();
    EXPECT_FALSE(GameInit::IsLoading());
}

} // namespace
} // namespace app
