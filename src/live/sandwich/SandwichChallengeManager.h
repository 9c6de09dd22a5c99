#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/Event.h"
#include "live/common/ChallengeTables.h"
#include "live/common/OverlaySwitch.h"
#include "live/common/RoundClock.h"

#include <vector>

namespace live {

// A weekly run over the player's next twelve main levels, from Tuesday to Thursday 15:00 local time. Each win adds a
// layer to the sandwich, and some layers carry a reward. The run stays on the device.
class SandwichChallengeManager : public core::Manager<SandwichChallengeManager>,
                                 public OverlaySwitch<FeatureOverlay::Sandwich> {
public:
    using ChallengeReward = live::ChallengeReward;

    static constexpr int SANDWICH_LEVELS = 12;
    static constexpr int OneRoundTotalTime = 604800;
    static constexpr int OneRoundOpenTime = 172800;

    SandwichChallengeManager() { Init(); }

    // In seconds.
    int GetLeftTime() const;
    // Negative in the closed part of a round.
    int GetLeftTime(int& roundID) const;
    int GetRoundID() const { return CurrentRound().id; }
    int64_t GetEndTime() const { return m_clock.EndMarker(GetRoundID()); }
    engine::DateTime GetOriginalTime() const { return m_clock.origin; }

    // Opens or drops the run as it is due. Nothing else follows the clock.
    void CheckOpen();
    // True once a run: the caller must then show the start window.
    bool CheckShowStart();
    void ShowUI();
    void RefreshOnSync() { CheckOpen(); }

    bool IsOpen() const;
    bool HasFinished() const;
    // The level being played counts for the run.
    bool IsSandWichStage() const;
    // The main levels won since the run opened.
    int GetCurrentLevel() const;
    bool IsFinalLevel() const { return GetCurrentLevel() == SANDWICH_LEVELS; }
    void SetWinStage();
    void SetFinish();

    // Never empty while a run is open.
    const std::vector<ChallengeReward>& GetChallengeRewards() const { return m_ChallengeRewards; }
    int GetNextRewardLevel(int level) const;
    // The last reward reached, or -1: now, and before the last win.
    int GetRewardCurrentIndex() const { return LastRewardUpTo(GetCurrentLevel()); }
    int GetRewardLastIndex() const { return LastRewardUpTo(GetCurrentLevel() - 1); }
    // Of the level just won; null when it has none.
    const core::GameRewards* GetWinReward() const;
    // That reward has been granted.
    void SetGetRewardMark();
    // A won level's reward that a kill kept from being credited; null when none is owed.
    const core::GameRewards* GetOwedReward() const;
    // Opens the window that pays a won level's reward, the final one at the run's last level, and stores the run's
    // marks with its first credit. `afterwards` runs once the window has closed.
    void ShowReward(const core::GameRewards& rewards, bool isFinal, engine::Action afterwards);
    // Pays the owed reward, as the win window would have.
    void ShowOwedReward();

    void Close();
    void ResetAll();

private:
    void Init();
    void LoadConfig_ChallengeReward();
    Round CurrentRound() const;
    int LastRewardUpTo(int level) const;
    const core::GameRewards* RewardOfLevel(int level) const;

    RoundClock m_clock{{2021, 9, 7, 15}, OneRoundTotalTime, OneRoundOpenTime};
    std::vector<ChallengeReward> m_ChallengeRewards;
};

} // namespace live
