#include "account/sync/CloudConnect.h"

#include "account/AccountTest.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "mapwindows/UILoadMap.h"
#include "missions/MissionManager.h"

namespace account {
namespace {

using core::DB;
using core::LocalUser;

// The reaction to a login, from the login screen, where nothing is on screen that a merge could pull away.
class CloudConnectTest : public AccountTest {
protected:
    CloudConnectTest() {
        CloudConnect::Create();
        core::GlobalVars::Instance().SetCurAppFlow(core::TAppFlow::LoginScreen);
    }

    // Plays on the account, then forgets the device's progress, as another device would see it.
    void PlayElsewhere(int stage, int earned) {
        ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
        LocalUser& user = LocalUser::Current();
        user.CurStage = stage;
        user.Coins_Get = earned;
        user.Coins = earned;
        Login().UploadUserData();
        Settle();
        RelaunchClient();
        CloudConnect::Create();
        core::GlobalVars::Instance().SetCurAppFlow(core::TAppFlow::LoginScreen);
    }
};

TEST_F(CloudConnectTest, ALoginAtTheStartMergesTheCloudsProgressAndMarksTheMap) {
    PlayElsewhere(50, 300);
    LocalUser::Current().CurStage = 40;
    const int merges = DB::GetInt(core::keys::SyncTimes);
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    EXPECT_EQ(LocalUser::Current().CurStage, 50);
    EXPECT_EQ(LocalUser::Current().Coins, 300);
    EXPECT_TRUE(mapwindows::MapLoadSignals::Instance().reloadBundleSignal);
    EXPECT_EQ(DB::GetInt(core::keys::SyncTimes), merges + 1);

    // A second merge of the same copy pays nothing again.
    CloudConnect::Instance().SyncFromSever();
    EXPECT_EQ(LocalUser::Current().Coins, 300);
    EXPECT_EQ(DB::GetInt(core::keys::SyncTimes), merges + 1);
}

// A new player's account holds nothing yet: a first login during a level (a developer build's test level goes in
// before the login ends) finds no newer progress, asks nothing and goes on uploading.
TEST_F(CloudConnectTest, ANewAccountsFirstLoginDuringALevelFindsNothingNewer) {
    core::GlobalVars::Instance().SetCurAppFlow(core::TAppFlow::GameMode_Normal);
    LocalUser::Current().CurStage = 5;
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    EXPECT_FALSE(missions::MissionManager::CheckServerDataChanged());
    EXPECT_FALSE(LocalUser::IsUploadStopped());
    EXPECT_EQ(LocalUser::Current().MissionProgress, 40001);
}

TEST_F(CloudConnectTest, AnUploadAskedForWithoutALoginFollowsTheMerge) {
    CloudConnect::Instance().uploadUserDataWhenLoginSuccess = true;
    LocalUser::Current().CurStage = 9;
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    Settle();
    EXPECT_FALSE(CloudConnect::Instance().uploadUserDataWhenLoginSuccess);

    RelaunchClient();
    ASSERT_EQ(LogInAndSettle(), KiiLoginState::LoginSuccess);
    EXPECT_EQ(Login().CurrentUser()->AvailabeStage(), 9);
}

} // namespace
} // namespace account
