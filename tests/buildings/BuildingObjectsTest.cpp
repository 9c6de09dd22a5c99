/*
 * Checks how a map loads its buildings over several frames and how an unlock animation ends. Map
 * builds the scene from JSON, and LoadFrames takes the manager through its calls in order:
 * InitBuildingObjectGroup, StartLoadByStep, then LoadByStep until LoadFinished. The progress noted
 * after each step shows how many marks it handled.
 */
#include "buildings/groups/BuildingManager.h"
#include "buildings/groups/BuildingObjectManager.h"
#include "buildings/objects/Building.h"
#include "core/base/Timer.h"
#include "engine/scene/Node.h"
#include "support/Instances.h"
#include "support/TownTablesTest.h"

namespace buildings {
namespace {

// A map's building manager over one chapter group of marks, whose templates are not there: loading costs the same.
class BuildingObjectsTest : public test::TownTablesTest {
protected:
    BuildingObjectsTest() {
        std::string groups;
        // Forty ids cover the largest map below, where a mark's buildingGroup refers to an id of
        // this table.
        for (int id = 1; id <= 40; ++id)
            groups += fmt::format("{} 1 3 0 Mark{}\n", id, id);
        SetTable("BuildingGroup", groups);
    }

    static BuildingObjectManager& Map(int chapter, int marks) {
        std::string children;
        for (int id = 1; id <= marks; ++id) {
            // Doubled braces come out single, because fmt reads a single one as the place of an
            // argument.
            children += fmt::format(
                R"({}{{"name": "Mark{}", "components": [{{"type": "BuildingMark", "buildingGroup": {}}}]}})",
                id == 1 ? "" : ",", id, id);
        }
        const std::string json = fmt::format(
            R"({{"name": "BuildingManager",
                 "components": [{{"type": "BuildingObjectManager", "chapterLimitMin": 1, "chapterLimitMax": 10}}],
                 "children": [{{"name": "Chapter{0}", "components": [{{"type": "BuildingChapterGroup", "chapter": {0}}}],
                                "children": [{1}]}}]}})",
            chapter, children);
        return *test::Instantiate(json)->Get<BuildingObjectManager>();
    }

    static std::vector<float> LoadFrames(BuildingObjectManager& objects) {
        objects.InitBuildingObjectGroup();
        objects.StartLoadByStep();
        std::vector<float> progress;
        while (!objects.LoadFinished()) {
            objects.LoadByStep();
            progress.push_back(objects.LoadingProgress());
        }
        return progress;
    }
};

TEST_F(BuildingObjectsTest, BuiltGroupsOfEarlyChaptersLoadSevenAFrame) {
    for (int group = 1; group <= 25; ++group)
        BuildingManager::Instance().ChangeBuilding(group, 0);
    BuildingObjectManager& objects = Map(1, 25);
    // At seven a frame, 25 marks need four frames, the last of them for the remaining four.
    EXPECT_THAT(LoadFrames(objects), testing::ElementsAre(7 / 25.f, 14 / 25.f, 21 / 25.f, 1.f));
    EXPECT_EQ(objects.GetBuildingGroupByName("Mark12"), 12);
    EXPECT_EQ(objects.GetBuildingGroupCount("Nobody"), 0);
}

TEST_F(BuildingObjectsTest, PlaceholdersOfLaterChaptersLoadTwentyAFrame) {
    BuildingObjectManager& objects = Map(5, 40);
    // No group was given a style here, so the marks load as placeholders: 40 of them at twenty a
    // frame take two frames.
    EXPECT_THAT(LoadFrames(objects), testing::ElementsAre(0.5f, 1.f));
}

TEST_F(BuildingObjectsTest, AMapWithoutMarksIsLoadedAtOnce) {
    BuildingObjectManager& objects = Map(3, 0);
    objects.InitBuildingObjectGroup();
    objects.StartLoadByStep();
    EXPECT_TRUE(objects.LoadFinished());
    // With no marks, progress is 1 and not a division of zero by zero, and no LoadByStep is needed
    // to finish.
    EXPECT_FLOAT_EQ(objects.LoadingProgress(), 1);
}

TEST_F(BuildingObjectsTest, AnUnlockAnimationHandsOverWhenItsClipEnds) {
    const engine::NodeHandle anim = test::Instantiate(R"({"name": "Kiosk2", "components": [{"type": "BuildingAnim"},
        {"type": "ClipPlayer", "autoPlay": true, "clip": "Build",
         "clips": {"Build": {"length": 0.5, "events": [[0.5, "DestroyAnim"]]}}}]})");
    int handedOver = 0;
    anim->Get<BuildingAnim>()->destroyCb = [&handedOver] { ++handedOver; };
    // At 60 frames a second the first 20 end at 0.33 seconds, before the event at 0.5, and the
    // next 20 reach 0.67.
    RunFrames(20);
    EXPECT_EQ(handedOver, 0);
    RunFrames(20);
    EXPECT_EQ(handedOver, 1);
    // The object lingers a moment after handing over, so that its last frame still shows.
    for (int frame = 0; frame < 10; ++frame) {
        RunFrames();
        core::Timer::Update();
    }
    // The handle tests false once its node is destroyed, so the ten rounds of frames and timer
    // updates were enough to end the delay.
    EXPECT_FALSE(anim);
}

} // namespace
} // namespace buildings
