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
#include "map/scene/MultiMapManager.h"
#include "ui/loading/UILoading.h"
#include "ui/windows/UIManager.h"

namespace app {

using ui::UILoading;

namespace {

// The town's pictures, so that it need not wait for them after the tap: once the login window has come in, whose
// fade the decoders' threads and the uploads would make stutter, or as soon as the player leaves it.
engine::Routine PrepareArrivalOnceShown(std::weak_ptr<account::UILogin> login) {
    auto shown = [login] {
        const std::shared_ptr<account::UILogin> window = login.lock();
        return !window || !window->IsShowing() || window->IsLeaving() || window->IsReleased();
    };
    co_await engine::Until(std::move(shown));
    // What the town's load will place on the marks of its buildings and clutter, read from the scene that it will add,
    // a step a frame: reading the scene takes a frame's time. It is kept for the load, which need not read it again.
    const map::MultiMapManager* maps = map::MultiMapManager::Find();
    std::shared_ptr<engine::Template> scene;
    engine::Graphics::LoadForLater([&] { scene = maps ? maps->FindNeededScene() : nullptr; });
    std::vector<std::string> placed;
    if (scene) {
        co_await engine::NextFrame();
        engine::Graphics::LoadForLater([&] { placed = maps->TemplatesToPlace(*scene); });
        co_await engine::NextFrame();
    }
    content::ArrivalPictures::Prepare(placed);
    content::ArrivalPictures::Keep(std::move(scene));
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
    const auto login = std::make_shared<account::UILogin>();
    ui::UIManager::Instance().ShowUI(login);
    if (engine::Window::Shown())
        QuesselApplication::Singleton().StartRoutine(PrepareArrivalOnceShown(login));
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
}

void LoadLoginBundles() {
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
