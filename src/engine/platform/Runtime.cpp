#include "engine/platform/Runtime.h"

#include "engine/assets/AsyncLoad.h"
#include "engine/assets/PackageResolver.h"
#include "engine/audio/Audio.h"
#include "engine/input/Gestures.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Host.h"
#include "engine/platform/HostState.h"
#include "engine/platform/Settings.h"
#include "engine/platform/Time.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/Window.h"
#include "engine/platform/Workers.h"
#include "engine/render/Graphics.h"
#include "engine/render/backend/PicturePreparer.h"
#include "engine/scene/Registrations.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "engine/tween/Tween.h"
#include "engine/util/Random.h"
#include "engine/widgets/PointerRouter.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace engine {

namespace {

// How long a minimised game sleeps between looks at the quit signal.
constexpr double PausedWaitSeconds = 0.1;
constexpr std::chrono::seconds LongestUnpacedStart{2};
constexpr std::chrono::milliseconds HeldFrameRest{1};
// Between two frames that are shown, so that a load that waits on the player, such as behind a message, does not spin
// without end.
constexpr int MostFramesAhead = 16;

std::atomic<bool> quitSignalled = false;

void CatchQuitSignals() {
    for (const int number : {SIGINT, SIGTERM})
        std::signal(number, [](int) { quitSignalled = true; });
}

} // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    if (Singletons::Find<HostState>())
        throw std::logic_error("the engine is already running");
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

Runtime::~Runtime() {
    Scene::NotifyQuit();
    Preferences::Commit();
    Close();
}

void Runtime::Open(const RuntimeOptions& options) {
    // A peer that hangs up is an error for whoever was writing to it, not the end of the game.
    std::signal(SIGPIPE, SIG_IGN);
    if (options.display != Display::None)
        Host::KeepHeapsForDrawing();

    Singletons::Create<HostState>(options);
    if (options.display != Display::None)
        Host::DrawWindowsTheUsualWay();
    Registrations::ReportClashes();
    Settings::LoadShipped(Host::PackageFolder() / "settings.conf");
    Settings::LoadOverrides(Host::ProfileFolder() / "settings.conf");
    for (const std::string& assignment : options.settings)
        Settings::Assign(assignment);
    Preferences::Open(Host::ProfileFolder());
    AssetResolver::SetCurrent(std::make_shared<PackageResolver>());

    if (options.clock)
        WallClock::SetVirtual(*options.clock, options.zoneOffset);
    else
        WallClock::UseSystem();
    if (options.seed)
        Random::SetSeedSequence(*options.seed);
    if (options.display != Display::None)
        Audio::OpenDevice();
    // Workers read the frame clocks when they log, so the clocks must exist before any worker does.
    Time::SetScale(1);
    Input::SetWidgetTest(&PointerRouter::IsOverWidget);

    const std::vector<std::string> readAhead = options.readAhead ? options.readAhead() : std::vector<std::string>();
    if (options.display != Display::None && !readAhead.empty()) {
        // Opening the window takes a while: this thread reads the first windows' templates meanwhile, and others
        // decode their pictures, and the game goes on until something needs the window, such as the first frame's
        // drawing. The decoders start first: while the window's thread loads the graphics driver, the C library's
        // loader holds up every thread started on this one, and the first pictures with it.
        Singletons::Get<PicturePreparer>();
        Singletons::Create<Window::Opening>(options.display, options.size);
        for (const std::string& name : readAhead) {
            if (const std::shared_ptr<Template> source = PackageResolver::TryFind<Template>(name))
                source->LoadAhead();
        }
    } else if (options.display != Display::None) {
        Singletons::Create<Window>(options.display, options.size);
    }
}

void Runtime::Close() {
    Workers::Stop();
    Routines::Clear();
    Scene::Clear();
    Singletons::DestroyAll();
}

void Runtime::Run() {
    CatchQuitSignals();
    while (!IsQuitting())
        PacedFrame();
}

