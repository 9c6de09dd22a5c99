/*
 * Builds the text that auto-play reads back: three tagged header lines, then a line for each
 * action in the order of the calls. The tags, the number of fields and the spelling "True" must
 * stay in step with the parser in GamePlayAutoPlay. Nothing reaches the disk before Save.
 */
#include "level/replay/GamePlayRecord.h"

#include "core/base/Debug.h"
#include "engine/platform/Host.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

namespace level {

GamePlayRecord::GamePlayRecord(int stageNum, int seed, bool dropSide) {
    sb = fmt::format("L {}\nS {}\nD {}\n", stageNum, seed, dropSide ? "True" : "False");
}

// The update counted last is the one in which the action came.

void GamePlayRecord::Move(board::Position p1, board::Position p2) {
    sb += fmt::format("M {},{},{},{},{}\n", p1.x, p1.y, p2.x, p2.y, frame - 1);
}

void GamePlayRecord::DoubleTap(board::Position p) {
    sb += fmt::format("T {},{},{}\n", p.x, p.y, frame - 1);
}

void GamePlayRecord::AddStep(int step) {
    sb += fmt::format("AS {},{}\n", step, frame - 1);
}

std::filesystem::path GamePlayRecord::File() {
    return engine::Host::ProfileFolder() / "LastPlay.txt";
}

void GamePlayRecord::Save() const {
    // A failed write is only logged, so it does not interrupt the caller.
    try {
        engine::WriteFile(File(), sb);
    } catch (const std::exception& error) {
        core::Debug::LogWarning(std::string("The play record was not saved: ") + error.what());
    }
}

} // namespace level
