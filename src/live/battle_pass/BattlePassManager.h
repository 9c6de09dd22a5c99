#pragma once

#include "core/base/SingletonClass.h"
#include "live/common/ChallengeTables.h"
#include "live/common/OverlaySwitch.h"

#include <cstdint>
#include <vector>

namespace live {

// A season on the server's clock in which won levels earn points, points reach pass levels, and each level has a normal
// and a VIP row of rewards. The season travels with the player record, and the next one opens at the first check
// after its end. Levels and rows count from 0; times are in seconds.
class BattlePassManager : public core::Manager<BattlePassManager>, public OverlaySwitch<FeatureOverlay::BattlePass> {
public:
    using ChallengeReward = live::ChallengeReward;

    // A stored end that lies further ahead than this is taken for damage.
    static constexpr int MAX_ONE_ROUND_TIME = 1296000;

    BattlePassManager();

    // The season

    // Ends and opens seasons as they are due. Offline, a stored season counts as open.
    bool IsOpen();
    // True when it opened a season.
    bool CheckOpen();
    // 0 when nobody is logged in.
    int GetThisRoundLeftTime();
    int GetLeftTime() { return GetThisRoundLeftTime(); }
    int GetShowLeftTime() { return GetLeftTime(); }
    int64_t GetNewRoundEndTime() const;
    // From 1; 0 without a season.
    int GetPassDay() const;
    void Reset();

    // The score

    // What winning the current level is worth. It depends on the level's failures, so ask before they are cleared.
    int GetScoreCount() const;
    bool CanAddScore();
    // The caller uploads the player record.
    void AddScore(int score);
    int GetLastTimeAddScore() const { return lastTimeAddScore; }
    bool HasLevelUpMark() const;
    void RemoveLevelUpMark();

    // Levels and rows

    // The level reached, or -1, and the way from it to the next.
    int GetAvailableRewardID(int& currentLevelScore, int& currentLevelTotalScore) const;
    // The number of rows reached.
    int GetAvailableRewardID() const;
    bool IsAvailableRewardID(int id) const { return Level() >= id; }
    int GetRewardTotalCount() const { return engine::Count(m_ChallengeRewards); }
    // Both tables have the same length; a VIP row that the tuning lacks is an empty bundle.
    const std::vector<ChallengeReward>& GetChallengeRewards(bool isVIP) const;
    const std::vector<ChallengeReward>& GetVIP_Rewards() const { return m_ChallengeRewards_VIP; }
    int GetRewardValue(int index) const { return RewardValueAt(m_ChallengeRewards, index); }
    // Every player holds the VIP rows.
    bool HasVIP() const { return true; }

    // Claims

    bool HasGetReward(int id, bool isVIP) const;
    // Call it once the reward window has granted the row.
    void SetGetRewardMark(int index, bool isVIP);
    // A row that has been reached waits to be collected.
    bool CanShowReward() const;
    // A row, reached or not, has not been collected.
    bool HasLeftReward();
    int GetAvailableRewardCount() const;
    void ClearReward();
    void ClearVIP();

    // Offline it shows a tip instead.
    void ShowUI();
    bool CanShowFTUE();
    void AnalyticsPlayToday();
    void ResetPlayToday();

    // The points of the last win; 0 when it added none.
    int lastTimeAddScore = 0;

private:
    // The points of a main level won after at most that many failures.
    struct ScoreInfo {
        int failTimes = 0;
        int score = 0;
    };

    void LoadConfig();
    void LoadConfig_ChallengeReward();
    void LoadScoreInfo();
    void SaveStartTime();
    void AnalyticsFinish(int availableRewardID);
    int Level() const;
    int UncollectedAmong(int rows) const;

    std::vector<ChallengeReward> m_ChallengeRewards;
    std::vector<ChallengeReward> m_ChallengeRewards_VIP;
    std::vector<ScoreInfo> m_ScoreInfo;
};

} // namespace live
