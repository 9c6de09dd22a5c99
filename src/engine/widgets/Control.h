#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// A widget that the player works. Its whole rectangle takes the pointer. While it is not interactable it still blocks
// the pointer, but does not answer, and is drawn grey.
class Control : public Widget {
public:
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    // Interactable, live, and in no group that forbids it.
    bool IsUsable() const;

    void Describe(Fields& fields) override;
    void Style(Painter& painter) override;
    bool TakesPresses() const override { return true; }

private:
    bool m_interactable = true;
    bool m_greyWhenLocked = true;
};

} // namespace engine