double Runtime::PacedFrame() {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;

    bool drawn = true;
    if (m_lastFrame) {
        // A late frame is not made up for. Frames run ahead leave the next one's turn where it was.
        const auto length = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / Host::TargetFrameRate()));
        if (m_framesAhead == 0)
            m_due = std::max(m_due + length, Clock::now());
        if (!IsPaced()) {
            // A frame held back for pictures, which other threads decode, would only take a core from them by
            // following at once. One held while the game loads, with its pictures in, goes on with its work.
            if (Graphics::LastFrameAwaitedDecoding())
                std::this_thread::sleep_for(HeldFrameRest);
            m_due = Clock::now();
        } else if (MayRunAhead())
            drawn = false;
        else
            std::this_thread::sleep_until(m_due);
    }
    m_framesAhead = drawn ? 0 : m_framesAhead + 1;
    FollowWindow();
    const Clock::time_point now = Clock::now();
    if (!m_lastFrame)
        m_lastFrame = m_due = m_firstFrame = now;
    RunFrame(Seconds(now - std::exchange(*m_lastFrame, now)).count(), drawn);
    return Seconds(Clock::now() - now).count();
}

bool Runtime::IsPaced() const {
    // The pace keeps what the window shows even. While it still shows nothing but its clear colour, as during the
    // start-up's first frames, there is nothing to keep even, and those frames go as fast as their work allows; a
    // start-up that shows nothing for longer is stuck, and is paced again so that it does not spin. The same holds
    // while the window is still being opened.
    return (!Window::ShownIfOpen() && !Window::IsOpening()) || Graphics::ShownAnything() ||
           std::chrono::steady_clock::now() - m_firstFrame > LongestUnpacedStart;
}

bool Runtime::MayRunAhead() const {
    // Until the window shows something there is no pace to keep, and the frames are not waited for anyway.
    return Window::ShownIfOpen() && Graphics::ShownAnything() && !m_paused && m_framesAhead < MostFramesAhead &&
           std::chrono::steady_clock::now() < m_due && Host::IsLoading();
}

void Runtime::FollowWindow() {
    // Nothing can have happened to a window that is not open yet. A start-up that has had nothing to show in it for as
    // long as frames go unpaced takes it over all the same, so that the desktop's events are handled.
    if (Window::IsOpening() && m_lastFrame && std::chrono::steady_clock::now() - m_firstFrame > LongestUnpacedStart)
        Window::Shown();
    Window* window = Window::ShownIfOpen();
    if (!window)
        return;
    window->PumpEvents(m_paused ? PausedWaitSeconds : 0);
    SetPaused(window->IsMinimised());
    if (window->WasClosed())
        Host::Quit();
}

void Runtime::Frame(double seconds) {
    RunFrame(seconds, true);
}

void Runtime::RunFrame(double seconds, bool drawn) {
    WallClock::Advance(TimeSpan::FromSeconds(seconds));
    // Sound fades out during a pause.
    Audio::Update();
    if (m_paused) {
        Time::SkipReal(seconds);
        return;
    }

    Time::BeginFrame(seconds);
    while (Time::NextFixedStep())
        Scene::Run(Tick::Fixed);

    Input::BeginFrame();
    Gestures::Instance().Recognise();
    PointerRouter::Update();
    Gestures::Instance().Dispatch();
    HttpClient::Dispatch();
    WebRequest::DispatchFileReads();
    AsyncLoads::Dispatch();

    Scene::Run(Tick::Update);
    Routines::Resume(Wait::Phase::Update);
    Tweens::Update();
    Scene::Run(Tick::Animate);
    Scene::Run(Tick::Late);

    if (drawn)
        Graphics::DrawFrame();
    else
        Graphics::LeaveFrameUndrawn();

    Routines::Resume(Wait::Phase::EndOfFrame);
    Scene::DestroyPending();
    Preferences::EndFrame();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(m_paused, paused) == paused)
        return;
    Scene::NotifyPause(paused);
    Preferences::Commit();
}

bool Runtime::IsQuitting() const {
    return HostState::Get().quitting || quitSignalled;
}

const std::optional<std::string>& Runtime::Failure() const {
    return HostState::Get().failure;
}

} // namespace engine
