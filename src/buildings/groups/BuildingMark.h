#pragma once

#include "engine/scene/Component.h"
#include "engine/util/Enum.h"

#include <vector>

namespace buildings {

// The map scene that a mark belongs to, whatever its chapter.
NAMED_ENUM(SpecificMap, None = -1, Map1 = 0, Map2 = 1, Map3 = 2, Map4 = 3);

// The point of a map scene at which a building group stands. Its object has the group's name, and the group's objects
// are loaded under it.
class BuildingMark : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    SpecificMap specificMap = SpecificMap::None;
    int buildingGroup = 0;
    int buildingCount = 3;
    // A separate object plays the unlock, and the placeholder is only hidden.
    bool externUnlockAnim = false;
    bool hasUnlockAnimPrefab = false;
    // Nothing stands here until a story shows the group.
    bool needShow = false;
    int chapter = 0;
    int adsFlag = 0;
    int attachCount = 0;
};

// The parent of one chapter's marks.
class BuildingChapterGroup : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    // Finds the marks among the children.
    void Init();

    int chapter = 0;
    std::vector<engine::Handle<BuildingMark>> buildings;
};

} // namespace buildings
