/*
 * Drives the energy meter of a running board with plane explosions and checks what follows once it
 * is full. Explosions only add energy; the throw, or the spending when nothing can be thrown, is
 * checked after the game has run.
 */
#include "level/stage/GameEnergyInGame.h"

#include "core/config/CustomConfig.h"
#include "level/board_play/ControllerTest.h"

namespace test {
namespace {

using board::TBlockColor;

class GameEnergyInGameTest : public ControllerTest {
protected:
    GameEnergyInGameTest() {
        // Two explosions fill the meter.
        core::CustomConfig::Instance().PlaneEnergy = {600, 600, 600, 600, 600, 600};
    }

    level::GameEnergyInGame& Meter() { return game->Energy(); }

    // The bounds must match the board given to Start, as 4 and 3 do for three rows of four
    // characters.
    int CountOf(TBlockColor kind, int columns, int rows) const {
        int count = 0;
        for (int x = 0; x < columns; ++x) {
            for (int y = 0; y < rows; ++y)
                count += ColorAt(x, y) == kind ? 1 : 0;
        }
        return count;
    }
};

TEST_F(GameEnergyInGameTest, AFullMeterThrowsAColourBombAndGoesQuiet) {
    Start({"1213", "3132", "2321"});
    Meter().PlaneExplode({0, 0}, TBlockColor::Plane1);
    // The same cell in the same move counts once.
    Meter().PlaneExplode({0, 0}, TBlockColor::Plane1);
    Meter().PlaneExplode({1, 0}, TBlockColor::Plane1);
    EXPECT_TRUE(Meter().IsEnergyProcess());
    // The repeat at (0, 0) adds nothing, so two of the three calls count: 2 x 600 = 1200.
    EXPECT_EQ(Meter().CurEnergy(), 1200);
    Run(1);
    EXPECT_EQ(CountOf(TBlockColor::EatAColor, 4, 3), 1);
    // The throw takes 1000 and the rest stays in the meter: 1200 - 1000 = 200.
    EXPECT_EQ(Meter().CurEnergy(), 200);
    EXPECT_FALSE(Meter().IsEnergyProcess());
}

TEST_F(GameEnergyInGameTest, AMeterWithNowhereToThrowIsSpentAndDoesNotHoldTheLevel) {
    // Only specials: no plain piece can become the colour bomb.
    Start({"ABAB", "BABA"});
    Meter().PlaneExplode({0, 0}, TBlockColor::Plane1);
    Meter().PlaneExplode({1, 0}, TBlockColor::Plane1);
    Run(1);
    EXPECT_EQ(CountOf(TBlockColor::EatAColor, 4, 2), 0);
    EXPECT_LT(Meter().CurEnergy(), core::CustomConfig::EnergyMax);
    EXPECT_FALSE(Meter().IsEnergyProcess());
}

} // namespace
} // namespace test
