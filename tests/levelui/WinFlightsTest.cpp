#include "levelui/windows/UIStageWin.h"
#include "live/StoredKeys.h"
#include "live/WindowTest.h"
#include "live/challenge_list/windows/UIChallengeListRoot.h"

namespace levelui {
namespace {

// The win window of level 40 over the town's HUD, which its rewards fly to, with a feast running.
class WinFlightsTest : public live::HudWindowTest {
protected:
    WinFlightsTest() {
        SetClock({2026, 3, 3, 13}, 2);
        Globals().CurStageNum = 41;
        User().CurStage = 41;
        live::FeastChallengeManager::Instance().StageWin();
        live::FeastChallengeManager::Instance().StageWin();
    }
};

TEST_F(WinFlightsTest, CollectingCreditsTheCoinsDropsTheMarkAndMovesTheStripOn) {
    core::DB::SetInt(live::keys::GameWinMarkCoin, 20);
    const auto window = std::make_shared<UIStageWin>(0);
    Windows().Push(window);
    const engine::Handle<live::UIChallengeListRoot> strip =
        window->Find<live::UIChallengeListRoot>("UIChallengeListRoot");
    ASSERT_TRUE(strip);
    const engine::Handle<live::UIChallengeListCell> feast =
        strip->GetCell(live::ChallengeListManager::ChallengeItem::FeastChallenge);
    ASSERT_TRUE(feast);
    EXPECT_EQ(feast->progressTxt->Text(), "1/3");
    RunGameSeconds(1);
    Tap(*window, "NormaltBtn");
    RunGameSeconds(3);
    EXPECT_EQ(User().Coins, 20);
    EXPECT_FALSE(core::DB::HasKey(live::keys::GameWinMarkCoin));
    // No battle-pass score flew this time; the strip plays its win all the same.
    EXPECT_EQ(feast->progressTxt->Text(), "2/3");
}

} // namespace
} // namespace levelui
