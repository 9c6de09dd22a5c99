/*
 * Moves a shown number towards its target in whole steps, ticking only while a count runs.
 */
#include "ui/numbers/CountingNumber.h"

#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/util/Numbers.h"

namespace ui {

using namespace engine;

void CountingNumber::SetNumber(int number, float duration) {
    if (number == m_targetNumber && (IsCounting() || number == GetNumber()))
        return;
    if (duration == 0)
        SetNumberRapid(number);
    else
        StartCount(number, duration);
}

void CountingNumber::Describe(Fields& fields) {
    fields("NumberInterval", NumberInterval);
    fields("Align", Align);
}

void CountingNumber::StartCount(int target, float duration) {
    m_targetNumber = target;
    m_duration = duration;
    m_curMotionStartTime = m_lastChangeTime = Time::Real();
    SetTicking(true);
}

void CountingNumber::Update() {
    if (!IsCounting()) {
        SetTicking(false);
        return;
    }

    // In doubles, which hold every int, so that a large count cannot step past its target.
    const double shown = GetNumber();
    const double share = m_duration > 0 ? Clamp01((Time::Real() - m_lastChangeTime) / m_duration) : 1;
    // The share applies to what is left since the last change, so the count slows down: from 0 to
    // 100, half the duration gives 50 and another half 75. Truncated steps lose no time, as
    // m_lastChangeTime moves only with the number.
    const int next = TruncateToInt(shown + share * (m_targetNumber - shown));
    if (next != GetNumber()) {
        m_lastChangeTime = Time::Real();
        SetNumberRapid(next);
    }
    if (next == m_targetNumber) {
        // Cleared before the callback, so that a count started there is not wiped out.
        m_curMotionStartTime = 0;
        OnCountFinished();
    }
}

} // namespace ui
