#include "app/wiring/Wiring.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/BuildVersion.h"
#include "core/config/GameEnviroment.h"
#include "missions/MissionTest.h"
#include "support/EngineTest.h"

#include <optional>

namespace app {
namespace {

using core::DB;
using core::GameEnviroment;

class CoreWiringTest : public test::EngineTest {};

// The version check runs before the mission tables exist, and its mark has to reach them all the same.
TEST_F(CoreWiringTest, AFirstStartOrAnotherVersionMarksTheMissionDataForARebuild) {
    struct Case {
        std::optional<int> stored;
        bool marked;
    };
    const int current = core::BuildVersion::clientVersionNumber;
    for (const Case& start : {Case{std::nullopt, true}, Case{current + 1, true}, Case{current, false}}) {
        SCOPED_TRACE(start.stored.value_or(-1));
        Relaunch();
        WireCore();
        if (start.stored)
            DB::SetInt(core::keys::ClientVersion, *start.stored);
        GameEnviroment::Instance().Init();
        EXPECT_EQ(missions::MissionTestSignals::Instance().needUpdateData, start.marked);
    }
}

} // namespace
} // namespace app
