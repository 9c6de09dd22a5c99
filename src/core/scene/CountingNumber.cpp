#include "core/scene/CountingNumber.h"

#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/util/Numbers.h"

namespace core {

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

int CountingNumber::FirstOffset(int count) const {
    if (Align == NumberAlign::Left)
        return NumberInterval / 2;
    const int span = NumberInterval * (1 - count);
    return Align == NumberAlign::Center ? span / 2 : span - NumberInterval / 2;
}

void CountingNumber::Update() {
    if (!IsCounting()) {
        SetTicking(false);
        return;
    }

    // In doubles, which hold every int, so that a large count cannot step past its target.
    const double shown = GetNumber();
    const double share = m_duration > 0 ? Clamp01((Time::Real() - m_lastChangeTime) / m_duration) : 1;
    const int next = TruncateToInt(shown + share * (m_targetNumber - shown));
    if (next != GetNumber()) {
        m_lastChangeTime = Time::Real();
        SetNumberRapid(next);
    }
    if (next == m_targetNumber) {
        m_curMotionStartTime = 0;
        OnCountFinished();
    }
}

} // namespace core
