#include "buildings/objects/Building.h"

#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "core/base/Timer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace buildings {

using namespace core;
using namespace engine;

namespace {

constexpr float AnimObjectLinger = 0.1f;

} // namespace

REGISTER_COMPONENT(Building);
REGISTER_COMPONENT(BuildingLocked);
REGISTER_COMPONENT(BuildingAnim);

void Building::Describe(Fields& fields) {
    fields("isUnlockAnim", isUnlockAnim);
    fields("buildingGroup", buildingGroup);
}

void Building::Awake() {
    RefreshParts();
}

void Building::Start() {
    GetBuildGroup();
    RefreshAttachs();
}

void Building::RefreshParts() {
    buildingParts.clear();
    buildingAttachs.clear();
    // TODO(map): collect the parts and attachments once the pressable base and the transform recorder exist
}

int Building::GetBuildGroup() {
    if (buildingGroup != 0)
        return buildingGroup;
    std::string name = Owner().Name();
    if (name.ends_with("VLP")) {
        name.resize(name.size() - 3);
        Owner().SetName(name);
    }
    if (!name.empty())
        name.pop_back();
    const Handle<BuildingObjectManager> manager = BuildingObjectManager::Singleton();
    buildingGroup = manager ? manager->GetBuildingGroupByName(name) : 0;
    return buildingGroup;
}

void Building::RefreshAttachs() {
    // TODO(map): attachments show as they unlock, once they exist
}

void Building::SetActive(bool active) {
    m_active = active;
    Owner().SetActive(active);
    if (active)
        RefreshAttachs();
}

void Building::ResetDepth() {
    RefreshParts();
}

void Building::PlayChangeBuildingAnim() {}

void Building::PlayUnlockBeginAnim() {}

bool Building::PlayUnlockAttachAnim(int id) {
    return id >= 1 && id <= static_cast<int>(buildingAttachs.size());
}

void Building::PlayPressAttachAnim(const BuildingPart&) {}

void Building::UnloadDynamicAnimation() {}

NodeHandle Building::GetBuildingPart(int) const {
    return nullptr;
}

void Building::DestroyObject() {
    Owner().Destroy();
}

void BuildingLocked::Describe(Fields& fields) {
    Building::Describe(fields);
    fields("hasDisapearAnim", hasDisapearAnim);
}

void BuildingLocked::Start() {
    Building::Start();
}

bool BuildingLocked::DestroyOrDisapear() {
    if (!hasDisapearAnim) {
        DestroyObject();
        return false;
    }
    if (std::exchange(m_disapearAnimPlayed, true))
        return false;
    return true;
}

void BuildingAnim::DestroyAnim() {
    Invoke(destroyCb);
    const NodeHandle self = GetNode();
    Timer::AddDelayFunc(AnimObjectLinger, [self] {
        if (self)
            self->Destroy();
    });
}

} // namespace buildings
