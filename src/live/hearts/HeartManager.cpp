/*
 * Works hearts out from stored clock readings instead of a running timer. Init loads the state
 * from DB; RefreshHeart turns the time since m_getHeartSec into hearts, then settles whether an
 * unlimited period still runs. Count and clock go to DB and, through RefreshServerData, into
 * LocalUser, from where SyncDataFromServer takes them back. The unlimited period is kept in DB
 * alone, and UseHeart costs nothing while it runs.
 */
#include "live/hearts/HeartManager.h"

#include "ads_analytics/Analytics.h"
#include "core/StoredKeys.h"
#include "core/base/DB.h"
#include "core/config/CapsConfig.h"
#include "core/helpers/Util.h"
#include "core/player/LocalUser.h"
#include "live/StoredKeys.h"
#include "ui/hud/TownHud.h"

#include <algorithm>
#include <limits>

namespace live {

using namespace core;
using ads_analytics::Analytics;

namespace {

// What the configuration would give if "GameConfig" had no entry; without it the refill would divide by zero.
constexpr int BuiltInHeartInterval = 1800;

// One row per timed item. A timed booster has 0 heartSeconds, so it has a time to show but starts
// no unlimited hearts.
struct ItemTime {
    PurchasedItem item;
    int heartSeconds;
    int labelSeconds;
};

constexpr ItemTime ItemTimes[] = {
    {PurchasedItem::Item_InfiniteHeart30Min, 1800, 1800},  {PurchasedItem::Item_InfiniteHeart60Min, 3600, 3600},
    {PurchasedItem::Item_InfiniteHeart120Min, 7200, 7200}, {PurchasedItem::Item_InfiniteHeart15Min, 900, 900},
    {PurchasedItem::ItemPreGame_AddEatColor_15, 0, 900},   {PurchasedItem::ItemPreGame_AddBomb_15, 0, 900},
    {PurchasedItem::ItemPreGame_AddPlane_15, 0, 900},      {PurchasedItem::ItemPreGame_AddEatColor_30, 0, 1800},
    {PurchasedItem::ItemPreGame_AddBomb_30, 0, 1800},      {PurchasedItem::ItemPreGame_AddPlane_30, 0, 1800},
    {PurchasedItem::ItemPreGame_AddEatColor_60, 0, 3600},  {PurchasedItem::ItemPreGame_AddBomb_60, 0, 3600},
    {PurchasedItem::ItemPreGame_AddPlane_60, 0, 3600},
};

const ItemTime* FindItemTime(PurchasedItem item) {
    const auto found = std::ranges::find(ItemTimes, item, &ItemTime::item);
    return found == std::end(ItemTimes) ? nullptr : &*found;
}

int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

// Refill divides by the result, so it must not drop below 1: a configured 1 would halve to 0. The
// built-in 1800 gives 900.
int HeartManager::GetHeartInterval() {
    const CapsConfig* caps = CapsConfig::Find();
    const int configured = caps && caps->GetHeartInterval > 0 ? caps->GetHeartInterval : BuiltInHeartInterval;
    // The subscriber extras halve it, and every player has them.
    return std::max(1, configured / 2);
}

int HeartManager::GetFreeTimeHeartByItem(PurchasedItem item) {
    const ItemTime* time = FindItemTime(item);
    return time ? time->heartSeconds : 0;
}

int HeartManager::GetFreeTimeByItem(PurchasedItem item) {
    const ItemTime* time = FindItemTime(item);
    return time ? time->labelSeconds : 0;
}

void HeartManager::Init() {
    if (DB::HasKey(keys::MaxHeartCount))
        m_maxHeartCount = DB::GetInt(keys::MaxHeartCount);
    if (DB::HasKey(core::keys::HeartCount)) {
        // std::clamp needs an upper bound no lower than the lower one, hence the inner max for a
        // negative stored maximum.
        m_heartCount = std::clamp(DB::GetInt(core::keys::HeartCount), 0, std::max(0, m_maxHeartCount));
        // A clock stored as date text is turned into seconds since standardTime once; deleting the
        // text key keeps it from replacing a newer clock at the next start.
        if (DB::HasKey(keys::GetHeartTime)) {
            int64_t seconds = Util::NowSec();
            try {
                seconds =
                    (Util::ParseStringToDateTime(DB::GetString(keys::GetHeartTime)) - standardTime).WholeSeconds();
            } catch (const std::exception&) {
                // An unreadable clock counts from now.
            }
            DB::SetLong(core::keys::GetHeartSec, seconds);
            DB::DeleteKey(keys::GetHeartTime);
        }
        m_getHeartSec = DB::HasKey(core::keys::GetHeartSec) ? DB::GetLong(core::keys::GetHeartSec) : Util::NowSec();
    } else {
        // The clock can stay 0 here, as Refill ignores it while the count is full and UseHeart
        // sets it with the first heart spent.
        m_heartCount = m_maxHeartCount;
        m_getHeartSec = 0;
    }
    m_freeHeartTime = DB::GetLong(keys::FreeHeartEndTime, 0);
    m_freeHeartMax = DB::GetLong(keys::FreeHeartMaxTime, 0);
    RefreshHeart();
    RefreshServerData();
}

void HeartManager::RefreshHeart() {
    Refill();
    RefreshFreePeriod();
}

// With an interval of 900 and 2000 seconds passed, 2 hearts come back, the clock moves on by 1800,
// and the other 200 seconds count towards the next heart. Setting the clock to now would lose
// them.
void HeartManager::Refill() {
    if (m_heartCount >= m_maxHeartCount)
        return;
    const int64_t now = Util::NowSec();
    const int64_t elapsed = now - m_getHeartSec;
    const int64_t interval = GetHeartInterval();
    // The device clock was set back. Without a restart from now, no heart would come until the old
    // moment had passed again.
    if (elapsed < 0) {
        m_getHeartSec = now;
        Analytics::DebugTimeError("HeartManager");
        return;
    }
    if (elapsed <= interval)
        return;
    // A first refresh after years away counts very many intervals, hence 64 bits.
    const int64_t intervals = elapsed / interval;
    AddHeart(ClampToInt(intervals));
    m_getHeartSec += intervals * interval;
    DB::SetLong(core::keys::GetHeartSec, m_getHeartSec);
    // AddHeart has already updated the record, but with the old clock; this second copy brings the
    // new one.
    RefreshServerData();
}

void HeartManager::RefreshFreePeriod() {
    m_isFreeHeart = false;
    if (m_freeHeartTime == 0)
        return;
    const int64_t now = Util::NowSec();
    if (m_freeHeartTime < now) {
        m_freeHeartTime = 0;
        DB::DeleteKey(keys::FreeHeartEndTime);
        return;
    }
    m_isFreeHeart = true;
    // A clock set back would otherwise lengthen the period.
    if (m_freeHeartMax > 0 && m_freeHeartTime - now > m_freeHeartMax) {
        // With a length of 1800 and a clock set back by an hour, up to 5400 seconds could remain;
        // this cuts them to 1800.
        m_freeHeartTime = now + m_freeHeartMax;
        DB::SetLong(keys::FreeHeartEndTime, m_freeHeartTime);
    }
}

int HeartManager::NextHeartSec() const {
    return ClampToInt(m_getHeartSec + GetHeartInterval() - Util::NowSec());
}

int HeartManager::FreeTimeSec() const {
    return ClampToInt(m_freeHeartTime - Util::NowSec());
}

int64_t HeartManager::GetHeartFullTime() const {
    if (m_heartCount >= m_maxHeartCount)
        return 0;
    // The next heart needs only its remaining time, the others a full interval: 2 of 5 hearts, 300
    // seconds left and an interval of 900 give 300 + 2 * 900 = 2100.
    return NextHeartSec() + int64_t{m_maxHeartCount - m_heartCount - 1} * GetHeartInterval();
}

void HeartManager::UseHeart() {
    if (m_isFreeHeart)
        return;
    // Leaving a full count starts the clock. Below that a refill is already running and must keep
    // its start.
    if (m_heartCount == m_maxHeartCount) {
        const int64_t now = Util::NowSec();
        if (now - m_getHeartSec < 0)
            Analytics::Error("CheatedGetHeart");
        m_getHeartSec = now;
        DB::SetLong(core::keys::GetHeartSec, m_getHeartSec);
    }
    --m_heartCount;
    DB::SetInt(core::keys::HeartCount, m_heartCount);
    RefreshServerData();
}

void HeartManager::ExitStageRecoverHeart() {
    if (!m_isFreeHeart)
        AddHeart(1);
}

void HeartManager::AddHeart(int count) {
    // The sum is taken in 64 bits so that a huge count cannot overflow before the cut; 4 + 3 with
    // a maximum of 5 gives 5.
    m_heartCount = ClampToInt(std::min<int64_t>(m_maxHeartCount, int64_t{m_heartCount} + count));
    DB::SetInt(core::keys::HeartCount, m_heartCount);
    RefreshServerData();
}

void HeartManager::StartFreeHeart(PurchasedItem item, int count) {
    // Only the heart items give unlimited hearts; a timed booster's time is its own.
    const int64_t sec = int64_t{GetFreeTimeHeartByItem(item)} * count;
    if (sec > 0)
        StartFreeHeart(sec);
}

// With 600 seconds left, 1800 more put the end 2400 seconds from now and set m_freeHeartMax to
// 2400. If the length stayed behind, RefreshFreePeriod would cut the extension off again.
void HeartManager::StartFreeHeart(int64_t sec) {
    const int64_t end = DB::GetLong(keys::FreeHeartEndTime, 0);
    const int64_t now = Util::NowSec();
    int64_t newEnd = 0;
    if (now < end) {
        newEnd = end + sec;
        m_freeHeartMax = sec + end - now;
    } else {
        newEnd = now + sec;
        m_freeHeartMax = sec;
    }
    m_freeHeartTime = newEnd;
    m_isFreeHeart = true;
    DB::SetLong(keys::FreeHeartEndTime, m_freeHeartTime);
    DB::SetLong(keys::FreeHeartMaxTime, m_freeHeartMax);
}

// m_isFreeHeart stays set until RefreshFreePeriod finds the new end in the past.
void HeartManager::ClearHeartFree(int waitFor) {
    m_freeHeartTime = Util::NowSec() + waitFor;
}

void HeartManager::SyncDataFromServer() {
    const LocalUser& user = LocalUser::Current();
    if (user.HeartCount == m_heartCount && user.GetHeartSec == m_getHeartSec)
        return;
    m_heartCount = user.HeartCount;
    m_getHeartSec = user.GetHeartSec;
    DB::SetInt(core::keys::HeartCount, m_heartCount);
    DB::SetLong(core::keys::GetHeartSec, m_getHeartSec);
    // The clock just taken over may be old, so due hearts are added before the hud shows the
    // count.
    RefreshHeart();
    if (ui::TownHud* hud = ui::TownHud::Find())
        hud->RefreshHeart(false);
}

void HeartManager::RefreshServerData() const {
    LocalUser& user = LocalUser::Current();
    user.HeartCount = m_heartCount;
    user.GetHeartSec = m_getHeartSec;
}

void HeartManager::SetSubscription(bool b, int count) {
    if (b)
        DB::SetInt(keys::MaxHeart_Subscription, count);
    else
        DB::DeleteKey(keys::MaxHeart_Subscription);
    CalcMaxHeartCount();
    RefreshHeart();
}

void HeartManager::SetBattlePass(bool b) {
    if (b)
        DB::SetInt(keys::MaxHeart_BattlePass, 1);
    else
        DB::DeleteKey(keys::MaxHeart_BattlePass);
    CalcMaxHeartCount();
}

// A subscription count of 2 and the battle pass give 5 + 2 + 1 = 8. The default of 5 is not
// stored, since Init falls back to it when the key is absent.
void HeartManager::CalcMaxHeartCount() {
    int maximum = DefaultMaxHeartCount;
    if (DB::HasKey(keys::MaxHeart_Subscription))
        maximum += DB::GetInt(keys::MaxHeart_Subscription);
    if (DB::HasKey(keys::MaxHeart_BattlePass))
        ++maximum;
    m_maxHeartCount = maximum;
    if (maximum < 6)
        DB::DeleteKey(keys::MaxHeartCount);
    else
        DB::SetInt(keys::MaxHeartCount, maximum);
}

} // namespace live
