#pragma once

#include "core/base/SingletonClass.h"
#include "live/common/ChallengeTables.h"
#include "live/common/OverlaySwitch.h"
#include "live/common/RoundClock.h"

#include <vector>

namespace live {

// The weekly win streak. Each main level won in a row earns a richer plate of boosters for the next one, and a loss
// clears the table. Rounds begin on Mondays at 15:00 local time; the streak stays on the device.
class FeastChallengeManager : public core::Manager<FeastChallengeManager>, public OverlaySwitch<FeatureOverlay::Feast> {
public:
    using ChallengeReward = live::ChallengeReward;

    static constexpr int MaxLevel = 3;
    static constexpr int OneRoundTotalTime = 604800;
    static constexpr int OneRoundOpenTime = 604800;
    // A round with less time left than this is not entered any more.
    static constexpr int ThresholdTime = 0;

    FeastChallengeManager() { Init(); }

    // Asking also enters and leaves rounds.
    bool IsOpen();
    // In seconds.
    int GetLeftTime() const;
    // Negative when there is no round.
    int GetLeftTime(int& roundID) const;
    int GetRoundID() const { return CurrentRound().id; }
    int64_t GetEndTime() const { return m_clock.EndMarker(GetRoundID()); }
    engine::DateTime GetOriginalTime() const { return m_clock.origin; }

    // The start window pops once a day.
    bool CheckShowStart();
    void ShowUI();
    void ResetShowStart();

    // The streak, from 0 to MaxLevel.
    int GetCurrentLevel() const;
    // The last win found the streak at the top already.
    bool IsMaxLevel() const { return isMaxLevel; }
    // The plates, from streak 1 on. There may be fewer than MaxLevel.
    const std::vector<ChallengeReward>& GetChallengeRewards() const { return m_ChallengeRewards; }
    // Null without a streak, or without a plate for it.
    const core::GameRewards* GetCurrentReward() const;
    const core::GameRewards& GetFTUEReward() const { return m_FTUERewards; }

    void StageWin();
    void AddLevel();
    void LevelFailed();
    // Giving the level up would cost the streak.
    bool IsShowGiveUpConfirm();

    void Close();
    void Reset();
    void ResetAll();

private:
    void Init();
    void LoadConfig_ChallengeReward();
    void LoadConfig_FTUEReward();
    Round CurrentRound() const;
    void Analytics_LevelContinous_Add();
    void Analytics_LevelContinous_Commit();
    void Check_Analytics_MaxLevel();

    RoundClock m_clock{{2021, 9, 6, 15}, OneRoundTotalTime, OneRoundOpenTime};
    std::vector<ChallengeReward> m_ChallengeRewards;
    core::GameRewards m_FTUERewards;
    bool isMaxLevel = false;
};

} // namespace live
