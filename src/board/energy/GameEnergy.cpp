/*
 * Charges a meter from explosions and spends it on colour bombs. During a move `CountExplosion`
 * adds energy at once, both to the meter and to the move's own sum. `FinishAddEnergy` then takes a
 * percentage of that sum as a bonus and, through `CheckLastFlyEnergy`, flags a full meter.
 * `Update` waits for the board to rest before `CheckEnergy` spends it.
 */
#include "board/energy/GameEnergy.h"

#include "board/data/StageData.h"
#include "board/data/StageDataRuntime.h"
#include "board/data/StageTable.h"
#include "board/rules/Match3Logic.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/config/CustomConfig.h"
#include "engine/util/Numbers.h"

#include <utility>

namespace board {

using core::CustomConfig;
using engine::Count;

namespace {

struct FailPlusTable {
    // By level, in the table's order.
    std::map<int, std::vector<GameEnergy::FailPlus>> m_failPlus;
};

bool HasIndex(const auto& list, int index) {
    return index >= 0 && index < Count(list);
}

} // namespace

GameEnergy::GameEnergy(Match3Logic& logic) : m_logic(logic) {
    // The table is shared between meters and read while it is still empty, so later meters reuse
    // it.
    FailPlusTable& table = engine::Singletons::Get<FailPlusTable>();
    if (!table.m_failPlus.empty())
        return;
    for (const auto& [stage, rows] : ReadStagePairs("BombEnergyGameFailPlus")) {
        std::vector<FailPlus>& line = table.m_failPlus[stage];
        for (const auto& [failTime, plus] : rows)
            line.push_back({failTime, plus});
    }
}

bool GameEnergy::IsInBombList(Position p) const {
    return engine::Contains(m_bombList, p);
}

void GameEnergy::CountExplosion(Position p, TBlockColor kind) {
    if (IsInBombList(p))
        return;
    m_bombList.push_back(p);
    m_multiBombEnergyPlus = CustomConfig::Instance().BombEnergyPlus;
    AddEnergy(kind);
    ++m_bombCount;
}

void GameEnergy::AddEnergy(TBlockColor kind) {
    const int energy = CalAddEnergy(kind);
    m_curEnergy += energy;
    m_curStepEnergy += energy;
}

// Kinds outside `Bomb1` to `Bomb4` take the plane's energy; `Bomb1` itself is size 0, the first
// entry in its level's row.
int GameEnergy::CalAddEnergy(TBlockColor kind) {
    const CustomConfig& config = CustomConfig::Instance();
    const int level = m_logic.runtimeStageData->FinalEnergyLevel;
    if (!InRange(kind, TBlockColor::Bomb1, TBlockColor::Bomb4))
        return HasIndex(config.PlaneEnergy, level) ? config.PlaneEnergy[level] : ReportShortTable("PlaneEnergy");

    const int size = kind - TBlockColor::Bomb1;
    if (!HasIndex(config.BombEnergy, level) || !HasIndex(config.BombEnergy[level], size))
        return ReportShortTable("BombEnergy");
    return config.BombEnergy[level][size];
}

// Returns what the missing entry counts as.
int GameEnergy::ReportShortTable(const char* key) {
    // One log for each meter object, whatever the key; later misses quietly count as 0.
    if (!std::exchange(m_shortTableReported, true))
        core::Debug::LogErrorFormat("\"{}\" in GameConfig has too few values", key);
    return 0;
}

void GameEnergy::FinishAddEnergy() {
    if (m_bombCount == 0)
        return;

    // The explosions are already in the meter, so just the bonus is worked out here: 25 percent of
    // 30 is 7.5, cut to 7.
    const int percent = (m_bombCount > 1 ? m_multiBombEnergyPlus : 0) + LastMovesBonus() + FailTimeBonus();
    if (percent > 0)
        m_curStepPlusEnergy =
            engine::TruncateToInt(static_cast<float>(percent) / 100 * static_cast<float>(m_curStepEnergy));
    CheckLastFlyEnergy();

    // Cleared after the virtual call, so that an override can still read the move's sums.
    m_curStepEnergy = 0;
    m_bombList.clear();
    m_multiBombEnergyPlus = 0;
    m_bombCount = 0;
}

// The early levels help a player who is running out of moves.
int GameEnergy::LastMovesBonus() {
    const std::vector<int>& extra = CustomConfig::Instance().BombEnergyExtraPlus;
    if (extra.size() < 3)
        return ReportShortTable("BombEnergyExtraPlus");
    const int lastStage = extra[0];
    const int fewMoves = extra[1];
    // With {50, 5, 20}, level 50 with 4 moves left gains 20 percent; level 51, or 5 moves left,
    // gains none.
    const bool applies =
        core::GlobalVars::Instance().CurStageNum <= lastStage && m_logic.PlayingStageData->StepLimit < fewMoves;
    return applies ? extra[2] : 0;
}

int GameEnergy::FailTimeBonus() const {
    const FailPlusTable& table = engine::Singletons::Get<FailPlusTable>();
    const auto line = table.m_failPlus.find(core::GlobalVars::Instance().CurStageNum);
    if (line == table.m_failPlus.end() || line->second.empty() || m_failTime < line->second.front().failTime)
        return 0;
    // Rows {3, 10} and {5, 20} give 10 at 3 fails and 20 at 4 or 5; under 3 or over 5 there is no
    // bonus.
    for (const FailPlus& row : line->second) {
        if (row.failTime >= m_failTime)
            return row.plus;
    }
    return 0;
}

void GameEnergy::CheckLastFlyEnergy() {
    if (m_curStepPlusEnergy > 0) {
        // Emptying the pending bonus as it is added keeps a second call from adding it twice.
        m_curEnergy += std::exchange(m_curStepPlusEnergy, 0);
        m_curStepEnergy = 0;
    }
    if (m_curEnergy >= CustomConfig::EnergyMax)
        readyCheckEnergyFull = true;
}

void GameEnergy::Update() {
    if (readyCheckEnergyFull && !m_logic.HasDropingOrEating() && !m_logic.CheckLimit() &&
        m_logic.IsTransporterMoveEnd()) {
        CheckEnergy();
        readyCheckEnergyFull = false;
    }
}

bool GameEnergy::CheckEnergy() {
    const bool full = m_curEnergy >= CustomConfig::EnergyMax;
    while (m_curEnergy >= CustomConfig::EnergyMax) {
        const Position cell = m_logic.GetCreateEatAColorPos();
        // Paid even when no cell or piece is found, or the loop might not end. With a maximum of
        // 100, 250 makes two turns and leaves 50.
        m_curEnergy -= CustomConfig::EnergyMax;
        if (const BlockPtr block = cell.IsAvailable() ? m_logic.GetBlock(cell) : nullptr)
            block->ChangeColor(TBlockColor::EatAColor, 0);
    }
    return full;
}

} // namespace board
