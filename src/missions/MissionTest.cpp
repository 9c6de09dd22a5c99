/*
 * Reads two tables of what finishing a major, or a single mission within one, changes on the map,
 * and replays them to rebuild the map for a given position. UpdateData empties the five shared
 * sets, applies the rows of what has been played and of the finished missions, and then hands the
 * sets to the clutter and building managers. A later row can undo clutter set by an earlier one,
 * so the result depends on the order of application.
 */
#include "missions/MissionTest.h"

#include "buildings/groups/BuildingManager.h"
#include "cloud/CloudStore.h"
#include "cloud/records/CloudGameUser.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"
#include "map/clutter/JungleManager.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MapMaskManager.h"
#include "missions/MissionManager.h"

namespace missions {

using namespace core;
using namespace engine;
using namespace buildings;

namespace {

// The key whose missing row names the player, so that it can be found in the reports.
constexpr int ReportedKey = 21001;

std::string PlayerForReport() {
    const cloud::CloudStore::User user = cloud::CloudStore::Find() ? cloud::CloudStore::CurrentUser() : nullptr;
    // The device id names the cloud account as much as a login does, so it never goes into the log.
    if (user && user->NumberId() != 0)
        return std::to_string(user->NumberId());
    return "-";
}

// Throws for a missing column, through at(), as well as for text that is not a number. The
// constructor catches both per row, so a bad row is logged and left out.
int Field(const std::vector<std::string>& fields, size_t index) {
    const std::optional<int> value = TryParseInt(fields.at(index));
    if (!value)
        throw std::invalid_argument("not a number: " + fields[index]);
    return *value;
}

// A short row counts as having "-1" in its missing columns, which both list parsers turn into an
// empty list. The view points into the fields and must not outlive them.
std::string_view Optional(const std::vector<std::string>& fields, size_t index) {
    return index < fields.size() ? std::string_view(fields[index]) : std::string_view("-1");
}

// The five lists lie side by side in both tables, from column 2 for a major and from column 3 for
// a mission, whose minor comes first.
void ReadLists(MissionTest::Data& data, const std::vector<std::string>& fields, size_t first) {
    data.building = MissionTest::ParseStringArray(Optional(fields, first));
    data.buildingAttach = MissionTest::ParseAttachData(Optional(fields, first + 1));
    data.clearJungle = MissionTest::ParseStringArray(Optional(fields, first + 2));
    data.showJungle = MissionTest::ParseStringArray(Optional(fields, first + 3));
    data.showBuilding = MissionTest::ParseStringArray(Optional(fields, first + 4));
}

} // namespace

std::vector<int> MissionTest::ParseStringArray(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    std::vector<int> values(parts.size(), 0);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::optional<int> value = TryParseInt(parts[i]);
        if (!value) {
            Debug::LogError(fmt::format("bad id list: {}", text));
            return values;
        }
        if (*value < 0)
            return {};
        values[i] = *value;
    }
    return values;
}

std::vector<int> MissionTest::ParseAttachData(std::string_view text) {
    std::vector<int> values;
    // "-1" has to be caught here: split at the dash, it has no number in front and would be logged
    // as bad.
    if (text == "-1")
        return values;
    for (const std::string& part : Split(text, ',', EmptyParts::Drop)) {
        const std::vector<std::string> pair = Split(part, '-');
        const std::optional<int> group = pair.size() == 2 ? TryParseInt(pair[0]) : std::nullopt;
        const std::optional<int> index = pair.size() == 2 ? TryParseInt(pair[1]) : std::nullopt;
        // The number must be a single digit because the id is group * 10 + number: 12-10 would
        // give 130, the same as 13-0. Pairs before a bad one are kept, so "12-3,x" gives 123
        // alone.
        if (!group || !index || *index < 0 || *index > 9) {
            Debug::LogError(fmt::format("bad attachment list: {}", text));
            return values;
        }
        values.push_back(BuildingManager::GetAttachDataId(*group, *index));
    }
    return values;
}

