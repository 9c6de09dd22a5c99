#include "app/states/LoginState.h"

#include "app/GameInit.h"
#include "app/QuesselApplication.h"
#include "content/GameBundleLoadManager.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/config/GameEnviroment.h"

namespace app {

namespace {

void ShowLoginWindow() {
    // TODO(account): create the login window and show it through the window stack
    QuesselApplication::Singleton().StartRoutine(content::GameBundleManager::DetectVersion());
    // TODO(buildings): hide the login loading screen
}

void FinishStartUp() {
    core::GlobalVars::Instance().SetCurAppFlow(core::TAppFlow::LoginScreen);
    QuesselApplication::Singleton().StartRoutine(GameInit::InitOnLoginState(ShowLoginWindow));
}

void ShowLoadingScreen() {
    // TODO(buildings): create and show the login loading screen, and do this when its show effect ends
    FinishStartUp();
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
