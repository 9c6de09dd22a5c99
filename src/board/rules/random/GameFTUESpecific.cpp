/*
 * Replaces random picks with fixed cells on certain levels, each guarded by a flag that is spent
 * on first use. Fires checks the level and spends the flag, and the other methods turn its answer
 * into a cell, a yes or no, or overwritten targets. Methods for different levels share flags,
 * which works because one object serves one play. Two picks on the same level need a flag each.
 */
#include "board/rules/random/GameFTUESpecific.h"

#include "board/BoardContext.h"
#include "core/GlobalVars.h"

#include <algorithm>

namespace board {

namespace {

// The levels whose tutorials introduce each thing.
constexpr int EnergyLevel = 5;
constexpr int BombBoosterLevel = 8;
constexpr int ColorBombBoosterLevel = 14;
constexpr int ColorBombComboLevel = 15;
constexpr int CreamLevel = 71;
constexpr int GrowingIceLevel = 351;
constexpr int RandboxLevel = 611;
constexpr int BigChocolateLevel = 646;
constexpr int SalmonLevel = 1071;

bool IsCurrentLevel(int level) {
    return core::GlobalVars::Instance().CurStageNum == level;
}

void Overwrite(std::span<Position> targets, std::initializer_list<Position> cells) {
    // Copies the shorter of the two lengths. With three cells, two targets get the first two, and
    // five targets keep their last two.
    std::copy_n(cells.begin(), std::min(cells.size(), targets.size()), targets.begin());
}

} // namespace

Position GameFTUESpecific::SelfGrow() {
    // Asked first, so that the flag is not spent while no tutorial is running.
    return BoardContext::Instance().HasFtue() ? CellWhenFires(CreamLevel, m_ftueSignal1, {4, 3})
                                              : Position::UnAvailablePos;
}

Position GameFTUESpecific::SelfGrowIce() {
    return CellWhenFires(GrowingIceLevel, m_ftueSignal1, {4, 4});
}

Position GameFTUESpecific::Rainbow() {
    if (Fires(EnergyLevel, m_ftueSignal1))
        return {1, 4};
    // On this level the first call gives (1, 4), the second (1, 6), and later ones nothing.
    if (Fires(EnergyLevel, m_ftueSignal2))
        return {1, 6};
    return CellWhenFires(ColorBombComboLevel, m_ftueSignal3, {5, 6});
}

bool GameFTUESpecific::Randbox(Position pos) {
    // The cell is compared first, so asking about another box does not spend the flag.
    return pos == Position(4, 2) && Fires(RandboxLevel, m_ftueSignal1);
}

Position GameFTUESpecific::Bomb2() {
    return CellWhenFires(BombBoosterLevel, m_ftueSignal1, {5, 2});
}

Position GameFTUESpecific::Bomb3() {
    return CellWhenFires(BombBoosterLevel, m_ftueSignal2, {5, 6});
}

Position GameFTUESpecific::EatAColor() {
    return CellWhenFires(ColorBombBoosterLevel, m_ftueSignal1, {5, 6});
}

void GameFTUESpecific::BigChocolate(std::span<Position> posList) {
    if (Fires(BigChocolateLevel, m_ftueSignal1))
        Overwrite(posList, {{4, 3}, {5, 3}, {6, 3}});
}

void GameFTUESpecific::Salmon(std::span<Position> posList) {
    if (Fires(SalmonLevel, m_ftueSignal1))
        Overwrite(posList, {{1, 0}, {3, 3}, {9, 1}, {10, 0}});
}

bool GameFTUESpecific::Fires(int level, bool& fired) {
    if (!IsCurrentLevel(level) || fired)
        return false;
    fired = true;
    return true;
}

Position GameFTUESpecific::CellWhenFires(int level, bool& fired, Position cell) {
    return Fires(level, fired) ? cell : Position::UnAvailablePos;
}

} // namespace board
