#include "app/states/State.h"

#include "engine/assets/Resources.h"

namespace app {

engine::Routine State::ReleaseUnusedAssets() {
    const auto release = engine::Resources::UnloadUnusedAssets();
    while (!release->IsDone())
        co_await engine::EndOfFrame();
}

} // namespace app
