#include "app/states/LoginState.h"

#include "app/GameInit.h"
#include "app/QuesselApplication.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"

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

} // namespace

void LoginState::OnInit() {
    // TODO(content): on the channel IOSPellun load "res_cn/res_cn_init" first; load the login group; then do this
    content::GameBundleManager::LoadPackagedBundles();
    ShowLoadingScreen();
}

} // namespace app
