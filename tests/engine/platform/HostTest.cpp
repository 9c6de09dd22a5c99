#include "engine/platform/Host.h"

#include "engine/platform/Profile.h"
#include "engine/platform/Settings.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/Window.h"
#include "engine/platform/Workers.h"
#include "engine/util/Random.h"
#include "support/EngineTest.h"

#include <SDL.h>
#include <malloc.h>

#include <cstdio>
#include <future>
#include <latch>
#include <mutex>
#include <thread>
#include <unordered_set>

namespace engine {
namespace {

namespace fs = std::filesystem;
using HostTest = test::EngineTest;

#ifdef __GLIBC__
// How many heaps the threads of this process allocate from, as the allocator reports them.
int Heaps() {
    char* text = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&text, &size);
    malloc_info(0, stream);
    fclose(stream);
    const std::string report(text, size);
    free(text);
    int heaps = 0;
    for (size_t at = report.find("<heap nr="); at != std::string::npos; at = report.find("<heap nr=", at + 1))
        ++heaps;
    return heaps;
}
#endif

TEST_F(HostTest, AProfileIsPrivateAndHeldAgainstASecondInstance) {
    const fs::path folder = Host::ProfileFolder() / "other";
    const Profile first(folder);
    EXPECT_EQ(fs::status(folder).permissions(), fs::perms::owner_all);
    EXPECT_THAT([&] { const Profile second(folder); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("in use")));
}

TEST_F(HostTest, ARelaunchKeepsTheDeviceAndRepeatsTheSeeds) {
    const std::string device = Host::DeviceId();
    Relaunch();
    const int seed = Random::NewSeed();
    Relaunch();
    EXPECT_EQ(Random::NewSeed(), seed);
    EXPECT_EQ(Host::DeviceId(), device);
}

TEST_F(HostTest, TheCommandLineOverridesTheProfileWhichOverridesTheShippedSettings) {
    WriteFile(Host::ProfileFolder() / "settings.conf", "# mine\nNoSuchKey=1\nDeveloperBuild = true\nServerUrl=a\n");
    options.settings = {"ServerUrl=b=c"};
    Relaunch();
    EXPECT_TRUE(Settings::Flag("DeveloperBuild"));
    EXPECT_EQ(Settings::Text("ServerUrl"), "b=c");
    EXPECT_THROW(Settings::Assign("NoSuchKey=1"), std::invalid_argument);
    EXPECT_THROW(Settings::Assign("DeveloperBuild=maybe"), std::invalid_argument);
    EXPECT_THAT(LogLines(),
                testing::Contains(testing::HasSubstr("settings.conf:2: there is no setting \"NoSuchKey\"")));
}

TEST_F(HostTest, OnlyWebAndMailAddressesAreOpened) {
    for (const char* address : {"file:///etc/passwd", "-x http://a", "http://a\nb", "HTTPS://a.example", "mailto:a@b"})
        Host::OpenAddress(address);
    EXPECT_THAT(Host::OpenedAddresses(), testing::ElementsAre("HTTPS://a.example", "mailto:a@b"));
}

TEST_F(HostTest, TheVirtualClockRunsWithTheFramesInItsZone) {
    options.zoneOffset = TimeSpan::FromHours(-10);
    Relaunch();
    RunSeconds(2);
    EXPECT_EQ(WallClock::Now().ToString(), "03/01/2026 23:00:02");
    EXPECT_EQ(WallClock::ToUniversal(WallClock::Now()), WallClock::UtcNow());
}

TEST_F(HostTest, WorkersRunOffTheMainThreadOutsideLockstep) {
    options.lockstep = false;
    Relaunch();
    std::promise<std::thread::id> ranOn;
    Workers::Run([&] { ranOn.set_value(std::this_thread::get_id()); });
    // Thread ids print only through a library symbol that not every standard library exports.
    EXPECT_TRUE(ranOn.get_future().get() != std::this_thread::get_id());
    Workers::Stop();
}

TEST_F(HostTest, SideBySideJobsEachRunOnceOnNoMoreThreadsThanCoresAndAThrowStopsOnlyItself) {
    constexpr size_t Count = 64;
    std::mutex mutex;
    std::vector<int> runs(Count);
    std::unordered_set<std::thread::id> threads;
    Workers::SideBySide(Count, [&](size_t index) {
        if (index == 5)
            throw std::runtime_error("job five failed");
        const std::lock_guard lock(mutex);
        ++runs.at(index);
        threads.insert(std::this_thread::get_id());
    });
    runs[5] = 1;
    EXPECT_THAT(runs, testing::Each(1));
    EXPECT_LE(threads.size(), std::max(1U, std::thread::hardware_concurrency()));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("job five failed")));
    Workers::SideBySide(0, [](size_t) { FAIL(); });
}

// Run under the leak checker, a helper that leaves an error with the media library loses it when the thread ends.
TEST_F(HostTest, SideBySideHelpersHandBackWhatTheMediaLibraryKeptForThem) {
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> helped = 0;
    Workers::SideBySide(8, [&](size_t) {
        if (std::this_thread::get_id() != caller && helped++ == 0)
            SDL_SetError("a picture that a helper could not read");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(helped.load(), 0);
    }
}

#ifdef __GLIBC__
// A game with a window runs threads of many kinds, the rasteriser's among them, from its start on: however many there
// are, they share a few heaps.
TEST_F(HostTest, AWindowsThreadsShareAFewHeaps) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.display = Display::Window;
    // The allocator fixes its limit once threads have taken heaps beyond a few.
    if (Heaps() > 2)
        GTEST_SKIP() << "earlier tests in this process have started threads with heaps of their own";
    Relaunch();
    constexpr int Threads = 12;
    std::vector<void*> blocks(Threads);
    std::latch allocated(Threads);
    std::latch counted(1);
    std::vector<std::jthread> threads;
    for (int i = 0; i < Threads; ++i) {
        threads.emplace_back([&, i] {
            blocks[i] = malloc(64);
            allocated.count_down();
            counted.wait();
        });
    }
    allocated.wait();
    const int during = Heaps();
    counted.count_down();
    threads.clear();
    for (void* block : blocks)
        free(block);
    EXPECT_LE(during, 2);
}
#endif

// The rasteriser's setting for a window is there for the driver alone: once the window is open, the environment that
// the game hands on, to the browser that a link opens, is the one that it was started with.
TEST_F(HostTest, TheDriversSettingLeavesTheEnvironmentOnceTheWindowIsOpen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    options.display = Display::Window;
    for (const char* own : {static_cast<const char*>(nullptr), "fastest"}) {
        SCOPED_TRACE(own ? own : "not set");
        if (own)
            setenv("LP_PERF", own, 1);
        else
            unsetenv("LP_PERF");
        Relaunch();
        ASSERT_NE(Window::ShownIfOpen(), nullptr);
        const char* handedOn = std::getenv("LP_PERF");
        EXPECT_EQ(handedOn ? std::string(handedOn) : "not set", own ? own : "not set");
    }
    unsetenv("LP_PERF");
}

TEST(Files, PathsFromOutsideStayInsideTheirFolder) {
    EXPECT_EQ(PathInside("/home", "a/../b/c"), fs::path("/home/b/c"));
    for (const char* path : {"", ".", "..", "a/../../b", "/etc/passwd"})
        EXPECT_FALSE(PathInside("/home", path)) << path;
}

} // namespace
} // namespace engine
