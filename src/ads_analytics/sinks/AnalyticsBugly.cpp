/*
 * Joins a traced action with the play minutes, stage number and stars, and adds the line to the
 * crash trail and the debug log. A trace with an empty param is dropped. Example: "Buy: Hammer
 * (playmis: 12, stage:30, star:4)".
 */
#include "ads_analytics/sinks/AnalyticsBugly.h"

#include "ads_analytics/sdk/AnalyticsSdks.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/base/Debug.h"
#include "core/player/LocalUser.h"

namespace ads_analytics {

using namespace core;

void AnalyticsBugly::DebugTrace(Text name, Text param) {
    if (param.empty())
        return;
    const std::string line = fmt::format("{0}: {1} (playmis: {2}, stage:{3}, star:{4})", name, param,
                                         core::Installation::Instance().PlayMinutes(),
                                         GlobalVars::Instance().CurStageNum, LocalUser::Current().CurStar);
    CrashReportSdk::Get().AddToTrail(engine::LogLevel::Info, line);
    Debug::LogFormat("AnalyticsBugly DebugTrace: {}", line);
}

} // namespace ads_analytics
