#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// Fades, or takes the input from, an object and all the widgets under it.
class CanvasGroup : public Widget {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { m_alpha = alpha; }
    // Controls in a group that is not interactable still block the pointer, but do not answer it.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Without this the pointer passes through the whole group.
    bool TakesPointer() const { return m_takesPointer; }
    void SetTakesPointer(bool takes) { m_takesPointer = takes; }

    void Describe(Fields& fields) override;
    void Style(Painter& painter) override;
    bool LetsPointerIn(Vec3) override { return m_takesPointer; }

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_takesPointer = true;
};

} // namespace engine
