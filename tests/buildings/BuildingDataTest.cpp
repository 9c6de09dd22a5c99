/*
 * Checks how chosen building styles are stored, merged with the cloud and unlocked. ChangeBuilding
 * alters a choice in memory, SaveData writes it to DB and to the user's record, and UpdateData,
 * reached through Unlock, takes the new sets of unlocked ids and goes back to the stored choices.
 * Saving therefore has to come before Unlock if a choice is to last.
 */
#include "buildings/groups/BuildingManager.h"
#include "core/StoredKeys.h"
#include "engine/util/OrderedSet.h"
#include "support/TownTablesTest.h"

namespace buildings {
namespace {

using core::DB;

class BuildingDataTest : public test::TownTablesTest {
protected:
    BuildingDataTest() {
        // Group 12 has four styles, of which 0 and 2 take a video; 119 makes the count 120.
        SetTable("BuildingGroup", "3 1 3 0 Bench\n12 1 4 5 Stall\n119 2 2 0 Far\n");
    }

    static BuildingManager::SharedIds Ids(std::initializer_list<int> ids) {
        return std::make_shared<engine::OrderedSet<int>>(ids);
    }

    static void Unlock(std::initializer_list<int> groups, std::initializer_list<int> attachs = {}) {
        BuildingManager::Instance().UpdateData(Ids(groups), Ids(attachs), Ids({}));
    }
};

TEST_F(BuildingDataTest, StoresSelectionsByHundredsAsOneDigitEach) {
    BuildingManager& buildings = BuildingManager::Instance();
    EXPECT_EQ(buildings.GroupMax(), 120);
    EXPECT_EQ(buildings.GetSelection(3), BuildingManager::NoSelection);
    buildings.ChangeBuilding(3, 8);
    buildings.ChangeBuilding(105, 1);
    buildings.SaveData();

    const std::string first = DB::GetString(core::keys::BuildingSel0);
    ASSERT_EQ(first.size(), 100u);
    // A digit is the style plus one, and 0 means no choice: style 8 of group 3 becomes a 9 at
    // index 3. One digit therefore reaches no further than style 8.
    EXPECT_EQ(first.substr(0, 5), "0009"
                                  "0");
    // Group 105 sits at index 5 of the second section, which stops at 20 digits because the last
    // group is 119.
    EXPECT_EQ(DB::GetString(core::keys::BuildingSel1), "00000"
                                                       "2" +
                                                           std::string(14, '0'));
    for (const core::StoredKey* empty :
         {&core::keys::BuildingSel2, &core::keys::BuildingSel5, &core::keys::BuildingSel20})
        EXPECT_EQ(DB::GetString(*empty), "") << empty->name;
    EXPECT_EQ(Record().BuildingSel1, DB::GetString(core::keys::BuildingSel1));

    // An unlocked group without a stored choice takes style 0; a choice that was not saved is lost.
    buildings.ChangeBuilding(119, 1);
    Unlock({3, 119});
    EXPECT_EQ(buildings.GetSelection(3), 8);
    EXPECT_EQ(buildings.GetSelection(119), 0);
}

TEST_F(BuildingDataTest, AGroupThatTheTableLacksIsReportedAndLeftAlone) {
    BuildingManager& buildings = BuildingManager::Instance();
    EXPECT_EQ(buildings.ChangeBuilding(150, 1), ChangeBuildingState::ChangeBuilding);
    EXPECT_EQ(TakeErrors().size(), 1u);
    buildings.SaveData();
    // Group 150 would lie past the end of this section. Nothing was added for it, so the length is
    // still 20.
    EXPECT_EQ(DB::GetString(core::keys::BuildingSel1), std::string(20, '0'));
}

TEST_F(BuildingDataTest, TheCloudOnlyFillsGroupsWithoutAChoice) {
    BuildingManager& buildings = BuildingManager::Instance();
    buildings.ChangeBuilding(3, 2);
    buildings.SaveData();

    core::LocalUser& server = core::LocalUser::NewServer();
    // This offers style 0 for group 3, which already has style 2, so nothing is taken over and the
    // sync returns false.
    server.BuildingSel0 = "0001";
    EXPECT_FALSE(buildings.SyncServerBuildingGroupSel(server));
    EXPECT_EQ(buildings.GetSelection(3), 2);

    server.BuildingSel0 = "0001000000003";
    // The old form lists plain style numbers with -1 for none, here style 0 for group 12. The
    // section's digit 3 means style 2 for the same group, and it wins.
    server.BuildingGroupSelect = "-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|-1|0";
    EXPECT_TRUE(buildings.SyncServerBuildingGroupSel(server));
    // The sections are read over the old form.
    EXPECT_EQ(buildings.GetSelection(12), 2);
    EXPECT_EQ(DB::GetString(core::keys::BuildingSel0).substr(12, 1), "3");
}

TEST_F(BuildingDataTest, UnlocksGroupsAttachmentsAndStylesBehindVideos) {
    BuildingManager& buildings = BuildingManager::Instance();
    // The first choice for a group reports UnlockBuildingGroup, the next one ChangeBuilding.
    EXPECT_EQ(buildings.ChangeBuilding(12, 1), ChangeBuildingState::UnlockBuildingGroup);
    EXPECT_EQ(buildings.ChangeBuilding(12, 2), ChangeBuildingState::ChangeBuilding);

    struct Style {
        int index;
        bool locked;
    };
    for (const Style& c : {Style{0, true}, Style{1, false}, Style{2, true}, Style{3, false}})
        EXPECT_EQ(buildings.IsBuildingLocked(12, c.index), c.locked) << c.index;
    buildings.UnloadBuilding(12, 2);
    EXPECT_FALSE(buildings.IsBuildingLocked(12, 2));
    // The flag is the group number followed by the style, 12 and 2. Attachment ids have the same
    // form: 121 below belongs to style 1.
    EXPECT_EQ(DB::GetString(core::keys::UnlockedBuildingFlags), "122");
    // A free style needs no unlocking; that is reported, and nothing changes.
    buildings.UnloadBuilding(12, 1);
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(DB::GetString(core::keys::UnlockedBuildingFlags), "122");

    Unlock({12}, {121});
    EXPECT_TRUE(buildings.IsAllAttachUnlock(12, 1));
    EXPECT_FALSE(buildings.IsAllAttachUnlock(12, 2));
    buildings.UnlockBuildingAttach(12, 2);
    EXPECT_TRUE(buildings.IsAllAttachUnlock(12, 2));
}

TEST_F(BuildingDataTest, AForcedUnlockFreesTheStylesOfBuiltGroupsOnly) {
    BuildingManager& buildings = BuildingManager::Instance();
    buildings.SetForceUnlockMark();
    // The mark takes effect through the update and reaches only the groups in its set, so group 12
    // stays locked here. It is set again before the second update, which does include that group.
    Unlock({3});
    EXPECT_TRUE(buildings.IsBuildingLocked(12, 0));
    buildings.SetForceUnlockMark();
    Unlock({12});
    EXPECT_FALSE(buildings.IsBuildingLocked(12, 0));
    EXPECT_FALSE(buildings.IsBuildingLocked(12, 2));
}

} // namespace
} // namespace buildings
