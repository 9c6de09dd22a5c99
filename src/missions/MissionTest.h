#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/OrderedMap.h"
#include "engine/util/OrderedSet.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace missions {

// Set when this client runs for the first time, or for the first time after an update: the mission tables may have
// changed, so the mission tools build their data again. It outlives the table, which is made later in the start-up.
struct MissionTestSignals : core::SingletonClass<MissionTestSignals> {
    bool needUpdateData = false;
};

// What each finished mission has done to the town. Stories change the map as they play; this table rebuilds the same
// state from the player's position alone, and hands it to the building and clutter managers.
class MissionTest : public core::Manager<MissionTest> {
public:
    // The managers that are handed one keep it and add to it; every update refills it in place.
    using SharedIds = std::shared_ptr<engine::OrderedSet<int>>;

    // The changes of one major step.
    struct Data {
        int chapter = 0;
        int majorProgress = 0;
        std::vector<int> building;
        // Each is group * 10 + the attachment's number.
        std::vector<int> buildingAttach;
        std::vector<int> clearJungle;
        std::vector<int> showJungle;
        std::vector<int> showBuilding;
    };

    // The changes of one mission among several of a major.
    struct MinorData : Data {
        int minor = 0;
    };

    // "4,7,9". A list with a negative number is empty.
    static std::vector<int> ParseStringArray(std::string_view text);
    // "12-3,4-0" gives 123 and 40; "-1" is empty.
    static std::vector<int> ParseAttachData(std::string_view text);

    MissionTest();

    // `finished` holds the unique ids of the missions finished within that major.
    void UpdateData(int chapter, int majorProgress, const engine::OrderedSet<int>& finished);
    std::vector<int> GetBuildingGroupCurrentMissionProgress() const;

    const SharedIds unlockedBuildingGroups;
    const SharedIds unlockedBuildingAttachs;
    const SharedIds showBuildings;
    const SharedIds showJungle;
    const SharedIds clearJungle;

private:
    void ApplyChapters(int first, int last);
    void ApplyMission(int uniqueId);
    void Apply(const Data& row);

    std::map<int, engine::OrderedMap<int, Data>> datas;
    std::map<int, MinorData> minorDatas;
};

} // namespace missions
