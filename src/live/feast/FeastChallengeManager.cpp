/*
 * Keeps a win streak for the current timed round in DB and turns it into the plate of rewards for
 * that streak. IsOpen is the gate: it compares the clock's round with the stored end marker and
 * wipes the streak when they differ, so StageWin, LevelFailed and CheckShowStart ask it before
 * they use stored state. StageWin raises the streak and reports new highs. LevelFailed and Close
 * report the wins made at the top before the streak is cleared.
 */
#include "live/feast/FeastChallengeManager.h"

#include "ads_analytics/Analytics.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/player/LocalUser.h"
#include "live/StoredKeys.h"
#include "live/common/FeatureLog.h"
#include "live/common/LiveSupport.h"
#include "live/feast/windows/UIFeastChallengeStart.h"
#include "ui/windows/UIManager.h"

#include <algorithm>

namespace live {

using ads_analytics::Analytics;
using core::DB;

namespace {

// The start window's mark, by the name this feature gives it.
constexpr const core::StoredKey& DB_IsShowStart = keys::Feast_IsShowStart;

constexpr FeatureLog Log("FeastChallengeManager");

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

} // namespace

void FeastChallengeManager::Init() {
    Log.Debug("Init");
    CheckShowDebug();
    LoadConfig_ChallengeReward();
    LoadConfig_FTUEReward();
}

void FeastChallengeManager::LoadConfig_ChallengeReward() {
    Log.Guard("美味大餐挑战配置表错误: LoadConfig_ChallengeReward: ",
              [this] { ReadRewardRows(Config().FeastChallengeRewardItems, m_ChallengeRewards); });
}

void FeastChallengeManager::LoadConfig_FTUEReward() {
    Log.Guard("美味大餐挑战配置表错误: LoadConfig_FTUEReward: ", [this] {
        m_FTUERewards = core::CapsConfig::TranslateStrToRewards(Config().FeastChallengeRewardItems_FTUE);
    });
}

// The round

Round FeastChallengeManager::CurrentRound() const {
    return m_clock.At(core::GlobalVars::TimeNow());
}

int FeastChallengeManager::GetLeftTime(int& roundID) const {
    const Round round = CurrentRound();
    roundID = round.id;
    return round.leftTime;
}

// Clamped to 0 for callers that have no use for the negative value the other overload passes on.
int FeastChallengeManager::GetLeftTime() const {
    return std::max(CurrentRound().leftTime, 0);
}

bool FeastChallengeManager::IsOpen() {
    if (core::GlobalVars::Instance().CurStageNum < Config().FeastChallengeUnLockLevel) {
        Close();
        return false;
    }
    // Without a plate the streak would earn nothing: the feast stays closed, and a stored round is kept.
    if (m_ChallengeRewards.empty())
        return false;
    // A forced opening returns before the round is looked at, so it neither writes the open mark
    // and end marker nor clears an old streak.
    if (DB::HasKey(keys::DB_ChallengeForceOpenBtn))
        return true;
    const Round round = CurrentRound();
    // With ThresholdTime at 0 the second test adds nothing. At 3600, a round with 1800 seconds
    // left would go on for a player already in it but would not be entered by another.
    if (round.leftTime <= 0 || (round.leftTime < ThresholdTime && !DB::HasKey(keys::DB_Feast_Open))) {
        if (DB::HasKey(keys::DB_Feast_Open)) {
            Close();
            Reset();
        }
        return false;
    }
    // The end marker tells rounds apart: if it equals the stored one, this round has been entered
    // already and its streak goes on.
    const int64_t end = m_clock.EndMarker(round.id);
    if (end == DB::GetLong(keys::DB_Feast_EndTime))
        return true;
    // Order matters: Close reports the old round's count while its level is still stored, and the
    // new marks are written after Reset, which deletes those same keys.
    Close();
    Reset();
    DB::SetInt(keys::DB_Feast_Open, 1);
    DB::SetLong(keys::DB_Feast_EndTime, end);
    Log.Debug("开启新的一轮");
    return true;
}

void FeastChallengeManager::Close() {
    if (!DB::HasKey(keys::DB_Feast_Open))
        return;
    // Has to run before Reset, because it reads the streak and the count that Reset deletes.
    Analytics_LevelContinous_Commit();
    Reset();
    Log.Debug("关闭美味大餐挑战");
}

// Leaves Feast_Analytics_MaxLevel_Today alone: the day's high outlives the round and is cleared by
// ResetShowStart.
void FeastChallengeManager::Reset() {
    for (const core::StoredKey* key :
         {&DB_IsShowStart, &keys::DB_Feast_Open, &keys::DB_Feast_EndTime, &keys::DB_Feast_CurrentLevel,
          &keys::Feast_Analytics_MaxLevel, &keys::Feast_Analytics_LevelContinous})
        DB::DeleteKey(*key);
}

void FeastChallengeManager::ResetAll() {
    Reset();
    Log.Debug("重置美味大餐挑战");
}

// The start window

bool FeastChallengeManager::CheckShowStart() {
    // IsOpen goes first because entering a new round deletes the shown mark, which lets the window
    // pop again for that round.
    return IsOpen() && core::LocalUser::Current().CurStage <= core::CapsConfig::Instance().TotalStageCount &&
           !DB::HasKey(DB_IsShowStart);
}

void FeastChallengeManager::ShowUI() {
    // The mark limits the analytics event to the first showing; the window itself is pushed on
    // each call.
    if (!DB::HasKey(DB_IsShowStart)) {
        DB::SetInt(DB_IsShowStart, 1);
        Analytics::Feast_Open_Today();
        Log.Debug("关闭美味大餐挑战每日开启");
    }
    ui::UIManager::Instance().Push<UIFeastChallengeStart>();
}

void FeastChallengeManager::ResetShowStart() {
    DB::DeleteKey(DB_IsShowStart);
    DB::DeleteKey(keys::Feast_Analytics_MaxLevel_Today);
}

// The streak

int FeastChallengeManager::GetCurrentLevel() const {
    return std::min(DB::GetInt(keys::DB_Feast_CurrentLevel), MaxLevel);
}

const core::GameRewards* FeastChallengeManager::GetCurrentReward() const {
    const int level = GetCurrentLevel();
    // Streak 1 uses plate 0. With two plates configured, streak 3 has none and gives null.
    if (level <= 0 || level > engine::Count(m_ChallengeRewards))
        return nullptr;
    return &m_ChallengeRewards[level - 1].gameRewards;
}

void FeastChallengeManager::StageWin() {
    if (!IsOpen())
        return;
    // From 0, three wins raise the streak to 3. The fourth finds it at the top, sets isMaxLevel
    // and adds 1 to the count of wins made there.
    if (GetCurrentLevel() < MaxLevel) {
        AddLevel();
        isMaxLevel = false;
    } else {
        isMaxLevel = true;
        Analytics_LevelContinous_Add();
    }
    Check_Analytics_MaxLevel();
    Log.Debug("美味大餐过关");
}

void FeastChallengeManager::AddLevel() {
    if (IsOpen() && GetCurrentLevel() <= MaxLevel - 1)
        DB::SetInt(keys::DB_Feast_CurrentLevel, GetCurrentLevel() + 1);
}

void FeastChallengeManager::LevelFailed() {
    if (!IsOpen())
        return;
    // Committed before the level drops to 0, since the commit reports nothing for a streak below
    // MaxLevel.
    Analytics_LevelContinous_Commit();
    isMaxLevel = false;
    DB::SetInt(keys::DB_Feast_CurrentLevel, 0);
}

bool FeastChallengeManager::IsShowGiveUpConfirm() {
    return !IsChallengeLevel() && IsOpen() && GetCurrentLevel() > 0;
}

// Analytics

void FeastChallengeManager::Analytics_LevelContinous_Add() {
    if (GetCurrentLevel() < MaxLevel)
        return;
    const int count = std::max(DB::GetInt(keys::Feast_Analytics_LevelContinous), 0) + 1;
    DB::SetInt(keys::Feast_Analytics_LevelContinous, count);
    Log.Debug("统计-最高等级过关次数：" + std::to_string(count));
}

// Sends the count if the streak is at the top and the count is above 0, and deletes it either way,
// so the same run of wins is not reported twice.
void FeastChallengeManager::Analytics_LevelContinous_Commit() {
    const int count = DB::GetInt(keys::Feast_Analytics_LevelContinous);
    if (GetCurrentLevel() > MaxLevel - 1 && count > 0) {
        Analytics::Feast_LevelContinous(count);
        Log.Debug("统计-最高等级统计提交：" + std::to_string(count));
    }
    DB::DeleteKey(keys::Feast_Analytics_LevelContinous);
}

// Each high is reported once per round and once per day. After reaching 3 and losing, climbing
// back to 2 sends nothing until the stored highs are cleared.
void FeastChallengeManager::Check_Analytics_MaxLevel() {
    const int level = GetCurrentLevel();
    if (DB::GetInt(keys::Feast_Analytics_MaxLevel) < level) {
        DB::SetInt(keys::Feast_Analytics_MaxLevel, level);
        Analytics::Feast_MaxLevel(level);
        Log.Debug("统计-最大到达关卡：" + std::to_string(level));
    }
    if (DB::GetInt(keys::Feast_Analytics_MaxLevel_Today) < level) {
        DB::SetInt(keys::Feast_Analytics_MaxLevel_Today, level);
        Analytics::Feast_MaxLevel_Today(level);
        Log.Debug("统计-最大到达关卡(当天)：" + std::to_string(level));
    }
}

} // namespace live
