#pragma once

#include "engine/util/Event.h"
#include "engine/util/Math.h"

namespace engine {

// Positions are in screen units from the bottom left.
struct Gesture {
    int fingerIndex = 0;
    // The fingers that are down, this one included.
    int touchCount = 1;
    Vec2 position;
    Vec2 startPosition;
    // Since this finger's last swipe event, or since it went down.
    Vec2 deltaPosition;
    // How much the distance between the fingers changed; never negative.
    float deltaPinch = 0;
    // The touch began on a widget.
    bool isOverWidget = false;
};

// Turns pointer events into gestures. A touch sends TouchStart, then either a tap, or a Swipe for each frame in which
// it moves and a SwipeEnd, and last TouchUp. A finger that comes to rest sends one Swipe without any change of
// position, so that its release does not look like a fling. The mouse wheel is a pinch.
class Gestures {
public:
    static Gestures& Instance();

    // Once, as the finger goes down.
    Event<const Gesture&> TouchStart;
    Event<const Gesture&> TouchUp;
    Event<const Gesture&> SimpleTap;
    // In place of the second SimpleTap.
    Event<const Gesture&> DoubleTap;
    // Once, when a finger has rested for the long-tap time; its release is then no tap.
    Event<const Gesture&> LongTap;
    Event<const Gesture&> Swipe;
    Event<const Gesture&> SwipeEnd;
    Event<const Gesture&> PinchIn;
    Event<const Gesture&> PinchOut;

    // While on, as at first, a touch that begins on a widget sends nothing.
    void SetWidgetDetection(bool enabled) { m_widgetDetection = enabled; }
    // While off there are no pinches.
    void SetTwoFingerGestures(bool enabled) { m_twoFingerGestures = enabled; }
    void SetLongTapTime(float seconds) { m_longTapTime = seconds; }

    // For the runtime. Recognise runs before the widgets act on this frame's input, and Dispatch after.
    void Recognise();
    void Dispatch();

private:
    struct Touch {
        Gesture gesture;
        Vec2 reportedPosition;
        float startTime = 0;
        // None once the finger has been reported at rest.
        std::optional<float> lastMoveTime;
        bool withheld = false;
        bool swiping = false;
        // It can no longer become a tap.
        bool spent = false;
    };

    struct Tap {
        Vec2 position;
        float time = 0;
    };

    Touch* FindTouch(int finger);
    void Press(int finger, Vec2 position);
    void Release(Touch& touch, bool cancelled);
    void RecogniseSwipe(Touch& touch);
    void RecogniseTap(const Touch& touch);
    void RecogniseLongTap(Touch& touch);
    void RecognisePinch();
    void RecogniseWheel();
    void Queue(Event<const Gesture&>& event, const Touch& touch);
    void QueuePinch(Vec2 position, float change);

    bool m_widgetDetection = true;
    bool m_twoFingerGestures = true;
    float m_longTapTime = 1;

    std::vector<Touch> m_touches;
    std::optional<Tap> m_lastTap;
    std::optional<float> m_pinchDistance;
    // What is left of the wheel's turns, which are let out over a few frames.
    float m_wheelPinch = 0;
    std::vector<std::pair<Event<const Gesture&>*, Gesture>> m_queue;
};

} // namespace engine
