/*
 * Passes the engine's start, frame, fixed step, pause and quit calls on to the application. Start
 * creates and initialises it, and until that has succeeded the other calls do nothing.
 */
#include "app/AppLauncher.h"

#include "app/QuesselApplication.h"
#include "engine/platform/Host.h"

namespace app {

REGISTER_COMPONENT(AppLauncher);

void AppLauncher::Start() {
    try {
        BaseApplication& application = QuesselApplication::Create();
        application.Init(*this);
        // Set last, so that an Init which throws leaves the pointer null.
        mApp = &application;
    } catch (const std::exception& error) {
        engine::Host::Fail(std::string("cannot start: ") + error.what());
    }
}

void AppLauncher::Update() {
    if (mApp)
        mApp->Update();
}

void AppLauncher::FixedUpdate() {
    if (mApp)
        mApp->FixedStep();
}

void AppLauncher::OnApplicationPause(bool paused) {
    if (mApp)
        mApp->OnPause(paused);
}

void AppLauncher::OnApplicationQuit() {
    if (mApp)
        mApp->OnQuit();
}

} // namespace app
