#pragma once

#include "cloud/LoginSession.h"
#include "core/GlobalVars.h"
#include "core/Ports.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/player/GameUserItemManager.h"
#include "core/player/LocalUser.h"
#include "engine/platform/WallClock.h"
#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <memory>

namespace live {

using engine::DateTime;
using engine::TimeSpan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A login that the test switches on and off.
struct SwitchedLogin : cloud::LoginSession {
    bool IsLoginSuccess() override { return loggedIn; }
    bool loggedIn = true;
};

// The server's clock, apart from the device's, and the uploads of the player record.
struct ServerSide : core::CloudSession {
    DateTime ServerTime() override { return serverTime ? *serverTime : engine::WallClock::UtcNow(); }
    bool AcceptsUpload() override { return true; }
    void UploadUserData(engine::Action, engine::Action) override { ++uploads; }

    std::optional<DateTime> serverTime;
    int uploads = 0;
};

// The live managers on the engine's virtual clock, with a cloud login, a game of 100 levels and the built-in tuning.
class LiveTest : public test::EngineTest {
protected:
    LiveTest() {
        login = std::make_shared<SwitchedLogin>();
        cloud::LoginSession::Wire(login);
        server = std::make_shared<ServerSide>();
        core::CloudSession::Wire(server);
        core::CapsConfig::Create(engine::ReadFile(test::SourcePath("assets/config/GameConfig.txt"))).TotalStageCount =
            100;
        core::GameUserItemManager::Create();
    }

    // Local time, in a zone two hours ahead of universal time.
    static void SetLocalClock(DateTime local) { engine::WallClock::SetVirtual(local - ZoneOffset, ZoneOffset); }
    static void SetUtcClock(DateTime universal) { engine::WallClock::SetVirtual(universal, ZoneOffset); }
    static void Advance(double seconds) { engine::WallClock::Advance(TimeSpan::FromSeconds(seconds)); }

    static core::FirebaseConfig& Config() { return core::FirebaseConfig::Instance(); }
    static core::LocalUser& Record() { return core::LocalUser::Current(); }
    static void SetStage(int stage) {
        core::GlobalVars::Instance().CurStageNum = stage;
        Record().CurStage = stage;
    }

    // A new manager in place of the one there is, as at the next start.
    template <class Manager>
    static Manager& Remake() {
        engine::Singletons::Destroy<Manager>();
        return Manager::Create();
    }

    // The error lines so far that contain the text; the others stay to fail the test.
    std::vector<std::string> TakeErrorsWith(std::string_view text) {
        std::vector<std::string> taken;
        std::vector<std::string> kept;
        for (std::string& line : TakeErrors())
            (line.find(text) != std::string::npos ? taken : kept).push_back(std::move(line));
        for (const std::string& line : kept)
            ADD_FAILURE() << "unexpected error line: " << line;
        return taken;
    }

    static constexpr TimeSpan ZoneOffset = TimeSpan(2 * TimeSpan::TicksPerHour);

    std::shared_ptr<SwitchedLogin> login;
    std::shared_ptr<ServerSide> server;
};

} // namespace live
