/*
 * Opens, times and closes the challenges and keeps the player's progress through them. The state
 * lives in the LocalUser record and is mirrored to DB, so a change has to reach both. FollowClock
 * ends an overdue challenge and opens the next, while a won level moves the stage on and may make
 * a reward due. Close resets the run but keeps the challenge id, from which Open counts on.
 */
#include "live/order/OrderChallengeManager.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/offers/UserSourceManager.h"
#include "core/AppPorts.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "engine/util/Numbers.h"
#include "live/StoredKeys.h"
#include "live/common/FeatureLog.h"
#include "live/common/LiveSupport.h"
#include "live/order/windows/OrderChallengeWindows.h"
#include "ui/hud/TownHud.h"
#include "ui/windows/UIManager.h"

#include <algorithm>

namespace live {

using ads_analytics::Analytics;
using core::DB;
using core::LocalUser;

namespace {

constexpr FeatureLog Log("OrderChallengeManager");

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

LocalUser& Record() {
    return LocalUser::Current();
}

} // namespace

void OrderChallengeManager::Init() {
    m_hasFirstOpen = DB::GetInt(keys::OrderChallenge_HasFirstOpen) == 1;
    if (!engine::Trim(Record().OrderChallenge_StartTime).empty()) {
        try {
            m_startTime = core::Util::ParseStringToDateTime(Record().OrderChallenge_StartTime);
        } catch (const std::exception& error) {
            // Without a start the challenge counts as over, and the next map check opens a new one.
            Log.Error("开始时间错误：" + Record().OrderChallenge_StartTime + ", " + error.what());
            m_startTime = {};
        }
    }
    // The draw works on the tables, so they are loaded first.
    LoadConfig();
    GetRandomStage();
}

void OrderChallengeManager::LoadConfig() {
    LoadConfig_ChallengeStageGroup();
    LoadConfig_ChallengeStageInfo();
    LoadConfig_ChallengeReward();
}

void OrderChallengeManager::LoadConfig_ChallengeStageGroup() {
    Log.Guard("订单挑战配置表错误: LoadConfig_ChallengeStageGroup: ",
              [this] { ReadNumberRows(Config().OrderChallengeStageGroup, m_draw.m_ChallengeStageGroup); });
}

void OrderChallengeManager::LoadConfig_ChallengeStageInfo() {
    Log.Guard("订单挑战配置表错误: LoadConfig_ChallengeStageInfo: ", [this] {
        // Unlike the other two tables, this one comes through UserSourceManager instead of
        // straight from Config().
        ReadPairRows(ads_analytics::UserSourceManager::Instance().GetOrderChallengeStageInfo(),
                     m_draw.m_ChallengeStageInfo);
    });
}

void OrderChallengeManager::LoadConfig_ChallengeReward() {
    Log.Guard("订单挑战配置表错误: LoadConfig_ChallengeReward: ",
              [this] { ReadStagedRewardRows(Config().OrderChallengeRewardItems, m_ChallengeRewards); });
}

// IsOpen also asks this, so with any of the tables empty a challenge counts as closed whatever the
// record says.
bool OrderChallengeManager::HasUsableTables() const {
    return !m_draw.m_ChallengeStageGroup.empty() && !m_draw.m_ChallengeStageInfo.empty() && !m_ChallengeRewards.empty();
}

void OrderChallengeManager::GetRandomStage() {
    m_realStages = m_draw.Draw(Record().OrderChallenge_ID, StageDraw::Repeats::Allowed);
}

// The challenge

bool OrderChallengeManager::IsOpen() const {
    return Record().OrderChallenge_IsOpen == 1 && HasUsableTables();
}

// The end is worked out anew each time, so a changed configured length also moves the end of a
// running challenge.
engine::DateTime OrderChallengeManager::EndTime() const {
    return m_startTime.AddSeconds(Config().OrderChallengeActivityTime);
}

int OrderChallengeManager::GetLeftTime() const {
    if (!IsOpen())
        return 0;
    // Fractions are dropped, so 59.9 seconds show as 59. An overdue challenge that is still open
    // gives 0.
    return std::max(engine::TruncateToInt((EndTime() - core::GlobalVars::TimeNow()).TotalSeconds()), 0);
}

// The exact end still counts as running. After closing, the next challenge can open at once, and
// the hud is refreshed once for both changes.
void OrderChallengeManager::CheckExpire() {
    if (core::GlobalVars::TimeNow() <= EndTime())
        return;
    Close();
    CheckOpen();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshMenu(false);
}

void OrderChallengeManager::CheckOpen() {
    // With a TotalStageCount of 100, challenges begin when CurStage reaches 101.
    if (!IsOpen() && HasUsableTables() && Record().CurStage > core::CapsConfig::Instance().TotalStageCount)
        Open();
}

void OrderChallengeManager::Open() {
    // Close clears the stage, the reward count and the marks of the previous run. It also clears
    // the open flag, so it has to come before the flag is set.
    Close();
    LocalUser& record = Record();
    record.OrderChallenge_IsOpen = 1;
    DB::SetInt(core::keys::OrderChallenge_IsOpen, 1);
    SetStartTime(core::GlobalVars::TimeNow());
    // The id must change before the draw, or the new challenge would get the levels of the last
    // one.
    record.OrderChallenge_ID += 1;
    DB::SetInt(core::keys::OrderChallenge_OrderID, record.OrderChallenge_ID);
    GetRandomStage();
}

// Keeps the member, the record and DB in step. The record holds the time as text, which Init
// parses back.
void OrderChallengeManager::SetStartTime(engine::DateTime time) {
    m_startTime = time;
    Record().OrderChallenge_StartTime = core::Util::ParseDateTimeToString(time);
    DB::SetString(core::keys::OrderChallenge_StartTime, Record().OrderChallenge_StartTime);
}

void OrderChallengeManager::Close() {
    LocalUser& record = Record();
    // The finish is reported before the reset, while the open flag and the stage reached can still
    // be read. Closing a challenge that is not open reports nothing.
    if (IsOpen())
        Analytics::OrderChallenge_FinishInStage(record.OrderChallenge_CurrentStage);
    m_hasFirstOpen = false;
    DB::DeleteKey(keys::OrderChallenge_HasFirstOpen);
    record.OrderChallenge_IsOpen = 0;
    DB::DeleteKey(core::keys::OrderChallenge_IsOpen);
    m_startTime = {};
    record.OrderChallenge_StartTime.clear();
    DB::DeleteKey(core::keys::OrderChallenge_StartTime);
    record.OrderChallenge_CurrentStage = 0;
    m_realStages.clear();
    DB::DeleteKey(core::keys::OrderChallenge_Stage);
    record.OrderChallenge_CurrentReward = 0;
    DB::DeleteKey(core::keys::OrderChallenge_RewardIndex);
    DB::DeleteKey(keys::OrderChallenge_ShowStageDone);
}

void OrderChallengeManager::FollowClock() {
    if (IsOpen())
        CheckExpire();
    // IsOpen is asked again because CheckExpire may have closed the challenge or already opened
    // the next.
    if (!IsOpen())
        CheckOpen();
}

bool OrderChallengeManager::CheckShowOrderChallengeStart() {
    FollowClock();
    return IsOpen() && !m_hasFirstOpen;
}

bool OrderChallengeManager::CheckShowOrderChallengeMenu() {
    FollowClock();
    return HasRewardCurrent();
}

void OrderChallengeManager::SetFirstOpenMark() {
    m_hasFirstOpen = true;
    DB::SetInt(keys::OrderChallenge_HasFirstOpen, 1);
}

void OrderChallengeManager::ShowUI() {
    ui::UIManager::Instance().Push<UIOrderChallengeMenu>();
}

void OrderChallengeManager::RefreshOnSync() {
    // The flag is read directly, as IsOpen would also be false for an open challenge with unusable
    // tables, and its progress would then be wiped.
    if (Record().OrderChallenge_IsOpen != 1) {
        Close();
        return;
    }
    Init();
    // Called for its clock check; whether a reward is due does not matter here.
    CheckShowOrderChallengeMenu();
}

// The run

int OrderChallengeManager::GetCurrentChallengeStage() const {
    return Record().OrderChallenge_CurrentStage;
}

int OrderChallengeManager::GetLevelStage() {
    // The draw depends on the id alone, so a run dropped by Close can be drawn again.
    if (m_realStages.empty())
        GetRandomStage();
    return LevelOfStage(m_realStages, GetCurrentChallengeStage());
}

void OrderChallengeManager::DoBeginChallenge() {
    // Set before any window changes, so that code run by them already finds a challenge stage.
    isChallengeStage = true;
    ui::UIManager& windows = ui::UIManager::Instance();
    if (windows.HasUI("UIStageInfo")) {
        windows.Pop();
        return;
    }
    core::AppFlow::Get().OpenStageInfo();
}

void OrderChallengeManager::DoQuitChallenge() {
    isChallengeStage = false;
    PlayToday();
}

// Clearing the mark holds the shown stage one behind: after a win that moves stage 3 to 4,
// GetShowCurrentStage gives 3 until the mark is set, then 4.
void OrderChallengeManager::DoChallengeWin() {
    Record().OrderChallenge_CurrentStage += 1;
    DB::SetInt(core::keys::OrderChallenge_Stage, Record().OrderChallenge_CurrentStage);
    SetShowStageDoneMark(false);
}

// Rewards

bool OrderChallengeManager::HasRewardCurrent() const {
    if (m_ChallengeRewards.empty())
        return false;
    const int stage = Record().OrderChallenge_CurrentStage;
    const int collected = Record().OrderChallenge_CurrentReward;
    // Positions count from 1 to compare with the number collected. With rewards at stages 3, 6 and
    // 10, stage 6 and 1 collected, position 2 is due; with 2 collected, nothing is.
    for (int position = 1; position <= engine::Count(m_ChallengeRewards); ++position) {
        if (m_ChallengeRewards[position - 1].stage == stage && collected < position)
            return true;
    }
    return false;
}

int OrderChallengeManager::GetRewardCurrentIndex() const {
    return Record().OrderChallenge_CurrentReward;
}

void OrderChallengeManager::SetGetRewardMark(int index) {
    Record().OrderChallenge_CurrentReward = index;
    DB::SetInt(core::keys::OrderChallenge_RewardIndex, index);
    UploadPlayerRecord();
    // The new count is one ahead of the table index just collected: 2 collected means the reward
    // at index 1.
    const int value = GetRewardValue(index - 1);
    if (value > 0)
        Analytics::OrderChallenge_RewardItems(value);
}

// At stage 0 there is no win to show, so it counts as shown; this also keeps GetShowCurrentStage
// from giving -1.
bool OrderChallengeManager::HasShowStageDone() const {
    return Record().OrderChallenge_CurrentStage == 0 || DB::GetInt(keys::OrderChallenge_ShowStageDone) == 1;
}

void OrderChallengeManager::SetShowStageDoneMark(bool b) {
    if (b)
        DB::SetInt(keys::OrderChallenge_ShowStageDone, 1);
    else
        DB::DeleteKey(keys::OrderChallenge_ShowStageDone);
}

int OrderChallengeManager::GetShowCurrentStage() const {
    return Record().OrderChallenge_CurrentStage - (HasShowStageDone() ? 0 : 1);
}

// Goes by the shown stage, not the won one. Rows must be in ascending order for the first match to
// be the nearest: with 3, 6 and 10, a shown 3 gives 6, and a shown 10 stays at 10.
int OrderChallengeManager::GetNextRewardStage() const {
    if (m_ChallengeRewards.empty())
        return 0;
    const int shown = GetShowCurrentStage();
    for (const ChallengeReward& reward : m_ChallengeRewards) {
        if (reward.stage > shown)
            return reward.stage;
    }
    return m_ChallengeRewards.back().stage;
}

// The stored mark limits the report to one until ResetPlayToday deletes it.
void OrderChallengeManager::PlayToday() {
    if (DB::GetInt(keys::OrderChallenge_PlayToday) > 0)
        return;
    Analytics::OrderChallenge_PlayToday();
    DB::SetInt(keys::OrderChallenge_PlayToday, 1);
}

void OrderChallengeManager::ResetPlayToday() {
    DB::DeleteKey(keys::OrderChallenge_PlayToday);
}

// For developers

void OrderChallengeManager::RestCurrentStage() {
    // The id and the drawn levels stay, so the same run starts over.
    Record().OrderChallenge_CurrentStage = 0;
    DB::SetInt(core::keys::OrderChallenge_Stage, 0);
    Record().OrderChallenge_CurrentReward = 0;
    DB::DeleteKey(core::keys::OrderChallenge_RewardIndex);
}

void OrderChallengeManager::SetToCloseTime(int time) {
    if (!IsOpen()) {
        Log.Error("活动未开启");
        return;
    }
    // Moves the start, as the end follows from it: with a length of 3600 and a time of 60, the
    // start lies 3540 seconds back and the end 60 ahead.
    SetStartTime(core::GlobalVars::TimeNow().AddSeconds(time - Config().OrderChallengeActivityTime));
}

} // namespace live
