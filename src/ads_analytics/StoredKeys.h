#pragma once

#include "core/base/StoredKey.h"

namespace ads_analytics::keys {

// The keys that ads_analytics/ stores, each spelt once: what it holds and whether and how it travels in the cloud
// record.
// clang-format off
#define ADS_ANALYTICS_STORED_KEYS(KEY, SPELT) \
    SPELT(Once, "_Once", Int, Stays, Suffix) \
    KEY(Adjust_TrackADS, Int) \
    KEY(Adjust_TrackADSGameWin, Int) \
    KEY(ADS_ShowDebug, Int) \
    KEY(AdsBubble_ShowToday, Int) \
    SPELT(DB_BackToMapTimes, "AdsFreeCoins_BackToMapTimes", Int) \
    SPELT(DB_IsOpen, "AdsFreeCoins_IsOpen", Int) \
    SPELT(DB_StartTime, "AdsFreeCoins_StartTime", Text) \
    KEY(AdsFreeCoins_Today, Int) \
    KEY(AdsFreeCoins_TryShow, Int) \
    KEY(AdsGdpr, Int) \
    KEY(AnalysedDeviceInfo, Int) \
    KEY(ApplovinRevenue, Float) \
    KEY(ApplovinRevenueTotal, Float) \
    KEY(FireBaseAdClick, Int) \
    KEY(FirebaseOnceEvent, TextArray) \
    KEY(FirstClickTime, Long) \
    KEY(GAOnceKey, TextArray) \
    KEY(LevelHotFix, Text) \
    KEY(Lv40And20Cent, Int) \
    KEY(OB_AdsRevenue, Float) \
    KEY(OB_AdsRevenueTotal, Float) \
    KEY(Ombrix_AdsPriority, Text) \
    KEY(PopCount, Int, Stays, Suffix) \
    KEY(RemoveADbyAD, Long) \
    KEY(RewardVideoShown, Int) \
    KEY(StarterStep, Int) \
    KEY(Time, Long, Stays, Suffix) \
    SPELT(ClickAD, "Track_ClickAD", Int) \
    SPELT(ViewVideoAd, "Track_ViewVideoAd", Int) \
    KEY(UserAdsRevenue, TextArray) \
    KEY(WallAddCoins, Int)
// clang-format on

STORED_KEY_TABLE("ads_analytics", ADS_ANALYTICS_STORED_KEYS);

} // namespace ads_analytics::keys
