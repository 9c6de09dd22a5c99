#pragma once

#include "engine/scene/Routine.h"
#include "engine/util/Event.h"

namespace app {

// Start-up. Every long-lived manager is made here, and the order matters: later ones read what earlier ones loaded.
class GameInit {
public:
    // The first stage, all within the call.
    static void InitOnGameStart(const engine::Action& onDone);
    // The second stage, a step a frame behind the loading screen.
    static engine::Routine InitOnLoginState(engine::Action onDone);

    // Resets the daily counters when the day of the year has changed since the last launch.
    static void RefreshSystemOnNewDay();
    // Starts the attribution and social-network services, once the ad mediation is ready.
    static void InitSDK();
    // Whether the game is loading as a window's frames see it (see Host::SetLoadingTest): behind the loading screens
    // and the curtain, through the town's first load, and until the window has shown anything, while a window shown
    // has yet to begin coming in; but not while a message waits for the player.
    static bool IsLoading();

private:
    static void InitCloudServer();
    static void InitSystemSetting();
    static void SetResolution();
    static void LoadServerLocalization();
    static void CreateManagers();
    static void CreateFeatures();
    static void CreateLevelServices();
};

} // namespace app
