/*
 * Keeps shared run-time state and derives parts of it from the player record, the store and the
 * configuration. LoadLocalData sets CurStageNum, which WonStageNum and RefreshADInterval then
 * read.
 */
#include "core/GlobalVars.h"

#include "core/Ports.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/player/LocalUser.h"

namespace core {

using namespace engine;

namespace {

// Between these levels the pause between full-screen ads shrinks to nothing.
constexpr int LastFullIntervalStage = 60;
constexpr int FirstNoIntervalStage = 120;

} // namespace

DateTime GlobalVars::TimeNow() {
    return WallClock::Now();
}

DateTime GlobalVars::TimeUtcNow() {
    return WallClock::UtcNow();
}

DateTime GlobalVars::ServerTime() {
    return CloudSession::Get().ServerTime();
}

void GlobalVars::SetCurAppFlow(TAppFlow flow) {
    // Stored before the event is raised, so a listener that reads CurAppFlow sees the new value.
    m_flow = flow;
    OnAppFlowSet(flow);
}

void GlobalVars::SetPopWindowInMap(std::shared_ptr<ui::UI> window) {
    if (!Contains(InMapNeedPopWindowQueue, window))
        InMapNeedPopWindowQueue.push_back(std::move(window));
}

int GlobalVars::WonStageNum() const {
    // With the record at 12, a CurStageNum of 12 gives 11, while a replayed 5 stays 5.
    return CurStageNum == LocalUser::Current().CurStage ? CurStageNum - 1 : CurStageNum;
}

void GlobalVars::LoadLocalData() {
    CurStageNum = LocalUser::Current().CurStage;
    if (!DB::HasKey(keys::Music)) {
        DB::SetInt(keys::Music, 1);
        DB::SetInt(keys::SFX, 1);
    }
    UseMusic = DB::GetInt(keys::Music) == 1;
    UseSFX = DB::GetInt(keys::SFX) == 1;
}

void GlobalVars::RefreshADInterval() {
    const int64_t base = CapsConfig::Instance().ShowFullScreenADInterval;
    const int stage = std::clamp(CurStageNum, LastFullIntervalStage, FirstNoIntervalStage);
    // With a base of 60, stage 90 gives (120 - 90) * 60 / 60 = 30. The clamp keeps the full base
    // up to stage 60 and 0 from stage 120 on; the integer division drops fractions.
    const int64_t seconds = (FirstNoIntervalStage - stage) * base / (FirstNoIntervalStage - LastFullIntervalStage);
    ShowFullScreenADInterval = static_cast<float>(seconds);
}

} // namespace core
