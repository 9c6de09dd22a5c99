/*
 * Checks at which moment the prize window runs the callback it was given. The window is shown,
 * closed by a tap and then run on in game time, while the callback's counter is compared with the
 * player's coins. A coin prize ties the callback to the first credit, and an empty prize still has
 * to run it once.
 */
#include "core/config/CapsConfig.h"
#include "live/WindowTest.h"
#include "live/energy_lottery/windows/UIEnergyLotteryRewardOpen.h"

namespace live {
namespace {

using PrizeFlightTest = HudWindowTest;

TEST_F(PrizeFlightTest, ASpinCountsWithTheFirstCreditOfItsCoins) {
    int spins = 0;
    const auto prize = std::make_shared<UIEnergyLotteryRewardOpen>(
        0, core::CapsConfig::TranslateStrToRewards("gold:80"), [&spins] { ++spins; });
    Windows().ShowUI(prize);
    RunGameSeconds(1);
    Tap(*prize, "Close");
    // Killed before the coins arrive, the spin is still there to be made.
    ASSERT_TRUE(RunUntil(
        [&] {
            // One frame per step, so a frame that credits coins without the spin, or the spin
            // without coins, fails the comparison.
            RunGameFrames(1);
            EXPECT_EQ(spins, User().Coins > 0 ? 1 : 0);
            return User().Coins > 0;
        },
        6));
    EXPECT_TRUE(Windows().GetUI(UIEnergyLotteryRewardOpen::Name)) << "the flight is still under way";
    RunGameSeconds(6);
    EXPECT_EQ(spins, 1);
    EXPECT_EQ(User().Coins, 80);
}

TEST_F(PrizeFlightTest, AnEmptyPrizeStillCountsItsSpin) {
    int spins = 0;
    const auto prize = std::make_shared<UIEnergyLotteryRewardOpen>(0, core::GameRewards{}, [&spins] { ++spins; });
    Windows().ShowUI(prize);
    RunGameSeconds(1);
    Tap(*prize, "Close");
    RunGameSeconds(2);
    EXPECT_EQ(spins, 1);
    EXPECT_FALSE(Windows().GetUI(UIEnergyLotteryRewardOpen::Name));
}

} // namespace
} // namespace live
