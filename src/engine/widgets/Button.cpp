/*
 * Turns presses into a drawn sink and spring, and clicks into a sound and an event. Press and
 * release only record a starting scale and a time; DrawnScale works out the current scale from
 * them whenever the button is styled, so nothing has to be updated each frame.
 */
#include "engine/widgets/Button.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Painter.h"

namespace engine {

REGISTER_COMPONENT(Button);

namespace {

constexpr float SinkSeconds = 0.06f;
constexpr float SpringSeconds = 0.45f;
// Per second, and in radians a second.
constexpr float SpringDamping = 10;
constexpr float SpringFrequency = 28;

void PlayAlways(const std::string& name) {
    Audio::Play(name);
}

void (*playSound)(const std::string&) = PlayAlways;

} // namespace

void Button::WireSound(void (*play)(const std::string& name)) {
    // Null brings back the default, so the pointer can always be called.
    playSound = play ? play : PlayAlways;
}

void Button::Click() {
    if (!IsUsable())
        return;
    if (!m_sound.empty())
        playSound(m_sound);
    OnActivated();
    Clicked();
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Names("sound", "sound", m_sound);
    fields("pressedScale", m_pressedScale);
}

void Button::Style(Painter& painter) {
    Control::Style(painter);
    // Scaling about the middle of the box keeps the button centred while it sinks, wherever its
    // pivot is.
    if (const float scale = DrawnScale(); scale != 1)
        painter.ScaleAbout(Owner().TransformPoint({Box().LocalRect().Center(), 0}), scale);
}

void Button::OnPress(const WidgetPointer&) {
    if (IsUsable())
        SetPressed(true);
}

void Button::OnRelease(const WidgetPointer&) {
    // Usability is not asked here, so a button switched off while held still comes back up.
    if (m_pressed)
        SetPressed(false);
}

void Button::OnDisable() {
    m_pressed = false;
    // A starting scale of 1 makes the spring flat, so the button does not bounce when enabled
    // again.
    m_scaleAtChange = 1;
}

void Button::SetPressed(bool pressed) {
    // Even the quickest tap springs back from all the way down.
    m_scaleAtChange = pressed ? DrawnScale() : m_pressedScale;
    m_changeTime = Time::Real();
    m_pressed = pressed;
}

float Button::DrawnScale() const {
    const float elapsed = Time::Real() - m_changeTime;
    if (m_pressed)
        return Lerp(m_scaleAtChange, m_pressedScale, elapsed / SinkSeconds);
    if (elapsed >= SpringSeconds)
        return 1;
    // From 0.92 it passes 1 after about 0.056 s and peaks near 1.026 at 0.11 s. At the cut-off
    // less than 0.001 is left, so the end does not jump visibly.
    return 1 + (m_scaleAtChange - 1) * std::exp(-SpringDamping * elapsed) * std::cos(SpringFrequency * elapsed);
}

} // namespace engine