MissionTest::MissionTest()
    : unlockedBuildingGroups(std::make_shared<OrderedSet<int>>()),
      unlockedBuildingAttachs(std::make_shared<OrderedSet<int>>()), showBuildings(std::make_shared<OrderedSet<int>>()),
      showJungle(std::make_shared<OrderedSet<int>>()), clearJungle(std::make_shared<OrderedSet<int>>()) {
    CapsConfig::LoadConfigFile("MissionTest", [this](const std::vector<std::string>& fields) {
        try {
            Data data;
            data.chapter = Field(fields, 0);
            data.majorProgress = Field(fields, 1);
            ReadLists(data, fields, 2);
            const int chapter = data.chapter;
            const int majorProgress = data.majorProgress;
            datas[chapter].emplace(majorProgress, std::move(data));
        } catch (const std::exception& error) {
            Debug::LogError(fmt::format("MissionTest: {}: {}", Join(fields, " "), error.what()));
        }
    });
    CapsConfig::LoadConfigFile("MissionMinorTest", [this](const std::vector<std::string>& fields) {
        try {
            MinorData data;
            data.chapter = Field(fields, 0);
            data.majorProgress = Field(fields, 1);
            data.minor = Field(fields, 2);
            ReadLists(data, fields, 3);
            // Chapter 2, major 3, minor 1 gives 2 * 10000 + 301 = 20301, the form in which
            // UpdateData receives the finished missions.
            const int key = MissionManager::MissionUniqueId(data.chapter, data.majorProgress * 100 + data.minor);
            if (!minorDatas.emplace(key, std::move(data)).second)
                Debug::LogError(fmt::format("MissionMinorTest: {} is there twice", key));
        } catch (const std::exception& error) {
            Debug::LogError(fmt::format("MissionMinorTest: {}: {}", Join(fields, " "), error.what()));
        }
    });
}

void MissionTest::UpdateData(int chapter, int majorProgress, const OrderedSet<int>& finished) {
    // Emptied, not replaced: the managers hold these same sets, and new ones would leave them with
    // the old state.
    for (const SharedIds& ids :
         {unlockedBuildingGroups, unlockedBuildingAttachs, showBuildings, showJungle, clearJungle})
        ids->clear();

    // Within the prologue its earlier chapters count: at 41 that is 40, and at 40 the range 40 to
    // 39 is empty. From chapter 1 on the whole prologue counts too, so chapter 3 takes 1, 2 and
    // the prologue.
    if (chapter >= MissionManager::FirstPrologueChapter) {
        ApplyChapters(MissionManager::FirstPrologueChapter, chapter - 1);
    } else {
        ApplyChapters(1, chapter - 1);
        ApplyChapters(MissionManager::FirstPrologueChapter, MissionManager::GetPreChapterMaxID());
    }
    if (const auto rows = datas.find(chapter); rows != datas.end()) {
        // At major 4 the rows of majors 1 to 3 apply. The current major may be done in part, so it
        // is left to the finished missions below.
        for (const auto& [major, row] : rows->second) {
            if (major < majorProgress)
                Apply(row);
        }
    }
    for (const int uniqueId : finished)
        ApplyMission(uniqueId);

    map::JungleManager::Instance().UpdateData(showJungle, clearJungle);
    BuildingManager::Instance().UpdateData(unlockedBuildingGroups, unlockedBuildingAttachs, showBuildings);
    map::MapMaskManager::UpdateMask();
    map::MapGlobal::RefreshMapBound();
}

void MissionTest::ApplyChapters(int first, int last) {
    for (int chapter = first; chapter <= last; ++chapter) {
        if (const auto rows = datas.find(chapter); rows != datas.end()) {
            for (const auto& [major, row] : rows->second)
                Apply(row);
        }
    }
}

// A mission without a row is logged and changes nothing; the caller goes on with the others.
void MissionTest::ApplyMission(int uniqueId) {
    if (const auto row = minorDatas.find(uniqueId); row != minorDatas.end()) {
        Apply(row->second);
        return;
    }
    if (uniqueId == ReportedKey)
        Debug::LogError(fmt::format("未找到支线配置{0},{1}", PlayerForReport(), uniqueId));
    else
        Debug::LogError(fmt::format("未找到支线配置{}", uniqueId));
}

// Keeps a clutter id in one of showJungle and clearJungle at a time, the last change winning.
// Within a row clearing comes second, so an id in both lists ends up cleared. Buildings and
// attachments are just added, and a repeated id has no further effect.
void MissionTest::Apply(const Data& row) {
    for (const int group : row.building)
        unlockedBuildingGroups->insert(group);
    for (const int attach : row.buildingAttach)
        unlockedBuildingAttachs->insert(attach);
    for (const int id : row.showJungle) {
        clearJungle->erase(id);
        showJungle->insert(id);
    }
    for (const int id : row.clearJungle) {
        showJungle->erase(id);
        clearJungle->insert(id);
    }
    for (const int group : row.showBuilding)
        showBuildings->insert(group);
}

// Uses the display position, not the real one, and needs a row for exactly that major; otherwise
// the list is empty.
std::vector<int> MissionTest::GetBuildingGroupCurrentMissionProgress() const {
    const MissionManager& missions = MissionManager::Instance();
    const auto rows = datas.find(missions.DisplayCurrentChapter());
    if (rows == datas.end())
        return {};
    const auto row = rows->second.find(missions.DisplayMajorProgress());
    return row == rows->second.end() ? std::vector<int>() : row->second.building;
}

} // namespace missions
