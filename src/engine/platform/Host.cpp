#include "engine/platform/Host.h"

#include "engine/platform/HostState.h"
#include "engine/platform/Workers.h"
#include "engine/storage/Files.h"
#include "engine/util/Codec.h"
#include "engine/util/Log.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <SDL.h>
#include <malloc.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <random>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Read by Mesa's software rasteriser.
constexpr const char* DrawingSetting = "LP_PERF";

std::string SystemFact(const fs::path& file, std::string_view fallback) {
    const std::string text = TryReadFile(file).value_or("");
    return std::string(IsBlank(text) ? fallback : Trim(text));
}

std::string UserLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    if (!locales || !locales->language)
        return "en";
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

// The same on every machine, so that runs repeat.
HostDevice VirtualDevice() {
    return {.platform = "Linux",
            .operatingSystem = "Linux",
            .model = "Desktop",
            .brand = "Generic",
            .product = "Desktop",
            .processorType = "Generic",
            .graphicsName = "Desktop graphics",
            .language = "en",
            .memoryMegabytes = 8192,
            .processorCount = 8,
            .processorMegahertz = 3000};
}

HostDevice ProbeDevice() {
    HostDevice device = VirtualDevice();
    if (utsname system{}; uname(&system) == 0) {
        device.operatingSystem = fmt::format("{} {}", system.sysname, system.release);
        device.processorType = system.machine;
    }
    device.model = SystemFact("/sys/class/dmi/id/product_name", device.model);
    device.brand = SystemFact("/sys/class/dmi/id/sys_vendor", device.brand);
    device.language = UserLanguage();
    device.memoryMegabytes = SDL_GetSystemRAM();
    device.processorCount = SDL_GetCPUCount();
    if (const auto kilohertz = TryParseInt(SystemFact("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", "")))
        device.processorMegahertz = *kilohertz / 1000;
    return device;
}

// Left to chance even in lockstep: two profiles must never be the same device.
std::string NewDeviceId() {
    std::random_device chance;
    std::string bytes(16, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(chance());
    return ToHex(bytes);
}

bool IsOpenable(std::string_view address) {
    const std::string lower = ToLower(address);
    const bool hasControl = std::ranges::any_of(address, [](unsigned char c) { return c < ' '; });
    return !hasControl &&
           (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:"));
}

} // namespace

HostState::HostState(const RuntimeOptions& options)
    : package(options.package.empty() ? Host::DefaultPackageFolder() : options.package),
      profile(options.profile.empty() ? Profile::DefaultFolder() : options.profile), display(options.display),
      pixels(options.size), lockstep(options.lockstep) {}

fs::path Host::DefaultPackageFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/quessel";
}

const fs::path& Host::PackageFolder() {
    return HostState::Get().package;
}

const fs::path& Host::ProfileFolder() {
    return HostState::Get().profile.Folder();
}

HostDevice& Host::Device() {
    HostState& host = HostState::Get();
    if (!host.device)
        host.device = host.lockstep ? VirtualDevice() : ProbeDevice();
    return *host.device;
}

const std::string& Host::DeviceId() {
    std::string& id = HostState::Get().deviceId;
    const fs::path file = ProfileFolder() / "device-id";
    if (id.empty())
        id = SystemFact(file, "");
    if (id.empty()) {
        id = NewDeviceId();
        Guarded([&] { WriteFile(file, id); });
    }
    return id;
}

Reachability Host::Network() {
    return HostState::Get().network;
}

void Host::SetNetwork(Reachability reachability) {
    HostState::Get().network = reachability;
}

bool Host::OpenAddress(const std::string& address) {
    if (!IsOpenable(address)) {
        Log::Warning("refused to open an address that is not http, https or mailto");
        return false;
    }
    HostState& host = HostState::Get();
    host.openedAddresses.push_back(address);
    if (host.display != Display::None && SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("cannot open the address: {}", SDL_GetError());
    return true;
}

const std::vector<std::string>& Host::OpenedAddresses() {
    return HostState::Get().openedAddresses;
}

void Host::KeepScreenAwake(bool awake) {
    if (HostState::Get().display == Display::None)
        return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Host::GiveBackFreedMemory() {
#ifdef __GLIBC__
    // Walking a large heap takes a while, and the heap is locked as it goes.
    Workers::Run([] { malloc_trim(0); });
#endif
}

// A software rasteriser allocates and frees much in every frame, so the heaps keep some freed memory for the next frame
// rather than hand it back each time. Not too much: each heap only gives back memory once that much is free at its
// end, and so there are only a few heaps for all the threads, rather than one for each of the rasteriser's, the
// decoders' and the workers' threads (some fifty on a machine of many cores, each holding memory of its own). Blocks of
// a megabyte and more, such as a decoded picture, its smaller copies or a texture's storage, come and go with scenes:
// they are mapped on their own, so that letting go of them gives them back at once and leaves no hole in a heap. Left
// to itself, the library would take the size of the first such blocks freed as a limit for the heaps, and put the
// next ones there.
void Host::KeepHeapsForDrawing() {
#ifdef __GLIBC__
    constexpr int Megabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 8 * Megabyte);
    mallopt(M_MMAP_THRESHOLD, Megabyte);
    mallopt(M_ARENA_MAX, 2);
#endif
}

// Mesa's software rasteriser has a path of its own for drawing on a window, made for shaders that do no more than
// copy a texture or a colour; ours all take theirs through a shader that it cannot run so, which it then hands over to
// the usual path in smaller pieces. Each pixel of the window then costs a fifth more than one of a texture: the
// stretch of a frame drawn with fewer lines takes 4.5 ms rather than 3.6 at 1920 x 1080, with the same pixels. Other
// drivers do not read the setting, and one that the user made is kept.
void Host::DrawWindowsTheUsualWay() {
    if (std::getenv(DrawingSetting))
        return;
    setenv(DrawingSetting, "no_rast_linear", 1);
    HostState::Get().drawingSettingInEnvironment = true;
}

// The driver reads the setting once, as it makes the context. Left in the environment, it would pass on to every
// program that the game starts, such as the browser that a link opens. It was added last, so taking it out moves no
// other entry from under a thread that reads the environment meanwhile.
void Host::DriverLoaded() {
    HostState* host = Singletons::Find<HostState>();
    if (host && std::exchange(host->drawingSettingInEnvironment, false))
        unsetenv(DrawingSetting);
}

void Host::SetTargetFrameRate(int framesPerSecond) {
    HostState::Get().targetFrameRate = std::max(framesPerSecond, 1);
}

int Host::TargetFrameRate() {
    return HostState::Get().targetFrameRate;
}

void Host::SetLoadingTest(std::function<bool()> test) {
    HostState::Get().loadingTest = std::move(test);
}

bool Host::IsLoading() {
    const std::function<bool()>& test = HostState::Get().loadingTest;
    return test && test();
}

void Host::Quit() {
    HostState::Get().quitting = true;
}

void Host::Fail(std::string reason) {
    HostState& host = HostState::Get();
    if (!host.failure)
        host.failure = std::move(reason);
    host.quitting = true;
}

bool Host::IsLockstep() {
    return HostState::Get().lockstep;
}

} // namespace engine
