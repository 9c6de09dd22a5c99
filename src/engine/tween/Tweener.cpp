/*
 * Plays an authored tween by moving a factor between 0 and 1, in the direction set by Play. Update
 * waits for the delay, steps the factor and hands it to Sample, which eases it for the subclass's
 * OnUpdate. A single play ends in Finish, while the other styles carry the overshoot on.
 */
#include "engine/tween/Tweener.h"

#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"

namespace engine {

void Tweener::Describe(Fields& fields) {
    fields("duration", duration);
    fields("delay", delay);
    fields("curve", curve);
    fields("style", style);
    fields("unscaled", unscaled);
    fields("finishMessage", m_finishMessage);
    fields("finishReceiver", m_finishReceiver);
}

void Tweener::Play(bool forward) {
    m_forward = forward;
    SetEnabled(true);
}

void Tweener::ResetToBeginning() {
    m_waited = 0;
    m_factor = m_forward ? 0 : 1;
    Sample(m_factor, false);
}

void Tweener::Restart() {
    // The direction has to be set first, as the reset picks its end by it.
    PlayForward();
    ResetToBeginning();
}

void Tweener::Sample(float factor, bool isFinished) {
    OnUpdate(curve.Evaluate(Clamp01(factor)), isFinished);
}

void Tweener::SetOnFinished(Action handler) {
    m_finishMessage.clear();
    Finished.Clear();
    if (handler)
        Finished.Subscribe(std::move(handler));
}

void Tweener::Update() {
    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    // The frame that uses up the delay does not move; motion begins with the next.
    if (m_waited < delay) {
        m_waited += delta;
        return;
    }

    const float step = duration > 0 ? delta / duration : 1;
    m_factor += m_forward ? step : -step;
    if (m_forward ? m_factor >= 1 : m_factor <= 0) {
        if (style == TweenStyle::Once) {
            Finish();
            return;
        }
        // A forward factor of 1.25 is 0.25 beyond. Loop goes on from 0.25; PingPong turns round
        // and goes on from 0.75.
        const float beyond = Repeat(m_forward ? m_factor - 1 : -m_factor, 1);
        if (style == TweenStyle::PingPong)
            m_forward = !m_forward;
        m_factor = m_forward ? beyond : 1 - beyond;
    }
    Sample(m_factor, false);
}

void Tweener::Rearm(float seconds) {
    duration = seconds;
    delay = 0;
    curve = Ease::Linear;
    style = TweenStyle::Once;
    m_factor = 0;
    SetOnFinished(nullptr);
    PlayForward();
}

void Tweener::Finish() {
    m_factor = Clamp01(m_factor);
    Sample(m_factor, true);
    // Before the handlers, so that they can play it again.
    SetEnabled(false);
    if (!m_finishMessage.empty()) {
        // A copy, as the receiver may call SetOnFinished, which clears the member.
        const std::string name = m_finishMessage;
        (m_finishReceiver ? *m_finishReceiver : Owner()).Send({.name = name, .sender = GetNode()});
    }
    Finished();
}

} // namespace engine
