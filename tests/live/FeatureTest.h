#pragma once

#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/platform/WallClock.h"
#include "support/EngineTest.h"

namespace live {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The live features on an empty profile, with the clock at the test's command.
class FeatureTest : public test::EngineTest {
protected:
    static void Advance(double seconds) { engine::WallClock::Advance(engine::TimeSpan::FromSeconds(seconds)); }
    // Local time is universal time moved by the zone's offset.
    static void SetClock(engine::DateTime universal, double zoneHours = 0) {
        engine::WallClock::SetVirtual(universal, engine::TimeSpan::FromHours(zoneHours));
    }
    static int64_t NowSec() { return core::Util::NowSec(); }
    static core::LocalUser& User() { return core::LocalUser::Current(); }
    static core::FirebaseConfig& Config() { return core::FirebaseConfig::Instance(); }
    static core::GlobalVars& Globals() { return core::GlobalVars::Instance(); }

    // The error lines so far that contain the text; the others stay to fail the test.
    std::vector<std::string> TakeErrorsWith(std::string_view text) {
        std::vector<std::string> matching;
        for (std::string& line : TakeErrors())
            (line.find(text) != std::string::npos ? matching : m_otherErrors).push_back(std::move(line));
        return matching;
    }

    ~FeatureTest() override { EXPECT_THAT(m_otherErrors, IsEmpty()); }

private:
    std::vector<std::string> m_otherErrors;
};

} // namespace live
