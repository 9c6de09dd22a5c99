/*
 * Starts a release of unused assets, then polls it at each end of frame until done.
 */
#include "app/states/State.h"

#include "engine/assets/Resources.h"

namespace app {

engine::Routine State::ReleaseUnusedAssets(PicturesGivenBack givenBack) {
    const auto release = engine::Resources::UnloadUnusedAssets(std::move(givenBack));
    while (!release->IsDone())
        co_await engine::EndOfFrame();
}

} // namespace app
