#pragma once

#include "account/login/CloudLoginManager.h"
#include "engine/scene/Routine.h"

namespace ui {
class UILoadingGame;
}

namespace account {

// The game's reaction to a cloud login: it merges the cloud's progress into the device's, and asks first when that
// would change the town or the level under the player's hands.
class CloudConnect : public core::Manager<CloudConnect> {
public:
    static constexpr const char* DuplicateError = "重复的单例:CloudConnect";

    CloudConnect();

    void SyncFromSever();
    static void RefreshUIData();
    static void AnalyticsDataChange(int originStage, int originMission);

    // Loads the town again behind the curtain, if it is on screen.
    static void CheckReloadMapAfterDownload();
    static void StartReloadMap();
    static void ReloadBuildingJungles();
    static void RefreshMission();

    // An upload was asked for without a login, and follows the next merge.
    bool uploadUserDataWhenLoginSuccess = false;

private:
    void Instance_OnLoginStateChange(KiiLoginState state);
    void MergeDuringPlay(bool missionsChanged);
    void MergeAtLoginScreen(bool missionsChanged);
    void UploadIfDue();

    static void ReloadBehindCurtain();
    static engine::Routine ReloadMap(engine::Handle<ui::UILoadingGame> curtain);

    bool m_isUploadDue = false;
};

} // namespace account
