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
#include "engine/assets/Bundle.h"
#include "engine/assets/Resources.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Template.h"
#include "map/scene/MultiMapManager.h"
#include "ui/loading/UILoading.h"
#include "ui/windows/UIManager.h"

#include <chrono>

namespace app {

using ui::UILoading;

namespace {

// The work of reading ahead that a frame of the login may take beside its own drawing, which keeps its pace. A piece
// is never cut, so a frame takes at least one.
constexpr double PreparingSecondsAFrame = 0.003;

// The town's pictures, so that it need not wait for them after the tap: once the login window has come in, whose
// fade the decoders' threads and the uploads would make stutter, or as soon as the player leaves it. It is spread
// over the login's frames, so that none of them is held back for it, until the player leaves: the rest is then done
// at once, as the town's load needs it.
engine::Routine PrepareArrivalOnceShown(std::weak_ptr<account::UILogin> login) {
    const auto leaving = [login] {
        const std::shared_ptr<account::UILogin> window = login.lock();
        return !window || window->IsLeaving() || window->IsReleased();
    };
    auto shown = [login, leaving] {
        const std::shared_ptr<account::UILogin> window = login.lock();
        return leaving() || !window->IsShowing();
    };
    co_await engine::Until(std::move(shown));
    // What the town's load will place on the marks of its buildings and clutter, read from the scene that it will add.
    // Reading the scene takes longer than a frame, so a worker reads it while the player waits; once the player has
    // left, the town's load needs it now. It is kept for the load, which need not read it again.
    const map::MultiMapManager* maps = map::MultiMapManager::Find();
    const std::string sceneName = maps ? maps->NeededSceneName() : std::string();
    const std::shared_ptr<engine::DecodedAside> reading =
        sceneName.empty() || leaving() ? nullptr : engine::Resources::ReadSceneAside(sceneName);
    if (reading) {
        auto read = [reading, leaving] { return reading->IsDone() || leaving(); };
        co_await engine::Until(std::move(read));
    }
    std::shared_ptr<engine::Template> scene;
    if (reading && reading->IsDone())
        scene = std::dynamic_pointer_cast<engine::Template>(reading->Take());
    else if (!sceneName.empty())
        engine::Graphics::LoadForLater([&] { scene = maps->FindNeededScene(); });
    // Finding what the town places takes a millisecond or so, and the pictures are asked for from the same frame on.
    std::vector<std::string> placed;
    if (scene)
        engine::Graphics::LoadForLater([&] { placed = maps->TemplatesToPlace(*scene); });
    content::ArrivalPictures::BeginPreparing(std::move(placed));
    content::ArrivalPictures::Keep(std::move(scene));
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point start = Clock::now();; start = Clock::now()) {
        bool more = true;
        while (more &&
               (leaving() || std::chrono::duration<double>(Clock::now() - start).count() < PreparingSecondsAFrame))
            more = content::ArrivalPictures::PrepareMore();
        if (!more)
            break;
        co_await engine::NextFrame();
    }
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
    // Not Shown(), which would wait here for a window still being opened.
    if (engine::Window::Wanted())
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
