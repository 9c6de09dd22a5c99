#pragma once

#include "core/base/SingletonClass.h"
#include "core/player/PurchasedItem.h"
#include "engine/util/DateTime.h"

#include <cstdint>

namespace live {

// The hearts that levels cost: their count, their refill and the periods of unlimited hearts. Times are whole seconds
// of universal time since 2000. Nothing moves by itself: RefreshHeart catches up with the clock.
class HeartManager : public core::Manager<HeartManager> {
public:
    static constexpr int DefaultMaxHeartCount = 5;

    HeartManager() { Init(); }

    // Seconds for one heart to come back.
    static int GetHeartInterval();
    // Seconds of unlimited hearts that the item gives; 0 for any other item.
    static int GetFreeTimeHeartByItem(core::PurchasedItem item);
    // The same for labels, which also show the time of a timed booster.
    static int GetFreeTimeByItem(core::PurchasedItem item);

    void RefreshHeart();

    int HeartCount() const { return m_heartCount; }
    int MaxHeartCount() const { return m_maxHeartCount; }
    bool HasHeart() const { return m_isFreeHeart || m_heartCount > 0; }
    bool IsHeartFull() const { return m_heartCount >= m_maxHeartCount; }
    bool IsFreeHeart() const { return m_isFreeHeart; }
    int NextHeartSec() const;
    int FreeTimeSec() const;
    // Seconds until all hearts are back.
    int64_t GetHeartFullTime() const;

    // The caller asks HasHeart first.
    void UseHeart();
    // A won level gives its heart back.
    void ExitStageRecoverHeart();
    void AddHeart(int count);

    // Starts a period of unlimited hearts, or extends the one that runs.
    void StartFreeHeart(core::PurchasedItem item, int count);
    void StartFreeHeart(int64_t sec);
    // Lets the period end in that many seconds.
    void ClearHeartFree(int waitFor = 0);

    // Takes the count and the refill clock from the merged player record.
    void SyncDataFromServer();

    // Extras that raise the maximum.
    void SetSubscription(bool b, int count);
    void SetBattlePass(bool b);

private:
    void Init();
    void Refill();
    void RefreshFreePeriod();
    void RefreshServerData() const;
    void CalcMaxHeartCount();

    int m_heartCount = DefaultMaxHeartCount;
    int m_maxHeartCount = DefaultMaxHeartCount;
    // The moment from which the next heart is counted.
    int64_t m_getHeartSec = 0;
    // The origin of the time base.
    engine::DateTime standardTime{2000, 1, 1};
    bool m_isFreeHeart = false;
    // The end of the unlimited period, or 0.
    int64_t m_freeHeartTime = 0;
    // Its length when it was last extended, which a clock set back cannot exceed.
    int64_t m_freeHeartMax = 0;
};

} // namespace live
