/*
 * Drives StoryManager directly and the story's script actions through small scripts, then checks
 * what they leave in global variables, stored progress, the map, the buildings and the dialog. A
 * started story waits until NotifyFsmStoryStart lets it run, and it ends through DestroyCurrent,
 * SkipCurrentStory or CancelWaitingStory. The callback given to StartStory runs when the story
 * ends, but not when a waiting one is cancelled. The script tests play a list of actions, let some
 * frames pass and read the variables the actions wrote.
 */
#include "ads_analytics/Analytics.h"
#include "ads_analytics/StoredKeys.h"
#include "app/wiring/Wiring.h"
#include "buildings/groups/BuildingManager.h"
#include "content/DownloadManager.h"
#include "content/GameBundleManager.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/player/LocalUser.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptRunner.h"
#include "engine/script/Variables.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Label.h"
#include "live/StoredKeys.h"
#include "live/hearts/HeartManager.h"
#include "map/characters/Role.h"
#include "map/scene/MapGlobal.h"
#include "map/scene/MultiMapManager.h"
#include "mapwindows/UIGetReward.h"
#include "missions/MissionManager.h"
#include "missions/MissionTest.h"
#include "story/StoryManager.h"
#include "story/UIDialog.h"
#include "support/Instances.h"
#include "support/TownTablesTest.h"

namespace story {

using namespace missions;
using namespace mapwindows;
using namespace ui;
namespace {

using buildings::BuildingManager;
using engine::Variables;

// Supplies the tables and managers that the story code looks up. The Mission table has the mission
// 1,1 in chapters 40 and 3 and no other; of the building groups, 8 has a single style and 7 has
// three.
class StoryTest : public test::TownTablesTest {
protected:
    StoryTest() {
        content::GameBundleManager::LoadPackagedBundles();
        SetTable("Mission", "40 Broom 1,1 0 0 1\n3 Front 1,1 0 0 1\n");
        SetTable("BuildingGroup", "7 3 3 0 Bench\n8 3 1 0 Lamp\n");
        MissionTest::Create();
        MissionManager::Create();
        StoryManager::Create();
    }

    // Pastes the actions unquoted into the node's JSON, so they must be valid JSON themselves:
    // either a list of actions or an object with "start" and "states". An action without
    // parameters may be just its name. The node's name, "Script", turns up in errors that the
    // actions log. Callers run frames afterwards to let the script work.
    static engine::NodeHandle Play(const std::string& actions) {
        return test::Instantiate(R"({"name": "Script", "components": [{"type": "ScriptRunner", "script": )" + actions +
                                 "}]}");
    }

