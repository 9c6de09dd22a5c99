/*
 * Keeps one Touch for each primary finger that is down and derives gestures from how its position
 * and age change from frame to frame. Recognise first applies the frame's pointer events, then
 * checks the remaining touches for swipes, long taps and pinches, and last turns the wheel into
 * pinches. Nothing is sent at once: gestures are queued as copies, and Dispatch later hands them
 * to the listeners in order.
 */
#include "engine/input/Gestures.h"

#include "engine/input/Input.h"
#include "engine/platform/Time.h"
#include "engine/util/Log.h"
#include "engine/util/Singletons.h"

namespace engine {

namespace {

// Distances are in screen units.
constexpr float SwipeThreshold = 12;
constexpr float RestSeconds = 0.08f;
constexpr float DoubleTapSeconds = 0.3f;
constexpr float DoubleTapDistance = 50;
constexpr float PinchPerNotch = 70;
constexpr float WheelShareEachFrame = 0.3f;
constexpr float SmallestWheelStep = 1;

} // namespace

Gestures& Gestures::Instance() {
    return Singletons::Get<Gestures>();
}

void Gestures::Recognise() {
    for (const PointerEvent& event : Input::PointerEvents()) {
        if (event.button != PointerButton::Primary)
            continue;
        Touch* touch = FindTouch(event.finger);
        // A Down for a finger that is already tracked leaves the old touch's position alone. That
        // touch is then released as cancelled, and Press starts a fresh one.
        if (touch && event.phase != PointerEvent::Phase::Down)
            touch->gesture.position = event.position;
        // Release erases the touch, so the pointer must not be used after this.
        if (touch && event.phase != PointerEvent::Phase::Move)
            Release(*touch, event.phase != PointerEvent::Phase::Up);
        if (event.phase == PointerEvent::Phase::Down)
            Press(event.finger, event.position);
    }
    for (Touch& touch : m_touches) {
        RecogniseSwipe(touch);
        RecogniseLongTap(touch);
    }
    RecognisePinch();
    RecogniseWheel();
}

void Gestures::Dispatch() {
    // The queue is emptied before the first listener runs, so whatever gets queued meanwhile waits
    // for the next call and cannot disturb this loop.
    for (const auto& queued : std::exchange(m_queue, {}))
        Guarded([&] { (*queued.first)(queued.second); });
}

Gestures::Touch* Gestures::FindTouch(int finger) {
    const auto found = std::find_if(m_touches.begin(), m_touches.end(),
                                    [finger](const Touch& touch) { return touch.gesture.fingerIndex == finger; });
    return found == m_touches.end() ? nullptr : &*found;
}

void Gestures::Press(int finger, Vec2 position) {
    Touch& touch = m_touches.emplace_back();
    touch.gesture = {.fingerIndex = finger, .position = position, .startPosition = position};
    touch.gesture.isOverWidget = Input::IsOverWidget(position);
    touch.reportedPosition = position;
    touch.startTime = Time::Real();
    // Decided once, at the press: a touch that starts on a widget stays withheld even if it slides
    // off.
    touch.withheld = m_widgetDetection && touch.gesture.isOverWidget;
    // The next pair of fingers must measure afresh, or the jump between two different pairs would
    // count as a pinch.
    m_pinchDistance.reset();
    Queue(TouchStart, touch);
}

void Gestures::Release(Touch& touch, bool cancelled) {
    // The release may carry movement not yet reported, or be what crosses the threshold, so a last
    // Swipe can precede SwipeEnd.
    if (!cancelled)
        RecogniseSwipe(touch);
    if (touch.swiping)
        Queue(SwipeEnd, touch);
    else if (!cancelled && !touch.spent)
        RecogniseTap(touch);
    // Queued before the erase, so that touchCount still includes this finger.
    Queue(TouchUp, touch);
    m_touches.erase(m_touches.begin() + (&touch - m_touches.data()));
    m_pinchDistance.reset();
}

void Gestures::RecogniseSwipe(Touch& touch) {
    Gesture& gesture = touch.gesture;
    // Once set this stays set, so a finger that returns to its start is still swiping and cannot
    // become a tap.
    touch.swiping = touch.swiping || glm::distance(gesture.position, gesture.startPosition) >= SwipeThreshold;
    if (!touch.swiping)
        return;
    // The reported position starts at the press, so the first Swipe includes the way to the
    // threshold: a first jump of 15 units gives a delta of 15, not 3.
    gesture.deltaPosition = gesture.position - std::exchange(touch.reportedPosition, gesture.position);
    if (gesture.deltaPosition != Vec2(0)) {
        touch.lastMoveTime = Time::Real();
        Queue(Swipe, touch);
    } else if (touch.lastMoveTime && Time::Real() - *touch.lastMoveTime >= RestSeconds) {
        // Clearing the time makes the motionless Swipe a single one until the finger moves again.
        touch.lastMoveTime.reset();
        Queue(Swipe, touch);
    }
}

void Gestures::RecogniseTap(const Touch& touch) {
    const Vec2 position = touch.gesture.position;
    // The gap runs from the first tap's release to the second's press: released at 1.0 s and
    // pressed at 1.25 s makes a double tap, however long the second press lasts.
    const bool isSecond = m_lastTap && touch.startTime - m_lastTap->time <= DoubleTapSeconds &&
                          glm::distance(position, m_lastTap->position) <= DoubleTapDistance;
    Queue(isSecond ? DoubleTap : SimpleTap, touch);
    // A double tap is forgotten, so a third quick tap counts as a first one again. Taps over
    // widgets are not remembered either.
    m_lastTap = isSecond || touch.gesture.isOverWidget ? std::nullopt : std::optional(Tap{position, Time::Real()});
}

void Gestures::RecogniseLongTap(Touch& touch) {
    if (touch.swiping || touch.spent || Time::Real() - touch.startTime < m_longTapTime)
        return;
    touch.spent = true;
    Queue(LongTap, touch);
}

void Gestures::RecognisePinch() {
    if (!m_twoFingerGestures || m_touches.size() != 2 || m_touches[0].withheld || m_touches[1].withheld)
        return;
    // Spent from the first frame together, so neither finger ends in a tap or long tap, even if
    // the distance never changes.
    m_touches[0].spent = true;
    m_touches[1].spent = true;
    const Vec2 first = m_touches[0].gesture.position;
    const Vec2 second = m_touches[1].gesture.position;
    const float distance = glm::distance(first, second);
    // The first frame with two fingers has nothing to compare with and only records the distance.
    if (m_pinchDistance)
        QueuePinch((first + second) / 2.0f, distance - *m_pinchDistance);
    m_pinchDistance = distance;
}

void Gestures::RecogniseWheel() {
    if (Input::Wheel() != 0 && m_twoFingerGestures && !(m_widgetDetection && Input::IsPointerOverWidget()))
        m_wheelPinch += Input::Wheel() * PinchPerNotch;
    // One notch adds 70, let out as 21, then 14.7, then 10.29 and so on. Once no more than 1 is
    // left it goes out whole, so the remainder reaches exactly zero instead of shrinking for ever.
    const float step = std::abs(m_wheelPinch) > SmallestWheelStep ? m_wheelPinch * WheelShareEachFrame : m_wheelPinch;
    m_wheelPinch -= step;
    QueuePinch(Input::PointerPosition(), step);
}

void Gestures::Queue(Event<const Gesture&>& event, const Touch& touch) {
    // The count covers withheld touches too, and is set on the queued copy only.
    if (!touch.withheld)
        m_queue.emplace_back(&event, touch.gesture).second.touchCount = Count(m_touches);
}

void Gestures::QueuePinch(Vec2 position, float change) {
    if (change == 0)
        return;
    const Gesture pinch{
        .touchCount = 2, .position = position, .startPosition = position, .deltaPinch = std::abs(change)};
    m_queue.emplace_back(change < 0 ? &PinchIn : &PinchOut, pinch);
}

} // namespace engine
