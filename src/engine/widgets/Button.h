#pragma once

#include "engine/widgets/Control.h"

namespace engine {

// A control that is clicked. It sinks under the finger and springs back; that is only drawn, so the object's own scale
// is free for clips and tweens.
class Button : public Control {
public:
    Event<> Clicked;

    // What a tap does: nothing unless the button is usable.
    void Click();
    bool IsPressed() const { return m_pressed; }
    // The name of the sound of a click; empty for none.
    void SetSound(std::string name) { m_sound = std::move(name); }
    // Every click's sound is played through this; the game sends it through its sound switch. Unwired, it plays.
    static void WireSound(void (*play)(const std::string& name));

    void Describe(Fields& fields) override;
    void Style(Painter& painter) override;
    void OnPress(const WidgetPointer& pointer) override;
    void OnRelease(const WidgetPointer& pointer) override;
    void OnClick(const WidgetPointer&) override { Click(); }

protected:
    void OnDisable() override;
    // Runs before the Clicked handlers.
    virtual void OnActivated() {}

private:
    float DrawnScale() const;
    void SetPressed(bool pressed);

    std::string m_sound;
    float m_pressedScale = 0.92f;
    bool m_pressed = false;
    // The drawn scale and the real time at the last press or release.
    float m_scaleAtChange = 1;
    float m_changeTime = 0;
};

} // namespace engine
