/*
 * Runs a placed building object together with the parts and attachments found on its direct
 * children. Awake collects them, Start gives the parts their building and makes them active when
 * the group has several styles, and later calls pass animations, depth and resets on to them. The
 * group number comes from the object's name through BuildingObjectManager unless it was set
 * before. BuildingLocked adds how a placeholder goes, and BuildingAnim removes its own object
 * after a message.
 */
#include "buildings/objects/Building.h"

#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "buildings/objects/BuildingPart.h"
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
    const int group = GetBuildGroup();
    const BuildingGroupData* data = BuildingManager::Instance().FindGroup(group);
    const bool severalStyles = data && data->buildingCount > 1;
    for (const Handle<BuildingPart>& part : buildingParts) {
        if (!part)
            continue;
        part->buildingComponent = this;
        part->active = severalStyles;
    }
    RefreshAttachs();
}

void Building::RefreshParts() {
    buildingParts.clear();
    buildingAttachs.clear();
    // Attachment ids follow the order of the children, from 1, so moving a child changes the id it
    // answers to.
    for (Node* child : Owner().ChildSpan()) {
        if (const Handle<BuildingPart> part = child->Get<BuildingPart>())
            buildingParts.push_back(part);
        if (const Handle<BuildingAttach> attach = child->Get<BuildingAttach>())
            buildingAttachs.push_back(attach);
    }
}

// Bench2VLP is renamed to Bench2, then the copy loses its last character and Bench is looked up. A
// result other than 0 is kept; 0 is looked up again on the next call.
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
    const BuildingManager& data = BuildingManager::Instance();
    const int group = GetBuildGroup();
    for (size_t i = 0; i < buildingAttachs.size(); ++i) {
        if (buildingAttachs[i])
            buildingAttachs[i]->SetActive(_active && data.IsAttachUnlocked(group, static_cast<int>(i) + 1));
    }
}

void Building::SetActive(bool active) {
    // Stored first, because RefreshAttachs reads it: while the building is inactive no attachment
    // is switched on, not even an unlocked one.
    _active = active;
    Owner().SetActive(active);
    if (active) {
        RefreshAttachs();
        return;
    }
    for (const Handle<BuildingPart>& part : buildingParts) {
        if (part)
            part->ResetTransform();
    }
    for (const Handle<BuildingAttach>& attach : buildingAttachs) {
        if (attach)
            attach->ResetTransform();
    }
}

void Building::ResetDepth() {
    // Collects again, so children added or removed since Awake are taken into account.
    RefreshParts();
    const float offset = Owner().LocalPosition().y;
    for (const Handle<BuildingPart>& part : buildingParts) {
        if (part)
            part->ResetDepth(offset);
    }
    for (const Handle<BuildingAttach>& attach : buildingAttachs) {
        if (attach)
            attach->ResetDepth(offset);
    }
}

void Building::PlayChangeBuildingAnim() {
    for (const Handle<BuildingPart>& part : buildingParts) {
        if (part)
            part->PlayChangeBuildingAnim();
    }
    for (const Handle<BuildingAttach>& attach : buildingAttachs) {
        if (attach)
            attach->PlayChangeBuildingAnim();
    }
}

void Building::PlayUnlockBeginAnim() {
    for (const Handle<BuildingPart>& part : buildingParts) {
        if (part)
            part->PlayUnlockAnim();
    }
}

// Valid ids run from 1 to the number of attachments; false tells the caller that no animation was
// started.
bool Building::PlayUnlockAttachAnim(int id) {
    if (id < 1 || id > static_cast<int>(buildingAttachs.size()) || !buildingAttachs[id - 1])
        return false;
    buildingAttachs[id - 1]->PlayUnlockAnim();
    return true;
}

void Building::PlayPressAttachAnim(const BuildingPart& part) {
    for (const Handle<BuildingAttach>& attach : buildingAttachs) {
        if (attach && attach->pressLinkPart.Get() == &part)
            attach->PlayPressAnim();
    }
}

void Building::UnloadDynamicAnimation() {
    for (const Handle<BuildingPart>& part : buildingParts) {
        if (part)
            part->UnloadDynamicAnimation();
    }
    for (const Handle<BuildingAttach>& attach : buildingAttachs) {
        if (attach)
            attach->UnloadDynamicAnimation();
    }
}

// An index out of range makes at throw std::out_of_range.
NodeHandle Building::GetBuildingPart(int index) const {
    return buildingParts.at(index)->GetNode();
}

void Building::DestroyObject() {
    Owner().Destroy();
}

void BuildingLocked::Describe(Fields& fields) {
    Building::Describe(fields);
    fields("hasDisapearAnim", hasDisapearAnim);
}

// Has to follow the base, which makes the parts active when there are several styles; a
// placeholder's parts are turned off whatever that number is.
void BuildingLocked::Start() {
    Building::Start();
    for (const Handle<BuildingPart>& part : buildingParts) {
        if (part)
            part->active = false;
    }
}

bool BuildingLocked::DestroyOrDisapear() {
    if (!hasDisapearAnim) {
        DestroyObject();
        return false;
    }
    // The first call plays the animation and gives true; a later one gives false and does not
    // start it again.
    if (std::exchange(_disapearAnimPlayed, true))
        return false;
    for (const Handle<BuildingPart>& part : buildingParts) {
        if (part)
            part->PlayDisapearAnim();
    }
    return true;
}

void BuildingAnim::OnMessage(const Message& message) {
    if (message.name == "DestroyAnim")
        DestroyAnim();
}

void BuildingAnim::DestroyAnim() {
    Invoke(destroyCb);
    const NodeHandle self = GetNode();
    // The handle is captured instead of this, as the object may be gone before the delay ends;
    // then there is nothing left to destroy.
    Timer::AddDelayFunc(AnimObjectLinger, [self] {
        if (self)
            self->Destroy();
    });
}

} // namespace buildings
