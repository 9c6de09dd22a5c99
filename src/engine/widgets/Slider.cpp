/*
 * Keeps a number within a range and shows it through the anchors of a knob and a fill. A drag is
 * turned into a fraction of the track, then into a value, and goes through SetValue, which redraws
 * and reports only real changes.
 */
#include "engine/widgets/Slider.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Image.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float value) {
    // Rounding comes before clamping, so the ends hold even when they aren't whole: 2.6 becomes 3,
    // then 2.5 if that is the maximum.
    value = std::isnan(value) ? m_min : Clamp(m_wholeNumbers ? std::round(value) : value, m_min, m_max);
    if (value == m_value)
        return;
    m_value = value;
    ShowValue();
    Changed(value);
}

void Slider::SetRange(float min, float max) {
    m_min = min;
    m_max = max;
    SetValue(m_value);
    // The same value lies at another fraction of a new range, and SetValue skips the redraw when
    // the value stays.
    ShowValue();
}

float Slider::Fraction() const {
    return m_max > m_min ? Clamp01((m_value - m_min) / (m_max - m_min)) : 0;
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", m_value);
    fields("min", m_min);
    fields("max", m_max);
    fields("wholeNumbers", m_wholeNumbers);
    fields("vertical", m_vertical);
    fields("fill", m_fill);
    fields("knob", m_knob);
}

void Slider::OnFieldsChanged() {
    if (IsLive())
        ShowValue();
}

void Slider::OnDrag(const WidgetPointer& pointer) {
    if (!IsUsable())
        return;
    // The knob's parent serves as the track if it has a rectangle, else the slider's own.
    const Handle<AnchoredRect> knobTrack = m_knob ? m_knob->Owner().Parent()->Get<AnchoredRect>() : nullptr;
    AnchoredRect& track = knobTrack ? *knobTrack : Box();
    const Rect rect = track.LocalRect();
    Vec2 fractions = (Vec2(track.Owner().InverseTransformPoint(pointer.world)) - rect.Min()) / rect.Size();
    if (track.TurnsContent())
        fractions.x = 1 - fractions.x;
    // A quarter of the way along a range of 10 to 30 gives 15.
    SetValue(Lerp(m_min, m_max, fractions[m_vertical]));
}

void Slider::ShowValue() {
    const auto withFraction = [this](Vec2 anchor) {
        anchor[m_vertical] = Fraction();
        return anchor;
    };
    if (m_knob)
        m_knob->SetAnchors(withFraction(m_knob->AnchorMin()), withFraction(m_knob->AnchorMax()));
    if (!m_fill)
        return;
    const Handle<Image> image = m_fill->Owner().Get<Image>();
    // An image with a fill mode is cut by amount; any other is stretched from the start by its
    // anchors.
    if (image && image->Fill() != ImageFill::None)
        image->SetFillAmount(Fraction());
    else
        m_fill->SetAnchors(Vec2(0), withFraction(Vec2(1)));
}

} // namespace engine
