#pragma once

#include "core/base/SingletonClass.h"
#include "live/common/OverlaySwitch.h"
#include "live/common/RoundClock.h"
#include "live/common/StageDraw.h"

#include <array>
#include <string>
#include <vector>

namespace live {

// A streak of eight drawn levels, in rounds of three days on the server's clock. A loss costs one of three hearts;
// losing the last one sends the run back to its start and begins a cool-down. The run stays on the device, and the
// pass is closed while nobody is logged in. Stages count from 0; times are in seconds.
class ConsencutivePassManager : public core::Manager<ConsencutivePassManager>,
                                public OverlaySwitch<FeatureOverlay::ConsencutivePass> {
public:
    using ChallengeReward = live::ChallengeReward;

    static constexpr int OneRoundTotalTime = 259200;
    static constexpr int OneRoundOpenTime = 187200;
    // A round with less time left than this is not offered any more.
    static constexpr int ThresholdTime = 14400;
    static constexpr int TotalHeart = 3;
    static constexpr int TotalStage = 8;
    static constexpr int CDTime = 28800;
    static constexpr std::array<int, TotalStage> BasicScore{2000, 2000, 2000, 4000, 4000, 4000, 6000, 8000};
    static constexpr std::array<int, TotalStage> BombScore{100, 100, 100, 200, 200, 200, 300, 400};
    // GetNextRewardStage's answer when every milestone has been collected.
    static constexpr int NoRewardStage = 10000;

    // The gate of the video that refills the hearts.

    ConsencutivePassManager();

    // The round

    // Negative in the closed part of a round.
    int GetServerLeftTime(int& roundID) const;
    int GetRoundID() const { return CurrentRound().id; }
    int64_t GetServerEndTime() const { return Clock().EndMarker(GetRoundID()); }
    engine::DateTime GetOriginalTime() const { return startTime; }
    int GetLeftTime() const;
    // Asking also moves on to a new round and draws its levels.
    bool IsOpen();
    void Close();
    void Reset();
    // Open, and the player has not seen this round yet.
    bool IsFirstOpen();
    bool CheckShowStart() { return IsFirstOpen(); }
    void SetFirstOpenMark();
    // Every drawn level is installed.
    bool IsStageValid() const;
    void ShowUI();
    // True once after each of its levels.
    bool CheckShowMenu();
    void SetShowMenu() { m_needShowMenu = true; }

    // The run

    void GetRandomStage();
    // The stages won, which is also the stage to play.
    int GetCurrentChallengeStage() const;
    bool IsFinishedStage() const { return GetCurrentChallengeStage() >= TotalStage; }
    // The main level that the stage plays.
    int GetLevelStage();
    int GetReduceSteps() const { return m_draw.ReduceSteps(GetCurrentChallengeStage()); }
    // Opens the pre-level window for the stage.
    void DoBeginChallenge();
    void DoQuitChallenge() { isChallengeStage = false; }
    bool IsChallengeStage() const { return isChallengeStage; }
    // Full hearts at the first stage.
    void StartRound();
    void DoChallengeWin();
    void DoChallengeFailed();
    void DoFinish();
    void DoNoHeart();

    // Hearts. Asking refills them when the cool-down is over.

    int GetHeartCount();
    void CheckResetCD();
    int GetHeartCDTime();

    // Scores. The setters only ever raise them.

    int GetScore() const;
    void SetScore(int score);
    int GetHighScore() const;
    void SetHighScore(int score);
    // Of the stage to play.
    int GetBasicScore() const;
    // These two are of the stage just won.
    int GetBombScore() const;
    int CalcScore(int bomb) const;

    // Milestones

    const std::vector<ChallengeReward>& GetChallengeRewards() const { return m_ChallengeRewards; }
    int GetRewardTotalCount() const { return engine::Count(m_ChallengeRewards); }
    // The last one collected in this round, or -1.
    int GetRewardCurrentIndex() const { return m_currentRewardIndex; }
    // One is due at this stage.
    bool HasRewardCurrent();
    int GetNextRewardStage() const;
    void SetGetRewardMark(int index);
    void ClearReward();
    int GetRewardValue(int index) const { return RewardValueAt(m_ChallengeRewards, index); }
    // The menu has celebrated the stage just won.
    bool HasShowStageDone() const;
    void SetShowStageDoneMark(bool b);

    void PlayToday();
    void ResetPlayToday();

    // For developers

    void ClearHeart() { DoNoHeart(); }
    void LastStage();
    void ClearADS();
    // Moves the start of round 0 to a time like "2020-07-07-00:00:00". A blank text changes nothing.
    void GetDebugOriginTime(std::string_view originTime);
    std::string GetRealStage() const;

    // One of its levels is being entered or played.
    bool isChallengeStage = false;

private:
    void LoadConfig();
    void LoadConfig_ChallengeStageGroup();
    void LoadConfig_ChallengeStageInfo();
    void LoadReward();
    RoundClock Clock() const { return {startTime, OneRoundTotalTime, OneRoundOpenTime}; }
    Round CurrentRound() const;
    void ReportPlay();

    engine::DateTime startTime{2020, 7, 7};
    bool m_needShowMenu = false;
    std::vector<ChallengeReward> m_ChallengeRewards;
    int m_currentRewardIndex = -1;
    StageDraw m_draw;
    // Empty until drawn.
    std::vector<int> m_realStages;
};

} // namespace live
