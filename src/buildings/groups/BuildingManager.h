#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/OrderedSet.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace core {
class LocalUser;
}

namespace buildings {

class BuildingMark;

// One renovatable spot of the town.
struct BuildingGroupData {
    int id = 0;
    int chapter = 0;
    // How many styles it has.
    int buildingCount = 0;
    // Of its mark on the map; its templates and icons are named after it.
    std::string name;
    // Bit i is set when style i takes a video to unlock.
    int adsFlag = 0;
};

// What a choice of style amounted to.
enum class ChangeBuildingState { UnlockBuildingGroup, ChangeBuilding };

// The town's buildings as data: which groups and attachments the missions have unlocked, which style the player chose
// for each group, and which video-locked styles they have earned. The objects on the map are loaded from it.
class BuildingManager : public core::SingletonClass<BuildingManager> {
public:
    using SharedIds = std::shared_ptr<engine::OrderedSet<int>>;

    static constexpr int NoSelection = -1;
    // Its style is the eatery's name.
    static constexpr int EateryGroup = 83;

    static constexpr int GetBuildingId(int group, int index) { return group * 10 + index; }
    // Attachments count from 1.
    static constexpr int GetAttachDataId(int group, int attachIndex) { return group * 10 + attachIndex; }

    BuildingManager();

    void LoadConfigFiles();
    void Reset();

    // The highest group number plus one.
    int GroupMax() const { return m_groupMax; }
    // Null for a group that is not in the table.
    const BuildingGroupData* FindGroup(int group) const;
    // The chosen style; throws for a number from GroupMax on.
    int GetSelection(int group) const { return GroupSelect.at(group); }

    // What the missions have unlocked. The sets are kept and shared. Choices that were not saved are lost.
    void UpdateData(SharedIds unlockedBuildingGroups, SharedIds unlockedBuildingAttachs, SharedIds showBuildings);

    // Unlocks the group too, and stores nothing.
    ChangeBuildingState ChangeBuilding(int group, int index);
    bool IsBuildingGroupUnlock(int group) const { return m_unlockedBuildingGroups->contains(group); }

    void UnlockBuildingAttach(int group, int attachIndex);
    bool IsAttachUnlocked(int group, int attachIndex) const;
    bool IsAllAttachUnlock(const BuildingMark& mark) const;
    bool IsAllAttachUnlock(int group, int attachCount) const;

    // For groups that stand on the map only once a story has shown them.
    void Show(int group) { m_showBuildings->insert(group); }
    bool IsShow(int group) const { return m_showBuildings->contains(group); }

    // Styles behind a video

    bool IsBuildingLockedInConfig(int group, int index) const;
    bool IsBuildingUnlockedInUserData(int group, int index) const;
    bool IsBuildingLocked(int group, int index) const;
    // Unlocks the style, and stores that.
    void UnloadBuilding(int group, int index);
    // From the player record; it only ever adds.
    void LoadUnlockedBuilding();
    void SaveUnlockedBuilding();
    // The next UpdateData unlocks every style of the groups that are built.
    void SetForceUnlockMark() { m_needForceUnlock = true; }

    // The stored choices

    void DataVersionUpdate();
    void LoadGroupSelect();
    void SaveData();
    // The cloud only fills groups that have no choice here. True when it did, and then they are saved.
    bool SyncServerBuildingGroupSel(const core::LocalUser& server);

    std::map<int, BuildingGroupData> BuildingGroups;
    // By group number.
    std::vector<int> GroupSelect;

private:
    void LoadBuildingGroup();
    void ForceUnlock();

    int m_groupMax = 1;
    SharedIds m_unlockedBuildingGroups;
    SharedIds m_unlockedBuildingAttachs;
    SharedIds m_showBuildings;
    engine::OrderedSet<int> m_unlockedBuildingFlags;
    bool m_needForceUnlock = false;
};

} // namespace buildings
