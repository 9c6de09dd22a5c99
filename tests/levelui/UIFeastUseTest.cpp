/*
 * Wins two stages in a feast and checks that the panel shows the matching plate, then hides its
 * reward icons once it has served them.
 */
#include "levelui/ingame/UIFeastUse.h"

#include "engine/widgets/Image.h"
#include "live/ChallengeWindowTest.h"
#include "live/feast/FeastChallengeManager.h"

namespace levelui {
namespace {

class UIFeastUseTest : public live::ChallengeWindowTest {
protected:
    UIFeastUseTest() {
        SetLocalClock({2026, 3, 4, 12});
        SetStage(40);
        // Bars part the plates and commas the rewards on a plate, so the three plates hold one,
        // two and three rewards. Two wins lead to the second, hence the two icons expected below.
        Config().FeastChallengeRewardItems = "item:27-1|item:27-1,item:3-2|item:27-1,item:3-1,item:1-1";
        live::FeastChallengeManager::Create();
    }
};

TEST_F(UIFeastUseTest, ThePanelShowsThePlateOfTheStreakAndServesIt) {
    live::FeastChallengeManager::Instance().StageWin();
    live::FeastChallengeManager::Instance().StageWin();
    const auto panel = std::make_shared<UIFeastUse>(nullptr);
    panel->ShowFeast();
    EXPECT_TRUE(panel->Child("2").IsActiveSelf());
    EXPECT_FALSE(panel->Child("1").IsActiveSelf());
    ASSERT_EQ(panel->RewardIcons().size(), 2u);
    EXPECT_FALSE(panel->Child("2_3").IsActiveSelf()) << "the plate has two rewards";
    RunSeconds(1);
    // Without a running level only the panel's part happens.
    for (const engine::Handle<engine::Image>& icon : panel->RewardIcons())
        EXPECT_FALSE(icon->Owner().IsActiveSelf());
}

} // namespace
} // namespace levelui
