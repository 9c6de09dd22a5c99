#include "app/states/LoginState.h"

#include "account/windows/UILogin.h"
#include "app/GameInit.h"
#include "app/QuesselApplication.h"
#include "app/states/MapState.h"
#include "content/GameBundleLoadManager.h"
#include "content/GameBundleManager.h"
#include "content/atlases/ArrivalPictures.h"
#include "core/GlobalVars.h"
#include "core/config/GameEnviroment.h"
#include "devtools/editor/Match3LevelEdit.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "ui/loading/UILoading.h"
#include "ui/windows/UIManager.h"

namespace app {

using ui::UILoading;

namespace {

// The town's pictures, so that it need not wait for them after the tap: once the login window's first frames have been
// shown, whose own pictures come first and whose drawing the decoders' threads would slow.
engine::Routine PrepareArrivalOnceShown() {
    constexpr int FramesFirst = 3;
    for (int shown = 0; shown < FramesFirst;) {
        co_await engine::NextFrame();
        shown += engine::Graphics::LastFrameShown() ? 1 : 0;
    }
    content::ArrivalPictures::Prepare();
}

void ShowLoginWindow(UILoading& screen) {
    // A level to test in the editor goes in without the login and the map; loading ends here instead of with the
    // map's, so that the per-frame services the level needs run.
    if (devtools::Match3LevelEdit::testLevel() > 0) {
        core::GlobalVars::Instance().InitFinished = true;
        QuesselApplication::Singleton().LoadingFinished = true;
        screen.HideLoading();
        MapState::GotoGameLeveEditMode();
        return;
    }
    ui::UIManager::Instance().ShowUI(std::make_shared<account::UILogin>());
    if (engine::Window::Shown())
        QuesselApplication::Singleton().StartRoutine(PrepareArrivalOnceShown());
    QuesselApplication::Singleton().StartRoutine(content::GameBundleManager::DetectVersion());
    screen.HideLoading();
}

void FinishStartUp(UILoading& screen) {
    core::GlobalVars::Instance().SetCurAppFlow(core::TAppFlow::LoginScreen);
    QuesselApplication::Singleton().StartRoutine(
        GameInit::InitOnLoginState(screen.Bind([&screen] { ShowLoginWindow(screen); })));
}

void ShowLoadingScreen() {
    const auto screen = std::make_shared<UILoading>(false);
    // It is the first thing on the window, which has shown only its clear colour until now.
    screen->AppearAtOnce();
    screen->SetFinishAction([&shown = *screen] { FinishStartUp(shown); });
    screen->Show();
    // The login window follows the second stage; in a window its pictures are decoded meanwhile rather than hold back
    // its first frames. Without one nothing is decoded ahead, and the harness's frames stay as they were.
    if (!engine::Window::Shown())
        return;
    const std::shared_ptr<engine::Template> login = content::GameBundleManager::GetGameObject("UILogin", false);
    if (login && devtools::Match3LevelEdit::testLevel() <= 0)
        login->LoadAhead();
}

// Reads the window's template ahead as soon as its bundle is in, so that in a window its pictures are decoded while
// the rest of the group loads.
engine::Routine ReadAheadWhenLoaded(std::string window) {
    std::shared_ptr<engine::Template> source;
    co_await engine::Until(
        [&] { return (source = content::GameBundleManager::GetGameObject(window, false)) != nullptr; });
    source->LoadAhead();
}

void LoadLoginBundles() {
    // The loading screen's picture has a bundle of its own, which is in before the last of the group.
    if (engine::Window::Shown())
        QuesselApplication::Singleton().StartRoutine(ReadAheadWhenLoaded("UILoading"));
    content::GameBundleLoadManager::Instance().LoadBundle_Login(ShowLoadingScreen);
}

} // namespace

void LoginState::OnInit() {
    if (core::GameEnviroment::Instance().Channel == core::GameEnviroment::GameChannel::IOSPellun)
        content::GameBundleLoadManager::Instance().LoadBundle_CN(LoadLoginBundles);
    else
        LoadLoginBundles();
}

} // namespace app
