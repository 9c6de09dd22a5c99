#pragma once

#include "engine/scene/Routine.h"
#include "engine/util/Enum.h"

namespace app {

NAMED_ENUM(StateEnum, None, Login, Game, Map);

// One of the application's three states. Each is made on first entry and used again after that. A state is entered
// at once, and the one before it is released at the start of the next frame.
class State {
public:
    virtual ~State() = default;

    void InitState() { OnInit(); }
    void ReleaseState() { OnRelease(); }

    virtual void Update() {}
    virtual void FixedStep() {}
    virtual void OnBackKey() {}

protected:
    virtual void OnInit() {}
    virtual void OnRelease() {}

    // Drops the assets that nobody holds, and waits for that.
    static engine::Routine ReleaseUnusedAssets();
};

} // namespace app
