#pragma once

#include "engine/util/Enum.h"
#include "engine/util/Math.h"

#include <functional>
#include <span>
#include <string>

namespace engine {

// Escape is also the Back key. The left and right modifier keys count as one.
NAMED_ENUM(Key, Escape, Return, Tab, Space, Backspace, Delete, Left, Right, Up, Down, Home, End, PageUp, PageDown,
           Control, Shift, Alt, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z, Digit0,
           Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, F1, F2, F3, F4, F5, F6, F7, F8, F9,
           F10, F11, F12);

// A finger, like the left button, is Primary.
enum class PointerButton { Primary, Secondary };

struct PointerEvent {
    // Cancel ends a press that should count for nothing.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    // In screen units from the bottom left.
    Vec2 position;
    // The mouse, and the first finger on the screen, are 0.
    int finger = 0;
    PointerButton button = PointerButton::Primary;
};

// What a text field needs, in the order in which it was typed.
struct TypingEvent {
    // Composition is the input method's unfinished text, which replaces the last such. Keys repeat while held.
    enum class Kind { Text, Composition, KeyPress };

    Kind kind = Kind::Text;
    std::string text;
    Key key = Key::Escape;
    bool control = false;
    bool shift = false;
};

// The pointers and keys as of this frame. The window and the test harness feed it in the same way; what they inject
// shows in the next frame, and a press and its release within one frame both show.
class Input {
public:
    static bool IsHeld(Key key);
    static bool WentDown(Key key);
    static bool WentUp(Key key);

    // Of pointer 0.
    static bool IsHeld(PointerButton button);
    static bool WentDown(PointerButton button);
    static bool WentUp(PointerButton button);
    static Vec2 PointerPosition();

    // Of every pointer, in order. The mouse also moves with no button held.
    static std::span<const PointerEvent> PointerEvents();
    // Notches in this frame; positive away from the user.
    static float Wheel();

    static std::span<const TypingEvent> TypingEvents();
    // Lets the input method work, beside a field in screen units.
    static void StartTyping(const Rect& field);
    static void StopTyping();
    static bool IsTyping();
    // The desktop's when there is a window, else one of its own.
    static std::string Clipboard();
    static void SetClipboard(const std::string& text);

    // Whether a widget would take a press there. The widgets supply the test.
    static bool IsOverWidget(Vec2 position);
    static bool IsPointerOverWidget() { return IsOverWidget(PointerPosition()); }
    static void SetWidgetTest(std::function<bool(Vec2)> test);

    static void Inject(const PointerEvent& event);
    static void InjectKey(Key key, bool down);
    static void InjectWheel(float notches);
    static void InjectText(std::string text);
    static void InjectComposition(std::string text);
    // Cancels every press and lets go of every key, as when the window loses the focus.
    static void InjectReleaseAll();

    // For the runtime: takes in what was injected.
    static void BeginFrame();
};

} // namespace engine
