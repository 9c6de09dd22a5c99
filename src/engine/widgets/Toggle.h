#pragma once

#include "engine/widgets/Button.h"

namespace engine {

class ToggleGroup;

// A button that is on or off, and shows one object or another to say which.
class Toggle : public Button {
public:
    // Raised whenever the value changes, by a click or from code. In a group, the toggle that goes off is told first.
    Event<bool> Changed;

    bool IsOn() const { return m_on; }
    void SetOn(bool on);
    void SetOnSilently(bool on);

    Handle<ToggleGroup> Group() const { return m_group; }
    void SetGroup(Handle<ToggleGroup> group);

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override { JoinGroup(); }

private:
    void Awake() override;
    void OnActivated() override;
    void Assign(bool on, bool notify);
    void ShowValue();
    void JoinGroup();

    bool m_on = false;
    NodeHandle m_whenOn;
    NodeHandle m_whenOff;
    Handle<ToggleGroup> m_group;
};

// Keeps at most one of its toggles on, whether they are active or not. Code may always switch that one off; a click
// does so only with `allowNone`.
class ToggleGroup : public Component {
public:
    // Null when all are off.
    Handle<Toggle> Selected() const;
    void SetAllOff();

    void Describe(Fields& fields) override;

private:
    friend class Toggle;

    std::vector<Handle<Toggle>> m_members;
    bool m_allowNone = false;
};

} // namespace engine
