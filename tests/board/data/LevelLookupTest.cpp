/*
 * Feeds level files, step tables and packed layer lists to the board code and checks what the
 * lookups and runtime maps make of them. The lookup tests put texts into the context under the
 * names the loaders ask for, which depend on the player's group and the segment suffix. The map
 * tests fill the level first and then call Start, which builds the board from it.
 */
#include "board/data/FixStageStepManager.h"
#include "board/data/StageStepData.h"
#include "board/elements/ElementTest.h"
#include "board/model/GameUtil.h"
#include "core/player/LocalUser.h"

namespace test {
namespace {

using namespace board;
using enum TDirection;
using testing::ElementsAre;
using testing::HasSubstr;

using LevelLookup = ElementTest;
using RuntimeMaps = ElementTest;

TEST_F(LevelLookup, OnlyGroupBGetsTheVariantAndItsSteps) {
    context.BundleTexts()["Level12"] =
        R"({"GridData": [[1]], "StepLimit": 30, "CollectTargets": [{"BlockColor": 2, "CollectCount": 5}]})";
    context.BundleTexts()["Level12_B"] = R"({"GridData": [[1]], "StepLimit": 31})";
    // Stage 12 is listed twice and the first row counts, hence 20 and not 21 below.
    context.BundleTexts()["StageStepConfig"] =
        R"({"StageSteps": [{"stage": 12, "step": 20}, {"stage": 12, "step": 21}]})";

    EXPECT_EQ(StageData::LoadStageData(12)->StepLimit, 30);
    EXPECT_THAT(*StageData::LoadStageTarget(12), ElementsAre(CollectData{TBlockColor::Block2, 5}));
    EXPECT_EQ(FixStageStepManager::Instance().GetFixStageStep(12), 20);

    // The same calls now answer from Level12_B, so results of the first group must not be cached.
    // The variant lists no targets and does not inherit those of Level12.
    core::LocalUser::Current().ABTest = 1;
    EXPECT_EQ(StageData::LoadStageData(12)->StepLimit, 31);
    EXPECT_TRUE(context.isUseBLevel);
    EXPECT_EQ(StageData::LoadStageTarget(12), std::nullopt);
    EXPECT_EQ(FixStageStepManager::Instance().GetFixStageStep(12), 0);
}

TEST_F(LevelLookup, ASegmentFallsBackToThePlainLevelAndWithoutThatItIsAnError) {
    context.segmentSuffix = "_PlanB";
    context.BundleTexts()["Level3"] = R"({"GridData": [[1]], "StepLimit": 30})";
    EXPECT_EQ(StageData::LoadStageData(3)->StepLimit, 30);
    EXPECT_THROW(StageData::LoadStageData(404), StageDataError);
}

TEST_F(LevelLookup, ABrokenStepTableCountsAsEmptyAndSparesTheOthers) {
    // The bare 7 is not a row and costs the whole table: stage 1 gets 0 although its own row is
    // well formed.
    context.BundleTexts()["StageStepConfig"] = R"({"StageSteps": [{"stage": 1, "step": 20}, 7]})";
    context.BundleTexts()["HardLevels"] = "3,,9\n";
    EXPECT_TRUE(GameUtil::IsHardLevel(9));
    EXPECT_FALSE(GameUtil::IsHardLevel(4));
    EXPECT_EQ(FixStageStepManager::Instance().GetFixStageStep(1), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("StageStepConfig.txt")));
}

TEST_F(LevelLookup, StepChangesGoByGroup) {
    // The columns after stage 5 belong to groups 1 and 2; a group outside them gets a change of 0.
    context.ConfigTables()["StageStep"] = "5\t-2\t3\n";
    std::vector<int> changes;
    for (int group = 0; group <= 3; ++group)
        changes.push_back(StageStepData::Instance().GetStepChange(5, group));
    EXPECT_THAT(changes, ElementsAre(0, -2, 3, 0));
}

TEST_F(LevelLookup, EverySampleLevelBuildsItsBoard) {
    for (const auto& file : std::filesystem::directory_iterator(FixturePath("fuzz/levels"))) {
        context.SetLevelText(engine::ReadFile(file.path()));
        EXPECT_TRUE(Match3Logic::Create()->GetBlock(0, 0)) << file;
    }
}

TEST_F(RuntimeMaps, UnpackTheLayers) {
    level.AddFlag(1, 5, GridFlag::IceOld1 | GridFlag::IceOld2);
    level.AddFlag(2, 5, GridFlag::IceOld2);
    // A cell is y * 100 + x, and ice appends a digit for its layers: 5021 is one layer at 2,5.
    level.Ice = {5021};
    level.Box = {803, 32};
    level.Cream = {0, 1, 1, 1};
    // Up is 1 and left is 8, so 9 at cell 105 ropes both sides. The neighbours 5,0 and 4,1 must
    // report the same ropes from their side.
    level.Ropes = {105, 9, 0, 9};
    Start();

    EXPECT_EQ(Layers().iceMap(1, 5), 2);
    EXPECT_EQ(Layers().iceMap(2, 5), 1);
    EXPECT_TRUE(Layers().IsMidCover(3, 8));
    EXPECT_FALSE(Layers().IsCovered(3, 8));
    EXPECT_TRUE(Layers().HasRope({5, 0}, EDir_Down));
    EXPECT_TRUE(Layers().HasRope({4, 1}, EDir_Right));
    EXPECT_FALSE(Layers().HasRope({5, 1}, EDir_Down));
    EXPECT_FALSE(Layers().IsStageFinish());

    Layers().SetCreamMap({0, 0}, 0);
    EXPECT_TRUE(Layers().hasSelfGrow);
    Layers().SetCreamMap({1, 0}, 0);
    EXPECT_FALSE(Layers().hasSelfGrow);
}

TEST_F(RuntimeMaps, LinkGroupsAreRebuiltWithoutEmptyOnes) {
    // Cell 2 gets no Link piece, so its group has no member left and disappears.
    level.LinkGroup = {{0, 1}, {2}, {3}};
    for (const int x : {0, 1, 3})
        Place({x, 0}, TBlockColor::Link);
    Start();
    Layers().RefreshLinkGroupData(*logic);
    EXPECT_EQ(logic->PlayingStageData->LinkGroup, (StageData::IntLists{{0, 1}, {3}}));
}

} // namespace
} // namespace test