    // Takes the name without the "$" that scripts put before it: what a script stores in "$lamp"
    // is read here as "lamp".
    static const engine::ScriptValue& Global(const std::string& name) { return Variables::Global().Get(name); }
};

TEST_F(StoryTest, AMissingStoryChangesNothing) {
    StoryManager& stories = StoryManager::Instance();
    int calls = 0;
    // 102 stands for major 1, minor 2, which chapter 3 does not have in the Mission table.
    EXPECT_FALSE(stories.StartStory(3, 102, [&calls] { ++calls; }));
    TakeErrors();
    EXPECT_FALSE(stories.IsStoryMode());
    // The mission it would have told is not left behind for the next story's end to report.
    EXPECT_EQ(stories.CurrentChapter(), StoryManager::NoMission);
    EXPECT_EQ(stories.CurrentId(), StoryManager::NoMission);
    // Ending a story when none is running is allowed, and it must not run the callback of the
    // start that was refused.
    stories.DestroyCurrent();
    EXPECT_EQ(calls, 0);
}

TEST_F(StoryTest, AStoryWaitsForTheWindowAndPaysOnceHoweverItEnds) {
    StoryManager& stories = StoryManager::Instance();
    int calls = 0;
    // The number packs major and minor together: 101 is major 1, minor 1, which gives the name
    // "40-1-1" in chapter 40.
    ASSERT_TRUE(stories.StartStory(40, 101, [&calls] { ++calls; }));
    EXPECT_EQ(stories.CurrentStory(), "40-1-1");
    EXPECT_TRUE(stories.IsStoryMode());
    // Story mode is on from the start, but the script variable stays false until the window
    // reports that it is ready. A script can wait on it.
    EXPECT_EQ(Global("storyStart").As<bool>(), false);
    stories.NotifyFsmStoryStart();
    EXPECT_EQ(Global("storyStart").As<bool>(), true);

    stories.DestroyCurrent();
    // The second call finds no story left, so the reward callback is not run again.
    stories.DestroyCurrent();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stories.IsStoryMode());
}

TEST_F(StoryTest, ASkipWithoutItsScriptStillPaysSavesAndGivesTheMapBack) {
    map::MultiMapManager::Create();
    StoryManager& stories = StoryManager::Instance();
    int calls = 0;
    // The opening story is the one without a skip script.
    ASSERT_TRUE(stories.StartStory(StoryManager::OpeningStory, [&calls] { ++calls; }));
    // The story takes the map away from the player as soon as it is started, before any window is
    // ready.
    EXPECT_FALSE(map::MapGlobal::Instance().MapEnable);
    // Set by hand to put the manager in the middle of a skip. With no script to end that skip,
    // SkipCurrentStory has to lower the flag itself.
    stories.isSkipExcuting = true;
    stories.SkipCurrentStory();
    TakeErrors();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(stories.IsStoryMode());
    EXPECT_FALSE(stories.isSkipExcuting);
    EXPECT_TRUE(map::MapGlobal::Instance().MapEnable);
    // The progress has to be in storage as well, or the story would not count as told after a
    // restart.
    EXPECT_EQ(core::DB::GetInt(core::keys::MissionProgress), 40001);
}

TEST_F(StoryTest, AWaitingStoryThatIsTakenBackNeitherPaysNorKeepsTheMap) {
    map::MultiMapManager::Create();
    StoryManager& stories = StoryManager::Instance();
    int calls = 0;
    ASSERT_TRUE(stories.StartStory(40, 101, [&calls] { ++calls; }));
    // NotifyFsmStoryStart has not been called, so the story is still waiting. Cancelling undoes
    // what StartStory did, the mission, the story mode and the hold on the map, and drops the
    // callback without running it.
    stories.CancelWaitingStory();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(stories.IsStoryMode());
    EXPECT_EQ(stories.CurrentChapter(), StoryManager::NoMission);
    EXPECT_TRUE(map::MapGlobal::Instance().MapEnable);
    // Nor does a later end of some other story run the callback that was dropped.
    stories.DestroyCurrent();
    EXPECT_EQ(calls, 0);
}

TEST_F(StoryTest, ComparesTheMapsPositionWithAChapterAndMajor) {
    // Puts the map at chapter 3, major 7; the cases below are compared with that.
    MissionManager::Instance().SetDataTest(3, 7);
    struct Case {
        int chapter, major;
        const char* event;
    };
    // The event tells where the map stands relative to the asked position: 3-7 against 3-5 is
    // "greaterThan". Chapter 41 belongs to the prologue and comes before chapter 3, so the answer
    // there is "greaterThan" too, where comparing the bare numbers would give "lessThan". The
    // answer variable is global and outlives a case, but no two neighbouring cases expect the same
    // word, so a script that failed to run would be noticed.
    for (const Case& c :
         {Case{3, 5, "greaterThan"}, Case{3, 7, "equal"}, Case{41, 1, "greaterThan"}, Case{4, 1, "lessThan"}}) {
        // The state "ask" raises one of three events, each leading to a state that writes its own
        // name into the variable. Braces are doubled because fmt::format reads single ones as
        // placeholders.
        Play(fmt::format(R"({{"start": "ask", "states": {{
            "ask": {{"actions": [{{"type": "FsmChapterProgressCompare", "chapter": {}, "majorProgress": {}}}],
                     "on": {{"equal": "equal", "lessThan": "lessThan", "greaterThan": "greaterThan"}}}},
            "equal": {{"actions": [{{"type": "SetVariable", "variable": "$answer", "value": "equal"}}]}},
            "lessThan": {{"actions": [{{"type": "SetVariable", "variable": "$answer", "value": "lessThan"}}]}},
            "greaterThan": {{"actions": [{{"type": "SetVariable", "variable": "$answer", "value": "greaterThan"}}]}}
        }}}})",
                         c.chapter, c.major));
        RunFrames(3);
        EXPECT_EQ(Global("answer").As<std::string>(), c.event) << c.chapter << " " << c.major;
    }
}

