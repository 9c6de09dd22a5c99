#pragma once

#include "engine/scene/Component.h"

namespace app {

class BaseApplication;

// The component in the start scene through which the engine drives the application.
class AppLauncher : public engine::Component {
private:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Null until the start has succeeded.
    BaseApplication* mApp = nullptr;
};

} // namespace app
