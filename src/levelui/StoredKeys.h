#pragma once

#include "core/base/StoredKey.h"

namespace levelui::keys {

// The keys that levelui/ stores, each spelt once: what it holds and whether and how it travels in the cloud record.
// clang-format off
#define LEVELUI_STORED_KEYS(KEY, SPELT) \
    KEY(FailTimes, Int) \
    KEY(FTUE_Give_, Int, Stays, Prefix) \
    KEY(FtueType_, Int, Stays, Prefix) \
    KEY(GetHeartsTimes, Int) \
    KEY(GetHeartsTimeStamp, Text) \
    KEY(GetItemTimes, Int) \
    KEY(GetItemTimes_ConsencutivePass, Int) \
    KEY(GetItemTimeStamp, Text) \
    KEY(GetItemTimeStamp_ConsencutivePass, Text) \
    KEY(GetStepsTimes, Int) \
    KEY(GetStepsTimes_ConsencutivePass, Int) \
    SPELT(GetStepsTimeStamp, "GetStepTimeStamp", Text) \
    SPELT(GetStepsTimeStamp_ConsencutivePass, "GetStepTimeStamp_ConsencutivePass", Text) \
    KEY(InsertTimeStamp, Text) \
    KEY(Subscription_AddStepCoins_Times, Int) \
    KEY(TotalAddStepTime, Int)
// clang-format on

STORED_KEY_TABLE("levelui", LEVELUI_STORED_KEYS);

} // namespace levelui::keys