TEST_F(StoryTest, UnlocksOnlyWhatIsNotUnlockedYet) {
    BuildingManager& buildings = BuildingManager::Instance();
    // Builds group 8 and unlocks attachment 1 of group 7 beforehand, which leaves attachment 2 as
    // the only thing for the script to unlock.
    buildings.ChangeBuilding(8, 0);
    buildings.UnlockBuildingAttach(7, 1);
    Play(R"([{"type": "FsmUnlockBuilding", "groupId": 8, "isExcuted": "$lamp"},
             {"type": "FsmUnlockBuildingAttach", "buildingGroup": 7, "id": 1, "isExcuted": "$first"},
             {"type": "FsmUnlockBuildingAttach", "buildingGroup": 7, "id": 2, "isExcuted": "$second"}])");
    RunFrames(3);
    // The flag tells whether the action itself did the unlocking, not whether the thing is
    // unlocked: group 8 and attachment 1 are, yet both give false.
    EXPECT_EQ(Global("lamp").As<bool>(), false);
    EXPECT_EQ(Global("first").As<bool>(), false);
    EXPECT_EQ(Global("second").As<bool>(), true);
    EXPECT_TRUE(buildings.IsAttachUnlocked(7, 2));
}

TEST_F(StoryTest, AOneStyleGroupIsBuiltAndStoredAtOnce) {
    Play(R"([{"type": "FsmUnlockBuilding", "groupId": 8, "isExcuted": "$lamp"}])");
    RunFrames(3);
    EXPECT_EQ(Global("lamp").As<bool>(), true);
    // With one style there is nothing for the player to choose, so the unlock selects style 0
    // right away.
    EXPECT_EQ(BuildingManager::Instance().GetSelection(8), 0);
    // The stored text has group 8 at index 8, and selection 0 is written there as "1". substr
    // throws if the text is shorter than 8 characters.
    EXPECT_EQ(core::DB::GetString(core::keys::BuildingSel0).substr(8, 1), "1");
}

TEST_F(StoryTest, AChapterWithoutAGiftQueuesNone) {
    content::DownloadManager::Create();
    // The prologue has no entry in the list of rewards; nor has a chapter beyond its end.
    EXPECT_TRUE(UIGetReward::HasReward(1));
    EXPECT_FALSE(UIGetReward::HasReward(12));
    Play(R"([{"type": "FsmChapterEnd", "chapter": 41}])");
    RunFrames(2);
    // Chapter 41 ends without a reward window in the queue; the lack of a gift is logged as an
    // error naming the chapter.
    EXPECT_TRUE(core::GlobalVars::Instance().InMapNeedPopWindowQueue.empty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("41")));
}

