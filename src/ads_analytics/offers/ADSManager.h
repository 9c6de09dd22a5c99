#pragma once

#include "core/base/SingletonClass.h"

namespace ads_analytics {

// The pace of interstitials.
class ADSManager : public core::SingletonClass<ADSManager> {
public:
    // The seconds that must have passed since the last interstitial, at this stage.
    int GetInterstitialADInterval(int currentLevel) const;
};

} // namespace ads_analytics
