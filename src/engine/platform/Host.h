#pragma once

#include "engine/util/Event.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class Reachability { None, Carrier, LocalNetwork };

struct HostDevice {
    std::string platform;
    std::string operatingSystem;
    std::string model;
    std::string brand;
    std::string product;
    std::string processorType;
    std::string graphicsName;
    // The user's language as a tag such as "en" or "zh_TW".
    std::string language;
    int memoryMegabytes = 0;
    int processorCount = 0;
    int processorMegahertz = 0;
};

// The game's door to the operating system.
class Host {
public:
    // The read-only files that ship with the game.
    static const std::filesystem::path& PackageFolder();
    // Where they are unless a run names another folder: share/quessel beside the program's folder.
    static std::filesystem::path DefaultPackageFolder();
    // The player's own folder, the only place that the game writes to.
    static const std::filesystem::path& ProfileFolder();

    static HostDevice& Device();
    // A random id that stays with the profile.
    static const std::string& DeviceId();

    // Loopback counts as a network.
    static Reachability Network();
    static void SetNetwork(Reachability reachability);

    // Hands an http, https or mailto address to the desktop. Any other is refused, which gives false.
    static bool OpenAddress(const std::string& address);
    // Every address accepted so far. Without a window they are only recorded.
    static const std::vector<std::string>& OpenedAddresses();

    static void KeepScreenAwake(bool awake);
    // Hands what the program has freed back to the system, such as after a change of scene.
    static void GiveBackFreedMemory();
    // Sets the heaps up for a game that draws to a window: see Host.cpp. Threads take their heap when they first
    // allocate, so this comes before any thread is started.
    static void KeepHeapsForDrawing();
    // Has a software rasteriser draw on the window as it draws on textures: see Host.cpp. Before the graphics driver
    // is loaded, and before any thread is started, as it changes the environment.
    static void DrawWindowsTheUsualWay();
    // Takes that setting out of the environment again once the driver has read it, so that what the game starts gets
    // the environment that the game was started with.
    static void DriverLoaded();
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    // What tells whether the game is loading, such as behind a loading screen or while steps of a frame each bring
    // a scene in. In a window, a frame that is not yet due to be shown then runs at once and is not drawn, so that
    // such steps do not each wait for a turn of the window's pace.
    static void SetLoadingTest(std::function<bool()> test);
    static bool IsLoading();

    // Ends the game after this frame.
    static void Quit();
    // Ends it with one line for the user and a failing exit code.
    static void Fail(std::string reason);

    // True when a run must repeat exactly: background work is then done inside the frame, and a frame waits for the
    // loopback replies that are on their way. Only code that owns a thread has any business asking.
    static bool IsLockstep();
};

} // namespace engine
