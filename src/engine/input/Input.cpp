/*
 * Holds input in two snapshots: the Inject functions write to the next one and the queries read
 * the current one, so answers stay the same throughout a frame. BeginFrame copies next over
 * current, then clears from next what belongs to a single frame, while held keys, held buttons and
 * the pointer position carry over. A separate list of open presses lets InjectReleaseAll cancel
 * each of them.
 */
#include "engine/input/Input.h"

#include "engine/platform/Window.h"
#include "engine/util/Singletons.h"

#include <bitset>

namespace engine {

namespace {

// Sizes the key bitsets, so F12 must stay the last key in the enumeration.
constexpr size_t KeyCount = ToInt(Key::F12) + 1;

// Held state with its edges kept apart. A press and release within one frame sets both edges and
// leaves held false, so a quick tap is not lost.
template <size_t Size>
struct Switches {
    void Set(size_t index, bool down) {
        // Setting the state it already has records no edge, so a repeating key goes down only
        // once.
        if (held[index] != down)
            (down ? wentDown : wentUp)[index] = true;
        held[index] = down;
    }

    void ForgetEdges() {
        wentDown.reset();
        wentUp.reset();
    }

    std::bitset<Size> held;
    std::bitset<Size> wentDown;
    std::bitset<Size> wentUp;
};

// Everything that there is to know about one frame's input.
struct Snapshot {
    Switches<KeyCount> keys;
    // One for each PointerButton; a further button needs a larger size.
    Switches<2> buttons;
    Vec2 position;
    float wheel = 0;
    std::vector<PointerEvent> pointerEvents;
    std::vector<TypingEvent> typingEvents;
};

struct State {
    Snapshot current;
    Snapshot next;
    // The latest event of each press that has not ended.
    std::vector<PointerEvent> presses;
    std::function<bool(Vec2)> widgetTest;
    std::string clipboard;
    bool typing = false;
};

State& Get() {
    return Singletons::Get<State>();
}

// Presses are told apart by finger and button together, so the mouse can have two open at once,
// and a move updates both.
void TrackPress(std::vector<PointerEvent>& presses, const PointerEvent& event) {
    if (event.phase == PointerEvent::Phase::Move) {
        for (PointerEvent& press : presses) {
            if (press.finger == event.finger)
                press.position = event.position;
        }
        return;
    }
    // Erasing comes first for Down as well, so a repeated Down replaces the earlier press instead
    // of adding a second.
    std::erase_if(presses, [&](const PointerEvent& press) {
        return press.finger == event.finger && press.button == event.button;
    });
    if (event.phase == PointerEvent::Phase::Down)
        presses.push_back(event);
}

} // namespace

bool Input::IsHeld(Key key) {
    return Get().current.keys.held[ToInt(key)];
}

bool Input::WentDown(Key key) {
    return Get().current.keys.wentDown[ToInt(key)];
}

bool Input::WentUp(Key key) {
    return Get().current.keys.wentUp[ToInt(key)];
}

bool Input::IsHeld(PointerButton button) {
    return Get().current.buttons.held[ToInt(button)];
}

bool Input::WentDown(PointerButton button) {
    return Get().current.buttons.wentDown[ToInt(button)];
}

bool Input::WentUp(PointerButton button) {
    return Get().current.buttons.wentUp[ToInt(button)];
}

Vec2 Input::PointerPosition() {
    return Get().current.position;
}

std::span<const PointerEvent> Input::PointerEvents() {
    return Get().current.pointerEvents;
}

float Input::Wheel() {
    return Get().current.wheel;
}

std::span<const TypingEvent> Input::TypingEvents() {
    return Get().current.typingEvents;
}

void Input::StartTyping(const Rect& field) {
    // Set with or without a window, so IsTyping also works when there is none.
    Get().typing = true;
    if (Window* window = Window::Shown())
        window->SetTypingField(field);
}

void Input::StopTyping() {
    Get().typing = false;
    if (Window* window = Window::Shown())
        window->SetTypingField(std::nullopt);
}

bool Input::IsTyping() {
    return Get().typing;
}

std::string Input::Clipboard() {
    return Window::Shown() ? Window::Clipboard() : Get().clipboard;
}

void Input::SetClipboard(const std::string& text) {
    if (Window::Shown())
        Window::SetClipboard(text);
    else
        Get().clipboard = text;
}

bool Input::IsOverWidget(Vec2 position) {
    const State& state = Get();
    // Until a test is supplied, no position counts as over a widget.
    return state.widgetTest && state.widgetTest(position);
}

void Input::SetWidgetTest(std::function<bool(Vec2)> test) {
    Get().widgetTest = std::move(test);
}

void Input::Inject(const PointerEvent& event) {
    State& state = Get();
    // Done before the finger check below, so presses of the other fingers can be cancelled too.
    TrackPress(state.presses, event);
    state.next.pointerEvents.push_back(event);
    // The other fingers appear only in the event list; the button queries and the pointer position
    // follow pointer 0.
    if (event.finger != 0)
        return;
    state.next.position = event.position;
    // Written directly rather than through Set, so a cancelled press ends without WentUp reporting
    // a release.
    if (event.phase == PointerEvent::Phase::Cancel)
        state.next.buttons.held[ToInt(event.button)] = false;
    else if (event.phase != PointerEvent::Phase::Move)
        state.next.buttons.Set(ToInt(event.button), event.phase == PointerEvent::Phase::Down);
}

void Input::InjectKey(Key key, bool down) {
    Snapshot& next = Get().next;
    // Comes before the typing event, which reads the modifiers from the updated state. Each repeat
    // adds another KeyPress although it makes no edge.
    next.keys.Set(ToInt(key), down);
    if (down) {
        next.typingEvents.push_back({TypingEvent::Kind::KeyPress,
                                     {},
                                     key,
                                     next.keys.held[ToInt(Key::Control)],
                                     next.keys.held[ToInt(Key::Shift)]});
    }
}

void Input::InjectWheel(float notches) {
    // Added up, since several wheel events may arrive within one frame.
    Get().next.wheel += notches;
}

void Input::InjectText(std::string text) {
    Get().next.typingEvents.push_back({TypingEvent::Kind::Text, std::move(text)});
}

void Input::InjectComposition(std::string text) {
    Get().next.typingEvents.push_back({TypingEvent::Kind::Composition, std::move(text)});
}

void Input::InjectReleaseAll() {
    // Inject removes each press from the tracked list through TrackPress, so the loop must run
    // over a list taken out of the state.
    for (PointerEvent press : std::exchange(Get().presses, {})) {
        press.phase = PointerEvent::Phase::Cancel;
        Inject(press);
    }
    // Clears the held keys without release edges, so WentUp stays silent for them.
    Get().next.keys.held.reset();
}

void Input::BeginFrame() {
    State& state = Get();
    // A copy and not a move: next must keep the held state and position for the frame after.
    state.current = state.next;
    state.next.keys.ForgetEdges();
    state.next.buttons.ForgetEdges();
    state.next.wheel = 0;
    state.next.pointerEvents.clear();
    state.next.typingEvents.clear();
}

} // namespace engine
