/*
 * Turns timed booster items into countdowns, one for each booster of PreGameSlots::Items. UseItem
 * maps an item to its booster and pushes that booster's end time further out, and GetItemLeftTime
 * works out the rest from the stored end and the current time. The timers hold only key names in
 * memory, so rebuilding the map loses no time. Reading a timer can also write to the store, since
 * expired or implausible values are cleared or corrected on the way.
 */
#include "live/boosters/PreGameTimeItem_Manager.h"

#include "core/GlobalVars.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/helpers/Util.h"
#include "core/player/PreGameSlots.h"
#include "engine/util/Enum.h"
#include "live/StoredKeys.h"

#include <algorithm>

namespace live {

using namespace core;

namespace {

struct TimedItem {
    PurchasedItem item;
    PurchasedItem booster;
    int seconds;
};

// The plane items run the timer of ItemPreGame_MaxColorToPlane, whose name differs from theirs.
// Times are in seconds, so 900 is the 15-minute item.
constexpr TimedItem TimedItems[] = {
    {PurchasedItem::ItemPreGame_AddEatColor_15, PurchasedItem::ItemPreGame_AddEatColor, 900},
    {PurchasedItem::ItemPreGame_AddEatColor_30, PurchasedItem::ItemPreGame_AddEatColor, 1800},
    {PurchasedItem::ItemPreGame_AddEatColor_60, PurchasedItem::ItemPreGame_AddEatColor, 3600},
    {PurchasedItem::ItemPreGame_AddBomb_15, PurchasedItem::ItemPreGame_AddBomb, 900},
    {PurchasedItem::ItemPreGame_AddBomb_30, PurchasedItem::ItemPreGame_AddBomb, 1800},
    {PurchasedItem::ItemPreGame_AddBomb_60, PurchasedItem::ItemPreGame_AddBomb, 3600},
    {PurchasedItem::ItemPreGame_AddPlane_15, PurchasedItem::ItemPreGame_MaxColorToPlane, 900},
    {PurchasedItem::ItemPreGame_AddPlane_30, PurchasedItem::ItemPreGame_MaxColorToPlane, 1800},
    {PurchasedItem::ItemPreGame_AddPlane_60, PurchasedItem::ItemPreGame_MaxColorToPlane, 3600},
};

constexpr int TestSeconds = 15;

} // namespace

// The enumerator's name is part of both keys, so renaming one would leave a player's running time
// behind under the old key.
PreGameTimeItem_Manager::PreGameTime::PreGameTime(PurchasedItem type)
    : type(type), m_endKey(keys::EndTime.With(engine::EnumName(type))),
      m_totalKey(keys::TotalSec.With(engine::EnumName(type))) {}

int64_t PreGameTimeItem_Manager::PreGameTime::TimeSec(engine::DateTime date) {
    return (date - Util::StandardTime()).WholeSeconds();
}

// Adds to a running timer or starts a new one from now. With now at 1000 and 900 to add, an end of
// 1600 becomes 2500 with a total of 1500, while a past end of 400 gives 1900 and 900.
void PreGameTimeItem_Manager::PreGameTime::AddTime(int64_t sec) {
    const int64_t now = TimeSec(core::GlobalVars::TimeUtcNow());
    const int64_t end = DB::GetLong(m_endKey, 0);
    const int64_t newEnd = std::max(now, end) + sec;
    DB::SetLong(m_endKey, newEnd);
    DB::SetLong(m_totalKey, newEnd - now);
}

int64_t PreGameTimeItem_Manager::PreGameTime::GetLeftTime() {
    if (!DB::HasKey(m_endKey))
        return 0;
    const int64_t end = DB::GetLong(m_endKey);
    if (end <= 0) {
        Clear();
        Debug::LogError("PreGameTime: 结束时间错误");
        return 0;
    }
    const int64_t now = TimeSec(core::GlobalVars::TimeUtcNow());
    if (end < now) {
        Clear();
        return 0;
    }
    const int64_t left = end - now;
    const int64_t total = DB::GetLong(m_totalKey, 0);
    // The total caps what can be left. With an end of 2500 and a total of 1500, a clock now at 700
    // would leave 1800, so the end moves to 2200 and 1500 is returned. Without a stored total
    // there is no cap.
    if (total <= 0 || total >= left)
        return left;
    // The clock went back: the time left can be no more than was granted last.
    DB::SetLong(m_endKey, now + total);
    Debug::LogError("PreGameTime: 剩余时间出现问题");
    return total;
}

void PreGameTimeItem_Manager::PreGameTime::Clear() {
    DB::DeleteKey(m_endKey);
    DB::DeleteKey(m_totalKey);
}

void PreGameTimeItem_Manager::Init() {
    preGameTimeItems.clear();
    for (const PurchasedItem booster : core::PreGameSlots::Items)
        preGameTimeItems.emplace(booster, PreGameTime(booster));
}

bool PreGameTimeItem_Manager::UseItem(PurchasedItem item) {
    const auto found = std::ranges::find(TimedItems, item, &TimedItem::item);
    if (found == std::end(TimedItems))
        return false;
    // A booster outside PreGameSlots::Items has no timer, so its timed item is refused and nothing
    // is stored.
    const auto timer = preGameTimeItems.find(found->booster);
    if (timer == preGameTimeItems.end())
        return false;
    timer->second.AddTime(found->seconds);
    return true;
}

int PreGameTimeItem_Manager::GetItemLeftTime(PurchasedItem item) {
    const auto timer = preGameTimeItems.find(item);
    if (timer == preGameTimeItems.end())
        return 0;
    // Caps the 64-bit seconds before the cast, so a very long timer cannot turn negative.
    return static_cast<int>(std::min<int64_t>(timer->second.GetLeftTime(), INT32_MAX));
}

bool PreGameTimeItem_Manager::HasTimeTime() {
    for (const PurchasedItem booster : core::PreGameSlots::Items) {
        if (GetItemLeftTime(booster) > 0)
            return true;
    }
    return false;
}

void PreGameTimeItem_Manager::TestClearAll() {
    for (auto& [booster, timer] : preGameTimeItems)
        timer.Clear();
}

void PreGameTimeItem_Manager::Test15S() {
    for (auto& [booster, timer] : preGameTimeItems)
        timer.AddTime(TestSeconds);
}

} // namespace live
