#include "buildings/groups/BuildingManager.h"
#include "content/GameBundleManager.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Template.h"
#include "map/scene/MultiMapManager.h"
#include "missions/MissionManager.h"
#include "missions/MissionTest.h"
#include "support/EngineTest.h"

#include <nlohmann/json.hpp>

#include <set>

namespace missions {
namespace {

using buildings::BuildingManager;
using engine::Json;

// What the map shows of the campaign: built groups, attachments, shown groups, and the clutter shown and cleared.
struct Town {
    std::set<int> groups, attachs, showBuildings, showJungle, clearJungle;

    bool operator==(const Town&) const = default;

    // The changes of a story's script, taken as the actions make them.
    void Play(const Json& action, const std::map<std::string, int>& clutterIds) {
        const std::string type = action.value("type", "");
        const auto clutter = [&] {
            const std::string name = action.value("name", "");
            if (name.empty())
                return action.value("id", 0);
            const auto found = clutterIds.find(name);
            return found == clutterIds.end() ? -1 : found->second;
        };
        if (type == "FsmUnlockBuilding") {
            groups.insert(action.at("groupId").get<int>());
        } else if (type == "FsmUnlockBuildingAttach") {
            attachs.insert(BuildingManager::GetAttachDataId(action.at("buildingGroup"), action.at("id")));
        } else if (type == "FsmShowBuilding") {
            showBuildings.insert(action.at("groupId").get<int>());
        } else if (type == "FsmClearJungle") {
            const int id = clutter();
            showJungle.erase(id);
            clearJungle.insert(id);
        } else if (type == "FsmShowJungle") {
            const int id = clutter();
            clearJungle.erase(id);
            showJungle.insert(id);
        }
    }
};

std::ostream& operator<<(std::ostream& out, const Town& town) {
    const auto list = [&out](const char* what, const std::set<int>& ids) {
        out << what << " [" << fmt::format("{}", fmt::join(ids, ",")) << "] ";
    };
    list("groups", town.groups);
    list("attachs", town.attachs);
    list("showBuildings", town.showBuildings);
    list("showJungle", town.showJungle);
    list("clearJungle", town.clearJungle);
    return out;
}

// Every action object of a script, in the order written, however its states nest them.
void ForEachAction(const Json& json, const std::function<void(const Json&)>& visit) {
    if (json.is_object()) {
        if (json.contains("type") && json["type"].is_string())
            visit(json);
        for (const auto& [key, value] : json.items())
            ForEachAction(value, visit);
    } else if (json.is_array()) {
        // A plain name in a list of actions is an action without parameters.
        for (const Json& item : json) {
            if (item.is_string())
                visit(Json{{"type", item}});
            else
                ForEachAction(item, visit);
        }
    }
}

// The clutter of all four maps by the name of its mark, as the scripts name it.
void CollectClutter(const Json& node, std::map<std::string, int>& ids) {
    if (!node.is_object())
        return;
    for (const Json& component : node.value("components", Json::array())) {
        if (component.value("type", "") == "JungleMark")
            ids[node.value("name", "")] = component.value("id", 0);
    }
    for (const Json& child : node.value("children", Json::array()))
        CollectClutter(child, ids);
}

// The campaign as the game ships it: every story, watched or skipped, must leave the town that the tables rebuild from
// the position it leads to, which is what the map shows after a relaunch.
class CampaignTest : public test::EngineTest {
protected:
    CampaignTest() {
        content::GameBundleManager::LoadPackagedBundles();
        MissionTest::Create();
        MissionManager::Create();
        for (const std::string_view scene : map::MultiMapManager::MapScenes) {
            const std::shared_ptr<engine::Template> map = engine::Resources::FindScene(std::string(scene));
            if (map)
                CollectClutter(map->Root(), clutterIds);
        }
    }

    static Town Rebuilt(int chapter, int major, const engine::OrderedSet<int>& finished) {
        MissionTest& table = MissionTest::Instance();
        table.UpdateData(chapter, major, finished);
        const auto set = [](const MissionTest::SharedIds& ids) { return std::set<int>(ids->begin(), ids->end()); };
        return {set(table.unlockedBuildingGroups), set(table.unlockedBuildingAttachs), set(table.showBuildings),
                set(table.showJungle), set(table.clearJungle)};
    }

    Town Played(Town town, const std::string& story) const {
        const std::shared_ptr<engine::Template> script = content::GameBundleManager::GetGameObject("Story_" + story);
        EXPECT_TRUE(script) << story;
        if (script)
            ForEachAction(script->Root(), [&](const Json& action) { town.Play(action, clutterIds); });
        return town;
    }

    std::map<std::string, int> clutterIds;
};

TEST_F(CampaignTest, EveryStoryLeavesTheSameTownWatchedSkippedOrRebuiltAfterARelaunch) {
    const MissionManager& missions = MissionManager::Instance();
    ASSERT_FALSE(clutterIds.empty());
    int stories = 0;
    for (int chapter = 1; chapter <= missions.MaxChapter(); ++chapter) {
        for (int major = 1; major <= 99; ++major) {
            engine::OrderedSet<int> finished;
            Town before = Rebuilt(chapter, major, finished);
            bool any = false;
            for (int minor = 1; minor <= 99; ++minor) {
                const int id = major * 100 + minor;
                if (!missions.GetMission(chapter, id))
                    continue;
                any = true;
                const std::string story = fmt::format("{}-{}-{}", chapter, major, minor);
                finished.insert(MissionManager::MissionUniqueId(chapter, id));
                const Town after = Rebuilt(chapter, major, finished);
                EXPECT_EQ(Played(before, story), after) << "watching " << story;
                EXPECT_EQ(Played(before, story + "S"), after) << "skipping " << story;
                before = after;
                ++stories;
            }
            // Once the major is done, the relaunch rebuilds it from its own row.
            if (any) {
                EXPECT_EQ(Rebuilt(chapter, major + 1, {}), before) << "major " << chapter << "-" << major;
            }
        }
    }
    EXPECT_GT(stories, 0);
}

// "Who dumps rubbish in front of an eatery?" is said with the rubbish in view: the camera goes to what a story is about
// to change before the lines that lead up to the change, not after them.
TEST_F(CampaignTest, TheCameraReachesWhatAStoryChangesBeforeTheLinesThatSpeakOfIt) {
    const MissionManager& missions = MissionManager::Instance();
    int looks = 0;
    for (int chapter = 1; chapter <= missions.MaxChapter(); ++chapter) {
        for (int id = 101; id <= 9999; ++id) {
            if (!missions.GetMission(chapter, id))
                continue;
            const std::string story = fmt::format("{}-{}-{}", chapter, id / 100, id % 100);
            const std::shared_ptr<engine::Template> script =
                content::GameBundleManager::GetGameObject("Story_" + story);
            ASSERT_TRUE(script) << story;
            std::vector<std::string> types;
            ForEachAction(script->Root(), [&](const Json& action) { types.push_back(action["type"]); });
            for (size_t i = 1; i < types.size(); ++i) {
                looks += types[i] == "CameraTween";
                EXPECT_FALSE(types[i] == "CameraTween" && types[i - 1] == "FsmDialogClose")
                    << story << ", action " << i;
            }
        }
    }
    EXPECT_GT(looks, 0);
}

} // namespace
} // namespace missions
