/*
 * Adds game time to a stored total in portions of just over 30 seconds, which spares DB a write at
 * each step. The stored level is the index of the next milestone in KeyTime.
 */
#include "live/online_time/OnlineAnalyticsManager.h"

#include "ads_analytics/Analytics.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "engine/platform/Time.h"
#include "engine/util/Checked.h"
#include "live/StoredKeys.h"

namespace live {

using core::DB;

namespace {

// Seconds of game time between two counts.
constexpr float CountInterval = 30;

} // namespace

void OnlineAnalyticsManager::Update() {
    const float now = engine::Time::Now();
    const float elapsed = now - m_lastTime;
    if (!(elapsed > CountInterval))
        return;
    const float total = DB::GetFloat(keys::OnlineAnalytics_PlayToday) + elapsed;
    DB::SetFloat(keys::OnlineAnalytics_PlayToday, total);
    const int level = DB::GetInt(keys::OnlineAnalytics_Level);
    // One milestone is reported per count: a total of 920 at level 0 passes 900 and moves to level
    // 1. Past the last entry, time is still added but nothing is reported.
    if (level >= 0 && level < engine::Count(KeyTime) && total > static_cast<float>(KeyTime[level])) {
        ads_analytics::Analytics::DebugLog("playgame_time_" + std::to_string(level));
        DB::SetInt(keys::OnlineAnalytics_Level, level + 1);
        core::Debug::Log("在线时长提交：" + std::to_string(level) + ", " + std::to_string(KeyTime[level]));
    }
    m_lastTime = now;
}

void OnlineAnalyticsManager::ResetPlayToday() {
    DB::DeleteKey(keys::OnlineAnalytics_PlayToday);
    DB::DeleteKey(keys::OnlineAnalytics_Level);
}

} // namespace live
