#pragma once

#include "map/streaming/DynamicLoadObject.h"

#include <optional>
#include <string>
#include <vector>

namespace buildings {

class Building;
class BuildingLocked;
class BuildingMark;

// What stands at one mark: the placeholder or the chosen style, and while the style chooser is open one preview of
// each style. The streaming loads and releases their atlases as the mark comes into view and leaves it.
class BuildingObjectGroup : public map::DynamicLoadObject {
public:
    void Load() override;
    void LoadAsync() override;
    void Unload() override;
    bool IsLoaded() const override;

    engine::Handle<BuildingMark> buildingMark;
    engine::Handle<BuildingLocked> buildingLocked;
    engine::Handle<Building> building;
    // One slot a style; empty slots are loaded later.
    std::optional<std::vector<engine::Handle<Building>>> changingBuilding;
};

// Finds and makes the objects of a group's styles.
class BuildingUtil {
public:
    // The plain template while nothing of the group is still to unlock, else the one that plays the unlock.
    static engine::Handle<Building> Load(const BuildingMark& mark);
    static engine::Handle<Building> Load(const BuildingMark& mark, int index);
    static bool _IsStatic(const BuildingMark& mark);
    // Style -1 is the placeholder. Null when there is no template.
    static engine::Handle<Building> LoadStatic(const BuildingMark& mark, int index);
    static engine::Handle<Building> LoadDynamic(const BuildingMark& mark, int index);
    static engine::Handle<Building> LoadDynamic(const BuildingMark& mark);

    // The path of the template that Load places for the style; none when there is no template.
    static std::optional<std::string> TemplateToLoad(const BuildingMark& mark, int index);

    // "Map/BuildingPrefab/Chapter3/Bench2" for style 1 of the bench of chapter 3.
    static std::string TemplatePath(const BuildingMark& mark, int index);
    static std::string TemplateName(const BuildingMark& mark, int index);
};

} // namespace buildings
