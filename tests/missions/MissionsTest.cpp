#include "buildings/groups/BuildingManager.h"
#include "core/StoredKeys.h"
#include "missions/MissionManager.h"
#include "missions/MissionTest.h"
#include "support/TownTablesTest.h"

namespace missions {
namespace {

using buildings::BuildingManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Two prologue chapters of one mission each, and a chapter 1 whose majors 1, 2 and 5 leave gaps.
constexpr const char* Campaign = R"(// chapter icon id after type star
40 Broom 1,1 0 0 1
41 Bench 1,1 0 0 1
1 Front 1,1 0 0 2
1 Bakery 2,1 0 0 1
1 Crates 2,2 2,1 0 3
1 Kiosk 5,1 0 0 4
)";

class MissionsTest : public test::TownTablesTest {
protected:
    MissionsTest() {
        SetTable("Mission", Campaign);
        SetTable("MissionMinorTest", "1 2 1 -1 -1 -1 -1 -1\n");
    }

    MissionManager& Start(int progress, const std::string& finished = {}, int stars = 10) {
        Record().MissionProgress = progress;
        Record().MissionFinished = finished;
        Record().CurStar = stars;
        MissionTest::Create();
        return MissionManager::Create();
    }

    static std::vector<int> CurrentIds(const MissionManager& missions) {
        std::vector<int> ids;
        for (const MissionManager::Mission& mission : missions.CurrentMissions())
            ids.push_back(mission.id);
        return ids;
    }
};

TEST_F(MissionsTest, ReadsIdsAndOrdersProgress) {
    struct Id {
        const char* text;
        int id;
    };
    for (const Id& c : {Id{"3,2", 302}, Id{"3", 0}, Id{"3,2,1", 0}, Id{"12,07", 1207}})
        EXPECT_EQ(MissionManager::GetIdByData(c.text), c.id) << c.text;
    EXPECT_EQ(MissionManager::GetIdByData("3,x"), 0);
    EXPECT_EQ(TakeErrors().size(), 1u);

    struct Order {
        int left, right, result;
    };
    // The prologue comes before every main chapter.
    for (const Order& c : {Order{40005, 1001, -1}, Order{2001, 1020, 1}, Order{1003, 1003, 0}, Order{42001, 40009, 1}})
        EXPECT_EQ(MissionManager::CompareMissionProgress(c.left, c.right), c.result) << c.left << " " << c.right;
}

TEST_F(MissionsTest, ANewPlayerStartsInThePrologueAndCrossesIntoChapterOne) {
    MissionManager& missions = Start(40001);
    EXPECT_EQ(missions.CurrentChapter(), 40);
    EXPECT_THAT(CurrentIds(missions), ElementsAre(101));

    EXPECT_TRUE(missions.FinishMission(40, 101));
    EXPECT_EQ(missions.CurrentChapter(), 41);
    EXPECT_TRUE(missions.FinishMission(41, 101));
    // Past the last prologue chapter in the table the player goes on to chapter 1.
    EXPECT_EQ(missions.CurrentChapter(), 1);
    EXPECT_EQ(missions.MajorProgress(), 1);
    EXPECT_THAT(CurrentIds(missions), ElementsAre(101));

    missions.SaveData();
    EXPECT_EQ(core::DB::GetInt(core::keys::MissionProgress), 1001);
}

TEST_F(MissionsTest, OpensMissionsInTurnAndSkipsTheGapsBetweenMajors) {
    MissionManager& missions = Start(1002);
    // 2,2 waits for 2,1.
    EXPECT_THAT(CurrentIds(missions), ElementsAre(201));
    EXPECT_FALSE(missions.FinishMission(1, 202));
    EXPECT_TRUE(missions.FinishMission(1, 201));
    EXPECT_THAT(CurrentIds(missions), ElementsAre(202));
    // Finished within the major: unique ids, written with "|" and travelling with ",".
    missions.SaveData();
    EXPECT_EQ(core::DB::GetString(core::keys::MissionFinished), "10201");

    EXPECT_TRUE(missions.FinishMission(1, 202));
    EXPECT_EQ(missions.MajorProgress(), 5);
    EXPECT_THAT(CurrentIds(missions), ElementsAre(501));
}

TEST_F(MissionsTest, RefusesAMissionThatTheStarsDoNotCover) {
    MissionManager& missions = Start(1005, "", 3);
    EXPECT_FALSE(missions.FinishMission(1, 501));
    EXPECT_THAT(CurrentIds(missions), ElementsAre(501));
    Record().CurStar = 4;
    EXPECT_TRUE(missions.FinishMission(1, 501));
}

TEST_F(MissionsTest, CountsTheShareOfTheChapterAndTheStarsSpent) {
    // Major 2 with 2,1 finished as a unique id: 1 + 1 of 4 missions.
    MissionManager& missions = Start(1002, "10201");
    EXPECT_FLOAT_EQ(missions.ChapterProgress(), 0.5f);
    // Both prologue chapters, then 1,1 and 2,1.
    EXPECT_EQ(missions.GetStarUse(), 1 + 1 + 2 + 1);
}

TEST_F(MissionsTest, ShowsTheMapOnlyAsFarAsTheContentGoes) {
    // An old save holds the plain id; the map is told the unique one.
    MissionManager& missions = Start(1002, "201");
    EXPECT_EQ(missions.DisplayCurrentChapter(), 1);
    EXPECT_THAT(missions.DisplayFinishedMissions().Items(), ElementsAre(10201));

    // Chapter 5 without its content shows the end of the last chapter that is there.
    missions.SetDataTest(5, 3);
    missions.SetResourceLimitChapter(1);
    EXPECT_EQ(missions.DisplayCurrentChapter(), 1);
    EXPECT_EQ(missions.DisplayMajorProgress(), 5);
    EXPECT_THAT(missions.DisplayFinishedMissions().Items(), IsEmpty());

    // The prologue is always shown as it is; only its finished missions depend on the limit.
    missions.SetDataTest(41, 1);
    EXPECT_EQ(missions.DisplayCurrentChapter(), 41);
    EXPECT_EQ(missions.DisplayMajorProgress(), 1);
    EXPECT_THAT(missions.DisplayFinishedMissions().Items(), IsEmpty());
}

TEST_F(MissionsTest, NamingMissionsCountByPlainChapterNumbers) {
    MissionManager& missions = Start(5012);
    EXPECT_FALSE(missions.IsFinishVelmoraNameMission());
    missions.SetDataTest(5, 13);
    EXPECT_TRUE(missions.IsFinishVelmoraNameMission());
    missions.SetDataTest(40, 1);
    EXPECT_TRUE(missions.IsFinishParrotNameMission());
}

class MapStateTest : public test::TownTablesTest {
protected:
    MapStateTest() {
        SetTable("MissionTest", "1 1 5 -1 101 -1 -1\n"
                                "1 1 6 -1 -1 -1 -1\n"
                                "2 1 7 12-3,4-0 -1 102 -1\n"
                                "40 1 8 -1 -1 101 30\n"
                                "41 1 9 -1 103,-1 -1 -1\n"
                                "3 1 10 -1 -1 -1 -1\n");
        SetTable("MissionMinorTest", "3 1 2 11 -1 -1 -1\n");
    }

