/*
 * Keeps the chosen style of each group, the unlocked groups and attachments, and the earned
 * styles, and checks them against the BuildingGroup table. The table has to be loaded first: its
 * highest id sets the length of GroupSelect, and its adsFlag decides which styles can be locked at
 * all. Choices pass from the stored sections into GroupSelect and go back through SaveData, while
 * earned styles are stored as a list of ids; LocalUser carries a copy of both texts.
 * ChangeBuilding touches memory only, so a choice lasts only if SaveData follows before the next
 * UpdateData.
 */
#include "buildings/groups/BuildingManager.h"

#include "buildings/groups/BuildingMark.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/player/LocalUser.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <array>

namespace buildings {

using namespace core;
using namespace engine;

namespace {

// Group 2015, for example, is character 15 of section 20. Only groups 0 to 699 and 2000 to 2099
// have a section below; a choice for another group is not stored.
constexpr int SectionSize = 100;

// The stored sections of a hundred groups each, with their field of the player record.
struct Section {
    int number;
    std::string LocalUser::*field;
    const core::StoredKey& key;
};

constexpr std::array<Section, 7> Sections{{{0, &LocalUser::BuildingSel0, core::keys::BuildingSel0},
                                           {1, &LocalUser::BuildingSel1, core::keys::BuildingSel1},
                                           {2, &LocalUser::BuildingSel2, core::keys::BuildingSel2},
                                           {3, &LocalUser::BuildingSel3, core::keys::BuildingSel3},
                                           {4, &LocalUser::BuildingSel4, core::keys::BuildingSel4},
                                           {5, &LocalUser::BuildingSel5, core::keys::BuildingSel5},
                                           {20, &LocalUser::BuildingSel20, core::keys::BuildingSel20}}};

// One character a group, selection + 1, from the section's first group up to the group count.
std::string SectionText(const Section& section, const std::vector<int>& selections) {
    // Selections -1, 0 and 2 become "013". One digit has room for styles 0 to 8 only, as higher
    // ones are clamped to '9'. A section that begins past the last group gives an empty text.
    std::string text;
    const int first = section.number * SectionSize;
    const int end = std::min<int>(first + SectionSize, static_cast<int>(selections.size()));
    for (int group = first; group < end; ++group)
        text += static_cast<char>('0' + std::clamp(selections[group] + 1, 0, 9));
    return text;
}

// The reverse of SectionText: '0' turns back into NoSelection and '3' into style 2. Groups past
// the end of a short text keep the value they had, so the caller fills the vector first.
void ReadSection(const Section& section, std::string_view text, std::vector<int>& selections) {
    const int first = section.number * SectionSize;
    for (size_t i = 0; i < text.size() && i < SectionSize; ++i) {
        const int group = first + static_cast<int>(i);
        if (group >= static_cast<int>(selections.size()))
            break;
        selections[group] = text[i] - '1';
    }
}

std::vector<int> ParsePieces(std::string_view text) {
    std::vector<int> values;
    // An unreadable piece becomes 0 and so keeps its place, which matters where the position is
    // the group number: "3|x|5" gives 3, 0, 5. Empty pieces are dropped, and later ones move up.
    for (const std::string& piece : Split(text, '|', EmptyParts::Drop))
        values.push_back(TryParseInt(piece).value_or(0));
    return values;
}

} // namespace

BuildingManager::BuildingManager()
    : m_unlockedBuildingGroups(std::make_shared<OrderedSet<int>>()),
      m_unlockedBuildingAttachs(std::make_shared<OrderedSet<int>>()),
      m_showBuildings(std::make_shared<OrderedSet<int>>()) {
    // The order matters. The table gives the group count that the next two calls size GroupSelect
    // by, DataVersionUpdate writes the sections that LoadGroupSelect reads, and
    // LoadUnlockedBuilding needs both the table and the flags just put into the player record.
    LoadBuildingGroup();
    DataVersionUpdate();
    LoadGroupSelect();
    LocalUser::Current().UnlockedBuildingFlags = DB::GetString(core::keys::UnlockedBuildingFlags);
    LoadUnlockedBuilding();
}

// GroupSelect keeps its old length until Reset or LoadGroupSelect, so a group that is new in the
// table has no slot before then.
void BuildingManager::LoadConfigFiles() {
    LoadBuildingGroup();
}

void BuildingManager::LoadBuildingGroup() {
    std::map<int, BuildingGroupData> groups;
    int groupMax = 1;
    CapsConfig::LoadConfigFile("BuildingGroup", [&](const std::vector<std::string>& fields) {
        const std::optional<int> id = fields.size() >= 5 ? TryParseInt(fields[0]) : std::nullopt;
        const std::optional<int> chapter = id ? TryParseInt(fields[1]) : std::nullopt;
        const std::optional<int> count = id ? TryParseInt(fields[2]) : std::nullopt;
        const std::optional<int> adsFlag = id ? TryParseInt(fields[3]) : std::nullopt;
        // A bad row is logged and skipped, and the rest of the table still loads. Where an id
        // occurs twice, the later row wins.
        if (!id || !chapter || !count || !adsFlag || *id < 0) {
            Debug::LogError(fmt::format("BuildingGroup: bad row: {}", Join(fields, " ")));
            return;
        }
        groups[*id] = BuildingGroupData{*id, *chapter, *count, fields[4], *adsFlag};
        // Ids need not be consecutive: ids 0 and 5 alone give 6 slots, of which 1 to 4 have no
        // table entry.
        groupMax = std::max(groupMax, *id + 1);
    });
    BuildingGroups = std::move(groups);
    m_groupMax = groupMax;
}

const BuildingGroupData* BuildingManager::FindGroup(int group) const {
    const auto found = BuildingGroups.find(group);
    return found == BuildingGroups.end() ? nullptr : &found->second;
}

void BuildingManager::Reset() {
    GroupSelect.assign(m_groupMax, NoSelection);
    m_unlockedBuildingFlags.clear();
    // Empties the shared sets in place, so whoever else holds them sees them empty too. The stored
    // texts are not touched.
    m_unlockedBuildingGroups->clear();
    m_unlockedBuildingAttachs->clear();
}

void BuildingManager::UpdateData(SharedIds unlockedBuildingGroups, SharedIds unlockedBuildingAttachs,
                                 SharedIds showBuildings) {
    // The sets must not be null, as they are dereferenced from here on without a check.
    m_unlockedBuildingGroups = std::move(unlockedBuildingGroups);
    m_unlockedBuildingAttachs = std::move(unlockedBuildingAttachs);
    m_showBuildings = std::move(showBuildings);
    LoadGroupSelect();
    // An unlocked group with no stored choice shows its first style. This is set in memory only
    // and must follow LoadGroupSelect, which would overwrite it.
    for (const int group : *m_unlockedBuildingGroups) {
        if (group >= 0 && group < static_cast<int>(GroupSelect.size()) && GroupSelect[group] < 0)
            GroupSelect[group] = 0;
    }
    LoadUnlockedBuilding();
    // The exchange clears the mark, so one request unlocks once. It runs after
    // LoadUnlockedBuilding so that styles already earned are passed over.
    if (std::exchange(m_needForceUnlock, false))
        ForceUnlock();
}

ChangeBuildingState BuildingManager::ChangeBuilding(int group, int index) {
    // A group that the table lacks has no place for its choice: the content is at fault, not the player.
    if (group < 0 || group >= static_cast<int>(GroupSelect.size())) {
        Debug::LogError(fmt::format("该物件不存在: {},{}", group, index));
        return ChangeBuildingState::ChangeBuilding;
    }
    // Inserted only after the range check, so a rejected group is not unlocked either. The result
    // of the insertion tells a first unlock from a mere change of style.
    const bool wasUnlocked = !m_unlockedBuildingGroups->insert(group);
    GroupSelect.at(group) = index;
    return wasUnlocked ? ChangeBuildingState::ChangeBuilding : ChangeBuildingState::UnlockBuildingGroup;
}

void BuildingManager::UnlockBuildingAttach(int group, int attachIndex) {
    m_unlockedBuildingAttachs->insert(GetAttachDataId(group, attachIndex));
}

bool BuildingManager::IsAttachUnlocked(int group, int attachIndex) const {
    return m_unlockedBuildingAttachs->contains(GetAttachDataId(group, attachIndex));
}

bool BuildingManager::IsAllAttachUnlock(const BuildingMark& mark) const {
    return IsAllAttachUnlock(mark.buildingGroup, mark.attachCount);
}

bool BuildingManager::IsAllAttachUnlock(int group, int attachCount) const {
    // With a count of 0 the loop does not run and the answer is true, so a group without
    // attachments counts as complete.
    for (int attach = 1; attach <= attachCount; ++attach) {
        if (!IsAttachUnlocked(group, attach))
            return false;
    }
    return true;
}

bool BuildingManager::IsBuildingLockedInConfig(int group, int index) const {
    const BuildingGroupData* data = FindGroup(group);
    if (!data) {
        Debug::LogError(fmt::format("该物件不存在: {},{}", group, index));
        return false;
    }
    // An adsFlag of 6, binary 110, locks styles 1 and 2. The limit of 31 keeps the shift within
    // the bits of an int; an index outside it counts as not locked.
    return index >= 0 && index < 31 && (data->adsFlag >> index & 1) != 0;
}

bool BuildingManager::IsBuildingUnlockedInUserData(int group, int index) const {
    return m_unlockedBuildingFlags.contains(GetBuildingId(group, index));
}

bool BuildingManager::IsBuildingLocked(int group, int index) const {
    return IsBuildingLockedInConfig(group, index) && !IsBuildingUnlockedInUserData(group, index);
}

void BuildingManager::UnloadBuilding(int group, int index) {
    if (IsBuildingLocked(group, index))
        m_unlockedBuildingFlags.insert(GetBuildingId(group, index));
    else
        Debug::LogError(fmt::format("该物件不需要解锁: {},{}", group, index));
    SaveUnlockedBuilding();
}

void BuildingManager::LoadUnlockedBuilding() {
    for (const int value : ParsePieces(LocalUser::Current().UnlockedBuildingFlags)) {
        // Undoes GetBuildingId: 127 is style 7 of group 12. A value that the table no longer locks
        // is left out of the set and so disappears from storage at the next save.
        if (IsBuildingLockedInConfig(value / 10, value % 10))
            m_unlockedBuildingFlags.insert(value);
        else
            Debug::LogError(fmt::format("该物件无需解锁: {}", value));
    }
}

void BuildingManager::SaveUnlockedBuilding() {
    const std::string text = Join(m_unlockedBuildingFlags.Items(), "|");
    LocalUser::Current().UnlockedBuildingFlags = text;
    DB::SetString(core::keys::UnlockedBuildingFlags, text);
}

void BuildingManager::ForceUnlock() {
    const std::vector<int> groups = m_unlockedBuildingGroups->Items();
    for (const int group : groups) {
        const BuildingGroupData* data = FindGroup(group);
        if (!data || data->adsFlag == 0)
            continue;
        for (int index = 0; index < data->buildingCount; ++index) {
            // UnloadBuilding logs an error for a style that is not locked, hence the check. It
            // also saves each time, so nothing is left to store after the loop.
            if (IsBuildingLocked(group, index))
                UnloadBuilding(group, index);
        }
    }
}

// Moves the choices from the older single list, where position is the group number and values are
// plain selections, into the sections. Deleting the old key makes this happen once; otherwise each
// start would write the old choices over newer ones.
void BuildingManager::DataVersionUpdate() {
    if (!DB::HasKey(core::keys::BuildingGroupSelect))
        return;
    GroupSelect.assign(m_groupMax, NoSelection);
    const std::vector<int> old = ParsePieces(DB::GetString(core::keys::BuildingGroupSelect));
    std::copy_n(old.begin(), std::min(old.size(), GroupSelect.size()), GroupSelect.begin());
    DB::DeleteKey(core::keys::BuildingGroupSelect);
    SaveData();
}

void BuildingManager::LoadGroupSelect() {
    // Filled first because the sections may be shorter than the group range; whatever they do not
    // reach stays without a choice. Choices not yet saved are lost here.
    GroupSelect.assign(m_groupMax, NoSelection);
    LocalUser& user = LocalUser::Current();
    for (const Section& section : Sections) {
        const std::string text = DB::GetString(section.key);
        ReadSection(section, text, GroupSelect);
        user.*section.field = text;
    }
}

void BuildingManager::SaveData() {
    LocalUser& user = LocalUser::Current();
    for (const Section& section : Sections) {
        const std::string text = SectionText(section, GroupSelect);
        user.*section.field = text;
        DB::SetString(section.key, text);
    }
}

bool BuildingManager::SyncServerBuildingGroupSel(const LocalUser& server) {
    std::vector<int> scratch(GroupSelect.size(), NoSelection);
    if (!server.BuildingGroupSelect.empty()) {
        const std::vector<int> old = ParsePieces(server.BuildingGroupSelect);
        std::copy_n(old.begin(), std::min(old.size(), scratch.size()), scratch.begin());
    }
    // Read after the older list, so a section wins wherever it has a character, even a '0' that
    // takes a choice away again.
    for (const Section& section : Sections)
        ReadSection(section, server.*section.field, scratch);

    bool changed = false;
    for (size_t group = 0; group < GroupSelect.size(); ++group) {
        // With -1 and 2 here and 1 and 0 on the server, the result is 1 and 2: the gap is filled
        // and the local choice stays.
        if (GroupSelect[group] == NoSelection && scratch[group] != NoSelection) {
            GroupSelect[group] = scratch[group];
            changed = true;
        }
    }
    if (changed)
        SaveData();
    return changed;
}

} // namespace buildings
