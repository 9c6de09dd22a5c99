#include "core/base/DB.h"
#include "engine/scene/Scene.h"
#include "level/GameLogic.h"
#include "level/stage/RunningLevelTest.h"
#include "live/StoredKeys.h"
#include "live/feast/FeastChallengeManager.h"

namespace test {
namespace {

// The feast's panel, which serves the plate of the streak as a level begins, is built only where a streak could be
// served: without one it and the props' page that it draws its rewards from would be held through the level.
class FeastPanelTest : public RunningLevelTest {
protected:
    FeastPanelTest() { live::FeastChallengeManager::Create(); }

    // It waits hidden until it serves.
    static bool Built() {
        for (const engine::NodeHandle& root : engine::Scene::Roots()) {
            if (root->Name() == "UIFeastUse" || root->FindDeep("UIFeastUse"))
                return true;
        }
        return false;
    }
};

TEST_F(FeastPanelTest, OnlyAStreakBuildsThePanel) {
    for (const int streak : {0, 1, 3}) {
        SCOPED_TRACE("a streak of " + std::to_string(streak));
        core::DB::SetInt(live::keys::DB_Feast_CurrentLevel, streak);
        Begin();
        EXPECT_EQ(Built(), streak > 0);
        level::GameLogic::Singleton().ClearGame();
        RunFrames(1);
    }
}

} // namespace
} // namespace test
