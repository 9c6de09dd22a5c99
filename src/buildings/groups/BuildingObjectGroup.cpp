/*
 * Turns a mark and a style into a template path, places the template under the mark and hands back
 * its Building. BuildingUtil::Load takes the static template while the group is locked or once all
 * its attachments are unlocked, and the dynamic way in between. The component passes loading and
 * unloading on to the building and its locked counterpart, either of which may be absent.
 */
#include "buildings/groups/BuildingObjectGroup.h"

#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingMark.h"
#include "buildings/objects/Building.h"
#include "core/device/DeviceInfo.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace buildings {

using namespace core;
using namespace engine;

namespace {

constexpr const char* LowTierSuffix = "VLP";
constexpr const char* UnlockAnimSuffix = "UnlockAnim";

Handle<Building> Place(const std::shared_ptr<Template>& asset, const BuildingMark& mark) {
    if (!asset)
        return nullptr;
    const NodeHandle object = asset->Instantiate(mark.GetNode());
    object->SetLocalPosition(Vec3(0));
    object->SetLocalScale(Vec3(1));
    return object->Get<Building>();
}

// The templates that LoadStatic tries for the style, in order.
std::vector<std::string> StaticPaths(const BuildingMark& mark, int index) {
    const std::string path = BuildingUtil::TemplatePath(mark, index);
    // On the lowest tier the reduced template comes first and the ordinary one stands in where
    // there is none.
    if (DeviceInfo::Performance() == DeviceInfo::PerformanceLevel::VeryLow)
        return {path + LowTierSuffix, path};
    return {path};
}

std::shared_ptr<Template> FirstThere(const std::vector<std::string>& paths, std::string* found = nullptr) {
    for (const std::string& path : paths) {
        if (std::shared_ptr<Template> asset = Resources::Load<Template>(path)) {
            // Written only on success; when no path loads, the caller's string stays as it was.
            if (found)
                *found = path;
            return asset;
        }
    }
    return nullptr;
}

} // namespace

REGISTER_COMPONENT(BuildingObjectGroup);

void BuildingObjectGroup::Load() {
    for (const Handle<Building> shown : {building, Handle<Building>(buildingLocked)}) {
        if (shown)
            shown->AssetBundleResLoad();
    }
}

void BuildingObjectGroup::LoadAsync() {
    for (const Handle<Building> shown : {building, Handle<Building>(buildingLocked)}) {
        if (shown)
            shown->AssetBundleResAsyncLoad();
    }
}

void BuildingObjectGroup::Unload() {
    for (const Handle<Building> shown : {building, Handle<Building>(buildingLocked)}) {
        if (shown)
            shown->AssetBundleResUnload();
    }
}

bool BuildingObjectGroup::IsLoaded() const {
    // The building decides alone when there is one; the locked one is asked only in its absence.
    // With neither, the answer is false.
    if (building)
        return building->IsLoaded();
    return buildingLocked && buildingLocked->IsLoaded();
}

std::string BuildingUtil::TemplateName(const BuildingMark& mark, int index) {
    // Styles count from 0 but templates from 1: style 0 of a mark named X is X1.
    return mark.Owner().Name() + std::to_string(index + 1);
}

std::string BuildingUtil::TemplatePath(const BuildingMark& mark, int index) {
    return "Map/BuildingPrefab/Chapter" + std::to_string(mark.chapter) + "/" + TemplateName(mark, index);
}

Handle<Building> BuildingUtil::Load(const BuildingMark& mark) {
    return Load(mark, BuildingManager::Instance().GetSelection(mark.buildingGroup));
}

Handle<Building> BuildingUtil::Load(const BuildingMark& mark, int index) {
    return _IsStatic(mark) ? LoadStatic(mark, index) : LoadDynamic(mark, index);
}

bool BuildingUtil::_IsStatic(const BuildingMark& mark) {
    const BuildingManager& data = BuildingManager::Instance();
    return !data.IsBuildingGroupUnlock(mark.buildingGroup) || data.IsAllAttachUnlock(mark);
}

Handle<Building> BuildingUtil::LoadStatic(const BuildingMark& mark, int index) {
    return Place(FirstThere(StaticPaths(mark, index)), mark);
}

std::optional<std::string> BuildingUtil::TemplateToLoad(const BuildingMark& mark, int index) {
    // As Load chooses.
    const bool unlockAnim = !_IsStatic(mark) && mark.hasUnlockAnimPrefab;
    std::string found;
    if (!FirstThere(unlockAnim ? std::vector{TemplatePath(mark, index) + UnlockAnimSuffix} : StaticPaths(mark, index),
                    &found))
        return std::nullopt;
    return found;
}

Handle<Building> BuildingUtil::LoadDynamic(const BuildingMark& mark, int index) {
    if (!mark.hasUnlockAnimPrefab)
        return LoadStatic(mark, index);
    // There is no fallback to the static template here: if the animated one is missing, the result
    // is null.
    const Handle<Building> building =
        Place(Resources::Load<Template>(TemplatePath(mark, index) + UnlockAnimSuffix), mark);
    if (building) {
        // The object takes the name without the suffix, the same that TemplateName gives for the
        // style.
        building->Owner().SetName(TemplateName(mark, index));
        building->isUnlockAnim = true;
    }
    return building;
}

// Unlike Load, this does not ask _IsStatic, so the caller gets the unlock template even when the
// group is complete, provided the mark has one.
Handle<Building> BuildingUtil::LoadDynamic(const BuildingMark& mark) {
    return LoadDynamic(mark, BuildingManager::Instance().GetSelection(mark.buildingGroup));
}

} // namespace buildings
