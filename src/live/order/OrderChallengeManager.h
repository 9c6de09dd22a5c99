#pragma once

#include "core/base/SingletonClass.h"
#include "engine/util/DateTime.h"
#include "live/common/StageDraw.h"

#include <vector>

namespace live {

// What there is to play after the last main level: an endless chain of timed runs of drawn levels with fewer moves.
// The run travels with the player record, whose challenge id seeds the draw. Stages count from 0; the clock is local.
class OrderChallengeManager : public core::Manager<OrderChallengeManager> {
public:
    using ChallengeReward = live::ChallengeReward;

    OrderChallengeManager() { Init(); }

    // The challenge. One whose time is over stays open until the map's next check.

    bool IsOpen() const;
    // In seconds.
    int GetLeftTime() const;
    void CheckExpire();
    void CheckOpen();
    void Open();
    void Close();
    // These two end and open challenges as they are due.
    bool CheckShowOrderChallengeStart();
    bool CheckShowOrderChallengeMenu();
    // Open, and the start window has been seen.
    bool IsFirstOpen() const { return IsOpen() && m_hasFirstOpen; }
    void SetFirstOpenMark();
    void ShowUI();
    void RefreshOnSync();

    // The run

    void GetRandomStage();
    int GetStageCount() const { return engine::Count(m_realStages); }
    bool IsFinish() const { return m_realStages.empty() || GetCurrentChallengeStage() >= GetStageCount(); }
    // The stages won, which is also the stage to play.
    int GetCurrentChallengeStage() const;
    // The main level that the stage plays.
    int GetLevelStage();
    int GetReduceSteps() const { return m_draw.ReduceSteps(GetCurrentChallengeStage()); }
    // Brings up the pre-level window for the stage.
    void DoBeginChallenge();
    void DoQuitChallenge();
    bool IsChallengeStage() const { return isChallengeStage; }
    void DoChallengeWin();

    // Rewards

    // Never empty while a challenge is open.
    const std::vector<ChallengeReward>& GetChallengeRewards() const { return m_ChallengeRewards; }
    // One is due at this stage.
    bool HasRewardCurrent() const;
    // The number collected, which is also the next one; past the table's end once all are.
    int GetRewardCurrentIndex() const;
    // Takes the new number collected.
    void SetGetRewardMark(int index);
    int GetRewardValue(int index) const { return RewardValueAt(m_ChallengeRewards, index); }
    // The menu has shown the progress of the last win.
    bool HasShowStageDone() const;
    void SetShowStageDoneMark(bool b);
    // The stages won, as far as the menu has shown them.
    int GetShowCurrentStage() const;
    int GetNextRewardStage() const;

    void PlayToday();
    void ResetPlayToday();

    // For developers

    void RestCurrentStage();
    // Leaves that many seconds of the challenge.
    void SetToCloseTime(int time);

    // One of its levels is being entered or played.
    bool isChallengeStage = false;

private:
    void Init();
    void LoadConfig();
    void LoadConfig_ChallengeStageGroup();
    void LoadConfig_ChallengeStageInfo();
    void LoadConfig_ChallengeReward();
    bool HasUsableTables() const;
    void FollowClock();
    void SetStartTime(engine::DateTime time);
    engine::DateTime EndTime() const;

    StageDraw m_draw;
    // Empty after Close.
    std::vector<int> m_realStages;
    engine::DateTime m_startTime;
    std::vector<ChallengeReward> m_ChallengeRewards;
    bool m_hasFirstOpen = false;
};

} // namespace live
