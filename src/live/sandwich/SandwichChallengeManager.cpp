/*
 * Runs a timed challenge over the player's next main levels. Progress is not counted: it is the
 * current stage number minus the start stage stored when the run opened. CheckOpen opens, replaces
 * and closes runs, and tells one round from another by the stored end marker. A win goes through
 * SetWinStage, which stores the level whose reward is owed, and then ShowReward, whose window
 * calls SetGetRewardMark to clear that key once the goods are credited. The owed level is kept
 * apart from the run's other keys, so it can still be paid after the run has closed.
 */
#include "live/sandwich/SandwichChallengeManager.h"

#include "ads_analytics/Analytics.h"
#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "live/StoredKeys.h"
#include "live/common/FeatureLog.h"
#include "live/daily_reward/windows/UIDailyRewardOPen.h"
#include "live/order/OrderChallengeManager.h"
#include "live/sandwich/windows/SandwichWindows.h"
#include "live/sandwich/windows/UISandwichChallengeStart.h"
#include "ui/windows/UIManager.h"

#include <algorithm>

namespace live {

using ads_analytics::Analytics;
using core::DB;

namespace {

// The start window's mark, by the name this feature gives it.
constexpr const core::StoredKey& DB_IsShowStart = keys::Sandwich_IsShowStart;

constexpr FeatureLog Log("SandwichChallengeManager");

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

int CurStageNum() {
    return core::GlobalVars::Instance().CurStageNum;
}

} // namespace

void SandwichChallengeManager::Init() {
    Log.Debug("Init");
    // A run does not open while the reward table is empty, so the table is read here, before the
    // first CheckOpen.
    LoadConfig_ChallengeReward();
    CheckShowDebug();
}

void SandwichChallengeManager::LoadConfig_ChallengeReward() {
    Log.Guard("三明治挑战配置表错误: LoadConfig_ChallengeReward: ",
              [this] { ReadStagedRewardRows(Config().SandwichChallengeRewardItems, m_ChallengeRewards); });
}

// The round

Round SandwichChallengeManager::CurrentRound() const {
    // A negative leftTime means the closed part of the round. The forced round has one second
    // left, just enough for CheckOpen to treat it as open, and its fixed id gives the same end
    // marker at each call, so a forced run is not started over.
    Round round = m_clock.At(core::GlobalVars::TimeNow());
    // The developers' switch keeps the open part going.
    if (round.leftTime < 0 && DB::HasKey(keys::DB_ChallengeForceOpenBtn))
        round = {1, 1};
    return round;
}

int SandwichChallengeManager::GetLeftTime(int& roundID) const {
    const Round round = CurrentRound();
    roundID = round.id;
    return round.leftTime;
}

int SandwichChallengeManager::GetLeftTime() const {
    return std::max(CurrentRound().leftTime, 0);
}

void SandwichChallengeManager::CheckOpen() {
    if (CurStageNum() < Config().SandwichChallengeUnLockLevel) {
        Close();
        return;
    }
    // Fewer than twelve levels remain. This returns instead of closing because a run opened with
    // exactly twelve left has eleven after its first win and must go on: with 1000 stages, one can
    // open at 988 but not at 989.
    if (core::CapsConfig::Instance().TotalStageCount - CurStageNum() < SANDWICH_LEVELS)
        return;
    const Round round = CurrentRound();
    if (round.leftTime >= 1) {
        // A matching marker means this round already had its run. It is left alone even when
        // finished, so a player gets one run a round.
        const int64_t end = m_clock.EndMarker(round.id);
        if (end == DB::GetLong(keys::DB_Sandwich_EndTime))
            return;
        // A run needs its rewards; without them the feature stays closed.
        if (m_ChallengeRewards.empty())
            return;
        // The old run goes first, since closing deletes the very keys written next. The current
        // stage becomes the start, which puts the new run at level 0.
        Close();
        DB::SetInt(keys::DB_Sandwich_StartStage, CurStageNum());
        DB::SetLong(keys::DB_Sandwich_EndTime, end);
        Log.Debug("开启新的一轮");
        Analytics::SandwichChallenge_WinStage(0);
        Log.Debug("三明治挑战完成: 0");
        return;
    }
    // The closed part of the round has come, a leftTime of 0 included, and a run still stored is
    // dropped.
    if (DB::HasKey(keys::DB_Sandwich_StartStage))
        Close();
}

bool SandwichChallengeManager::CheckShowStart() {
    // Has to come before the mark is tested: opening a new round clears the mark of the last one,
    // which lets the window show again.
    CheckOpen();
    if (!IsOpen() || DB::HasKey(DB_IsShowStart))
        return false;
    DB::SetInt(DB_IsShowStart, 1);
    return true;
}

void SandwichChallengeManager::ShowUI() {
    ui::UIManager::Instance().Push<UISandwichChallengeStart>();
}

// The run

bool SandwichChallengeManager::IsOpen() const {
    // A start stage of 0 counts as no run.
    return DB::GetInt(keys::DB_Sandwich_StartStage) > 0 && !HasFinished();
}

bool SandwichChallengeManager::HasFinished() const {
    // Started at stage 100, the run is at level 12 when the player reaches 112. It stays open
    // there until SetFinish stores its mark, which leaves time to show the final reward. From
    // level 13 on it is finished with or without the mark.
    const int level = GetCurrentLevel();
    return (level > SANDWICH_LEVELS - 1 && DB::HasKey(keys::DB_Sandwich_IsFinished)) || level > SANDWICH_LEVELS;
}

bool SandwichChallengeManager::IsSandWichStage() const {
    const OrderChallengeManager* order = OrderChallengeManager::Find();
    return IsOpen() && !(order && order->isChallengeStage);
}

int SandwichChallengeManager::GetCurrentLevel() const {
    return CurStageNum() - DB::GetInt(keys::DB_Sandwich_StartStage);
}

// Expects the stage number to have moved past the won level already, so that the first win of a
// run counts as level 1.
void SandwichChallengeManager::SetWinStage() {
    if (!IsOpen())
        return;
    Analytics::SandwichChallenge_WinStage(GetCurrentLevel());
    Log.Debug("三明治挑战完成: " + std::to_string(GetCurrentLevel()));
    // Stored with the win, so that a kill before the reward is credited leaves it to be paid at the next visit.
    if (const core::GameRewards* reward = GetWinReward(); reward && !reward->Items.empty())
        DB::SetInt(keys::DB_Sandwich_RewardLevel, GetCurrentLevel());
}

void SandwichChallengeManager::SetFinish() {
    DB::SetInt(keys::DB_Sandwich_IsFinished, 1);
}

// Rewards

int SandwichChallengeManager::GetNextRewardLevel(int level) const {
    // Relies on the table being in ascending order of stage. With rewards at 3, 7 and 12, level 3
    // gives 7; past the last reward the answer is the run's final level.
    for (const ChallengeReward& reward : m_ChallengeRewards) {
        if (reward.stage > level)
            return reward.stage;
    }
    return SANDWICH_LEVELS;
}

int SandwichChallengeManager::LastRewardUpTo(int level) const {
    // The number of rewards reached, less one, is the index of the last of them in an ascending
    // table. With rewards at 3, 7 and 12, level 7 gives 1 and level 2 gives -1.
    return static_cast<int>(std::count_if(m_ChallengeRewards.begin(), m_ChallengeRewards.end(),
                                          [level](const ChallengeReward& reward) { return reward.stage <= level; })) -
           1;
}

// The pointer leads into m_ChallengeRewards, so it holds until that table is read again.
const core::GameRewards* SandwichChallengeManager::RewardOfLevel(int level) const {
    for (const ChallengeReward& reward : m_ChallengeRewards) {
        if (reward.stage == level)
            return &reward.gameRewards;
    }
    return nullptr;
}

const core::GameRewards* SandwichChallengeManager::GetWinReward() const {
    return RewardOfLevel(GetCurrentLevel());
}

const core::GameRewards* SandwichChallengeManager::GetOwedReward() const {
    if (!DB::HasKey(keys::DB_Sandwich_RewardLevel))
        return nullptr;
    // The stored level is looked up in the present table, so a reward since removed from the
    // configuration is no longer owed.
    const core::GameRewards* reward = RewardOfLevel(DB::GetInt(keys::DB_Sandwich_RewardLevel));
    return reward && !reward->Items.empty() ? reward : nullptr;
}

void SandwichChallengeManager::SetGetRewardMark() {
    // Read before the key is deleted, because the stored level is what finds it. The reward of the
    // current level stands in when none was stored.
    const core::GameRewards* owed = GetOwedReward();
    DB::DeleteKey(keys::DB_Sandwich_RewardLevel);
    const core::GameRewards* reward = owed ? owed : GetWinReward();
    const int value = reward ? reward->GetRewardValue() : 0;
    if (value <= 0)
        return;
    Analytics::SandwichChallenge_RewardItems(value);
    Log.Debug("获取奖励: " + std::to_string(value));
}

void SandwichChallengeManager::ShowReward(const core::GameRewards& rewards, bool isFinal, engine::Action afterwards) {
    ui::UIManager& windows = ui::UIManager::Instance();
    if (isFinal) {
        const auto window = windows.Push<UISandwichChallenge_Finish>(rewards, std::move(afterwards));
        window->SetCreditedAction([] {
            SandwichChallengeManager& run = Instance();
            // A run that has since been replaced is not the one to end.
            if (run.IsFinalLevel())
                run.SetFinish();
            run.SetGetRewardMark();
        });
        return;
    }
    const auto window = windows.Push<UIDailyRewardOPen>(0, rewards, std::move(afterwards),
                                                        UIDailyRewardOPen::TitleType::SandwichChallenge);
    window->SetCreditedAction([] {
        if (SandwichChallengeManager* run = Find())
            run->SetGetRewardMark();
    });
}

void SandwichChallengeManager::ShowOwedReward() {
    const core::GameRewards* owed = GetOwedReward();
    if (!owed)
        return;
    // Whether it is the final reward follows from the stored level, not the current one, as the
    // run may have moved on or been replaced since that win.
    ShowReward(*owed, DB::GetInt(keys::DB_Sandwich_RewardLevel) == SANDWICH_LEVELS, nullptr);
}

void SandwichChallengeManager::Close() {
    if (!DB::HasKey(keys::DB_Sandwich_StartStage))
        return;
    ResetAll();
    Log.Debug("关闭三明治挑战");
}

void SandwichChallengeManager::ResetAll() {
    // DB_Sandwich_RewardLevel is left out on purpose: a reward already won must outlive its run.
    for (const core::StoredKey* key :
         {&DB_IsShowStart, &keys::DB_Sandwich_StartStage, &keys::DB_Sandwich_EndTime, &keys::DB_Sandwich_IsFinished})
        DB::DeleteKey(*key);
    Log.Debug("重置三明治挑战");
}

} // namespace live
