/*
 * Runs the player record through cloud sync in both directions and checks where the values land.
 * An upload copies the registered fields of the local record to the logged-in cloud user; a
 * download fills the separate server record; covering with server data writes the stored values
 * and part of the record in memory. The tests work on the shared LocalUser::Current and
 * CloudSyncManager objects, so each one first sets the fields it relies on.
 */
#include "account/AccountTest.h"
#include "core/StoredKeys.h"

namespace account {
namespace {

using core::DB;
using core::LocalUser;

TEST_F(AccountTest, TheRecordTravelsUnderItsCloudKeys) {
    LocalUser& user = LocalUser::Current();
    user.CurStage = 37;
    user.DisplayName = "Ada";
    // Above the 32-bit limit of 4,294,967,295, so a field narrowed to int on the way would come
    // back changed.
    user.GetHeartSec = 5'000'000'000;
    user.PurchaseTotal = 4.5f;
    CloudSyncManager& sync = CloudSyncManager::Instance();
    sync.SetSyncLocalObject(user);
    EXPECT_EQ(sync.GetSyncKeys().size(), LocalUser::CloudFields().size());

    sync.SyncDataToCloud_V1();
    const cloud::CloudGameUser& cloudUser = *Login().CurrentUser();
    EXPECT_EQ(cloudUser.Get<int>("AvailabeStage"), 37);
    EXPECT_EQ(cloudUser.Get<std::string>("displayName"), "Ada");
    EXPECT_EQ(cloudUser.Get<int64_t>("GetHeartSec"), 5'000'000'000);
    EXPECT_FALSE(cloudUser.Has("StageAvailableCount"));

    // What the cloud lacks takes the record's defaults, and the device copy is left alone.
    const_cast<cloud::CloudGameUser&>(cloudUser).Set("Coins", nullptr);
    const_cast<cloud::CloudGameUser&>(cloudUser).Set("displayName", nullptr);
    sync.SyncDataToClient_V1(nullptr);
    EXPECT_EQ(LocalUser::Server().CurStage, 37);
    EXPECT_EQ(LocalUser::Server().Coins, 0);
    EXPECT_EQ(LocalUser::Server().DisplayName, "");
    EXPECT_EQ(LocalUser::Server().GetHeartSec, 5'000'000'000);
    EXPECT_EQ(user.DisplayName, "Ada");
}

TEST_F(AccountTest, TheServerWinsAfterARestoredBackup) {
    LocalUser& user = LocalUser::Current();
    user.DisplayName = "Device";
    cloud::CloudGameUser& cloudUser = *Login().CurrentUser();
    cloudUser.Set("GetHeartSec", int64_t{6'000'000'123});
    cloudUser.Set("Coins", 321);
    cloudUser.Set("displayName", std::string("Cloud"));
    CloudSyncManager::Instance().CoverWithServerData();
    EXPECT_EQ(DB::GetLong(core::keys::GetHeartSec), 6'000'000'123);
    EXPECT_EQ(user.Coins, 321);
    EXPECT_EQ(DB::GetInt(core::keys::Coins), 321);
    // Coins reach both the record in memory and the store, but the name reaches the store alone.
    EXPECT_EQ(user.DisplayName, "Device");
    EXPECT_EQ(DB::GetString(core::keys::displayName), "Cloud");
}

TEST_F(AccountTest, ADownloadCountsTheTutorialsOfEarlierLevelsAsDone) {
    LocalUser::Current().CurStage = 37;
    Login().OnDownloadDataFromServer();
    // The result is CurStage minus one, 37 - 1 = 36: the tutorial of the current level is not
    // counted.
    EXPECT_EQ(LocalUser::Current().StageFTUEFinished, 36);
}

TEST_F(AccountTest, RegisteringTheRecordAgainKeepsOneTagAKey) {
    CloudSyncManager& sync = CloudSyncManager::Instance();
    sync.SetSyncLocalObject(LocalUser::Current());
    sync.SetSyncLocalObject(LocalUser::Current());
    const std::vector<std::string> keys = sync.GetSyncKeys();
    // The set drops repeats, so equal sizes prove that no key was registered twice.
    EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()).size(), keys.size());
    EXPECT_EQ(keys.front(), "AvailabeStage");
}

} // namespace
} // namespace account
