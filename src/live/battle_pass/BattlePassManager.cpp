/*
 * Runs the pass season from the player record and the stored keys: it reads the tuning into reward
 * and score tables, then opens, scores, claims and closes seasons against the server's clock. Time
 * checks are not passive: GetThisRoundLeftTime can wipe a damaged season, and IsOpen goes through
 * CheckOpen, which reports and resets an expired one before opening the next. AddScore raises the
 * score, Level turns that score into a level through the thresholds, and the claim queries count
 * rows up to that level. Season, score and claims live both in the record and in storage, so a
 * change has to reach both.
 */
#include "live/battle_pass/BattlePassManager.h"

#include "ads_analytics/Analytics.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/player/LocalUser.h"
#include "core/text/Localization.h"
#include "engine/util/Numbers.h"
#include "live/StoredKeys.h"
#include "live/battle_pass/windows/BattlePassWindows.h"
#include "live/common/FeatureLog.h"
#include "live/common/LiveSupport.h"
#include "live/common/RoundClock.h"
#include "ui/windows/UIManager.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace live {

using ads_analytics::Analytics;
using core::DB;
using core::LocalUser;

namespace {

constexpr FeatureLog Log("BattlePassManager");

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

LocalUser& Record() {
    return LocalUser::Current();
}

// The server's time as seconds on the same scale as the stored end and open times: the distance to
// second 0 is negative, so the sign is turned round.
double ServerSeconds() {
    return -SecondsUntil(0, core::GlobalVars::ServerTime());
}

// Returns a reference into the live record, so that SetGetRewardMark can write through it.
std::string& ClaimsField(bool isVIP) {
    return isVIP ? Record().BattlePass_RewardState_VIP : Record().BattlePass_RewardState_Normal;
}

// Marks that do not parse count as nothing collected.
std::vector<int> Claims(bool isVIP) {
    return core::CapsConfig::StringToIntArray(ClaimsField(isVIP)).value_or(std::vector<int>());
}

// Ids beyond the stored marks count as not collected, since the marks may be shorter than the
// reward table or empty after a reset.
bool IsClaimed(const std::vector<int>& claims, int id) {
    return id >= 0 && id < engine::Count(claims) && claims[id] != 0;
}

} // namespace

BattlePassManager::BattlePassManager() {
    LoadConfig();
    LoadScoreInfo();
    CheckShowDebug();
}

void BattlePassManager::LoadConfig() {
    Log.Guard("BattlePass配置表错误: LoadConfig_ChallengeStageInfo: ", [this] { LoadConfig_ChallengeReward(); });
}

void BattlePassManager::LoadConfig_ChallengeReward() {
    // Both tables are emptied before reading, so that rows of an earlier load cannot mix with the
    // new ones.
    m_ChallengeRewards.clear();
    m_ChallengeRewards_VIP.clear();
    Log.Guard("BattlePass配置表错误: LoadConfig_ChallengeReward: ", [this] {
        ReadRewardRows(Config().BattlePass_RewardItems, m_ChallengeRewards);
        // A VIP row that the text lacks stays an empty bundle, so that both tables keep one row a level.
        m_ChallengeRewards_VIP.assign(m_ChallengeRewards.size(), {});
        const std::vector<std::string> rows = engine::Split(Config().BattlePass_RewardItems_VIP, '|');
        for (int i = 0; i < engine::Count(rows); ++i) {
            // A VIP row with no normal row to match stops the reading here; the VIP rows filled
            // before it stay. With 3 normal rows and 4 VIP rows, rows 0 to 2 are filled and row 3
            // throws.
            if (i >= engine::Count(m_ChallengeRewards_VIP))
                throw std::out_of_range("VIP row " + std::to_string(i) + " has no level");
            m_ChallengeRewards_VIP[i].gameRewards = core::CapsConfig::TranslateStrToRewards(rows[i]);
        }
    });
}

void BattlePassManager::LoadScoreInfo() {
    Log.Guard("BattlePass配置表错误: LoadScoreInfo: ",
              [this] { ReadPairRows(Config().BattlePass_Score_Info, m_ScoreInfo); });
}

// The season

