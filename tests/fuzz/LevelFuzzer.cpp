// Feeds arbitrary bytes to the level loader and builds the starting board of whatever it accepts, then strikes every
// cell of it and lets it settle. The only exception that may come out is the loader's refusal, and a level that loads
// must still load after it has been saved.
//
//     cmake --preset fuzz && cmake --build --preset fuzz && mkdir -p build/fuzz/corpus
//     build/fuzz/tests/level_fuzzer -max_total_time=600 build/fuzz/corpus tests/fuzz/levels

#include "board/FakeBoardContext.h"
#include "board/data/StageData.h"
#include "board/elements/ElementLogic.h"
#include "board/rules/Match3Logic.h"
#include "engine/platform/Runtime.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace {

using namespace board;

struct Session {
    Session() {
        engine::Log::Redirect([](engine::LogLevel, std::string_view) {});
    }

    engine::TemporaryFolder profile;
    engine::Runtime runtime{{.profile = profile.Path(), .lockstep = true}};
    test::FakeBoardContext& context = test::FakeBoardContext::Install();
};

bool Loads() {
    try {
        StageData::LoadStageData(BoardContext::Instance().CurStageNum());
        StageData::LoadStageTarget(BoardContext::Instance().CurStageNum());
        return true;
    } catch (const StageDataError&) {
        return false;
    }
}

// A match beside each cell, a blast on it and a bottle's shot through it, one wave each, so that every element meets
// whatever the level put around it.
void Strike(Match3Logic& board) {
    for (const Position p : board.blockArea->Cells()) {
        if (board.PlayingStageData->GridData[p] <= 0)
            continue;
        board.ClearThingsAround(p.x, p.y, TBlockColor::Block1);
        board.m_clearAroundLockMap.Clear();
        board.HitSpecialLayerOrBlock(p, true, false, 0);
        board.m_clearAroundLockMap.Clear();
        if (const BlockPtr block = board.GetBlock(p)) {
            if (ElementLogic* element = board.GetElementLogic(block->color))
                element->OnBottleHit(p);
        }
        board.m_clearAroundLockMap.Clear();
    }
    constexpr int SettlingFrames = 60;
    for (int frame = 0; frame < SettlingFrames; ++frame)
        board.OnUpdate(1 / 60.0f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Session session;
    session.context.SetLevelText({reinterpret_cast<const char*>(data), size});
    if (!Loads())
        return 0;

    const std::shared_ptr<Match3Logic> board = Match3Logic::Create();
    StageData saved = *core::GlobalVars::Instance().CurStageData;
    saved.SavePreProcess();
    StageData::Parse(saved.ToJson().dump(), "the saved level");
    Strike(*board);
    return 0;
}
