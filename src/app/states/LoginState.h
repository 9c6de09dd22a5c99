#pragma once

#include "app/states/State.h"
#include "core/base/SingletonClass.h"

namespace app {

// Brings up the login bundles and the second stage of start-up behind a loading screen, then shows the login window.
class LoginState : public State, public core::SingletonClass<LoginState> {
public:
    // In a window, has the login window's pictures decoded from now on, the largest that the start-up shows, so that
    // it does not wait for them when it comes to them. The package holds the window, so this need not wait for its
    // bundle, nor for the start-up's first stage.
    static void ReadLoginAhead();

protected:
    void OnInit() override;
};

} // namespace app
