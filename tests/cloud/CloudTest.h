/*
 * Gives cloud tests a client wired to a local backend, and a login that notes what is asked of it.
 * Start sets both up in the dialect of the test parameter, and Settle then moves requests along by
 * running frames, thread work and timers. Answer makes the backend reply to matching requests with
 * a chosen status, and Outcome returns what the login and the Note callbacks recorded, in order.
 */
#pragma once

#include "cloud/CloudStore.h"
#include "cloud/LoginSession.h"
#include "cloud/ServerFlag.h"
#include "cloud/rest/CloudInitializing.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/ThreadManager.h"
#include "core/base/Timer.h"
#include "core/config/CapsConfig.h"
#include "core/config/GameEnviroment.h"
#include "engine/platform/Settings.h"
#include "services/backend/Backend.h"
#include "support/EngineTest.h"

namespace test {

struct RecordingLogin : cloud::LoginSession {
    std::shared_ptr<cloud::CloudGameUser> CurrentUser() override { return user; }
    bool IsLoginSuccess() override { return user != nullptr; }
    // Needs a user, so IsLoginSuccess has to hold first.
    std::string Account() override { return user->Account(); }
    void LogOut() override { calls.emplace_back("LogOut"); }
    void EndUpload() override { calls.emplace_back("EndUpload"); }
    void ApplyRestoredBackup() override { calls.emplace_back("ApplyRestoredBackup"); }
    void RemoveFriendsNomination(const std::string& id) override { calls.push_back("Withdraw " + id); }

    // Null means that nobody is logged in. LogOut only notes the call and leaves the user in
    // place.
    std::shared_ptr<cloud::CloudGameUser> user;
    std::vector<std::string> calls;
};

// The cloud client against a real backend on loopback, once in each dialect.
class CloudTest : public EngineTest, public testing::WithParamInterface<cloud::CloudServerType> {
public:
    static auto Dialects() { return testing::Values(cloud::CloudServerType::Ombrix, cloud::CloudServerType::Kii); }
    static std::string DialectName(const testing::TestParamInfo<ParamType>& info) {
        return engine::EnumName(info.param);
    }

protected:
    using User = std::shared_ptr<cloud::CloudGameUser>;

    static constexpr int ClientVersion = 10113;
    static constexpr const char* Password = "open-sesame";

    // GoogleTest sets the parameter before it builds the fixture, so Start can already use
    // GetParam here.
    CloudTest() { Start(SourcePath("assets/backend/seed.json")); }

    // Starts both sides again, on the data that they have.
    void RestartWithSeed(std::string_view seed) {
        engine::WriteFile(m_folder.Path() / "seed.json", seed);
        Relaunch();
        Start(m_folder.Path() / "seed.json");
    }

    static bool SpeaksKii() { return GetParam() == cloud::CloudServerType::Kii; }
    static cloud::CloudStore& Store() { return cloud::CloudStore::Instance(); }

    // Long enough for any chain of requests.
    void Settle(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            RunFrames();
            core::ThreadManager::Update();
            core::Timer::Update();
        }
    }

    static User NewUser(const std::string& name) {
        auto user = std::make_shared<cloud::CloudGameUser>();
        user->SetAccount(name);
        user->SetPassward(Password);
        user->SetDisplayName(name);
        return user;
    }

    // Registers the account if it is new, and makes it the current user with its public data loaded.
    User LogIn(const std::string& name) {
        const User user = login->user = NewUser(name);
        user->Register(nullptr);
        // The captured references stay valid because the chain runs inside the Settle below,
        // before LogIn returns. A failed login fails the test, but the assertion leaves only this
        // lambda, and LogIn still returns the user.
        user->Login([&](const auto& loggedIn, const auto&) {
            ASSERT_TRUE(loggedIn);
            Store().RefreshPublicData(user, nullptr, Note("public data failed"));
        });
        // Registering, logging in and loading the public data follow one another, so they get
        // three times the usual frames.
        Settle(120);
        return user;
    }

    engine::Action Note(std::string what) {
        return [this, what] { login->calls.push_back(what); };
    }

    // What was noted, or asked of the login, until all is quiet.
    std::vector<std::string> Outcome() {
        Settle();
        // The exchange empties the list, so the next Outcome holds only what came after this one.
        return std::exchange(login->calls, {});
    }

    void Answer(std::string match, int status, std::string body = "{}") {
        backend->AddFault({.match = std::move(match), .status = status, .body = std::move(body)});
    }

    static std::shared_ptr<cloud::CloudObject> Put(const std::string& bucket, const cloud::CloudFields& fields) {
        const auto object = cloud::CloudBucket(bucket).CreateNewObj();
        object->LoadFromJObject(fields);
        object->Save();
        return object;
    }

    cloud::CloudObjects ObjectsIn(const std::string& bucket) {
        // Lets saves begun by Put finish, as Put does not wait for them and the query could miss
        // them.
        Settle();
        cloud::CloudObjects found;
        cloud::CloudBucket(bucket).Query({}, [&](const cloud::CloudObjects& objects, const auto&) { found = objects; });
        // The answer is written to a local variable, so it has to arrive within these two frames;
        // without it the list returned is empty.
        Settle(2);
        return found;
    }

private:
    void Start(const std::filesystem::path& seed) {
        // The old backend goes first, since the new one works on the same data folder.
        backend.reset();
        backend.emplace(
            services::BackendOptions{.dataFolder = m_folder.Path() / "data", .seedFile = seed, .passwordRounds = 10});
        // Address and dialect are in the settings before the client's parts are created further
        // down.
        engine::Settings::Set("ServerUrl", backend->Url());
        engine::Settings::Set("ServerType", engine::EnumName(GetParam()));
        core::DB::SetInt(core::keys::GameDebugLog, 1);
        core::GameEnviroment::Instance().clientVersionNumber = ClientVersion;
        core::GameEnviroment::Instance().EnableGA = false;
        core::CapsConfig::Create().TotalStageCount = 3;
        cloud::LoginSession::Wire(login);
        cloud::CloudInitializing::Create();
        cloud::ServerFlag::Create();
        cloud::CloudStore::Create();
    }

    // Declared before the backend and so destroyed after it: the folder outlives the server that
    // keeps its data there.
    engine::TemporaryFolder m_folder;

protected:
    std::optional<services::Backend> backend;
    std::shared_ptr<RecordingLogin> login = std::make_shared<RecordingLogin>();
};

} // namespace test