    static std::vector<int> Items(const MissionTest::SharedIds& ids) { return ids->Items(); }
};

TEST_F(MapStateTest, ParsesItsLists) {
    EXPECT_THAT(MissionTest::ParseStringArray("4,7,9"), ElementsAre(4, 7, 9));
    EXPECT_THAT(MissionTest::ParseStringArray("3,-1,5"), IsEmpty());
    EXPECT_THAT(MissionTest::ParseStringArray("4,x,9"), ElementsAre(4, 0, 0));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_THAT(MissionTest::ParseAttachData("12-3,4-0"), ElementsAre(123, 40));
    EXPECT_THAT(MissionTest::ParseAttachData("-1"), IsEmpty());
}

TEST_F(MapStateTest, RebuildsTheTownFromThePositionAlone) {
    MissionTest& table = MissionTest::Create();
    // Chapter 3 takes chapters 1, 2 and then the prologue; its own row of major 1 is not yet done.
    table.UpdateData(3, 1, {});
    // Only the first row of (1, 1) counts.
    EXPECT_THAT(Items(table.unlockedBuildingGroups), ElementsAre(5, 7, 8, 9));
    EXPECT_THAT(Items(table.unlockedBuildingAttachs), ElementsAre(123, 40));
    // Clutter 101, cleared in chapter 1, is shown again by the prologue, which comes after it here.
    EXPECT_THAT(Items(table.showJungle), ElementsAre(102, 101));
    EXPECT_THAT(Items(table.clearJungle), IsEmpty());
    EXPECT_THAT(Items(table.showBuildings), ElementsAre(30));

    // A finished mission of the current major adds its own row; one without a row is reported and skipped.
    table.UpdateData(3, 1, {30102, 30103});
    EXPECT_THAT(Items(table.unlockedBuildingGroups), ElementsAre(5, 7, 8, 9, 11));
    EXPECT_EQ(TakeErrors().size(), 1u);

    // In the prologue only the chapters before it count.
    table.UpdateData(41, 2, {});
    EXPECT_THAT(Items(table.unlockedBuildingGroups), ElementsAre(8, 9));
}

TEST_F(MapStateTest, HandsItsSetsToTheBuildings) {
    MissionTest& table = MissionTest::Create();
    table.UpdateData(2, 1, {});
    BuildingManager& buildings = BuildingManager::Instance();
    EXPECT_TRUE(buildings.IsBuildingGroupUnlock(5));
    // The sets are shared: a later update is seen without being handed over again.
    table.unlockedBuildingGroups->insert(77);
    EXPECT_TRUE(buildings.IsBuildingGroupUnlock(77));
}

} // namespace
} // namespace missions