int BattlePassManager::GetThisRoundLeftTime() {
    if (!IsLoggedIn())
        return 0;
    if (Record().BattlePass_EndTime <= 0)
        return 0;
    // The result drops fractions, so 0.7 seconds left already returns 0 and the season counts as
    // over.
    const double left = SecondsUntil(Record().BattlePass_EndTime, core::GlobalVars::ServerTime());
    // The limit of 1296000 seconds is 15 days. The reset clears the end time, so a following
    // CheckOpen finds no old season to report and may open a fresh one at once.
    if (left > MAX_ONE_ROUND_TIME) {
        Log.Error("结束时间超过最大一轮时间：" + engine::ToText(left));
        Analytics::BattlePass_Error("FinishTimeError");
        Reset();
        return 0;
    }
    return left > 0 ? engine::TruncateToInt(left) : 0;
}

bool BattlePassManager::IsOpen() {
    // A season without rows has nothing to earn or collect.
    if (GetRewardTotalCount() == 0)
        return false;
    // Without a login the clock is not consulted and no season is opened or ended; a stored end
    // time is enough.
    if (!IsLoggedIn())
        return Record().BattlePass_EndTime > 0;
    if (GetLeftTime() > 0)
        return true;
    return CheckOpen();
}

bool BattlePassManager::CheckOpen() {
    if (!IsLoggedIn() || GetThisRoundLeftTime() > 0)
        return false;
    if (Record().BattlePass_EndTime > 0) {
        // The report must come before Reset, because it needs the end time and the level, and
        // Reset wipes the end time and the score behind the level.
        AnalyticsFinish(Level());
        Reset();
    }
    // An expired season is closed above even when the player is below the unlock level; this test
    // holds back only the new one.
    if (core::GlobalVars::Instance().CurStageNum < Config().BattlePass_UnlockLevel)
        return false;
    Record().BattlePass_EndTime = GetNewRoundEndTime();
    DB::SetLong(core::keys::DB_BattlePass_EndTime, Record().BattlePass_EndTime);
    SaveStartTime();
    Analytics::BattlePass_Open();
    return true;
}

int64_t BattlePassManager::GetNewRoundEndTime() const {
    // The configured length must not exceed MAX_ONE_ROUND_TIME, or the next GetThisRoundLeftTime
    // would take the new season for damage and reset it.
    return ToStoredSeconds(core::GlobalVars::ServerTime()) + Config().BattlePass_OneRoundTime;
}

void BattlePassManager::SaveStartTime() {
    DB::SetLong(keys::DB_BattlePass_OpenTime, ToStoredSeconds(core::GlobalVars::ServerTime()));
}

int BattlePassManager::GetPassDay() const {
    if (!DB::HasKey(keys::DB_BattlePass_OpenTime))
        return 0;
    // Days are periods of 86400 seconds from the opening, not calendar days: half a day after
    // opening gives 1, and 1.2 days gives 2. A clock that reads earlier than the opening gives 0.
    const double days = (ServerSeconds() - static_cast<double>(DB::GetLong(keys::DB_BattlePass_OpenTime))) / 86400.0;
    if (days < 0)
        return 0;
    return engine::TruncateToInt(days) + 1;
}

void BattlePassManager::AnalyticsFinish(int availableRewardID) {
    if (!IsLoggedIn() || Record().BattlePass_EndTime <= 0)
        return;
    // A season found expired within 7 days of its end is reported as a normal finish; from 7 days
    // on, the player counts as a returning one.
    const double daysSinceEnd = (ServerSeconds() - static_cast<double>(Record().BattlePass_EndTime)) / 86400.0;
    if (daysSinceEnd < 7)
        Analytics::BattlePass_Finish(HasVIP(), availableRewardID);
    else
        Analytics::BattlePass_Finish_ReturnUser(HasVIP(), availableRewardID);
}

// Each record field is cleared together with its stored key, so that the two cannot disagree. The
// upload comes last and so carries the emptied record.
void BattlePassManager::Reset() {
    LocalUser& record = Record();
    record.BattlePass_Score = 0;
    DB::DeleteKey(core::keys::DB_BattlePass_Score);
    record.BattlePass_EndTime = 0;
    DB::DeleteKey(core::keys::DB_BattlePass_EndTime);
    record.BattlePass_RewardState_Normal.clear();
    record.BattlePass_RewardState_VIP.clear();
    DB::DeleteKey(core::keys::DB_BattlePass_RewardID);
    DB::DeleteKey(core::keys::DB_BattlePass_RewardID_VIP);
    DB::DeleteKey(keys::BattlePass_PlayToday);
    DB::DeleteKey(keys::DB_BattlePass_OpenTime);
    UploadPlayerRecord();
}

