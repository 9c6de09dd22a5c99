/*
 * Checks that, once WireLevel has run, calls made through LevelVideoRewards and LevelWindows get
 * answers from the level's side. The steps share one player record and one booster choice, so
 * their order matters: CurStage is set before the questions that depend on it.
 */
#include "ads_analytics/offers/LevelVideoRewards.h"
#include "app/wiring/Wiring.h"
#include "core/player/LocalUser.h"
#include "level/stage/PreGameItem.h"
#include "levelui/LevelWindowTest.h"
#include "levelui/windows/UIStageInfo.h"
#include "live/common/LevelWindows.h"

namespace app {
namespace {

class LevelWiringTest : public levelui::LevelWindowTest {
protected:
    LevelWiringTest() : LevelWindowTest(true) { WireLevel(); }
};

TEST_F(LevelWiringTest, TheFeaturesBelowReachTheLevelsWindowsAndBoard) {
    EXPECT_FALSE(ads_analytics::LevelVideoRewards::Get().RewardVideoAddStep(1)) << "no level is played";

    // The first pre-level booster is taught on stage 20, the first item of the bar on 33.
    live::LevelWindows& windows = live::LevelWindows::Get();
    core::LocalUser::Current().CurStage = 20;
    EXPECT_TRUE(windows.IsBoosterTutorialStage());
    EXPECT_FALSE(windows.IsItemTutorialStage());
    // Standing on the teaching stage is not enough: the note appears only after item 0 is put to
    // use and CheckIsUseFTUEItem has run.
    EXPECT_FALSE(windows.TakeBoosterTutorialUse());
    level::PreGameItem::Instance().SetUse(0, true);
    levelui::UIStageInfo::CheckIsUseFTUEItem();
    EXPECT_TRUE(windows.TakeBoosterTutorialUse());
    EXPECT_FALSE(windows.TakeBoosterTutorialUse()) << "the note is read once";
    core::LocalUser::Current().CurStage = 33;
    EXPECT_FALSE(windows.IsBoosterTutorialStage());
    EXPECT_TRUE(windows.IsItemTutorialStage());

    core::LocalUser::Current().CurStage = 12;
    windows.OpenStageWin(3);
    EXPECT_TRUE(Windows().GetUI("UIStageWin")) << "the piggy bank hands on to the win window";
}

} // namespace
} // namespace app
