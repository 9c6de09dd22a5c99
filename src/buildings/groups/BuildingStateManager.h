#pragma once

#include "core/base/SingletonClass.h"

#include <map>

namespace buildings {

// The visual state of each building group, a number that its state components switch child objects by. It lasts for
// the run and is never stored.
class BuildingStateManager : public core::SingletonClass<BuildingStateManager> {
public:
    // 0 when none was set.
    int GetBuildingState(int group) const;
    // Also refreshes the group's objects, if it stands on this map.
    void ActiveState(int group, int id);
    void Reset() { _stateDatas.clear(); }

private:
    std::map<int, int> _stateDatas;
};

} // namespace buildings
