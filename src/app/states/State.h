#pragma once

#include "engine/scene/Routine.h"
#include "engine/util/Enum.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Texture;
}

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

    using PicturesGivenBack = std::function<void(std::vector<std::weak_ptr<const engine::Texture>>)>;

    // Drops the assets that nobody holds, and waits for that; in a window, `givenBack` is handed the pictures that
    // gave back their memory as the last frame did not draw them.
    static engine::Routine ReleaseUnusedAssets(PicturesGivenBack givenBack = {});
};

} // namespace app
