/*
 * Checks the energy meter, which gathers points from bombs and planes during a move and adds them
 * up in FinishAddEnergy. Update then spends a full meter on colour bombs. The tests also cover the
 * bonuses, missing tuning and the table that raises the energy level after failures.
 */
#include "board/energy/GameEnergy.h"

#include "board/StoredKeys.h"
#include "board/elements/ElementTest.h"
#include "board/energy/GameEnergyLevel.h"
#include "core/base/DB.h"
#include "core/config/CustomConfig.h"

namespace test {
namespace {

using namespace board;
using enum TBlockColor;
using testing::ElementsAre;
using testing::SizeIs;

class Energy : public ElementTest {
protected:
    // The configuration is one shared instance, so each test starts by setting the values again,
    // whatever an earlier one cleared.
    Energy() {
        config.BombEnergy = {{100, 200, 300, 2500}, {1, 2, 3, 4}};
        config.PlaneEnergy = {50, 60};
        config.BombEnergyPlus = 20;
        config.BombEnergyExtraPlus = {0, 0, 0};
    }

    GameEnergy& Meter() { return *logic->m_gameEnergy; }

    core::CustomConfig& config = core::CustomConfig::Instance();
};

TEST_F(Energy, ACellCountsOnceAMoveAndSeveralEarnABonus) {
    Start();
    Meter().BombExplode({0, 0}, Bomb1);
    // The same cell within one move, so the plane's 50 is ignored. With one source left there is
    // no bonus either.
    Meter().PlaneExplode({0, 0}, Plane1);
    Meter().FinishAddEnergy();
    EXPECT_EQ(Meter().CurEnergy(), 100);

    Meter().BombExplode({0, 0}, Bomb2);
    Meter().PlaneExplode({1, 0}, Plane1);
    Meter().FinishAddEnergy();
    // The second move gives 200 + 50 = 250, and 20 percent of that, 50, for having several
    // sources.
    EXPECT_EQ(Meter().CurEnergy(), 100 + 250 + 50);
}

TEST_F(Energy, TheLastMovesAndTheFailTableAddTheirBonuses) {
    config.BombEnergyExtraPlus = {10, 5, 50};
    context.ConfigTables()["BombEnergyGameFailPlus"] = "1\t0,25|3,90\n";
    level.StepLimit = 4;
    Start();
    Meter().BombExplode({0, 0}, Bomb1);
    Meter().FinishAddEnergy();
    // The two bonuses are added, not multiplied: 50 and 25 percent of 100 give 175, where
    // multiplying would give 187.5.
    EXPECT_EQ(Meter().CurEnergy(), 175);
}

TEST_F(Energy, AFullMeterMakesColourBombsWhileMovesRemain) {
    level.StepLimit = 1;
    Place({0, 8}, Block1);
    Place({1, 8}, Block2);
    Start();
    Meter().BombExplode({5, 5}, Bomb4);
    Meter().FinishAddEnergy();

    logic->DecreaseStep();
    Meter().Update();
    // No moves are left, so the full meter waits. After one is added, 2000 of the 2500 points turn
    // both pieces into colour bombs.
    EXPECT_EQ(Meter().CurEnergy(), 2500);
    logic->AddStep(1);
    Meter().Update();
    EXPECT_EQ(Meter().CurEnergy(), 500);
    EXPECT_EQ(Block({0, 8})->color, EatAColor);
    EXPECT_EQ(Block({1, 8})->color, EatAColor);
}

TEST_F(Energy, MissingTuningIsLoggedOnceAndGivesNothing) {
    config.PlaneEnergy.clear();
    config.BombEnergyExtraPlus.clear();
    Start();
    Meter().BombExplode({0, 0}, Bomb1);
    Meter().PlaneExplode({1, 0}, Plane1);
    Meter().FinishAddEnergy();
    EXPECT_EQ(Meter().CurEnergy(), 0);
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Energy, FailuresRaiseTheLevelUpToTheLastRow) {
    context.ConfigTables()["GameEnergyLevel"] = "1\t0,0|2,1|5,2\n2\t3,1\n";
    GameEnergyLevel::Load();
    // In row 1 the increase is 1 from two failures and 2 from five, so four failures still give 1.
    // Level 3 has no row, which gives 0 and an error.
    const std::array<int, 3> cases[]{{1, 1, 0}, {1, 2, 1}, {1, 4, 1}, {1, 9, 2}, {2, 2, 0}, {3, 9, 0}};
    for (const auto& [number, fails, increase] : cases)
        EXPECT_EQ(GameEnergyLevel::GetEnergyLevelIncrease(number, fails), increase) << number << " " << fails;
    EXPECT_THAT(TakeErrors(), ElementsAre("本关没有配置能量等级增量: 3"));

    core::DB::SetInt(board::keys::FailInCurrentLevel, 9);
    Start();
    // Nine failures ask for an increase of 2, but the energy table has two rows, so the level
    // stops at index 1.
    EXPECT_EQ(Layers().FinalEnergyLevel, 1);
}

} // namespace
} // namespace test
