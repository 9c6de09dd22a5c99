/*
 * Names the fields of the two map components for the scene system and lets a chapter's parent
 * collect the marks placed under it.
 */
#include "buildings/groups/BuildingMark.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace buildings {

using namespace engine;

REGISTER_COMPONENT(BuildingMark);
REGISTER_COMPONENT(BuildingChapterGroup);

void BuildingMark::Describe(Fields& fields) {
    fields("specificMap", specificMap);
    fields("buildingGroup", buildingGroup);
    fields("buildingCount", buildingCount);
    fields("externUnlockAnim", externUnlockAnim);
    fields("hasUnlockAnimPrefab", hasUnlockAnimPrefab);
    fields("needShow", needShow);
    fields("chapter", chapter);
    fields("adsFlag", adsFlag);
    fields("attachCount", attachCount);
}

void BuildingChapterGroup::Describe(Fields& fields) {
    fields("chapter", chapter);
}

void BuildingChapterGroup::Init() {
    // Clearing first lets Init run again without doubling the marks. Only direct children are
    // looked at, and those without a mark are skipped.
    buildings.clear();
    for (Node* child : Owner().ChildSpan()) {
        if (const Handle<BuildingMark> mark = child->Get<BuildingMark>())
            buildings.push_back(mark);
    }
}

} // namespace buildings
