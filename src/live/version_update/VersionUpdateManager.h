#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"
#include "live/common/OverlaySwitch.h"

#include <string>
#include <vector>

namespace cloud {
struct GameVersion;
}

namespace live {

// Tells the players of an outdated client that there is a newer one, and rewards them once they have updated. Of the
// server's list of outdated versions it stores the one entry that concerns this client.
class VersionUpdateManager : public core::Manager<VersionUpdateManager>,
                             public OverlaySwitch<FeatureOverlay::VersionUpdate> {
public:
    VersionUpdateManager();

    // The stored entry

    void SaveNewVersion(const std::vector<cloud::GameVersion>& versions);
    // Null deletes it.
    void SetGameVersion(const cloud::GameVersion* version);
    void DeleteVersionUpdateInfo();
    // It applies to this client and this player. One that the client has outgrown is deleted.
    bool CheckNewVersion();
    bool HasNewVersion() { return CheckNewVersion(); }
    bool HasDownloadFromServer() const;
    std::string GetNewVersionLowVersion() const;
    std::string GetNewVersionLatestVersion() const;
    // The player's level from which the notice shows.
    int GetLevel() const;
    // A web address, or empty.
    std::string GetURL() const;
    void Clear();

    // The notice

    bool CanShowUI();
    void SetEveryDayShow();
    void NewDay();
    void MarkClickUpdate();
    bool HasMarkClickUpdate() const;
    void RemoveMarkClickUpdate();

    // The reward

    // The client has just been updated from that version.
    void MarkNewVersion(int lastVersion);
    bool CanGetReward() const;
    // Empty when its text could not be read.
    const core::GameRewards& GetGameRewards() const { return m_GameRewards; }
    void SetGetRewardMark();

private:
    void Init();
    void LoadConfig_GameRewards();
    static void CheckChannel(const std::vector<cloud::GameVersion>& versions);

    core::GameRewards m_GameRewards;
};

} // namespace live
