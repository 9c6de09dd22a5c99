/*
 * Shows and hides a building's objects by the state number of its group. When a switcher starts,
 * it finds the group through the building beside it and applies the manager's current state, so a
 * building that loads late catches up. BuildingStateChange works the other way and sets a group's
 * state when it starts.
 */
#include "buildings/objects/BuildingState.h"

#include "buildings/groups/BuildingStateManager.h"
#include "buildings/objects/Building.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace buildings {

using namespace engine;

REGISTER_COMPONENT(BuildingState);
REGISTER_COMPONENT(BuildingStateHideObject);
REGISTER_COMPONENT(BuildingStateMultiObject);
REGISTER_COMPONENT(BuildingStateChange);

void IBuildingState::Start() {
    _building = Owner().Get<Building>();
    const int group = _building ? _building->GetBuildGroup() : 0;
    Refresh(BuildingStateManager::Instance().GetBuildingState(group));
}

void BuildingState::Describe(Fields& fields) {
    fields("states", states);
}

void BuildingState::Refresh(int activeId) {
    _activeIndex = activeId;
    // The state number is the index, so empty slots must stay: with {A, none, C}, state 2 shows C
    // and hides A, while state 1 or 3 hides both.
    for (size_t k = 0; k < states.size(); ++k) {
        if (states[k])
            states[k]->SetActive(static_cast<int>(k) == activeId);
    }
}

void BuildingStateHideObject::Describe(Fields& fields) {
    fields("hideObjects", hideObjects);
}

void BuildingStateHideObject::Refresh(int activeId) {
    _activeIndex = activeId;
    for (const NodeHandle& object : hideObjects) {
        if (object)
            object->SetActive(activeId == 0);
    }
}

void BuildingStateMultiObject::Entry::Describe(Fields& fields) {
    fields("objects", objects);
}

void BuildingStateMultiObject::Describe(Fields& fields) {
    fields("states", states);
}

void BuildingStateMultiObject::Refresh(int activeId) {
    _activeIndex = activeId;
    // An object belongs in one entry only: listed under 0 and 1, it is shown and then hidden again
    // in state 0.
    for (size_t k = 0; k < states.size(); ++k) {
        for (const NodeHandle& object : states[k].objects) {
            if (object)
                object->SetActive(static_cast<int>(k) == activeId);
        }
    }
}

void BuildingStateChange::Describe(Fields& fields) {
    fields("buildingGroup", buildingGroup);
    fields("id", id);
}

void BuildingStateChange::Start() {
    BuildingStateManager::Instance().ActiveState(buildingGroup, id);
}

} // namespace buildings
