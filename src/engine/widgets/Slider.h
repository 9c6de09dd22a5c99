#pragma once

#include "engine/widgets/Control.h"

namespace engine {

// A value in a range, shown by a fill and a knob; one that is not interactable is a progress bar. A fill that is a
// partly filled Image gets the fraction as its amount. Any other fill is stretched over that part of its parent.
class Slider : public Control {
public:
    // Raised whenever the value changes, by the pointer or from code.
    Event<float> Changed;

    float Value() const { return m_value; }
    // Clamped to the range; not-a-number counts as the minimum.
    void SetValue(float value);
    float MinValue() const { return m_min; }
    float MaxValue() const { return m_max; }
    void SetRange(float min, float max);
    // From 0 to 1.
    float Fraction() const;

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;
    void Style(Painter&) override {}
    bool TakesPresses() const override { return IsInteractable(); }
    bool TakesDrags() const override { return IsInteractable(); }
    void OnPress(const WidgetPointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const WidgetPointer& pointer) override;

private:
    void OnEnable() override { ShowValue(); }
    void ShowValue();

    float m_value = 0;
    float m_min = 0;
    float m_max = 1;
    bool m_wholeNumbers = false;
    bool m_vertical = false;
    Handle<AnchoredRect> m_fill;
    Handle<AnchoredRect> m_knob;
};

} // namespace engine
