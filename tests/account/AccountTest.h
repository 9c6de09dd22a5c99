/*
 * Brings up a loopback backend and the account singletons before each test, and offers the steps
 * the tests are built from: starting the client, logging in, running frames and making the backend
 * misbehave. StartLogin just sets a login going; Settle then runs the frames in which it finishes,
 * so tests read the outcome after it. A relaunch leaves the backend in place, which is how a later
 * session finds the account an earlier one made.
 */
#pragma once

#include "account/login/CloudLoginManager.h"
#include "account/social/SocialLoginManager.h"
#include "account/sync/CloudSyncManager.h"
#include "account/sync/VelmoraSyncAdapter.h"
#include "app/wiring/Wiring.h"
#include "cloud/CloudStore.h"
#include "cloud/ServerFlag.h"
#include "cloud/records/CloudGameUser.h"
#include "cloud/rest/CloudInitializing.h"
#include "core/base/DB.h"
#include "core/base/ThreadManager.h"
#include "core/base/Timer.h"
#include "core/config/CapsConfig.h"
#include "core/config/GameEnviroment.h"
#include "core/device/DeviceID.h"
#include "core/player/LocalUser.h"
#include "engine/platform/Settings.h"
#include "services/backend/Backend.h"
#include "support/EngineTest.h"

namespace account {

// The logins against a real backend on loopback, with the game's own ports wired. Relaunch starts the client again
// on the same profile and the same backend.
class AccountTest : public test::EngineTest {
protected:
    // Has to stay below 10200, the version LoginTest writes into a save to pass for a newer
    // client.
    static constexpr int ClientVersion = 10113;

    AccountTest() {
        backend.emplace(services::BackendOptions{.dataFolder = m_data.Path(),
                                                 .seedFile = test::SourcePath("assets/backend/seed.json"),
                                                 .passwordRounds = 10});
        // Comes after the backend, whose address it reads.
        StartClient();
    }

    void StartClient() {
        engine::Settings::Set("ServerUrl", backend->Url());
        app::WireAccount();
        core::GameEnviroment::Instance().clientVersionNumber = ClientVersion;
        core::CapsConfig::Create().TotalStageCount = 100;
        core::DeviceID::Create();
        cloud::CloudInitializing::Create();
        cloud::ServerFlag::Create();
        cloud::CloudStore::Create();
        CloudLoginManager::Create();
        CloudSyncManager::Create();
        VelmoraSyncAdapter::Create();
        SocialLoginManager::Create();
        CloudSyncManager::Instance().SetSyncLocalObject(core::LocalUser::Current());
    }

    // Singletons that StartClient does not create, such as CloudConnect, have to be created again
    // by the caller.
    void RelaunchClient() {
        Relaunch();
        StartClient();
    }

    static CloudLoginManager& Login() { return CloudLoginManager::Instance(); }

    void StartLogin() {
        Login().SetupDeviceId();
        Login().AutoLogin();
    }

    // Long enough for any chain of requests.
    void Settle(int frames = 120) {
        // The main-thread queue and the timers run after the frames in every round, so a reply
        // handled in one round can start a request for the next.
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            core::ThreadManager::Update();
            core::Timer::Update();
        }
    }

    KiiLoginState LogInAndSettle() {
        StartLogin();
        Settle();
        return Login().CurrLoginState();
    }

    void Answer(std::string match, int status, std::string body = R"({"error":"refused"})") {
        backend->AddFault({.match = std::move(match), .status = status, .body = std::move(body)});
    }

    void Silence(std::string match) {
        backend->AddFault({.kind = services::BackendFault::Kind::Silence, .match = std::move(match)});
    }

    // Declared before the backend and so destroyed after it: the folder outlasts the server that
    // works in it.
    engine::TemporaryFolder m_data;
    std::optional<services::Backend> backend;
};

} // namespace account
