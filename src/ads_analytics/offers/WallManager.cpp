/*
 * Keeps a stored balance of wall coins, offers it as a gold bundle and later deducts what was
 * offered.
 */
#include "ads_analytics/offers/WallManager.h"

#include "ads_analytics/StoredKeys.h"
#include "core/base/DB.h"
#include "core/base/Debug.h"
#include "core/config/CapsConfig.h"
#include "core/config/FirebaseConfig.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

namespace ads_analytics {

using namespace core;

namespace {} // namespace

bool WallManager::HasWallOpen() const {
    return engine::ToLower(FirebaseConfig::Instance().WallABTest) == "true";
}

bool WallManager::HasWallCoin() const {
    return HasWallOpen() && DB::GetInt(keys::WallAddCoins) > 0;
}

void WallManager::AddWallCoin(int coins) {
    if (coins <= 0)
        return;
    // Added in 64 bits and capped, so a large credit cannot overflow the int.
    const int64_t sum = int64_t{DB::GetInt(keys::WallAddCoins)} + coins;
    const auto total = static_cast<int>(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
    DB::SetInt(keys::WallAddCoins, total);
    Debug::LogFormat("WallManager: AddWallCoin: {}", total);
}

GameRewards WallManager::GetGameRewards() {
    m_offered = DB::GetInt(keys::WallAddCoins);
    return CapsConfig::TranslateStrToRewards("gold:" + engine::ToText(m_offered));
}

void WallManager::UseWallCoin() {
    // With 100 offered and 50 credited since, 150 - 100 leaves 50. The exchange zeroes m_offered,
    // so a second call without a new offer deducts nothing.
    DB::SetInt(keys::WallAddCoins, std::max(DB::GetInt(keys::WallAddCoins) - std::exchange(m_offered, 0), 0));
}

} // namespace ads_analytics
