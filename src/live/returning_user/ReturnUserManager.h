#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/GameRewards.h"

namespace live {

// The welcome-back reward for a player who has been away for more than a few days. It is decided once a run, when the
// player record is merged with its cloud copy; nothing is stored.
class ReturnUserManager : public core::Manager<ReturnUserManager> {
public:
    ReturnUserManager() { LoadConfig_GameRewards(); }

    // Decides from the last login days of both copies of the record.
    void SyncLoad();
    bool CanShowUI() const { return HasReward && !HasGotReward; }
    // Reads the tuning again, which start-up applies only after this manager is made.
    const core::GameRewards& GetGameRewards();
    void SetGetRewardMark();

private:
    void LoadConfig_GameRewards();

    bool HasCheck = false;
    bool HasReward = false;
    bool HasGotReward = false;
    core::GameRewards m_GameRewards;
};

} // namespace live
