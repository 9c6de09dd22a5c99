// Feeds arbitrary text to the reader of play records, as a saved record file for auto-play. Every action that is taken
// must write back to the line it came from, and the header fields must read without throwing.
//
//     cmake --preset fuzz && cmake --build --preset fuzz && mkdir -p build/fuzz/corpus
//     build/fuzz/tests/play_record_fuzzer -max_total_time=600 build/fuzz/corpus tests/fuzz/play_records

#include "FuzzSession.h"
#include "engine/storage/Files.h"
#include "level/replay/GamePlayAutoPlay.h"
#include "level/replay/GamePlayRecord.h"

#include <fmt/format.h>

namespace {

using level::GamePlayAutoPlay;
using Op = GamePlayAutoPlay::OpType;

std::string Write(const GamePlayAutoPlay::Record& record) {
    switch (record.opType) {
    case Op::Move:
        return fmt::format("M {},{},{},{},{}\n", record.p1.x, record.p1.y, record.p2.x, record.p2.y, record.frame);
    case Op::DoubleTap:
        return fmt::format("T {},{},{}\n", record.p1.x, record.p1.y, record.frame);
    case Op::AddStep:
        return fmt::format("AS {},{}\n", record.step, record.frame);
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Session session;
    const std::string_view text = fuzz::Text(data, size);

    const std::deque<GamePlayAutoPlay::Record> records = GamePlayAutoPlay::ReadCommand(text);
    for (const GamePlayAutoPlay::Record& record : records) {
        const std::deque<GamePlayAutoPlay::Record> again = GamePlayAutoPlay::ReadCommand(Write(record));
        fuzz::Expect(again.size() == 1 && again.front() == record);
    }

    engine::WriteFile(level::GamePlayRecord::File(), std::string(text));
    GamePlayAutoPlay::GetStageNum();
    GamePlayAutoPlay::GetSeed();
    GamePlayAutoPlay::GetDropInit();
    return 0;
}
