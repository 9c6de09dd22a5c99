/*
 * Supplies the bench's measures: elapsed time, memory as the kernel counts it, percentiles, and a
 * printed line for each figure. It also sets off the cascade to be timed: SwapTwoColourBombs waits
 * for the board, plants the pair and drags, and the move count it returns goes to
 * CheckTheSwapWasTaken once the frames have run.
 */
#include "dev/BenchFigures.h"

#include "board/data/StageDataRuntime.h"
#include "board/model/LogicBlock.h"
#include "dev/Finger.h"
#include "dev/GameRun.h"
#include "dev/drive/Commands.h"
#include "level/GameLogic.h"
#include "level/scene/BlockAreaGame.h"
#include "level/stage/Match3GameMain.h"
#include "level/stage/PreGameItem.h"
#include "ui/windows/UIManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace dev {

using namespace engine;

double Milliseconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

void Report(std::string_view name, double value, std::string_view unit) {
    // Ordered, so that the keys print as set here; the plain json type would sort them by name.
    nlohmann::ordered_json line;
    line["name"] = name;
    line["value"] = std::round(value * 100) / 100;
    line["unit"] = unit;
    fmt::print("{}\n", line.dump());
    // Flushed line by line, since output into a pipe or file is otherwise held back until the
    // buffer fills.
    std::fflush(stdout);
}

double ResidentMegabytes() {
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    // The first two fields are the total and the resident size in pages: 25600 resident pages of
    // 4096 bytes make 100 MB.
    status >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMegabytes() {
    // The high-water mark of this process's own memory. The rusage figure would not do: a process started by one that
    // it shares its memory with until the exec, as a window sitting is by the bench, begins with the starter's high.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // A line such as "VmHWM: 204800 kB" gives 200: the number is read from its first digit up
        // to the unit.
        if (line.starts_with("VmHWM:"))
            return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024.0;
    }
    throw std::runtime_error("the kernel tells no high-water mark of memory");
}

double Percentile99(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    // Of 600 sorted values this takes index 594, with five above it; of 100 or fewer it takes the
    // largest.
    return values[std::min(values.size() - 1, values.size() * 99 / 100)];
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::ranges::sort(values);
    const size_t middle = values.size() / 2;
    // An even count takes the mean of the middle two: 1, 2, 4, 9 gives 3.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void WaitUntilTheBoardTakesMoves(GameRun& game) {
    // At rest is not enough: a new level places its boosters first, and drops the touches that come before.
    const auto takesMoves = [] {
        // Looked up at every check, so a level that is not there simply counts as not ready.
        const level::Match3GameMain* running = level::GameLogic::FindGame();
        return running && running->IsAtRest() && level::PreGameItem::Instance().IsCheckFinished() &&
               !level::GameLogic::CanNotMove();
    };
    if (!game.RunUntil(takesMoves, 10))
        throw std::runtime_error("the busiest board did not come to take moves");
}

int SwapTwoColourBombs(GameRun& game) {
    if (!level::GameLogic::FindGame() || ui::UIManager::Instance().HasUI()) {
        GoToMap(game, 120);
        EnterLevel(game, BusyLevel);
    }
    // Looked up only now, because the branch above may have entered a new level.
    level::Match3GameMain* running = level::GameLogic::FindGame();
    WaitUntilTheBoardTakesMoves(game);
    std::optional<std::pair<board::Position, board::Position>> pair;
    for (const board::Position cell : running->blockArea->Cells()) {
        const board::Position right(cell.x + 1, cell.y);
        const board::BlockPtr& one = running->GetBlocks()[cell];
        // In the last column the right neighbour lies off the board, so it stands as null and the
        // pair is passed over.
        const board::BlockPtr other = right.x < board::BoardSize ? running->GetBlocks()[right] : board::BlockPtr();
        if (one && other && one->IsNormalBlock() && other->IsNormalBlock() && one->cage == board::TCage::None &&
            other->cage == board::TCage::None) {
            pair.emplace(cell, right);
            break;
        }
    }
    if (!pair)
        throw std::runtime_error("the busiest board has no two free pieces side by side");
    for (const board::Position cell : {pair->first, pair->second})
        running->GetBlocks()[cell]->ChangeColor(board::TBlockColor::EatAColor, 1);
    const Vec3 from = running->Geometry().GetBlockScreenPosition(pair->first);
    const Vec3 to = running->Geometry().GetBlockScreenPosition(pair->second);
    // Read before the drag, since the check recognises a taken swap by this count having changed.
    const int movesBefore = running->runtimeStageData->currentStep;
    Finger(game).Drag({from.x, from.y}, {to.x, to.y});
    return movesBefore;
}

void CheckTheSwapWasTaken(int movesBefore) {
    const level::Match3GameMain* running = level::GameLogic::FindGame();
    if (!running)
        throw std::runtime_error("the busiest board was left during its cascade");
    if (running->runtimeStageData->currentStep == movesBefore)
        throw std::runtime_error("the swap of two colour bombs was not taken: it started no cascade");
}

} // namespace dev
