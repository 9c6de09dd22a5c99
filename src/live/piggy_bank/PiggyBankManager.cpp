/*
 * Runs the coin bank on two stores: `LocalUser` holds the coins and the number of takings, while
 * `DB` mirrors both and keeps the marks for opening, fullness, pop-up and cool-down. `IsOpen` is
 * the gate for filling and for popping up. The number of takings picks the tier; `OnBuySuccess`
 * raises it and `Reset` clears it. Once it has reached the number of tiers, each taking starts a
 * cool-down.
 */
#include "live/piggy_bank/PiggyBankManager.h"

#include "ads_analytics/Analytics.h"
#include "core/GlobalVars.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/FirebaseConfig.h"
#include "core/player/LocalUser.h"
#include "live/StoredKeys.h"
#include "live/common/ChallengeTables.h"
#include "live/common/FeatureLog.h"
#include "live/common/LiveSupport.h"
#include "live/common/RoundClock.h"
#include "live/piggy_bank/windows/PiggyBankWindows.h"
#include "ui/windows/UIManager.h"

#include <algorithm>

namespace live {

using ads_analytics::Analytics;
using core::DB;
using core::LocalUser;

namespace {

constexpr FeatureLog Log("PiggyBankManager");

const core::FirebaseConfig& Config() {
    return core::FirebaseConfig::Instance();
}

LocalUser& Record() {
    return LocalUser::Current();
}

engine::DateTime Now() {
    return core::GlobalVars::TimeUtcNow();
}

// A stored count as a date, or as the bare count when no date has it.
std::string StoredTimeText(int64_t seconds) {
    try {
        return engine::DateTime(seconds * engine::TimeSpan::TicksPerSecond).ToString();
    } catch (const std::out_of_range&) {
        return std::to_string(seconds);
    }
}

} // namespace

PiggyBankManager::PiggyBankManager() {
    LoadConfig();
    CheckShowDebug();
}

void PiggyBankManager::LoadConfig() {
    Log.Guard("PiggyBank配置表错误: ", [this] { ReadPairRows(Config().PiggyBank_Reward, m_Rewards); });
}

// Not a plain query: it stores the opening time when it first finds the bank open, and `IsCD` may
// clear or rewrite the cool-down on the way.
bool PiggyBankManager::IsOpen() {
    // A bank without tiers has nothing to offer.
    if (m_Rewards.empty())
        return false;
    if (core::GlobalVars::Instance().CurStageNum < Config().PiggyBankUnLockLevel || IsCD())
        return false;
    CheckSaveOpenTime();
    return true;
}

bool PiggyBankManager::HasTakenEveryTier() const {
    return Record().PiggyBank_BuyTimes >= engine::Count(m_Rewards);
}

bool PiggyBankManager::IsCD() {
    // Before the last tier is taken there is no cool-down, so a leftover end time is dropped.
    if (!HasTakenEveryTier()) {
        DB::DeleteKey(keys::DB_PiggyBank_NextBuyTime);
        return false;
    }
    if (!DB::HasKey(keys::DB_PiggyBank_NextBuyTime))
        return false;
    const int64_t end = DB::GetLong(keys::DB_PiggyBank_NextBuyTime);
    const double left = SecondsUntil(end, Now());
    if (left < 0) {
        DB::DeleteKey(keys::DB_PiggyBank_NextBuyTime);
        return false;
    }
    // More time left than a whole cool-down can come from a clock set back or a shortened setting.
    // The wait then restarts from now: with 3600 seconds configured and 5000 left, it becomes
    // 3600.
    if (left > Config().PiggyBankCDTime) {
        Log.Error("下次过期时间错误：" + StoredTimeText(end) + ", 当前时间：" + Now().ToString());
        CheckSaveCD();
    }
    return true;
}

void PiggyBankManager::CheckSaveCD() {
    if (HasTakenEveryTier())
        DB::SetLong(keys::DB_PiggyBank_NextBuyTime, ToStoredSeconds(Now().AddSeconds(Config().PiggyBankCDTime)));
}

void PiggyBankManager::CheckSaveOpenTime() {
    if (!DB::HasKey(keys::DB_PiggyBank_OpenTime))
        DB::SetLong(keys::DB_PiggyBank_OpenTime, ToStoredSeconds(Now()));
}

PiggyBankManager::PiggyBankReward PiggyBankManager::GetReward() const {
    if (m_Rewards.empty())
        return {};
    int buyTimes = Record().PiggyBank_BuyTimes;
    if (buyTimes < 0) {
        Log.Error("购买次数错误：" + std::to_string(buyTimes));
        buyTimes = 0;
    }
    // The last tier repeats: with 3 tiers, 5 takings give min(5, 2) = 2. The empty list must be
    // answered earlier, since the index would be -1 here.
    return m_Rewards[std::min(buyTimes, engine::Count(m_Rewards) - 1)];
}

int PiggyBankManager::GetBuyID() const {
    // There are three pictures of the bank, whatever the number of tiers.
    return std::clamp(Record().PiggyBank_BuyTimes, 0, 2);
}

int PiggyBankManager::GetCoin() const {
    return Record().PiggyBank_Coins;
}

bool PiggyBankManager::CanAddCoin() {
    return IsOpen() && DB::HasKey(keys::DB_PiggyBank_FirstTime);
}

void PiggyBankManager::AddCoin(int coin) {
    LocalUser& record = Record();
    record.PiggyBank_Coins += coin;
    const int max = GetReward().max;
    // Coins above the tier's maximum are dropped: 950 + 100 with a maximum of 1000 stores 1000.
    if (record.PiggyBank_Coins >= max) {
        record.PiggyBank_Coins = max;
        CheckFullTime();
    }
    DB::SetInt(core::keys::DB_PiggyBank_Coins, record.PiggyBank_Coins);
}

void PiggyBankManager::CheckFullTime() {
    if (DB::HasKey(keys::DB_PiggyBank_OpenTime) && !DB::HasKey(keys::DB_PiggyBank_FullTime))
        DB::SetInt(keys::DB_PiggyBank_FullTime, 1);
}

// The order counts: the picture is reported before the number of takings moves on, and
// `CheckSaveCD` comes after, so that the third taking of 3 tiers already starts the wait. Dropping
// the opening time lets the next successful `IsOpen` store a new one.
void PiggyBankManager::OnBuySuccess() {
    LocalUser& record = Record();
    AnalyticsBuy(GetBuyID());
    record.PiggyBank_BuyTimes += 1;
    DB::SetInt(core::keys::DB_PiggyBank_BuyTimes, record.PiggyBank_BuyTimes);
    DB::DeleteKey(core::keys::DB_PiggyBank_Coins);
    record.PiggyBank_Coins = 0;
    DB::DeleteKey(keys::DB_PiggyBank_OpenTime);
    DB::DeleteKey(keys::DB_PiggyBank_FullTime);
    CheckSaveCD();
    UploadPlayerRecord();
}

void PiggyBankManager::AnalyticsBuy(int id) {
    Analytics::PiggyBank_Buy(id);
}

// A bank not yet shown pops up whatever it holds; one seen before must be full and without the
// mark that `RemoveTodayShow` clears.
bool PiggyBankManager::CheckPopUp() {
    return IsOpen() &&
           (!DB::HasKey(keys::DB_PiggyBank_FirstTime) || (!DB::HasKey(keys::DB_PiggyBank_ShowToday) && IsFull()));
}

void PiggyBankManager::PopUp() {
    ShowUI();
    DB::SetInt(keys::DB_PiggyBank_ShowToday, 1);
    Analytics::PiggyBank_Pop();
}

// Sets the mark that `CanAddCoin` asks for, so an open bank can fill from its first showing on.
void PiggyBankManager::ShowUI() {
    DB::SetInt(keys::DB_PiggyBank_FirstTime, 1);
    ui::UIManager::Instance().Push<UIPiggyBank_Buy>();
}

void PiggyBankManager::RemoveTodayShow() {
    DB::DeleteKey(keys::DB_PiggyBank_ShowToday);
}

void PiggyBankManager::Reset() {
    for (const core::StoredKey* key :
         {&keys::DB_PiggyBank_FirstTime, &keys::DB_PiggyBank_ShowToday, &keys::DB_PiggyBank_NextBuyTime,
          &core::keys::DB_PiggyBank_BuyTimes, &core::keys::DB_PiggyBank_Coins})
        DB::DeleteKey(*key);
    Record().PiggyBank_BuyTimes = 0;
    Record().PiggyBank_Coins = 0;
    UploadPlayerRecord();
}

} // namespace live
