#pragma once

#include "engine/platform/Host.h"
#include "engine/platform/Profile.h"
#include "engine/platform/Runtime.h"
#include "engine/util/Singletons.h"

namespace engine {

// What Host and Screen answer from, and the runtime fills. Only the platform folder includes this.
struct HostState {
    explicit HostState(const RuntimeOptions& options);

    static HostState& Get() { return Singletons::Existing<HostState>(); }

    std::filesystem::path package;
    Profile profile;
    Display display;
    Vec2Int pixels;
    bool lockstep;

    std::optional<HostDevice> device;
    std::string deviceId;
    Reachability network = Reachability::LocalNetwork;
    std::vector<std::string> openedAddresses;
    int targetFrameRate = 60;
    std::function<bool()> loadingTest;
    bool quitting = false;
    // The graphics driver's setting that this run put into the environment, until the driver has read it.
    bool drawingSettingInEnvironment = false;
    std::optional<std::string> failure;
};

} // namespace engine
