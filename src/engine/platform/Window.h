#pragma once

#include "engine/platform/Runtime.h"

#include <memory>
#include <thread>

struct SDL_Window;
union SDL_Event;

namespace engine {

// The desktop window with its graphics context; a singleton that the runtime makes. It feeds Input and keeps Screen in
// step with its size. The picture stays landscape: a window of an odd shape gets black bars.
class Window {
public:
    class Opening;

    // Display::None gives only a context, which needs no desktop. Throws with a line fit for the user.
    Window(Display display, Vec2Int size);
    // Waits until the window is open, and draws on this thread from then on. Throws as the other constructor does.
    explicit Window(Opening& opening);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Null when the game runs without a screen. Waits for a window still being opened, and takes it over.
    static Window* Shown();
    // The same, but null while the window is still being opened, rather than wait for it.
    static Window* ShownIfOpen();
    // A window is being opened on another thread, and nothing has waited for it yet.
    static bool IsOpening();
    // Whether this run draws to a window: so from its start, before the window is open.
    static bool Wanted();

    // Handles what the desktop has sent, after waiting up to so long for something.
    void PumpEvents(double waitSeconds = 0);
    bool WasClosed() const { return m_closed; }
    bool IsMinimised() const { return m_minimised; }

    // The bottom left of the picture, in pixels of the window.
    Vec2Int PictureOrigin() const { return m_pictureOrigin; }
    // The picture fills the window, with no bars beside it.
    bool PictureFills() const;
    void Present();
    // The pictures presented so far.
    int64_t Presented() const { return m_presented; }
    // Whether the desktop may have lost what the window showed, such as when it was uncovered or resized, since the
    // last call: the picture must then be drawn again.
    bool TakeExposed() { return std::exchange(m_exposed, false); }
    // Drawn into memory, with no desktop to show it.
    bool IsOffscreen() const { return m_offscreen; }

    // In screen units; none turns the input method off.
    void SetTypingField(const std::optional<Rect>& field);
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    // Tells a player who started the game from the desktop, and so sees no terminal, in a box that waits for them.
    // Nothing happens without a desktop: under the headless drivers, or with no display to show it on.
    static void ShowError(const std::string& line);

private:
    // The library's video system, from start to shutdown.
    struct Video {
        explicit Video(Display display);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };
    struct Opened;

    explicit Window(std::unique_ptr<Opened> opened);
    void Prepare();

    void FitPicture();
    void ToggleFullscreen();
    // From fractions of the window, counted from its top left.
    Vec2 ToScreen(Vec2 fraction) const;
    Vec2 MouseToScreen(int x, int y) const { return ToScreen(Vec2(x, y) / Vec2(m_size)); }

    void OnEvent(const SDL_Event& event);
    void OnWindowEvent(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event) const;
    void OnFinger(const SDL_Event& event);
    void OnKey(const SDL_Event& event);

    Video m_video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
    std::unique_ptr<void, void (*)(void*)> m_context;
    bool m_shown;
    bool m_offscreen = false;
    bool m_closed = false;
    bool m_minimised = false;
    bool m_exposed = true;
    int64_t m_presented = 0;

    // The desktop's units differ from pixels on a dense display.
    Vec2Int m_size{1};
    Vec2Int m_pixels{1};
    Vec2Int m_pictureOrigin{0};
    // The library's id of the finger that has each index.
    std::vector<std::optional<int64_t>> m_fingers;
};

// A window and its graphics context on their way: another thread opens them, which takes a while, so that the thread
// that asked for them goes on with other work meanwhile. The Window made from it takes them over; what none took over
// is closed. Made as a singleton, it is taken over by the first look for the window, such as the first frame's drawing.
class Window::Opening {
public:
    Opening(Display display, Vec2Int size);
    ~Opening();
    Opening(const Opening&) = delete;
    Opening& operator=(const Opening&) = delete;

private:
    friend class Window;

    // Waits for the other thread, and makes the context this thread's.
    std::unique_ptr<Opened> Finish();

    std::unique_ptr<Opened> m_opened;
    std::thread m_thread;
};

} // namespace engine
