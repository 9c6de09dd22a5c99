#include "app/wiring/Wiring.h"
#include "engine/platform/Host.h"
#include "engine/platform/Settings.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"
#include "services/backend/Backend.h"

namespace app {

using namespace engine;

void StartLocalBackend() {
    if (Settings::Flag("OffLineMode") || !Settings::Text("ServerUrl").empty())
        return;
    // The game can be played without it, as it can without a network.
    Guarded([] {
        const auto options = services::BackendOptions::InGame(Host::PackageFolder(), Host::ProfileFolder());
        Settings::Set("ServerUrl", Singletons::Create<services::Backend>(options).Url());
    });
}

} // namespace app
