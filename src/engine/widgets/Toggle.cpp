/*
 * Switches toggles and keeps their groups. SetOn, SetOnSilently and clicks all end in Assign,
 * which turns off the group's selected toggle before this one goes on. The group holds a list of
 * handles, which toggles enter through JoinGroup.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::SetOn(bool on) {
    Assign(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Assign(on, false);
}

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    if (m_group)
        RemoveFirst(m_group->m_members, Handle(this));
    m_group = group;
    JoinGroup();
}

void Toggle::Describe(Fields& fields) {
    Button::Describe(fields);
    fields("on", m_on);
    fields("whenOn", m_whenOn);
    fields("whenOff", m_whenOff);
    fields("group", m_group);
}

void Toggle::Awake() {
    ShowValue();
}

void Toggle::OnActivated() {
    if (!m_on || !m_group || m_group->m_allowNone)
        SetOn(!m_on);
}

void Toggle::Assign(bool on, bool notify) {
    if (on == m_on)
        return;
    // The nested call passes false, so it looks for no further toggle. It also passes on notify,
    // so a silent change is silent for both.
    if (const Handle<Toggle> other = on && m_group ? m_group->Selected() : nullptr)
        other->Assign(false, notify);
    m_on = on;
    ShowValue();
    if (notify)
        Changed(on);
}

void Toggle::ShowValue() {
    if (m_whenOn)
        m_whenOn->SetActive(m_on);
    if (m_whenOff)
        m_whenOff->SetActive(!m_on);
}

void Toggle::JoinGroup() {
    if (!m_group || Contains(m_group->m_members, Handle(this)))
        return;
    // Handles of toggles that are gone are dropped whenever a new one joins.
    std::erase(m_group->m_members, nullptr);
    m_group->m_members.emplace_back(this);
}

Handle<Toggle> ToggleGroup::Selected() const {
    for (const Handle<Toggle>& member : m_members) {
        if (member && member->IsOn())
            return member;
    }
    return nullptr;
}

void ToggleGroup::SetAllOff() {
    // Walks a copy, because a Changed handler may call SetGroup and alter the list.
    for (const Handle<Toggle>& member : std::vector(m_members)) {
        if (member)
            member->SetOn(false);
    }
}

void ToggleGroup::Describe(Fields& fields) {
    fields("allowNone", m_allowNone);
}

} // namespace engine
