#pragma once

#include "engine/util/Enum.h"

namespace ads_analytics {

// Where an advertisement is offered. The names are sent in events.
NAMED_ENUM(ADSType, GetItem, GetSteps, MutiCoinx2, MutiCoinx4, GetHearts, EnergyLottery, DailyReward, BubbleInGame,
           FreeCoins, UnlockBuilding, Wall, ConsencutivePass_GetHearts, GetItem_ConsencutivePass,
           GetSteps_ConsencutivePass, BubbleInGame_ConsencutivePass, InterstitialWin, InterstitialWinIgnoreTime,
           InterstitialFailed, InterstitialFailedIgnoreTime, InterstitialWinBlockByReward,
           InterstitialFailedBlockByReward);

// The steps that a placement reports, from passing its own gates to paying out.
NAMED_ENUM(ADSAction, TryShowButton, ShowButton, ClickButton, ShowSuccess, TryShowInterstitialAD, ShowInterstitialAD);

} // namespace ads_analytics