// The score

int BattlePassManager::Level() const {
    // The scan runs from the top, so the thresholds must rise. With 0, 100 and 250, a score of 130
    // fails 250, passes 100 and gives level 1; a score below the first threshold gives -1.
    const std::vector<int>& thresholds = Config().BattlePass_Score;
    const int score = Record().BattlePass_Score;
    for (int i = engine::Count(thresholds) - 1; i >= 0; --i) {
        if (score >= thresholds[i])
            return i;
    }
    return -1;
}

int BattlePassManager::GetScoreCount() const {
    if (IsChallengeLevel())
        return Config().BattlePass_Score_Base;
    if (m_ScoreInfo.empty())
        return 0;
    const int failures = FailuresInCurrentLevel();
    // The first row that allows the failures wins, so rows must be ordered by rising failTimes.
    // With rows 0:30, 2:20 and 5:10, one failure is worth 20 points, and seven failures fall
    // through to the last row's 10.
    for (const ScoreInfo& row : m_ScoreInfo) {
        if (row.failTimes >= failures)
            return row.score;
    }
    return m_ScoreInfo.back().score;
}

bool BattlePassManager::CanAddScore() {
    // Scoring stops once the last reward row is reached: with 10 rows, level 9 no longer earns.
    return GetLeftTime() > 0 && Level() < GetRewardTotalCount() - 1;
}

void BattlePassManager::AddScore(int score) {
    // Cleared before the checks, so that a win that adds nothing reads as 0 and not as the points
    // of the win before.
    lastTimeAddScore = 0;
    if (Record().BattlePass_EndTime <= 0 || !CanAddScore())
        return;
    const int before = Level();
    Record().BattlePass_Score += score;
    DB::SetInt(core::keys::DB_BattlePass_Score, Record().BattlePass_Score);
    const int after = Level();
    if (before < after) {
        // The mark stays in storage until the menu takes it away, so a level gained during play is
        // still celebrated when the menu is next opened. Several levels gained before then leave
        // one mark.
        DB::SetInt(keys::DB_BattlePass_LevelUp, 1);
        if (after + 1 == engine::Count(Config().BattlePass_Score))
            Analytics::BattlePass_AllClearDays(HasVIP(), GetPassDay());
    }
    lastTimeAddScore = score;
}

bool BattlePassManager::HasLevelUpMark() const {
    return DB::HasKey(keys::DB_BattlePass_LevelUp);
}

void BattlePassManager::RemoveLevelUpMark() {
    DB::DeleteKey(keys::DB_BattlePass_LevelUp);
}

// Levels and rows

int BattlePassManager::GetAvailableRewardID(int& currentLevelScore, int& currentLevelTotalScore) const {
    const std::vector<int>& thresholds = Config().BattlePass_Score;
    const int score = Record().BattlePass_Score;
    const int count = engine::Count(thresholds);
    if (count == 0) {
        currentLevelScore = score;
        currentLevelTotalScore = 0;
        return -1;
    }
    // The top level has no next threshold, so it shows a full bar over its last step: with 0, 100
    // and 250, a score of 300 gives 150 of 150. Handling it first also keeps i + 1 in the loop
    // below within the table.
    if (score >= thresholds[count - 1]) {
        // A table of one threshold has nothing below it: count from 0.
        const int below = count >= 2 ? thresholds[count - 2] : 0;
        currentLevelScore = currentLevelTotalScore = thresholds[count - 1] - below;
        return count - 1;
    }
    for (int i = count - 1; i >= 0; --i) {
        if (score >= thresholds[i]) {
            // With thresholds 0, 100 and 250, a score of 130 gives 30 of 150 at level 1.
            currentLevelScore = score - thresholds[i];
            currentLevelTotalScore = thresholds[i + 1] - thresholds[i];
            return i;
        }
    }
    currentLevelScore = score;
    currentLevelTotalScore = thresholds[0];
    return -1;
}

int BattlePassManager::GetAvailableRewardID() const {
    // Levels come from the thresholds and rows from the reward table, two separate settings, so
    // the count is capped at the rows that exist.
    return std::min(Level() + 1, GetRewardTotalCount());
}