// Off the map the story's small actions still finish, so that a story never waits on one that has nothing to act on.
TEST_F(StoryTest, TheSmallActionsFinishWithoutAMap) {
    core::DB::SetInt(live::keys::FSMAddCoin_.With("gift"), 1);
    Play(R"([{"type": "FsmShowBuilding", "groupId": 7},
             {"type": "FsmAssertBuildingGroup", "buildingGroup": 7},
             {"type": "FsmBuildingLockedDisapearAnim", "groupId": 7, "isExcuted": "$faded"},
             {"type": "FsmBuildingAnimation", "buildingGroup": 7, "animationName": "open"},
             {"type": "FsmIsJungleClear", "id": 5, "result": "$cleared"},
             {"type": "FsmIsJungleShow", "id": 5, "result": "$shown"},
             {"type": "FsmClearJungle", "id": 5, "isExcuted": "$clearedNow"},
             {"type": "FsmLoadEffect", "effectName": "Sparkle", "storeResult": "$effect"},
             {"type": "FsmDestroyEffect", "effect": "Sparkle"},
             {"type": "FsmMapParticleEnable", "open": true},
             {"type": "FsmNotification"},
             {"type": "FsmZoomCamera", "zoomTo": 1.2, "speed": 1},
             {"type": "FsmAddCoin", "key": "gift", "coin": 100},
             {"type": "AudioPlaySound", "music": "UIStoryDialog", "delay": 0},
             {"type": "AudioPlayMusic", "music": "MapMusic"},
             "AudioStopMusic",
             {"type": "LoadGameObject", "path": "Map/BuildingPrefab/Chapter40/Bench1", "storeResult": "$bench"},
             {"type": "FsmShowJungle", "id": 6, "isExcuted": "$shownNow"},
             {"type": "FsmMapAnimation", "group": 7, "prefab": "$bench", "storeObject": "$copy"},
             {"type": "SceneItemVisible", "name": "Balloons", "visible": false},
             {"type": "UnLoadLevel", "levelName": "Map3"},
             {"type": "RoleMove", "roleObject": "$Nobody", "target": [1, 1]},
             {"type": "BeeMove", "roleObject": "$Nobody", "target": [1, 1]},
             {"type": "RoleAnimationIdle", "roleObject": "$Nobody", "anim": "sit"},
             {"type": "SetVariable", "variable": "$done", "value": true}])");
    RunFrames(10);
    // Written by the last entry of the list, so it shows that the script got past the actions
    // before it.
    EXPECT_EQ(Global("done").As<bool>(), true);
    // The building's state is kept apart from its node, so it counts as shown although no map
    // displays it.
    EXPECT_TRUE(BuildingManager::Instance().IsShow(7));
    EXPECT_EQ(Global("faded").As<bool>(), false);
    EXPECT_EQ(Global("cleared").As<bool>(), false);
    EXPECT_EQ(Global("shown").As<bool>(), false);
    // Actions with nothing to act on can finish without writing their result, as here and for the
    // effect and the copy. A script that uses such a variable has to expect it unset.
    EXPECT_FALSE(Global("clearedNow").IsSet());
    EXPECT_FALSE(Global("effect").IsSet());
    // Loading an object by path needs no map; the node is named after the last part of the path.
    EXPECT_EQ(Global("bench").As<engine::NodeHandle>()->Name(), "Bench1");
    EXPECT_EQ(Global("shownNow").As<bool>(), true);
    EXPECT_FALSE(Global("copy").IsSet());
    // The animation of a building that is not on the map and characters that are not there are mistakes of the script.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("剧情建筑动画调用错误7"),
                                                   testing::HasSubstr("RoleMove roleObject is null, Nobody,Script"),
                                                   testing::HasSubstr("BeeMove roleObject is null, Nobody,Script"),
                                                   testing::HasSubstr("RoleAnimationIdle roleObject is null")));
}

