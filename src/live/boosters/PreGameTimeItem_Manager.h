#pragma once

#include "core/base/SingletonClass.h"
#include "core/base/StoredKey.h"
#include "core/player/PurchasedItem.h"
#include "engine/util/DateTime.h"

#include <cstdint>
#include <map>
#include <string>

namespace live {

// Booster time: while a pre-level booster's timer runs, every level gets that booster for free. The timers count on
// universal time and stay on the device.
class PreGameTimeItem_Manager : public core::SingletonClass<PreGameTimeItem_Manager> {
public:
    PreGameTimeItem_Manager() { Init(); }

    // Adds a timed item's time to its booster. False for any other item.
    bool UseItem(core::PurchasedItem item);
    // In seconds; 0 for an item without a timer.
    int GetItemLeftTime(core::PurchasedItem item);
    // Any booster has time left.
    bool HasTimeTime();

    void TestClearAll();
    void Test15S();

private:
    // One booster's timer. Its state is all in the store.
    class PreGameTime {
    public:
        explicit PreGameTime(core::PurchasedItem type);

        void AddTime(int64_t sec);
        int64_t GetLeftTime();
        void Clear();
        // Seconds of the date since 2000, on which the timers count.
        static int64_t TimeSec(engine::DateTime date);

        core::PurchasedItem type;
        // The origin of the time base.
        engine::DateTime standardTime{2000, 1, 1};

    private:
        core::KeyName m_endKey;
        core::KeyName m_totalKey;
    };

    void Init();

    std::map<core::PurchasedItem, PreGameTime> preGameTimeItems;
};

} // namespace live