const std::vector<BattlePassManager::ChallengeReward>& BattlePassManager::GetChallengeRewards(bool isVIP) const {
    return isVIP ? m_ChallengeRewards_VIP : m_ChallengeRewards;
}

// Claims

bool BattlePassManager::HasGetReward(int id, bool isVIP) const {
    return IsClaimed(Claims(isVIP), id);
}

void BattlePassManager::SetGetRewardMark(int index, bool isVIP) {
    std::vector<int> claims = Claims(isVIP);
    const int rows = GetRewardTotalCount();
    // Marks are stretched to the table's length with zeros before the index is tested: marks 1, 1
    // with 5 rows and index 3 become 1, 1, 0, 1, 0. Longer marks are not cut.
    if (engine::Count(claims) < rows)
        claims.resize(rows, 0);
    if (index < 0 || index >= engine::Count(claims)) {
        Log.Error("奖励序号超出范围：" + std::to_string(index));
        return;
    }
    if (claims[index] != 0) {
        Log.Error("当前奖励已获得！！！" + std::to_string(index) + "isVIP：" + engine::ToText(isVIP));
        return;
    }
    claims[index] = 1;
    ClaimsField(isVIP) = core::CapsConfig::IntArrayToString(claims);
    DB::SetIntArray(isVIP ? core::keys::DB_BattlePass_RewardID_VIP : core::keys::DB_BattlePass_RewardID, claims);
    UploadPlayerRecord();
}

// Counts by marks alone and takes both tables together, so one row can add 2, and an empty VIP
// bundle still counts until it is marked. For 3 rows with normal marks 1, 1 and VIP mark 1, the
// result is 1 + 2 = 3.
int BattlePassManager::UncollectedAmong(int rows) const {
    const std::vector<int> normal = Claims(false);
    const std::vector<int> vip = Claims(true);
    int count = 0;
    for (int i = 0; i < rows; ++i) {
        count += IsClaimed(normal, i) ? 0 : 1;
        count += IsClaimed(vip, i) ? 0 : 1;
    }
    return count;
}

bool BattlePassManager::CanShowReward() const {
    if (!IsLoggedIn())
        return false;
    return UncollectedAmong(std::min(Level() + 1, GetRewardTotalCount())) > 0;
}

bool BattlePassManager::HasLeftReward() {
    // This check may itself close the old season and open the next, in which case the count below
    // runs on fresh, empty marks.
    if (!IsOpen())
        return false;
    return UncollectedAmong(GetRewardTotalCount()) > 0;
}

int BattlePassManager::GetAvailableRewardCount() const {
    return UncollectedAmong(std::min(Level() + 1, GetRewardTotalCount()));
}

void BattlePassManager::ClearReward() {
    Record().BattlePass_RewardState_Normal.clear();
    Record().BattlePass_RewardState_VIP.clear();
    DB::DeleteKey(core::keys::DB_BattlePass_RewardID);
    DB::DeleteKey(core::keys::DB_BattlePass_RewardID_VIP);
}

void BattlePassManager::ClearVIP() {
    Record().BattlePass_RewardState_VIP.clear();
    DB::DeleteKey(core::keys::DB_BattlePass_RewardID_VIP);
    UploadPlayerRecord();
}

// Windows, tutorial and analytics

void BattlePassManager::ShowUI() {
    if (!IsLoggedIn()) {
        ui::UIManager::Instance().ShowTips(core::Localization::Get("UIBattlePass_Buy_LoginTips"));
        return;
    }
    ui::UIManager::Instance().Push<UIBattlePass_Menu>();
}

bool BattlePassManager::CanShowFTUE() {
    return IsLoggedIn() && IsOpen() && !HasVIP();
}

void BattlePassManager::AnalyticsPlayToday() {
    // The flag limits the report to one until ResetPlayToday or a season reset deletes it.
    if (DB::GetInt(keys::BattlePass_PlayToday) != 0)
        return;
    Analytics::BattlePass_PlayToday(HasVIP());
    DB::SetInt(keys::BattlePass_PlayToday, 1);
}

void BattlePassManager::ResetPlayToday() {
    DB::DeleteKey(keys::BattlePass_PlayToday);
}

} // namespace live
