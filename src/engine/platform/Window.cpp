#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/platform/Host.h"
#include "engine/platform/HostState.h"
#include "engine/platform/Screen.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

namespace engine {

namespace {

constexpr const char* Title = "Quessel";
constexpr float NarrowestAspect = 4.0f / 3;
constexpr float WidestAspect = 2.4f;

// A run of keys that the library numbers in the same order as Key.
struct KeyRun {
    SDL_Keycode first;
    Key key;
    int count = 1;
};

constexpr auto KeyRuns = std::to_array<KeyRun>({
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_TAB, Key::Tab},
    {SDLK_SPACE, Key::Space},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_a, Key::A, 26},
    {SDLK_0, Key::Digit0, 10},
    {SDLK_F1, Key::F1, 12},
});

std::optional<Key> ToKey(SDL_Keycode code) {
    for (const KeyRun& run : KeyRuns) {
        if (code >= run.first && code < run.first + run.count)
            return static_cast<Key>(ToInt(run.key) + code - run.first);
    }
    return std::nullopt;
}

[[noreturn]] void Fail(Display display, std::string_view reason) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", display == Display::None ? "draw" : "open a window", reason));
}

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

// Left to itself, the library would settle for a driver that shows nothing.
const char* DesktopDrivers() {
    if (IsSet("SDL_VIDEODRIVER"))
        return SDL_getenv("SDL_VIDEODRIVER");
    if (IsSet("WAYLAND_DISPLAY"))
        return "x11,wayland";
    if (!IsSet("DISPLAY"))
        Fail(Display::Window, "there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return "x11";
}

SDL_Window* CreateWindow(Display display, Vec2Int size) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Nothing is drawn with depth, and masks seldom draw straight on the window, which then lends them a picture with
    // a stencil (see GlDevice::Draw): a software rasteriser's depth and stencil the size of the window are 8 MB that
    // stay in memory from the first frame.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL;
    flags |= display == Display::None ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (display == Display::Fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(Title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
    if (!window)
        Fail(display, SDL_GetError());
    return window;
}

#if defined(__SANITIZE_ADDRESS__)
#define QUESSEL_CHECKS_LEAKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUESSEL_CHECKS_LEAKS 1
#endif
#endif

// The leak checker runs at exit. By then the library has unloaded the graphics driver that it opened, and what the
// driver still held would count as lost, with no module to name. Every library loaded so far is kept to the end.
void KeepDriversLoaded() {
#ifdef QUESSEL_CHECKS_LEAKS
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            if (info->dlpi_name && *info->dlpi_name)
                static_cast<std::vector<std::string>*>(found)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    // Opened again outside the walk, which holds the loader's lock.
    for (const std::string& name : names)
        dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
}

// The first program that a context builds pays for the shader compiler's own setting up, 7-19 ms on a software
// rasteriser, where later ones take well under a millisecond. This one samples a picture, as the game's programs do.
void WarmShaderCompiler() {
    constexpr const char* Vertex = "#version 300 es\n"
                                   "layout(location = 0) in vec2 a_position;\n"
                                   "void main() { gl_Position = vec4(a_position, 0.0, 1.0); }\n";
    constexpr const char* Fragment = "#version 300 es\n"
                                     "precision mediump float;\n"
                                     "uniform sampler2D u_texture;\n"
                                     "out vec4 o_colour;\n"
                                     "void main() { o_colour = texture(u_texture, vec2(0.5)); }\n";
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] : {std::pair{GL_VERTEX_SHADER, Vertex}, std::pair{GL_FRAGMENT_SHADER, Fragment}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    glDeleteProgram(program);
}

} // namespace

#ifdef QUESSEL_CHECKS_LEAKS
// The address checker learns the extent of a library's thread-local block from the bytes before it, a guess that fails
// on this C library when the block happens to start 16 bytes into a page: the leak check at exit then reads wild
// memory and crashes. Without the guess only the blocks of libraries opened at run time, such as the graphics driver,
// go unscanned, which can add reports but never hide one. The environment's settings still win.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

Window::Video::Video(Display display) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const std::string drivers = display == Display::None ? "offscreen" : DesktopDrivers();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail(display, fmt::format("the display cannot be reached ({})", SDL_GetError()));
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// What the opening of a window gives, or why it failed.
struct Window::Opened {
    explicit Opened(Display display) : video(display), display(display) {}

    void Open(Vec2Int size) {
        try {
            window.reset(CreateWindow(display, size));
            context.reset(SDL_GL_CreateContext(window.get()));
            if (!context)
                Fail(display, fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
        } catch (...) {
            failure = std::current_exception();
        }
    }

    // Begun and ended on the thread that handles the desktop's events.
    Video video;
    Display display;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, &SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> context{nullptr, &SDL_GL_DeleteContext};
    std::exception_ptr failure;
};

Window::Opening::Opening(Display display, Vec2Int size) : m_opened(std::make_unique<Opened>(display)) {
    m_thread = std::thread([opened = m_opened.get(), size] {
        opened->Open(size);
        if (opened->context) {
            // While the thread that takes the window over has other work.
            WarmShaderCompiler();
            // A context is current on one thread at a time.
            SDL_GL_MakeCurrent(opened->window.get(), nullptr);
        }
        // The library keeps state for each thread that calls it, which a thread that it did not start hands back.
        SDL_TLSCleanup();
    });
}

Window::Opening::~Opening() {
    if (m_thread.joinable())
        m_thread.join();
}

std::unique_ptr<Window::Opened> Window::Opening::Finish() {
    // One that failed fails every time it is asked for, as the window that it should have been cannot be had.
    if (m_thread.joinable())
        m_thread.join();
    Opened& opened = Require(m_opened);
    if (opened.failure)
        std::rethrow_exception(opened.failure);
    if (SDL_GL_MakeCurrent(opened.window.get(), opened.context.get()) != 0)
        Fail(opened.display, fmt::format("the graphics context cannot be used ({})", SDL_GetError()));
    return std::move(m_opened);
}

Window::Window(Display display, Vec2Int size)
    : m_video(display), m_window(CreateWindow(display, size), &SDL_DestroyWindow),
      m_context(SDL_GL_CreateContext(m_window.get()), &SDL_GL_DeleteContext), m_shown(display != Display::None) {
    if (!m_context)
        Fail(display, fmt::format("OpenGL ES 3 is not available ({})", SDL_GetError()));
    Prepare();
}

Window::Window(Opening& opening) : Window(opening.Finish()) {}

// The window's own hold on the video system outlasts that of the opening.
Window::Window(std::unique_ptr<Opened> opened)
    : m_video(opened->display), m_window(std::move(opened->window)), m_context(std::move(opened->context)),
      m_shown(opened->display != Display::None) {
    Prepare();
}

void Window::Prepare() {
    KeepDriversLoaded();
    Host::DriverLoaded();
    if (!m_shown)
        return;
    const char* driver = SDL_GetCurrentVideoDriver();
    m_offscreen = driver && std::string_view(driver) == "offscreen";
    SDL_SetWindowMinimumSize(m_window.get(), SmallestWindowSize.x, SmallestWindowSize.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    FitPicture();
}

Window::~Window() = default;

Window* Window::Shown() {
    if (IsOpening())
        Singletons::Create<Window>(Singletons::Existing<Opening>());
    return ShownIfOpen();
}

bool Window::IsOpening() {
    const Opening* opening = Singletons::Find<Opening>();
    return opening && opening->m_opened && !Singletons::Find<Window>();
}

Window* Window::ShownIfOpen() {
    Window* window = Singletons::Find<Window>();
    return window && window->m_shown ? window : nullptr;
}

bool Window::Wanted() {
    return Singletons::Find<HostState>() && HostState::Get().display != Display::None;
}

void Window::Present() {
    ++m_presented;
    SDL_GL_SwapWindow(m_window.get());
}

void Window::SetTypingField(const std::optional<Rect>& field) {
    if (!field) {
        SDL_StopTextInput();
        return;
    }
    const auto toDesktop = [this](Vec2 point) {
        const Vec2 fraction =
            (point / Screen::Size() * Vec2(Screen::Pixels()) + Vec2(m_pictureOrigin)) / Vec2(m_pixels);
        return Vec2Int(Vec2(fraction.x, 1 - fraction.y) * Vec2(m_size));
    };
    const Vec2Int bottomLeft = toDesktop(field->Min());
    const Vec2Int topRight = toDesktop(field->Max());
    const SDL_Rect area{bottomLeft.x, topRight.y, topRight.x - bottomLeft.x, bottomLeft.y - topRight.y};
    SDL_SetTextInputRect(&area);
    if (!SDL_IsTextInputActive())
        SDL_StartTextInput();
}

std::string Window::Clipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void Window::ShowError(const std::string& line) {
    const std::string_view driver = IsSet("SDL_VIDEODRIVER") ? SDL_getenv("SDL_VIDEODRIVER") : "";
    if (driver == "offscreen" || driver == "dummy" || (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")))
        return;
    // The library draws the box through its video system, which the game may not have reached.
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Title, line.c_str(), nullptr) != 0)
        Log::Warning("cannot show the message on the desktop: {}", SDL_GetError());
    if (video)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::FitPicture() {
    SDL_GetWindowSize(m_window.get(), &m_size.x, &m_size.y);
    SDL_GL_GetDrawableSize(m_window.get(), &m_pixels.x, &m_pixels.y);
    m_size = glm::max(m_size, 1);
    m_pixels = glm::max(m_pixels, 1);
    const Vec2 pixels = m_pixels;
    const Vec2Int picture = glm::min(pixels, glm::ceil(Vec2(pixels.y * WidestAspect, pixels.x / NarrowestAspect)));
    m_pictureOrigin = (m_pixels - picture) / 2;
    Screen::SetPixels(picture);
}

bool Window::PictureFills() const {
    return m_pixels == Screen::Pixels();
}

void Window::ToggleFullscreen() {
    const bool isFullscreen = (SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(m_window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 Window::ToScreen(Vec2 fraction) const {
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(m_pixels) - Vec2(m_pictureOrigin);
    return pixel / Vec2(Screen::Pixels()) * Screen::Size();
}

void Window::PumpEvents(double waitSeconds) {
    if (waitSeconds > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(waitSeconds * 1000));
    for (SDL_Event event; SDL_PollEvent(&event);)
        OnEvent(event);
}

void Window::OnEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        m_closed = true;
        break;
    case SDL_WINDOWEVENT:
        OnWindowEvent(event);
        break;
    case SDL_MOUSEMOTION:
        Input::Inject({PointerEvent::Phase::Move, MouseToScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButton(event);
        break;
    case SDL_MOUSEWHEEL:
        Input::InjectWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        OnFinger(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        OnKey(event);
        break;
    case SDL_TEXTINPUT:
        Input::InjectText(event.text.text);
        break;
    case SDL_TEXTEDITING:
        Input::InjectComposition(event.edit.text);
        break;
    default:
        break;
    }
}

void Window::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        FitPicture();
        m_exposed = true;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        m_minimised = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        m_exposed = true;
        break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_minimised = false;
        m_exposed = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::InjectReleaseAll();
        m_fingers.clear();
        break;
    default:
        break;
    }
}

void Window::OnMouseButton(const SDL_Event& event) const {
    const SDL_MouseButtonEvent& mouse = event.button;
    if (mouse.button != SDL_BUTTON_LEFT && mouse.button != SDL_BUTTON_RIGHT)
        return;
    Input::Inject({mouse.state == SDL_PRESSED ? PointerEvent::Phase::Down : PointerEvent::Phase::Up,
                   MouseToScreen(mouse.x, mouse.y), 0,
                   mouse.button == SDL_BUTTON_LEFT ? PointerButton::Primary : PointerButton::Secondary});
}

void Window::OnFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touchpad's fingers are not on the picture.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    auto slot = std::find(m_fingers.begin(), m_fingers.end(), finger.fingerId);
    PointerEvent::Phase phase = PointerEvent::Phase::Move;
    if (event.type == SDL_FINGERDOWN) {
        slot = std::find(m_fingers.begin(), m_fingers.end(), std::nullopt);
        if (slot == m_fingers.end())
            slot = m_fingers.emplace(slot);
        *slot = finger.fingerId;
        phase = PointerEvent::Phase::Down;
    } else if (slot == m_fingers.end()) {
        return;
    } else if (event.type == SDL_FINGERUP) {
        slot->reset();
        phase = PointerEvent::Phase::Up;
    }
    Input::Inject({phase, ToScreen({finger.x, finger.y}), static_cast<int>(slot - m_fingers.begin())});
}

void Window::OnKey(const SDL_Event& event) {
    const SDL_Keysym& symbol = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    const bool togglesFullscreen =
        symbol.sym == SDLK_F11 || (symbol.sym == SDLK_RETURN && (symbol.mod & KMOD_ALT) != 0);
    if (togglesFullscreen && down) {
        if (event.key.repeat == 0)
            ToggleFullscreen();
    } else if (const std::optional<Key> key = ToKey(symbol.sym)) {
        Input::InjectKey(*key, down);
    }
}

} // namespace engine
