#pragma once

#include "app/states/State.h"
#include "core/base/SingletonClass.h"

namespace app {

// Brings up the login bundles and the second stage of start-up behind a loading screen, then shows the login window.
class LoginState : public State, public core::SingletonClass<LoginState> {
protected:
    void OnInit() override;
};

} // namespace app
