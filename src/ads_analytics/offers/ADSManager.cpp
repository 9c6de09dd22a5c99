#include "ads_analytics/offers/ADSManager.h"

#include "ads_analytics/offers/UserSourceManager.h"

namespace ads_analytics {

int ADSManager::GetInterstitialADInterval(int currentLevel) const {
    // Pairs of a stage and the seconds that hold below it. The last whole pair also holds from its stage on.
    const std::vector<int>& table = UserSourceManager::Instance().InterstitialADIntervalNew();
    int seconds = 0;
    for (size_t i = 0; i + 1 < table.size(); i += 2) {
        seconds = table[i + 1];
        if (table[i] > currentLevel)
            break;
    }
    return seconds;
}

} // namespace ads_analytics
