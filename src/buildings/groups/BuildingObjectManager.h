#pragma once

#include "engine/scene/Component.h"
#include "engine/util/OrderedMap.h"

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace buildings {

class Building;
class BuildingChapterGroup;
class BuildingMark;
class BuildingObjectGroup;

// Turns the marks of one map scene into buildings: a placeholder for each locked group and the chosen style for each
// unlocked one. It loads them a few to a frame, swaps them when they are built or restyled, and keeps the previews that
// the style chooser shows.
class BuildingObjectManager : public engine::Component {
public:
    // That of the current map scene; null when there is none.
    static engine::Handle<BuildingObjectManager> Singleton();

    void Describe(engine::Fields& fields) override;

    // Registers the marks again.
    void Init();
    void InitBuildingObjectGroup();

    // Loading

    void StartLoadByStep();
    // Once a frame, until LoadFinished.
    void LoadByStep();
    // From 0 to 1.
    float LoadingProgress() const;
    bool LoadFinished() const { return _loaded; }
    // Does nothing once the map is loaded.
    void LoadAll();
    void Load(int group);
    // Brings every object in line with the data, after that has changed underneath.
    void Reload();
    // For a copy that is not in the scene, such as one read from its map scene ahead of the load: registers the marks
    // as the map scene `mapIndex` would, and gives the templates that the load would place for them as things stand.
    std::vector<std::string> TemplatesToPlace(int mapIndex);

    // Before a level: swaps fully built groups for their plain templates, and releases the clips.
    void BuildingReleaseUnlockAnim();
    void UnloadDynamicAnimation();

    // Looking up. Each answers null or 0 for a group that is not on this map.

    // The building, else the placeholder.
    engine::Handle<Building> GetBuildingObject(int group) const;
    engine::Handle<BuildingObjectGroup> GetBuildingObjectGroup(int group) const;
    engine::Handle<BuildingMark> GetBuildingMark(int group) const;
    engine::Handle<Building> GetChangingBuildingObject(int group, int sel) const;
    int GetBuildingGroupByName(const std::string& name) const;
    int GetBuildingGroupCount(const std::string& name) const;

    // Building and restyling

    void SetBuildingObject(engine::Handle<Building> building);
    // Starts a preview. With a building standing, the other styles wait for LoadOtherBuildingForChange.
    void CurrentBuildingForChange(int group, int curSel, bool unlockAnimPrefab);
    void LoadOtherBuildingForChange(int group, bool unlockAnimPrefab);
    void ShowBuildingForChange(int group, int sel, bool playAnim);
    // Makes that preview final or, without previews, loads the selected style. The placeholder is left to the caller.
    void ChangeBuilding(int group, int sel);
    void ChangeBuilding(int group);
    void PlayUnlockBuildingAnim(int group);

    void DestroyBuildingLocked(int group);
    // True when a disappear animation has started.
    bool DestroyOrDisapearBuildingLocked(int group);
    static void DestroyBuilding(engine::Handle<Building> building);
    // Nothing to do in the game: the asset build has already refused tables that disagree with the marks.
    void CheckConfig() {}

    int chapterLimitMin = 0;
    int chapterLimitMax = 0;
    std::vector<engine::Handle<BuildingChapterGroup>> buildingChapterGroups;

private:
    void Awake() override;

    bool BelongsToThisMap(const BuildingMark& mark) const;
    std::vector<engine::Handle<BuildingMark>> MarksOfThisMap() const;
    void ReadExConfig();
    // The style that loading places for the mark, BuildingManager::NoSelection for the placeholder; none when nothing
    // stands there.
    std::optional<int> IndexToLoad(const BuildingMark& mark) const;
    void _Load(BuildingMark& mark);
    void ReloadGroup(BuildingObjectGroup& objects);

    engine::OrderedMap<int, engine::Handle<BuildingMark>> _buildingMarkMapId;
    std::map<std::string, engine::Handle<BuildingMark>> _buildingMarkMapName;
    engine::OrderedMap<int, engine::Handle<BuildingObjectGroup>> _buildingMap;
    std::deque<engine::Handle<BuildingMark>> _stepLoadBuildings;
    int _stepLoadTotalCount = 0;
    bool _loaded = false;
    // The map scene that it was read for, when that is not the one loaded.
    std::optional<int> m_mapIndex;
};

} // namespace buildings