TEST_F(StoryTest, AChangeToTheMapThatIsUpFinishesAtOnceAndTheWayIntoALevelCostsAHeart) {
    // The way into a level goes through the application's states.
    app::WireFlow();
    map::MultiMapManager& maps = map::MultiMapManager::Create();
    // A map has to be up before the script asks for its index, since the case tested is a change
    // to the map already shown.
    maps.LoadCurrentMapTestByStep();
    live::HeartManager& hearts = live::HeartManager::Create();
    const int before = hearts.HeartCount();
    Play(fmt::format(R"([{{"type": "FsmChangeMap", "id": {}, "IsShowLoading": true}},
                         {{"type": "SetVariable", "variable": "$changed", "value": true}},
                         "FsmGotoGame"])",
                     maps.GetCurrentMapIndex()));
    RunFrames(2);
    EXPECT_EQ(Global("changed").As<bool>(), true);
    // The heart is taken on the way in, while the loading curtain is still up, and not when the
    // level begins.
    EXPECT_EQ(hearts.HeartCount(), before - 1);
    // The map state has begun its way into the level, behind the curtain.
    EXPECT_TRUE(engine::Scene::Find("UILoadingGame"));
    // The funnel marks the end of the opening story; the level itself reports its start once it is built.
    EXPECT_EQ(core::DB::GetInt(ads_analytics::keys::StarterStep),
              engine::ToInt(ads_analytics::Analytics::StarterStep::FinishStartStory));
}

TEST_F(StoryTest, TheDialogFitsScreensNarrowerAndTallerThanTheDesign) {
    struct Case {
        engine::Vec2 parent;
        float scale;
        engine::Vec2 size;
        float headsY;
    };
    // The scale follows the width. A parent of 1600x900 gives 1600 / 1920, and 900 divided by that
    // is 1080, so the dialog keeps the design size and nothing moves. A parent of 1920x1440 keeps
    // scale 1 and is 360 taller than 1080; half of that, 180, moves the heads up and the button
    // down.
    for (const Case& c :
         {Case{{1600, 900}, 1600 / 1920.f, {1920, 1080}, 0}, Case{{1920, 1440}, 1, {1920, 1440}, 180}}) {
        // The root's rectangle plays the part of the screen, so each case can have its own size.
        const engine::NodeHandle root = test::Instantiate(
            fmt::format(R"({{"name": "Root", "components": [{{"type": "AnchoredRect", "size": [{}, {}]}}]}})",
                        c.parent.x, c.parent.y));
        const engine::NodeHandle dialog = content::GameBundleManager::GetInstantiatePrefab("UIDialog", root);
        RunFrames(2);
        EXPECT_FLOAT_EQ(dialog->LocalScale().x, c.scale) << c.parent.x;
        EXPECT_EQ(dialog->Get<engine::AnchoredRect>()->Size(), c.size) << c.parent.x;
        EXPECT_FLOAT_EQ(dialog->FindDeep("HeadBG")->LocalPosition().y, c.headsY) << c.parent.x;
        EXPECT_FLOAT_EQ(dialog->FindDeep("NextBtn")->LocalPosition().y, -c.headsY) << c.parent.x;
        // UIDialog is reached through a single Instance(), so this dialog has to be gone before
        // the next case makes its own.
        UIDialog::Instance()->Destroy();
        RunFrames();
    }
}

// The plate names the speaker: the parrot is "The parrot" until the player names it, then its name.
TEST_F(StoryTest, TheParrotsPlateSaysWhatItIsUntilItHasAName) {
    const engine::NodeHandle root =
        test::Instantiate(R"({"name": "Root", "components": [{"type": "AnchoredRect", "size": [1920, 1080]}]})");
    content::GameBundleManager::GetInstantiatePrefab("UIDialog", root);
    RunFrames(2);
    UIDialog& dialog = *UIDialog::Instance();
    const engine::Label& plate = *dialog.Owner().FindDeep<engine::Label>("NameTxt");
    // An empty name means that the player has not named the parrot yet.
    core::LocalUser::Current().ParrotName.clear();
    dialog.SetName(map::Role::Parrot);
    EXPECT_EQ(plate.Text(), "The parrot");
    core::LocalUser::Current().ParrotName = "Kiwi";
    // SetName picks the text when it is called, so it is called again after the name has changed.
    dialog.SetName(map::Role::Parrot);
    EXPECT_EQ(plate.Text(), "Kiwi");
    // The plate is a reference into the dialog, so the dialog is destroyed only after the last
    // check.
    dialog.Destroy();
    RunFrames();
}

} // namespace
} // namespace story
