/*
 * Keeps one state number for each group and passes a new one to the state components on the direct
 * children of the group's mark.
 */
#include "buildings/groups/BuildingStateManager.h"

#include "buildings/groups/BuildingMark.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "buildings/objects/BuildingState.h"
#include "engine/scene/Node.h"

namespace buildings {

using namespace engine;

int BuildingStateManager::GetBuildingState(int group) const {
    const auto found = _stateDatas.find(group);
    return found == _stateDatas.end() ? 0 : found->second;
}

void BuildingStateManager::ActiveState(int group, int id) {
    _stateDatas[group] = id;
    const Handle<BuildingObjectManager> manager = BuildingObjectManager::Singleton();
    const Handle<BuildingMark> mark = manager ? manager->GetBuildingMark(group) : nullptr;
    // The number is already stored at this point, so a group without a mark on this map still
    // keeps it for later.
    if (!mark)
        return;
    for (const NodeHandle& child : mark->Owner().Children()) {
        for (const Handle<IBuildingState>& state : child->GetAll<IBuildingState>())
            state->Refresh(id);
    }
}

} // namespace buildings
